/*
 * Plays named clips as clocks with weights, without a controller. play() and cross_fade() set each
 * clip's target weight and fade rate, and advance() moves weights and times on by one step and
 * applies the wrap mode at a clip's end. Several clips can play at once while a fade runs; a
 * stopped clip goes back to time 0 and weight 0.
 */
#include "engine/animation/legacy_animation.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/scene/world.h"

namespace engine {

void LegacyAnimation::add_clip(std::string name, float length, WrapMode wrap) {
  if (Clip* c = find(name)) {
    c->length = length;
    c->wrap = wrap;
    return;
  }
  Clip c;
  c.name = std::move(name);
  c.length = length > 0 ? length : 0;
  c.wrap = wrap;
  if (default_clip.empty()) default_clip = c.name;
  clips_.push_back(std::move(c));
}

LegacyAnimation::Clip* LegacyAnimation::find(std::string_view name) {
  for (Clip& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

const LegacyAnimation::Clip* LegacyAnimation::find(std::string_view name) const {
  for (const Clip& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

// The clip's own mode wins, then the component's, then Once, so the result is never Default.
WrapMode LegacyAnimation::wrap_of(const Clip& c) const {
  WrapMode w = c.wrap == WrapMode::Default ? wrap_mode : c.wrap;
  return w == WrapMode::Default ? WrapMode::Once : w;
}

// An empty name means the default clip. A clip that is already playing keeps its time, while the
// others are stopped and rewound. An unknown name changes nothing and answers false.
bool LegacyAnimation::play(std::string_view name) {
  Clip* clip = find(name.empty() ? std::string_view(default_clip) : name);
  if (!clip) return false;
  for (Clip& c : clips_)
    if (&c != clip) {
      c.playing = false;
      c.time = 0;
      c.weight = c.target = 0;
    }
  if (!clip->playing) clip->time = 0;
  clip->playing = true;
  clip->weight = clip->target = 1;
  clip->fade_rate = 0;
  return true;
}

void LegacyAnimation::cross_fade(std::string_view name, float fade) {
  Clip* clip = find(name);
  if (!clip) return;
  // Handled apart because the rates below divide by `fade`.
  if (fade <= 0) {
    play(name);
    return;
  }
  // This also marks the wanted clip if it is playing; its target goes back to 1 below, so the loop
  // must come first. A fade of 0.5 s gives a rate of 2 per second, so a step of 0.1 s moves a
  // weight by 0.2.
  for (Clip& c : clips_) {
    if (!c.playing) continue;
    c.target = 0;
    c.fade_rate = 1 / fade;
  }
  if (!clip->playing) {
    clip->time = 0;
    clip->weight = 0;
  }
  clip->playing = true;
  clip->target = 1;
  clip->fade_rate = 1 / fade;
}

void LegacyAnimation::stop() {
  for (Clip& c : clips_) {
    c.playing = false;
    c.time = 0;
    c.weight = c.target = 0;
  }
}

void LegacyAnimation::stop(std::string_view name) {
  if (Clip* c = find(name)) {
    c->playing = false;
    c->time = 0;
    c->weight = c->target = 0;
  }
}

bool LegacyAnimation::is_playing() const {
  for (const Clip& c : clips_)
    if (c.playing) return true;
  return false;
}

bool LegacyAnimation::is_playing(std::string_view name) const {
  const Clip* c = find(name);
  return c && c->playing;
}

float LegacyAnimation::speed(std::string_view name) const {
  const Clip* c = find(name);
  return c ? c->speed : 0.0f;
}

void LegacyAnimation::set_speed(std::string_view name, float speed) {
  if (Clip* c = find(name)) c->speed = speed;
}

float LegacyAnimation::time(std::string_view name) const {
  const Clip* c = find(name);
  return c ? static_cast<float>(c->time) : 0.0f;
}

float LegacyAnimation::weight(std::string_view name) const {
  const Clip* c = find(name);
  return c ? c->weight : 0.0f;
}

void LegacyAnimation::on_enable() {
  world().service<AnimationSystem>().track(*this);
}

void LegacyAnimation::start() {
  if (play_automatically && !default_clip.empty() && !is_playing()) play(default_clip);
}

void LegacyAnimation::advance(float dt) {
  if (dt <= 0) return;
  for (Clip& c : clips_) {
    if (!c.playing) continue;
    if (c.fade_rate > 0) c.weight = mathf::move_towards(c.weight, c.target, c.fade_rate * dt);
    // The target is tested too, because a clip that is fading in may also have weight 0.
    if (c.target == 0 && c.weight <= 0) {
      c.playing = false;
      c.time = 0;
      continue;
    }
    c.time += static_cast<double>(dt) * c.speed;
    if (c.time < c.length) continue;
    switch (wrap_of(c)) {
      case WrapMode::Once:
        c.playing = false;
        c.time = 0;
        c.weight = c.target = 0;
        break;
      case WrapMode::ClampForever:
        // The clip still counts as playing and holds its end until it is stopped or faded out.
        c.time = c.length;
        break;
      case WrapMode::Loop:
      case WrapMode::PingPong:
        // Both keep playing; the clock counts the clip's own seconds.
        c.time = c.length > 0 ? std::fmod(c.time, static_cast<double>(c.length)) : 0;
        break;
      case WrapMode::Default:
        break;
    }
  }
}

}  // namespace engine
