/*
 * Runs a contact ending in timed steps. The hero's touch takes the level-ending hold, stops his
 * controls, starts the animation and queues two calls by name: the texture swap, then the win.
 * Both names must match the entries added in register_methods.
 */
#include "level_content/player_change_cloth.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/level_ending.h"
#include "level_flow/hud_script.h"
#include "player/controller_3d_example.h"

void PlayerChangeCloth::on_trigger_enter(engine::Collider& other) {
  // One change and one win: a second touch while he stands in it is ignored.
  if (fired_ || !level_ending::is_hero(other.game_object())) return;
  Controller3DExample* controller = playerCon.get();
  if (!controller) {
    // Nothing to change: the level goes on as if the room were empty.
    world().log().error(game_object().name() + ": change of clothes without a hero controller");
    return;
  }
  // `fired_` is set only after the hold is granted, so a refused hold leaves a later touch free to
  // try again.
  if (!level_ending::hold(world())) return;
  fired_ = true;
  controller->DisableControls();
  if (engine::Animator* animator = controller->game_object().get<engine::Animator>())
    animator->set_bool("ChangeColth", true);
  invoke("PlayerChangeClothes", 1.5f);
  // Both delays count from the touch, so the win follows the change of clothes by 0.6 s.
  invoke("ShowLevelComplete", 2.1f);
}

void PlayerChangeCloth::PlayerChangeClothes() {
  engine::GameObject* effect = HolyEffect.get();
  // All three are needed before anything changes: without the effect template the texture stays as
  // it was, though the win is still declared.
  if (!clothTexture || !effect || !playerMaterial) return;
  playerMaterial->set_main_texture(clothTexture);
  if (Controller3DExample* controller = playerCon.get())
    world().instantiate(*effect, controller->transform().position() + engine::Vec3{0, 0.5f, 0},
                        engine::Quat::identity());
}

void PlayerChangeCloth::ShowLevelComplete() {
  if (HudScript* h = hud.get()) h->lvlComplete();
}
