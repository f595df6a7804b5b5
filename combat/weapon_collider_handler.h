// Switches the colliders of a set of weapon objects from animation events.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class weaponColliderHandler : public engine::Behaviour<weaponColliderHandler> {
 public:
  // Entries may be unset; setColliders passes over them.
  std::vector<engine::Ref<engine::GameObject>> weapons;

  // Takes no argument, so that it can be registered and called by name.
  void enable_weapon_collider() { setColliders(true); }
  void disable_weapon_collider() { setColliders(false); }

  static void register_methods(engine::MethodTable<weaponColliderHandler>& m) {
    // Callers by name depend on these strings, so they must stay the same if a method is renamed.
    m.add("enable_weapon_collider", &weaponColliderHandler::enable_weapon_collider);
    m.add("disable_weapon_collider", &weaponColliderHandler::disable_weapon_collider);
  }

 private:
  // Sets the state outright instead of toggling it, so a repeated event changes nothing.
  void setColliders(bool on);
};
