/*
 * Keeps a bystander's beat waiting until the briefing flag is set, then copies the walking values
 * to the beat component and enables it. start fills unset references and launches the polling
 * routine. SomeThingIsStolen stands apart from this path and does not wait for the briefing.
 */
#include "enemies/civilian_ai.h"

#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/civilian_petrol.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void CivilianAI::register_methods(engine::MethodTable<CivilianAI>& m) {
  m.add("SomeThingIsStolen", &CivilianAI::SomeThingIsStolen);
  m.add("PerformAction", &CivilianAI::PerformAction);
  m.add("AssignDataToCivilianPetrol", &CivilianAI::AssignDataToCivilianPetrol);
}

void CivilianAI::start() {
  if (!Anim) Anim = game_object().get_in_children<engine::Animator>(true);
  if (!petrol) petrol = game_object().get<CivilianPetrol>();
  start_routine(waitForBriefing());
}

engine::Routine CivilianAI::waitForBriefing() {
  // The flag is looked at once a second, so the beat begins one second after start at the
  // earliest.
  co_await engine::wait_seconds(1);
  while (!Constants::isContinuePressed) co_await engine::wait_seconds(1);
  PerformAction();
}

void CivilianAI::PerformAction() {
  if (State_ == CivilianState::Petrolings) AssignDataToCivilianPetrol();
}

void CivilianAI::AssignDataToCivilianPetrol() {
  if (Anim) Anim->set_float("isSkeleton", 1);
  CivilianPetrol* beat = petrol.get();
  if (!beat) return;
  beat->isRandomMovement = isRandomMovement;
  beat->turningStay = turningStay;
  beat->points = points;
  beat->movementSpeed = movementSpeed;
  // Enabled after the copying, because the beat's start works out EscortingEnemies from the number
  // of points.
  beat->set_enabled(true);
}

void CivilianAI::SomeThingIsStolen() {
  for (engine::GameObject* guard : world().find_all_with_tag(Constants::MORLUN_TAG_ENEMY))
    if (auto* brain = guard->get<AIController>()) brain->runThreshold = 100;
  if (help) help->play();
  if (Anim) Anim->set_trigger("luggageIsGone");
}
