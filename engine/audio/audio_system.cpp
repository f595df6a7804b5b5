/*
 * Moves active sources and point voices forward by one frame's time and logs what was played. An
 * AudioSource reports itself through source_started, begin_frame then advances it, and it leaves
 * the active list once its main voice and one-shots are done. Point voices have no source, so they
 * just count down their remaining seconds.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
constexpr double kEndEpsilon = 1e-6;
// A long headless run keeps only the newest plays.
constexpr std::size_t kRecordCapacity = 100000;
}  // namespace

void AudioSystem::begin_frame(World& world) {
  if (listener_paused) return;
  double dt = world.options().frame_time;
  std::uint64_t frame = world.time().frame_count();
  // A source may be started while another advances: it joins next frame.
  // Sources are only added meanwhile, so the list is read by place.
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (AudioSource* s = active_[i].get()) s->advance(dt);
  // A paused source stays listed, since sounding() ignores the pause flag.
  std::erase_if(active_, [](const Ref<AudioSource>& r) {
    AudioSource* s = r.get();
    return !s || !s->sounding();
  });
  for (PointVoice& v : point_voices_)
    if (v.started_frame != frame) v.remaining -= dt;
  std::erase_if(point_voices_, [](const PointVoice& v) { return v.remaining <= kEndEpsilon; });
}

void AudioSystem::scene_unloaded(World&) {
  point_voices_.clear();
}

void AudioSystem::play_clip_at_point(const ClipRef& clip, Vec3 position, float volume) {
  if (!clip) return;
  PlayRecord r;
  r.clip = clip->name;
  r.volume = volume;
  r.time = world_.time().unscaled_time();
  r.frame = world_.time().frame_count();
  r.one_shot = true;
  r.position = position;
  record(std::move(r));
  point_voices_.push_back({clip->length, world_.time().frame_count()});
}

// Counts only the records still kept, so trimming or clear_record lowers the answer.
int AudioSystem::play_count(const std::string& clip) const {
  return static_cast<int>(std::count_if(played_.begin(), played_.end(),
                                        [&](const PlayRecord& r) { return r.clip == clip; }));
}

void AudioSystem::record(PlayRecord r) {
  // At 100000 records the oldest 50000 go in one erase, so the shift is not paid on every play.
  if (played_.size() >= kRecordCapacity)
    played_.erase(played_.begin(), played_.begin() + kRecordCapacity / 2);
  played_.push_back(std::move(r));
}

void AudioSystem::source_started(AudioSource& s) {
  // A second entry for the same source would advance it twice per frame.
  for (const Ref<AudioSource>& r : active_)
    if (r.get() == &s) return;
  active_.emplace_back(&s);
}

}  // namespace engine
