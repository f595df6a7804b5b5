/*
 * Animation events arrive by name through the table and switch the file object or the hammer's
 * colliders.
 */
#include "player/hand_tools.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

void HandTools::register_methods(engine::MethodTable<HandTools>& m) {
  m.add("FileOut", &HandTools::FileOut);
  m.add("FileAway", &HandTools::FileAway);
  m.add("HammerStrike", &HandTools::HammerStrike);
  m.add("HammerStrikeEnd", &HandTools::HammerStrikeEnd);
}

void HandTools::FileOut() {
  if (engine::GameObject* f = file.get()) f->set_active(true);
}

void HandTools::FileAway() {
  if (engine::GameObject* f = file.get()) f->set_active(false);
}

void HandTools::HammerStrike() {
  openHammer(true);
}

void HandTools::HammerStrikeEnd() {
  openHammer(false);
}

// Opening also requires the collider's object to be active in the scene; closing does not, so a
// hammer put away in mid-strike is still shut by HammerStrikeEnd.
void HandTools::openHammer(bool open) {
  for (const engine::Ref<engine::Collider>& ref : hammerHit) {
    engine::Collider* c = ref.get();
    if (!c) continue;
    // A hammer left on the floor or never picked up strikes nothing.
    c->set_enabled(open && c->game_object().active_in_hierarchy());
  }
}
