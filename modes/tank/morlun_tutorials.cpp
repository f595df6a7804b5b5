/*
 * Drives the two guided panels through their component lifecycle: enabling one makes its scroll
 * collider a trigger and sets a static flag, and disabling it clears both. The first panel also
 * hides the option buttons and logs analytics events. The second waits briefly, then has the
 * typed-text helper write its message into PlayEnforcer.
 */
#include "modes/tank/morlun_tutorials.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "menus/services/ga_manager.h"
#include "modes/tank/morlun_typed_text.h"

void MorlunBeforePlayTutorial::register_methods(engine::MethodTable<MorlunBeforePlayTutorial>& m) {
  m.add("OnPlayPressed", &MorlunBeforePlayTutorial::OnPlayPressed);
  m.add("OnToGamePlayPressed", &MorlunBeforePlayTutorial::OnToGamePlayPressed);
}

void MorlunBeforePlayTutorial::on_enable() {
  // Static, so one flag serves all instances and follows whichever was enabled or disabled last.
  GoToGameplay = true;
  if (scroll) scroll->is_trigger = true;
}

void MorlunBeforePlayTutorial::on_disable() {
  GoToGameplay = false;
  if (scroll) scroll->is_trigger = false;
}

void MorlunBeforePlayTutorial::start() {
  for (const auto& b : OptionsButtons)
    if (b) b->set_active(false);
  GAManager::Instance()->LogDesignEvent("Welcome");
}

void MorlunBeforePlayTutorial::OnPlayPressed() {
  GAManager::Instance()->LogDesignEvent("Welcome:Play");
}

void MorlunBeforePlayTutorial::OnToGamePlayPressed() {
  if (PlayEnforcer) PlayEnforcer->set_active(false);
}

void MorlunAfterFirstLevelPlayTutorial::on_enable() {
  Constants::isBackButtonDisabled = true;
  if (scroll) scroll->is_trigger = true;
}

void MorlunAfterFirstLevelPlayTutorial::on_disable() {
  Constants::isBackButtonDisabled = false;
  if (scroll) scroll->is_trigger = false;
}

void MorlunAfterFirstLevelPlayTutorial::start() {
  start_routine(showMessage());
}

engine::Routine MorlunAfterFirstLevelPlayTutorial::showMessage() {
  Constants::isBackButtonDisabled = true;
  // PlayEnforcer is tested after the wait, since it may go in the meantime.
  co_await engine::wait_seconds(0.7);
  if (PlayEnforcer)
    morlun_text::ActivateObject(*this, *PlayEnforcer,
                                "Well done Captain! You performed remarkebaly\nas expected!\nNow "
                                "start the next mission, we expect nothing\nless from you.",
                                200);
}
