/*
 * Puts the computer panel under the HUD's canvas, links it to the earlier HUD, the level's hints
 * and the hero's escape handler, and gives the computer room a box trigger. The HUD has to be
 * built first, since the canvas, the earlier HUD and the hints are looked up in the world.
 */
#include "content/scenes/quorvale_props.h"

#include "content/scenes/prop_panels.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "level_content/passwordpanel.h"
#include "level_content/player_escape.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/hints_serial_activation.h"
#include "level_flow/hud_script_old.h"
#include "level_flow/tavrik_spawn_manager.h"

namespace content {

void build_quorvale_props(engine::World& world, engine::GameObject& hero) {
  engine::GameObject* canvas = world.find("HUDCanvas");
  if (!canvas) {
    world.log().error("Quorvale: no HUD canvas for the computer panel");
    return;
  }
  passwordpanel* computer = build_computer_panel(world, *canvas);
  computer->hud = world.find_object_of_type<HudScript_old>();
  computer->currentHint = world.find_object_of_type<HintsSerialActivation>();
  if (auto* escape = hero.get<PlayerEscape>())
    escape->PasswordPanel = computer->game_object().get<AnimateTweenUsingPositionArray>();

  // The right password closes the room by its box; the template is the world's,
  // so it is given one once.
  if (auto* builder = world.find_object_of_type<TavrikSpawnManager>())
    if (engine::GameObject* room = builder->computerRoom.get();
        room && !room->get<engine::BoxCollider>()) {
      // Switched off so that the sphere and the new box do not both answer for the room.
      if (auto* sphere = room->get<engine::SphereCollider>()) sphere->set_enabled(false);
      auto* box = room->add<engine::BoxCollider>();
      box->is_trigger = true;
      // Centred at y 1 with height 2, the box reaches from the room's origin level, y 0, up to y
      // 2.
      box->size = {3, 2, 3};
      box->center = {0, 1, 0};
    }
}

}  // namespace content
