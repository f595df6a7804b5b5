#include "level_content/door_open_with_gun.h"

#include "core/constants.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "level_content/hero_round.h"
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
  if (!level_content::is_round(c.game_object)) return;
  if (engine::Rigidbody* body = rigidBody.get())
    body->constraints = engine::RigidbodyConstraints::None;
  if (!playerController)
    if (engine::GameObject* hero = world().find_with_tag(Constants::MORLUN_TAG_PLAYER))
      playerController = hero->get<Controller3DExample>();
  if (Controller3DExample* hero = playerController.get()) hero->JamJoystick = false;
  StopPlayerToOpenDoor::isPlayerShoot = true;
}
