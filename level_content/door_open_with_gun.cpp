#include "level_content/door_open_with_gun.h"

#include "core/constants.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "level_content/stop_player_to_open_door.h"
#include "player/controller_3d_example.h"

void DoorOpenWithGun::start() {
  if (Constants::Selected_Level != level) return;
  rigidBody = game_object().get<engine::Rigidbody>();
  if (engine::Rigidbody* body = rigidBody.get())
    body->constraints = engine::RigidbodyConstraints::FreezeAll;
}

void DoorOpenWithGun::on_collision_enter(const engine::Collision& c) {
  if (Constants::Selected_Level != level) return;
  // A round's hit box sits under the round's root, which carries the tag.
  engine::GameObject* hit = c.game_object;
  if (!hit) return;
  const bool round =
      hit->compare_tag("Bullets") || hit->transform().root()->game_object().compare_tag("Bullets");
  if (!round) return;
  if (engine::Rigidbody* body = rigidBody.get())
    body->constraints = engine::RigidbodyConstraints::None;
  if (!playerController)
    if (engine::GameObject* hero = world().find_with_tag(Constants::MORLUN_TAG_PLAYER))
      playerController = hero->get<Controller3DExample>();
  if (Controller3DExample* hero = playerController.get()) hero->JamJoystick = false;
  StopPlayerToOpenDoor::isPlayerShoot = true;
}
