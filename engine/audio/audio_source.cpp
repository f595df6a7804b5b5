#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace engine {

namespace {
// Float lengths meet double clocks: a clip of 0.5 s ends on the frame that
// reaches 0.5 s, not one frame later because of rounding.
constexpr double kEndEpsilon = 1e-6;
}  // namespace

AudioSource::AudioSource(const AudioSource& o)
    : Behaviour<AudioSource>(o),
      clip(o.clip),
      volume(o.volume),
      loop(o.loop),
      mute(o.mute),
      play_on_awake(o.play_on_awake),
      pitch_(o.pitch_) {}

PlayRecord AudioSource::make_record(const AudioClip& c, float scale, bool one_shot) const {
  const Time& t = world().time();
  PlayRecord r;
  r.clip = c.name;
  r.object = game_object().name();
  r.volume = volume * scale;
  r.time = t.unscaled_time();
  r.frame = t.frame_count();
  r.one_shot = one_shot;
  r.muted = mute;
  r.position = game_object().transform().position();
  return r;
}

// A source that is switched off or on an inactive object cannot play.
bool AudioSource::can_play() const {
  return enabled() && game_object().active_in_hierarchy();
}

void AudioSource::play() {
  if (!clip || !can_play()) return;
  playing_ = true;
  paused_ = false;
  position_ = 0;
  started_frame_ = world().time().frame_count();
  AudioSystem& audio = world().service<AudioSystem>();
  audio.record(make_record(*clip, 1, false));
  audio.source_started(*this);
}

void AudioSource::play_one_shot(const ClipRef& one_shot, float volume_scale) {
  if (!one_shot || !can_play()) return;
  one_shots_.push_back({one_shot->length, world().time().frame_count()});
  AudioSystem& audio = world().service<AudioSystem>();
  audio.record(make_record(*one_shot, volume_scale, true));
  audio.source_started(*this);
}

void AudioSource::stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
  one_shots_.clear();
}

void AudioSource::pause() {
  if (sounding()) paused_ = true;
}

void AudioSource::unpause() {
  if (!paused_) return;
  paused_ = false;
  world().service<AudioSystem>().source_started(*this);
}

bool AudioSource::is_playing() const {
  return !paused_ && sounding();
}

void AudioSource::set_time(float seconds) {
  float len = clip ? clip->length : 0;
  position_ = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(len));
}

void AudioSource::advance(double seconds) {
  if (paused_) return;
  std::uint64_t frame = world().time().frame_count();
  double step = seconds * std::fabs(pitch_);
  // A voice started earlier in this same frame has not played yet.
  if (playing_ && started_frame_ != frame) {
    position_ += step;
    double len = clip ? clip->length : 0;
    if (position_ + kEndEpsilon >= len) {
      if (loop && len > 0) {
        position_ = std::fmod(position_ + kEndEpsilon, len);
        if (position_ < kEndEpsilon) position_ = 0;
      } else {
        playing_ = false;
        position_ = 0;
      }
    }
  }
  for (Voice& v : one_shots_)
    if (v.started_frame != frame) v.remaining -= step;
  std::erase_if(one_shots_, [](const Voice& v) { return v.remaining <= kEndEpsilon; });
}

void AudioSource::on_enable() {
  if (play_on_awake && clip) play();
}

// A source that goes inactive falls silent, as the mixer drops its voices.
void AudioSource::on_disable() {
  stop();
}

void AudioSource::on_destroy() {
  stop();
}

}  // namespace engine
