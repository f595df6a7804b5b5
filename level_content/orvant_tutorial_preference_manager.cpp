/*
 * Keeps each tutorial flag as an integer in the current world's preferences. A macro writes every
 * getter and setter pair over the two local helpers, so all flags share one rule for reading and
 * storing.
 */
#include "level_content/orvant_tutorial_preference_manager.h"

#include "engine/prefs/prefs.h"
#include "engine/scene/world.h"

namespace {
engine::Prefs& store() {
  return engine::World::current().service<engine::Prefs>();
}
bool get(const char* key) {
  // A key that was never stored falls back to 0, so a new player's flags read false.
  return store().get_int(key, 0) != 0;
}
void set(const char* key, bool done) {
  store().set_int(key, done ? 1 : 0);
}
}  // namespace

// One row defines both methods: HasBeenThroughMenuTutorial yields GetHasBeenThroughMenuTutorial
// and its Set twin, which share one key.
#define VOSTRAND_TUTORIAL_FLAG(name, key_text)                 \
  bool OrvantTutorialPreferenceManager::Get##name() {          \
    return get(key_text);                                      \
  }                                                            \
  void OrvantTutorialPreferenceManager::Set##name(bool done) { \
    set(key_text, done);                                       \
  }

// Changing a key makes its flag read false for players who had already saved it.
VOSTRAND_TUTORIAL_FLAG(HasBeenThroughGamePlayTutorial, "ORVANT_GAMEPLAY_TUTORIAL")
VOSTRAND_TUTORIAL_FLAG(HasBeenThroughGamePlayTutorial2, "ORVANT_GAMEPLAY_TUTORIAL2")
VOSTRAND_TUTORIAL_FLAG(HasBeenThroughGamePlayTutorial3, "ORVANT_GAMEPLAY_TUTORIAL3")
VOSTRAND_TUTORIAL_FLAG(HasBeenThroughSquadChangeTutorial, "ORVANT_GAMEPLAY_STICKYBOMB_TUTORIAL")
VOSTRAND_TUTORIAL_FLAG(HasBeenThroughGamePlayMovementTutorial, "ORVANT_GAMEPLAY_MOVEMENTTUTORIAL")
VOSTRAND_TUTORIAL_FLAG(HasBeenThroughMenuTutorial, "ORVANT_MENU_TUTORIAL")
VOSTRAND_TUTORIAL_FLAG(HasBeenThroughStoreTutorial, "ORVANT_STORE_TUTORIAL")
VOSTRAND_TUTORIAL_FLAG(HasBeenThroughStoreTutorialBuyGun, "ORVANT_STORE_TUTORIAL_BUY_GUN")
VOSTRAND_TUTORIAL_FLAG(HasBeenThroughStoreTutorialHireSquad, "ORVANT_STORE_TUTORIAL_HIRE_SQUAD")
#undef VOSTRAND_TUTORIAL_FLAG
