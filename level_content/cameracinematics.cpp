/*
 * Starts the flight animation after a fixed delay; the scene change comes later, when
 * loadGamePlayScene is called by its registered name.
 */
#include "level_content/cameracinematics.h"

#include "core/preference_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {
constexpr float kFlightDelay = 7;
}

void Cameracinematics::start() {
  start_routine(startFlight());
}

engine::Routine Cameracinematics::startFlight() {
  co_await engine::wait_seconds(kFlightDelay);
  if (auto* anim = game_object().get<engine::Animator>()) anim->set_trigger("CineStart");
}

void Cameracinematics::loadGamePlayScene() {
  // The load is asynchronous, so the cinematic is still marked as played below.
  world().load_scene_async("LoadingScene");
  PreferenceManager::SetCineMaticHasPlayed();
}
