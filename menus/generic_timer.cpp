#include "menus/generic_timer.h"

#include <algorithm>

#include "core/preference_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void GenericTimer::awake() {
  world().log().debug("Hook for android");
  resume_step();
}

void GenericTimer::start() {
  // Each load of a scene that carries a timer brings a copy; the one kept
  // from before goes on counting and the newcomer removes itself.
  for (GenericTimer* other : world().find_objects_of_type<GenericTimer>(true))
    if (other != this && other->id == id) {
      world().destroy(&game_object());
      return;
    }
  world().dont_destroy_on_load(&game_object());
}

void GenericTimer::update() {
  secondsPlayed = std::min(secondsPlayed + world().time().delta_time(), maxSecToCompleteTimer);
  timerValue = secondsPlayed / maxSecToCompleteTimer;
}

void GenericTimer::FillTimer() {
  secondsPlayed = maxSecToCompleteTimer;
  timerValue = 1;
  PreferenceManager::setGenericTimerValue(id, timerValue);
}

void GenericTimer::on_application_pause(bool paused) {
  if (paused) {
    PreferenceManager::setGenericTimerValue(id, timerValue);
  } else {
    resume_step();
  }
}

void GenericTimer::on_application_quit() {
  PreferenceManager::setGenericTimerValue(id, timerValue);
}

void GenericTimer::resume_step() {
  world().log().debug("GenericTimer " + id + ": back from background");
  timerValuePreviousSession = PreferenceManager::getGenericTimerValue(id);
  secondsPlayed = maxSecToCompleteTimer * timerValuePreviousSession;
  engine::DateTime closed = PreferenceManager::getGameCloseTime();
  // As for the energy, a clock set back credits nothing.
  if (closed != engine::DateTime::min())
    secondsPlayed +=
        std::max(0.0f, static_cast<float>(world().clock().now().seconds_since(closed)));
  secondsPlayed = std::clamp(secondsPlayed, 0.0f, maxSecToCompleteTimer);
  timerValue = secondsPlayed / maxSecToCompleteTimer;
}
