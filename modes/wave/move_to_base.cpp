/*
 * Steers a unit to its destination and ends the level when it touches a building.
 */
#include "modes/wave/move_to_base.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/hud_script_old.h"

void MoveToBase::start() {
  agent = game_object().get<engine::NavMeshAgent>();
  // The position is read once, so moving the destination later does not redirect the unit.
  if (engine::GameObject* d = destination.get())
    if (auto* a = agent.get()) a->set_destination(d->transform().position());
}

void MoveToBase::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& thing = other.game_object();
  world().log().debug("target.gameObject.transform.tag = " + thing.tag());
  if (!thing.compare_tag("Building")) return;
  HudScript_old* hud = hudscript.get();
  // Without a HUD nothing happens, not even the message; otherwise the reason is written before
  // the game over is raised.
  if (!hud) return;
  if (engine::TextMesh* t = text.get()) t->text = "ENEMIES REACHED THE TARGET ... \n LEVEL FAILED";
  hud->gameOver();
}
