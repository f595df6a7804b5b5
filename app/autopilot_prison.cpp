// The prison stories. Held by a story that wants a shot (level 4's door,
// level 11's digital lock) he holds the fire stick on it until it gives.
// In level 4, once the prisoner's room is open and while he lacks the key,
// he goes for the prisoner who carries it and then for the key where the
// prisoner fell. In level 11, once the cell block's lock has given and his
// controls are back, he buys a guard off with the bribe button, once.
#include "app/autopilot.h"
#include "app/autopilot_ground.h"
#include "combat/health_controller.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/door_open_with_gun.h"
#include "level_content/prison_door_open_cinematics.h"
#include "level_content/stop_player_to_open_door.h"
#include "player/controller_3d_example.h"

namespace app {

namespace {

using engine::GameObject;
using engine::Vec3;

// Close enough that the rounds clear the door frames with room to spare.
constexpr float kShootFrom = 4.5f;

// Where a round should land: the middle of what stops it.
Vec3 mark(GameObject& o) {
  auto* solid = o.get<engine::Collider>();
  return solid ? solid->bounds().center : o.transform().position();
}

// What the story holding him wants shot, while it still stands.
GameObject* storyMark(engine::World& world) {
  const int level = Constants::Selected_Level;
  for (DoorOpenWithGun* door : world.find_objects_of_type<DoorOpenWithGun>()) {
    engine::Rigidbody* body = door->rigidBody.get();
    if (door->level == level && body &&
        body->constraints == engine::RigidbodyConstraints::FreezeAll)
      return &door->game_object();
  }
  if (level == PrisonDoorOpenCinematics::kLevel)
    if (auto* lock = world.find_object_of_type<PrisonDoorOpenCinematics>();
        lock && lock->health > 0)
      return &lock->game_object();
  return nullptr;
}

// Level 4, once the prisoner's room is open and until the key is taken.
bool keyHuntOpen() {
  return Constants::Selected_Level == StopPlayerToOpenDoor::kLevel &&
         !StopPlayerToOpenDoor::isPlayerHasKey &&
         StopPlayerToOpenDoor::hintCount > StopPlayerToOpenDoor::kSwapAtHint;
}

// Level 4's prisoner with the key, while the hunt for it is open.
GameObject* keyPrisoner(engine::World& world) {
  if (!keyHuntOpen()) return nullptr;
  for (GameObject* g : world.find_all_with_tag(Constants::MORLUN_TAG_ENEMY)) {
    auto* brain = g->get<AIController>();
    if (brain && brain->have_key && standing(*g)) return g;
  }
  return nullptr;
}

}  // namespace

bool Autopilot::story_shot(GameObject& hero) {
  auto* controller = hero.get<Controller3DExample>();
  if (!controller || !Constants::enableControls) return false;
  GameObject* stick = controller->firingJoystick.get();
  if (!stick || !stick->active_in_hierarchy()) return false;
  if (controller->JamJoystick) {
    GameObject* target = storyMark(world_);
    if (!target) return false;
    let_go();
    hold_fire_stick(stick_toward(aim(hero, mark(*target))));
    doing_ = "held by the story: shooting at " + target->name();
    return true;
  }
  // The gun the door taught him does for the prisoner too, once he is in sight.
  GameObject* prisoner = keyPrisoner(world_);
  if (!prisoner ||
      flat_distance(prisoner->transform().position(), hero.transform().position()) > kShootFrom ||
      !clear_line(hero, *prisoner))
    return false;
  let_go();
  hold_fire_stick(stick_toward(aim(hero, *prisoner)));
  doing_ = "shooting the prisoner with the key";
  return true;
}

bool Autopilot::prison(GameObject& hero) {
  const int level = Constants::Selected_Level;
  if (level == PrisonDoorOpenCinematics::kLevel) {
    auto* lock = world_.find_object_of_type<PrisonDoorOpenCinematics>();
    GameObject* button = world_.find("BribeButton");
    if (!lock || lock->health > 0 || !button || button == bribe_tried_.get() ||
        !can_tap("BribeButton"))
      return false;
    if (tap("BribeButton") && tapped_now_) bribe_tried_ = button;
    let_go();
    doing_ = "buying a guard off";
    return true;
  }
  if (!keyHuntOpen()) return false;
  if (GameObject* key = world_.find_with_tag("Key")) {
    walk_to(hero, key->transform().position(), "the prisoner's key", false);
    return true;
  }
  // Into his sight line; the gun does the rest (see story_shot).
  if (GameObject* prisoner = keyPrisoner(world_)) {
    walk_to(hero, prisoner->transform().position(), "the prisoner with the key", false);
    return true;
  }
  return false;
}

}  // namespace app
