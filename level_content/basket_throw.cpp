/*
 * Runs a prank from the player's side: trigger contacts pick up the basket and then, once it is
 * held, lock the player facing the principal and turn the camera aside. Those contacts store the
 * references that the later steps use, so they must come first. SetBasketOnPrinciple then moves
 * the basket to his head, sends him walking, gives back the controls and has the camera turned
 * back after a delay. A missing object skips its own step, not the whole sequence.
 */
#include "level_content/basket_throw.h"

#include <cmath>

#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/principle_basket_on_head.h"
#include "level_flow/tavrik_escape.h"
#include "player/controller_3d_example.h"

namespace {

constexpr float kSideYaw = 90;
constexpr float kBackDelay = 5;

void switchOff(engine::GameObject& o) {
  if (auto* c = o.get<engine::Collider>()) c->set_enabled(false);
}

// Puts `moved` at the world place of `holder`'s child `name`, turned as that child is locally.
void seat(engine::GameObject& moved, engine::GameObject& holder, const char* name) {
  engine::Transform* spot = holder.transform().find(name);
  if (!spot) return;
  moved.transform().set_position(spot->position());
  // A local rotation matches the spot's only when both share a parent, so SetBasketOnPrinciple
  // reparents the basket before seating it.
  moved.transform().set_local_rotation(spot->local_rotation());
}

}  // namespace

void BasketThrow::start() {
  if (auto* objectives = game_object().get<TavrikEscape>()) GuidingArrow_ = objectives->ArrowObject;
}

void BasketThrow::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& o = other.game_object();
  if (o.compare_tag("basket")) basket(o);
  if (o.compare_tag("principle") && Constants::isBasketPic) principal(o);
  if (o.compare_tag("Hint") && Constants::Selected_Level == kLevel) {
    ++hintCount;
    // Tested for exactly two, so a third contact does not hide a hint that was shown again since.
    if (hintCount == 2)
      if (engine::GameObject* h = hint.get()) h->set_active(false);
  }
}

void BasketThrow::basket(engine::GameObject& picked) {
  switchOff(picked);
  if (auto* anim = game_object().get<engine::Animator>()) anim->set_trigger("basketPickUp");
  Basket = &picked;
  ChangeGuidingArrow(kArrowOverBasket, false);
  Constants::isBasketPic = true;
  if (engine::GameObject* h = hint.get()) h->set_active(true);
}

void BasketThrow::principal(engine::GameObject& him) {
  start_routine(RotatePlayerCam(kSideYaw));
  // Stays jammed until SetBasketOnPrinciple clears it, so that step must follow each time.
  if (auto* controller = game_object().get<Controller3DExample>()) controller->JamJoystick = true;
  transform().look_at(him.transform().position());
  switchOff(him);
  if (auto* anim = game_object().get<engine::Animator>()) {
    anim->set_trigger("default");
    anim->set_trigger("putBasketOnHead");
  }
  principleBasket = him.get<PrincipleBasketOnHead>();
  principleAgent = him.get<engine::NavMeshAgent>();
}

void BasketThrow::ChangeGuidingArrow(float height, bool fireStick) {
  auto* objectives = game_object().get<TavrikEscape>();
  if (engine::GameObject* arrow = objectives ? objectives->ArrowObject.get() : nullptr) {
    engine::Vec3 p = arrow->transform().local_position();
    p.y = height;
    arrow->transform().set_local_position(p);
  }
  if (engine::GameObject* stick = objectives ? objectives->firingJoystick.get() : nullptr)
    stick->set_active(fireStick);
}

// Each frame covers a delta-time share of the angle left: at 0.02 s a 90 degree turn first moves
// 1.8 degrees, and it comes within 1 degree after about 4.5 s. The steps shrink as it nears the
// yaw, so the loop ends on that tolerance and not on equality.
engine::Routine BasketThrow::RotatePlayerCam(float yaw) {
  engine::GameObject* pivot = world().find_with_tag(Constants::TAGS::CameraPivot);
  engine::Ref<engine::GameObject> turned = pivot;
  while (lerpCoBool) {
    co_await engine::end_of_frame();
    engine::GameObject* p = turned.get();
    // The pivot may be destroyed during the wait, or not have been found at all.
    if (!p) break;
    engine::Vec3 e = p->transform().local_euler_angles();
    e.y = engine::mathf::lerp_angle(e.y, yaw, world().time().delta_time());
    p->transform().set_local_euler_angles(e);
    const float now = p->transform().local_euler_angles().y;
    // Compared as angles, so on the way back to 0 a reading of 359.5 counts as half a degree away.
    if (std::fabs(engine::mathf::delta_angle(now, yaw)) <= 1) lerpCoBool = false;
  }
  co_await engine::end_of_frame();
  // The flag is a member shared by all turns; set again here, or the next turn would end before
  // its first step.
  lerpCoBool = true;
}

void BasketThrow::PlayerHandStillAnim() {
  if (auto* anim = game_object().get<engine::Animator>()) anim->set_trigger("basketOnHead");
  // Invoked by name, so the string has to follow any renaming of the method.
  invoke("SetBasketPos", 0.5f);
}

void BasketThrow::SetBasketPos() {
  engine::GameObject* b = Basket.get();
  engine::GameObject* hand = playerHand.get();
  if (b && hand) seat(*b, *hand, "basketPos");
}

void BasketThrow::ChangeBasketParent() {
  engine::GameObject* b = Basket.get();
  engine::GameObject* hand = playerHand.get();
  if (b && hand) b->transform().set_parent(&hand->transform(), true);
}

void BasketThrow::SetBasketOnPrinciple() {
  if (engine::AudioSource* s = trashSFX.get()) s->play();
  PrincipleBasketOnHead* him = principleBasket.get();
  engine::GameObject* b = Basket.get();
  if (him && b)
    if (engine::GameObject* head = him->parent.get()) {
      b->transform().set_parent(&head->transform(), true);
      seat(*b, *head, "BasketPos");
    }
  // Done even when the principal or basket is gone, so the player does not stay locked.
  if (auto* controller = game_object().get<Controller3DExample>()) controller->JamJoystick = false;
  if (engine::NavMeshAgent* agent = principleAgent.get())
    if (engine::GameObject* target = principleTarget.get())
      agent->set_destination(target->transform().position());
  if (him) {
    if (engine::Animator* a = him->anim.get()) a->set_trigger("blindWalk");
    start_routine(him->PlayHelpWithDelay());
  }
  for (engine::GameObject* guard : world().find_all_with_tag(Constants::MORLUN_TAG_ENEMY))
    if (auto* brain = guard->get<AIController>()) brain->runThreshold = kWatchful;
  ChangeGuidingArrow(kArrowAway, true);
  // The delay counts from this step, not from the contact that started the sideways turn.
  invoke("DelayRoate", kBackDelay);
}

void BasketThrow::DelayRoate() {
  start_routine(RotatePlayerCam(0));
}

void BasketThrow::HintOn() {
  if (engine::GameObject* h = hint.get()) h->set_active(true);
}

void BasketThrow::HintOff() {
  if (engine::GameObject* h = hint.get()) h->set_active(false);
}
