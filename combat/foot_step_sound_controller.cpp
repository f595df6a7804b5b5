/*
 * Picks a source by searching one full round from whichAudio. Only a step that plays moves the
 * index on and records the position.
 */
#include "combat/foot_step_sound_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"

FootStepSoundController::FootStepSoundController(engine::GameObject& character,
                                                 std::vector<engine::AudioSource*> sources)
    : trans(&character) {
  for (engine::AudioSource* s : sources) audioSources.emplace_back(s);
  // The first source is read directly, so it must not be null; with none, originalVolume stays 1.
  if (!sources.empty()) originalVolume = sources.front()->volume;
}

bool FootStepSoundController::Step(const engine::ClipRef& clip, float volume) {
  const int count = static_cast<int>(audioSources.size());
  for (int i = 0; i < count; ++i) {
    // With 3 sources and whichAudio 2 the order is 2, 0, 1. An empty list never gets here to
    // divide by zero.
    const int at = (whichAudio + i) % count;
    engine::AudioSource* source = audioSources[static_cast<std::size_t>(at)].get();
    if (!source || source->is_playing()) continue;
    // The next step tries the source after the one that played, so a busy one is passed over.
    whichAudio = (at + 1) % count;
    source->clip = clip;
    source->play_one_shot(clip, volume);
    if (engine::GameObject* g = trans.get()) lastPos = g->transform().position();
    return true;
  }
  return false;
}
