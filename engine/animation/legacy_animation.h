// The older clip player: named clips with a length and a wrap mode, played
// or cross-faded by name. Nothing is drawn; the clips' clocks and weights run
// on scaled time so scripts can ask what is playing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/scene/component.h"

namespace engine {

enum class WrapMode {
  Default,       // the component's wrap_mode
  Once,          // stops at the end
  Loop,          // starts again at the end
  PingPong,      // runs back and forth
  ClampForever,  // holds the last frame and counts as playing
};

class LegacyAnimation : public Behaviour<LegacyAnimation> {
 public:
  void add_clip(std::string name, float length, WrapMode wrap = WrapMode::Default);
  bool has_clip(std::string_view name) const { return find(name) != nullptr; }

  // Played when the component starts while play_automatically is set.
  std::string default_clip;
  bool play_automatically = true;
  // For clips whose own wrap mode is Default; Default here means Once.
  WrapMode wrap_mode = WrapMode::Default;

  // Stops every other clip and plays `name` (the default clip when empty)
  // from its start, or on from where it is when it is already playing.
  // False when there is no such clip.
  bool play(std::string_view name = {});
  // Fades `name` in and every other playing clip out over `fade` seconds; a
  // clip fading out still counts as playing until it is silent.
  void cross_fade(std::string_view name, float fade = 0.3f);
  void stop();
  void stop(std::string_view name);
  bool is_playing() const;
  bool is_playing(std::string_view name) const;

  float speed(std::string_view name) const;
  void set_speed(std::string_view name, float speed);
  // Seconds into the clip (0 when stopped) and its blend weight.
  float time(std::string_view name) const;
  float weight(std::string_view name) const;

  void on_enable() override;
  void start() override;
  // One frame of `dt` scaled seconds (called by AnimationSystem).
  void advance(float dt);

 private:
  friend class AnimationSystem;
  struct Clip {
    std::string name;
    float length = 1;
    WrapMode wrap = WrapMode::Default;
    float speed = 1;
    bool playing = false;
    double time = 0;
    float weight = 0;
    float target = 0;     // weight the clip fades towards
    float fade_rate = 0;  // weight per second; 0 jumps at once
  };
  Clip* find(std::string_view name);
  const Clip* find(std::string_view name) const;
  WrapMode wrap_of(const Clip& c) const;

  std::vector<Clip> clips_;
  detail::Tracked tracked_;
};

}  // namespace engine
