// The mixer stand-in: moves every playing source on unscaled time at the start
// of each frame, plays clips at a point, and keeps the record of what played
// so tests (and the command) can read what the player would have heard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/service.h"

namespace engine {

class AudioSource;
class World;

struct PlayRecord {
  std::string clip;
  std::string object;  // the source's object, or "" for a clip played at a point
  float volume = 1;    // source volume times the one-shot scale
  double time = 0;     // unscaled seconds since start
  std::uint64_t frame = 0;
  bool one_shot = false;
  bool muted = false;
  Vec3 position;  // where the sound was made
};

class AudioSystem final : public Service {
 public:
  explicit AudioSystem(World& world) : world_(world) {}
  int order() const override { return -500; }
  void begin_frame(World& world) override;
  void scene_unloaded(World& world) override;

  // Plays a clip once at a point, with no source (a sound that outlives its maker).
  void play_clip_at_point(const ClipRef& clip, Vec3 position, float volume = 1);
  // Clips played at a point that are still sounding.
  std::size_t point_sounds_playing() const { return point_voices_.size(); }

  // The listener: a volume over everything and a global pause that holds every clock.
  float listener_volume = 1;
  bool listener_paused = false;

  const std::vector<PlayRecord>& played() const { return played_; }
  // How many times a clip of this name started.
  int play_count(const std::string& clip) const;
  bool was_played(const std::string& clip) const { return play_count(clip) > 0; }
  void clear_record() { played_.clear(); }

  // Used by AudioSource.
  void record(PlayRecord r);
  void source_started(AudioSource& s);

 private:
  struct PointVoice {
    double remaining;
    std::uint64_t started_frame;
  };
  World& world_;
  std::vector<PlayRecord> played_;
  std::vector<Ref<AudioSource>> active_;
  std::vector<PointVoice> point_voices_;
};

}  // namespace engine
