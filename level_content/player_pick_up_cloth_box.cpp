/*
 * Does the whole pick-up in one trigger call: controls go off, the hero turns and animates, the
 * box on the table gives way to the one in his hand, and controls return before the call ends.
 */
#include "level_content/player_pick_up_cloth_box.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "player/controller_3d_example.h"

void PlayerPickUpClothBox::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  if (auto* own = game_object().get<engine::Collider>()) own->set_enabled(false);
  Controller3DExample* controller = playerController.get();
  if (controller) controller->DisableControls();
  // Without a controller, the object that walked in stands for the hero.
  engine::GameObject& hero = controller ? controller->game_object() : other.game_object();
  engine::GameObject* box = clothBoxOnTable.get();
  if (box) hero.transform().look_at(box->transform().position());
  if (auto* anim = hero.get<engine::Animator>()) anim->set_trigger("playerPutSomething");
  if (box) box->set_active(false);
  if (engine::GameObject* hand = playerhand.get()) hand->set_active(true);
  if (controller) controller->EnableControls();
}
