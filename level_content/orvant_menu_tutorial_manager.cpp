/*
 * Guides the player with hint objects and pulsing buttons. If the menu flag is unset, start shows
 * the Play hint; ForceLevelStart then moves the pulse from the level button to the start button.
 * Both hide all hints first so that just one shows, while the weapon hint appears after a delay
 * and leaves the others alone.
 */
#include "level_content/orvant_menu_tutorial_manager.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "level_content/orvant_tutorial_preference_manager.h"

namespace {
void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->set_active(on);
}
}  // namespace

void OrvantMenuTutorialManager::Pulse(engine::GameObject& button, float scale) {
  // The target is a flat vector widened to three components, so z goes to 0.
  engine::Tweens::scale(button, engine::Vec3{scale, scale, 0}, 0.5f).set_loop_ping_pong(-1);
}

void OrvantMenuTutorialManager::start() {
  if (!OrvantTutorialPreferenceManager::GetHasBeenThroughMenuTutorial()) ForcePlayButton();
}

void OrvantMenuTutorialManager::ForcePlayButton() {
  DisableAll();
  show(PlayButton, true);
  if (engine::GameObject* button = LevelButton.get()) Pulse(*button, kPulseScale);
  Constants::EventTutorialString = "Welcome";
  Constants::LogGAEvent(Constants::EventTutorialString);
}

void OrvantMenuTutorialManager::ForceLevelStart() {
  DisableAll();
  show(LevelStart, true);
  if (engine::GameObject* button = LevelButton.get()) {
    // The pulse loops without end, so it must be cancelled before the scale is reset, or it would
    // go on changing the size.
    engine::Tweens::cancel(*button);
    button->transform().set_local_scale(engine::Vec3::one());
  }
  if (engine::GameObject* button = StartButton.get()) Pulse(*button, kPulseScale);
}

void OrvantMenuTutorialManager::ForceWeaponSwipe() {
  start_routine("PlayDelayedAnimation");
}

engine::Routine OrvantMenuTutorialManager::PlayDelayedAnimation() {
  co_await engine::wait_seconds(2);
  show(WeaponSwipe, true);
  // The store flag is saved once the hint is shown, without waiting for a swipe.
  OrvantTutorialPreferenceManager::SetHasBeenThroughStoreTutorial(true);
}

// Hides the hint objects only; a pulse on a button goes on.
void OrvantMenuTutorialManager::DisableAll() {
  for (const auto* hint :
       {&PlayButton, &LevelStart, &GunShop, &WeaponSwipe, &WeaponBuy, &WeaponSelect})
    show(*hint, false);
}
