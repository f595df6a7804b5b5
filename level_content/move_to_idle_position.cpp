/*
 * Polls the agent's remaining path until it drops below 1, zeroes the animator's "Translate" and,
 * a second later, slides the panel found at start and begins its conversation routine.
 */
#include "level_content/move_to_idle_position.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/conversationscript.h"
#include "level_flow/animate_tween_using_position_array.h"

void MoveToIdlePosition::start() {
  obj = world().find_with_tag("Conversations");
}

void MoveToIdlePosition::update() {
  if (!flag) return;
  auto* agent = game_object().get<engine::NavMeshAgent>();
  if (!agent || agent->remaining_distance() >= kArrived) return;
  // Guards carry their animator on the model beneath them.
  if (auto* anim = game_object().get_in_children<engine::Animator>(true))
    anim->set_float("Translate", 0);
  // Later frames still read a short path, so without this each of them would schedule the
  // conversation again.
  flag = false;
  invoke("EnableConversation", 1);
}

void MoveToIdlePosition::EnableConversation() {
  engine::GameObject* panel = obj.get();
  if (!panel) return;
  if (auto* slide = panel->get<AnimateTweenUsingPositionArray>()) slide->MoveToPostion(0);
  // The routine is started on the panel's component, not on this character.
  if (auto* talk = panel->get<conversationscript>())
    talk->start_routine(talk->AnimateConversation());
}
