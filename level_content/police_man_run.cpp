/*
 * Queues one delayed call at start, by its registered name; that call enables each listed man's
 * agent and AI, skipping empty entries and absent components.
 */
#include "level_content/police_man_run.h"

#include "enemies/ai_controller.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"

void PoliceManRun::start() {
  invoke("EnablePoliceMen", 30);
}

void PoliceManRun::EnablePoliceMen() {
  for (const auto& man : PoliceMen) {
    engine::GameObject* o = man.get();
    if (!o) continue;
    if (auto* agent = o->get<engine::NavMeshAgent>()) agent->set_enabled(true);
    if (auto* brain = o->get<AIController>()) brain->set_enabled(true);
  }
}
