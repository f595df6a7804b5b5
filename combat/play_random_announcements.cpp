/*
 * One endless routine polls the source each frame until the clip ends, waits a random pause and
 * plays the next.
 */
#include "combat/play_random_announcements.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

void PlayRandomAnnouncements::PlayAnnouncements() {
  engine::AudioSource* s = audioSource.get();
  if (!s || announcements.empty()) return;
  // The upper bound is exclusive, so pick stays a valid index; the same clip may come twice
  // running.
  const int pick = world().random().range(0, static_cast<int>(announcements.size()));
  s->clip = announcements[static_cast<std::size_t>(pick)];
  s->play();
}

void PlayRandomAnnouncements::start() {
  start_routine(announce());
}

engine::Routine PlayRandomAnnouncements::announce() {
  if (announcements.empty() || !audioSource) co_return;
  PlayAnnouncements();
  for (;;) {
    while (audioSource && audioSource->is_playing()) co_await engine::end_of_frame();
    // The source may have gone during the wait, which ends the routine.
    if (!audioSource) co_return;
    co_await engine::wait_seconds(world().random().range(0.3f, 1.5f));
    PlayAnnouncements();
    co_await engine::end_of_frame();
  }
}
