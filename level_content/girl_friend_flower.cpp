/*
 * Plays a courtship as two chains of timed calls on the hero. Touching the flower or the
 * girlfriend sets off an animation; PickFlower() and GirlFriendReaction() are registered by name
 * and begin the chains. The first attaches the flower, darkens the screen, moves the hero and
 * clears the screen again; the second hides the flower, plays her answer and widens the guards'
 * alert distance. girlFriendAnim is filled by the touch, so her answer needs that to have come
 * first.
 */
#include "level_content/girl_friend_flower.h"

#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "engine/animation/animator.h"
#include "engine/kits/screen_fader.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/level_ending.h"

namespace {

// Stops the same object from setting off its animation again.
void switchOff(engine::GameObject& o) {
  if (auto* c = o.get<engine::Collider>()) c->set_enabled(false);
}

}  // namespace

void GirlFriendFlower::start() {
  playerAnim = game_object().get<engine::Animator>();
  playerAgent = game_object().get<engine::NavMeshAgent>();
}

void GirlFriendFlower::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& o = other.game_object();
  // The flower counts on its own level only; the girlfriend below is not tied to a level.
  if (Constants::Selected_Level == Constants::flowerLevel && o.compare_tag(Constants::flowerTag)) {
    switchOff(o);
    if (engine::Animator* a = playerAnim.get()) a->set_trigger("flowerPickUp");
  }
  if (o.compare_tag("girlFriend")) {
    level_ending::show(heartParticle, true);
    switchOff(o);
    girlFriendAnim = o.get<engine::Animator>();
    if (engine::Animator* a = playerAnim.get()) a->set_trigger("propose");
  }
}

void GirlFriendFlower::PickFlower() {
  engine::GameObject* flower = flowerObj.get();
  engine::GameObject* hand = flowerParent.get();
  engine::GameObject* place = flowerPos.get();
  if (flower && hand) flower->transform().set_parent(&hand->transform(), true);
  if (flower && place) {
    // The position is taken in world space but the rotation is local, so the marker's rotation is
    // read relative to the hand the flower now hangs from.
    flower->transform().set_position(place->transform().position());
    flower->transform().set_local_rotation(place->transform().local_rotation());
  }
  invoke("FadeIn", 2);
}

void GirlFriendFlower::FadeIn() {
  if (engine::ScreenFader* f = camFade.get()) f->fade_to(engine::Color::black(), kFadeSeconds);
  // Both delays count from this call. Measured from PickFlower(), the fade starts at 2 s, the move
  // happens at 3.8 s and the screen begins to clear at 5 s, when the 3 s fade to black has had its
  // full time.
  invoke("EnterInGirlsHostel", 1.8f);
  invoke("FadeOut", 3);
}

void GirlFriendFlower::FadeOut() {
  if (engine::ScreenFader* f = camFade.get()) f->fade_to(engine::Color::clear(), kFadeSeconds);
}

void GirlFriendFlower::EnterInGirlsHostel() {
  if (engine::GameObject* cam = playerCam.get()) {
    engine::Vec3 e = cam->transform().local_euler_angles();
    // Turns the camera about the vertical axis only; its pitch and roll are kept.
    e.y = 180;
    cam->transform().set_local_euler_angles(e);
  }
  engine::NavMeshAgent* agent = playerAgent.get();
  // The agent is off while the transform jumps, so it does not steer him against the move, and it
  // comes back on at the new place.
  if (agent) agent->set_enabled(false);
  if (engine::GameObject* spot = playerRePos.get()) {
    transform().set_position(spot->transform().position());
    transform().set_local_rotation(spot->transform().local_rotation());
  }
  if (agent) agent->set_enabled(true);
}

void GirlFriendFlower::GirlFriendReaction() {
  level_ending::show(flowerObj, false);
  // Empty if she was never touched: she then plays nothing, but the guards' change still follows.
  if (engine::Animator* a = girlFriendAnim.get()) a->set_trigger("proposeGirl");
  invoke("AlertAllAi", 1.5f);
}

void GirlFriendFlower::AlertAllAi() {
  // Changes the distance only; unlike guard_alert::alert_every_guard(), it sets no chase or alert
  // flag.
  for (engine::GameObject* guard : world().find_all_with_tag(Constants::MORLUN_TAG_ENEMY))
    if (auto* brain = guard->get<AIController>()) brain->runThreshold = kWatchful;
}

void GirlFriendFlower::HeartParticleOn() {
  level_ending::show(heartParticle, true);
}

void GirlFriendFlower::HeartParticleOff() {
  level_ending::show(heartParticle, false);
}
