#include "level_content/donkey_buyer.h"

#include <string>

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/pant_donkey.h"

void DonkeyBuyer::start() {
  if (Constants::donkeyLevel == Constants::Selected_Level) invoke("StartBuyyer", 2);
}

void DonkeyBuyer::StartBuyyer() {
  buyer = world().find_with_tag("donkeyBuyer");
  engine::GameObject* man = buyer.get();
  world().log().error("buyer found " + (man ? man->name() : std::string()));
  if (!man) return;
  buyerAgent = man->get<engine::NavMeshAgent>();
  buyerAnim = man->get_in_children<engine::Animator>(true);
}

void DonkeyBuyer::update() {
  if (!PantDonkey::MOVE_BUYER) return;
  PantDonkey::MOVE_BUYER = false;
  if (!buyer.get()) return;  // never found: the request is dropped
  MoveTowardTarget(t1.get());
  start_routine(stay());
}

void DonkeyBuyer::MoveTowardTarget(engine::GameObject* target) {
  if (engine::Animator* anim = buyerAnim.get()) anim->set_bool("is_walking", true);
  if (engine::NavMeshAgent* agent = buyerAgent.get(); agent && target)
    agent->set_destination(target->transform().position());
}

bool DonkeyBuyer::arrived() const {
  const engine::NavMeshAgent* agent = buyerAgent.get();
  if (!agent) return false;
  const float left = agent->remaining_distance();
  return left < kNear && left > kThere;
}

engine::Routine DonkeyBuyer::stay() {
  do co_await engine::wait_seconds(1);
  while (!arrived());
  if (engine::Animator* anim = buyerAnim.get()) anim->set_bool("is_walking", false);
  if (engine::GameObject* man = buyer.get())
    if (engine::GameObject* hero = world().find_with_tag(Constants::MORLUN_TAG_PLAYER))
      man->transform().look_at(hero->transform().position());
  if (engine::Animator* anim = buyerAnim.get()) anim->set_trigger("waving");
  loopControll = 1;
  co_await engine::wait_seconds(2);
  MoveTowardTarget(t2.get());
  do co_await engine::wait_seconds(1);
  while (!arrived());
  if (engine::Animator* anim = buyerAnim.get()) anim->set_bool("is_walking", false);
  loopControll = 2;
}
