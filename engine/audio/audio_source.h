// A sound emitter on an object. Nothing is heard; what matters is the state
// the game reads back: is_playing stays true until the clip's length (over
// |pitch|) has played, counted in unscaled time, so the game's own pause (time
// scale 0) and muting leave the clock running. Looping sources keep playing.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Behaviour<AudioSource> {
 public:
  ClipRef clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  bool play_on_awake = true;

  AudioSource() = default;
  AudioSource(const AudioSource& o);

  // Starts the clip from the beginning (also from a pause). Without a clip, or
  // while switched off or inactive, nothing plays.
  void play();
  // Plays `clip` once beside whatever plays, leaving `clip` and the main voice alone.
  void play_one_shot(const ClipRef& one_shot, float volume_scale = 1);
  // Stops the main voice and every one-shot, and rewinds.
  void stop();
  void pause();
  void unpause();

  // True while the main voice or a one-shot plays (a paused source is not playing).
  bool is_playing() const;
  bool is_paused() const { return paused_; }
  // Position of the main voice in the clip, seconds.
  float time() const { return static_cast<float>(position_); }
  void set_time(float seconds);
  float pitch() const { return pitch_; }
  void set_pitch(float p) { pitch_ = p; }

  // Moves the voices by `seconds` of unscaled time (the audio system calls it each frame).
  void advance(double seconds);

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  friend class AudioSystem;
  struct Voice {
    double remaining;  // clip seconds still to play
    std::uint64_t started_frame;
  };
  bool can_play() const;
  bool sounding() const { return playing_ || !one_shots_.empty(); }
  PlayRecord make_record(const AudioClip& c, float scale, bool one_shot) const;

  bool playing_ = false;
  bool paused_ = false;
  std::uint64_t started_frame_ = 0;
  double position_ = 0;
  float pitch_ = 1;
  std::vector<Voice> one_shots_;
};

}  // namespace engine
