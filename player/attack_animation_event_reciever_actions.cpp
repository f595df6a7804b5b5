// What the receiver does besides fighting: the tools the hero walks into,
// the partner he may carry, the super move, the magic move, the axe and the
// sprays of the extinguisher and the hose.
#include "combat/health_controller.h"
#include "combat/weapon_collision_check.h"
#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_flow/tavrik_escape.h"
#include "player/attack_animation_event_reciever.h"
#include "player/controller_3d_example.h"

namespace {

using Item = AttackAnimationEventReciever::playerComponents;

// Added to the item's y when toolPickup places the flash: an item at y 1.2 flashes at 1.7.
constexpr float kFlashHeight = 0.5f;
constexpr float kMagicDamage = 100;
const std::string kSprayTag = "waterSpray";

// A pose relative to the parent transform: setHandPose writes both parts as local values.
struct Pose {
  engine::Vec3 position, euler;
};
constexpr Pose kExtinguisherSpraying{{-0.135f, 0.031f, -0.226f}, {-21.3293f, 45.01883f, 12.91092f}};
constexpr Pose kExtinguisherResting{{-0.206f, 0.001f, -0.248f}, {-10.36926f, 42.75993f, 2.145119f}};
constexpr Pose kHoseSpraying{{0.055f, -0.094f, -0.208f}, {-37.6145f, -20.4714f, -124.504f}};
constexpr Pose kHoseResting{{-0.288f, -0.086f, 0.045f}, {-22.1542f, 106.42f, 124.905f}};

void show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->set_active(on);
}

// The sprays use this number as a slot in playerHandComponents, so the order of the enumerators
// has to match the order of that list.
int index(Item i) {
  return static_cast<int>(i);
}

}  // namespace

// --- pick-ups ----------------------------------------------------------------------------

void AttackAnimationEventReciever::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& item = other.game_object();
  const std::string& tag = item.tag();
  // The family check stands before the player check, so a receiver on an object with another tag
  // can take a partner too.
  if (tag == Constants::MORLUN_TAG_FAMILY) {
    // The first family object touched is kept in Girl_ for BentDownDone. Clearing OnlyOnce makes
    // later ones pass without replacing it.
    if (OnlyOnce) {
      Girl_ = &item;
      OnlyOnce = false;
    }
    return;
  }
  // Tools are the hero's only: a guard's receiver lets them pass.
  if (game_object().tag() != Constants::MORLUN_TAG_PLAYER) return;
  // Each tag let through here needs its own branch in toolPickup: the last else there handles
  // whatever is left as the magic move.
  if (tag == Constants::MORLUN_TAG_HAMMER_Prop || tag == Constants::MORLUN_Fire_Extingusher ||
      tag == Constants::MORLUN_Water_Hose || tag == Constants::MORLUN_CandyStick ||
      tag == Constants::MORLUN_magicMove)
    toolPickup(item);
}

// Takes the item out of the scene, shows the matching prop or button and hides the props that
// would share the hand, then sets off the flash. The branch is picked by the item's tag alone.
void AttackAnimationEventReciever::toolPickup(engine::GameObject& item) {
  const std::string& tag = item.tag();
  engine::Animator* anim = PlayerAnim.get();
  auto hands = [&](float value) {
    if (anim) anim->set_float("IdelEmptyHandorNot", value);
  };
  // Read before the branches, because one of them destroys the item and the flash at the end still
  // needs the place.
  const engine::Vec3 at = item.transform().position();
  if (tag == Constants::MORLUN_TAG_HAMMER_Prop) {
    // This sound plays from the hammer's own source, so the hammer has to stay active for a while;
    // WaitforSoundtoOff hides it half a second later. The collect sound plays from the hero's
    // source, which is why the other items can be hidden at once.
    if (auto* sound = item.get<engine::AudioSource>()) sound->play();
    start_routine(WaitforSoundtoOff(&item));
    show(Hammer, true);
    show(HammerButton, true);
    show(CandyStick, false);
    show(FireExtingusher, false);
    // The hammer is the one pick-up that sets this blend value to 1; the other branches put it
    // back to 0.
    hands(1);
  } else if (tag == Constants::MORLUN_Fire_Extingusher) {
    if (auto* controller = game_object().get<Controller3DExample>())
      controller->setFireExtinguisherCapacity();
    playCollect();
    item.set_active(false);
    show(FireExtingusher, true);
    show(FireExtingusherButton, true);
    show(Hammer, false);
    show(CandyStick, false);
    hands(0);
    disable_fire_exting_E();
  } else if (tag == Constants::MORLUN_Water_Hose) {
    item.set_active(false);
    show(Hammer, false);
    show(CandyStick, false);
    show(FireExtingusher, false);
    hands(0);
    // Stops the sprays and sets the resting pose, so a hose just picked up does not start out
    // spraying.
    disable_fire_hose_E();
  } else if (tag == Constants::MORLUN_CandyStick) {
    item.set_active(false);
    playCollect();
    // Only the button appears now; the object of the super move stays hidden until
    // EnableSuperMoveObject shows it.
    show(SuperMoveButton, true);
    hands(0);
  } else {  // the magic move
    item.set_active(false);
    show(magicMoveButton, true);
    world().destroy(&item);
    playCollect();
    hands(0);
  }
  // The flash prefab is borrowed from the hero's TavrikEscape component. Without that component or
  // its effect the pick-up still counts, and only a log line is written.
  auto* escape = game_object().get<TavrikEscape>();
  if (escape && escape->HolyEffect)
    world().instantiate(*escape->HolyEffect, at + engine::Vec3(0, kFlashHeight, 0),
                        engine::Quat::identity());
  else
    world().log().info(game_object().name() + ": no pick-up flash to show");
}

// Plays from the source on the receiver's own object, so it does not depend on the item still
// being active.
void AttackAnimationEventReciever::playCollect() {
  if (auto* voice = game_object().get<engine::AudioSource>())
    if (collectsound) voice->play_one_shot(collectsound);
}

engine::Routine AttackAnimationEventReciever::WaitforSoundtoOff(
    engine::Ref<engine::GameObject> item) {
  co_await engine::wait_seconds(0.5);
  // The Ref is tested after the wait, since the item may be gone by the time the half second is
  // over.
  if (item) item->set_active(false);
}

// --- partner ------------------------------------------------------------------------------

void AttackAnimationEventReciever::TimeToPickGirl() {
  if (PlayerAnim) PlayerAnim->set_trigger("BentDown");
}

// Sets the same trigger as TimeToPickGirl, but in the form of a routine; nothing more happens
// after the one-frame wait.
engine::Routine AttackAnimationEventReciever::PickUpGirl() {
  if (PlayerAnim) PlayerAnim->set_trigger("BentDown");
  co_await engine::next_frame();
}

void AttackAnimationEventReciever::BentDownDone() {
  // Girl_ is filled by on_trigger_enter, so it is empty until a family object has been touched.
  // The animator is looked up through the partner's children, and a partner without one ends in
  // the same log line.
  engine::Animator* partner = Girl_ ? Girl_->get_in_children<engine::Animator>() : nullptr;
  if (!partner) {
    world().log().info(game_object().name() + ": no partner to take in hand");
    return;
  }
  partner->set_bool("InHand", true);
}

// Sets the carrying pose and switches the navigation agent on, so the hero can walk with his
// partner.
void AttackAnimationEventReciever::MakeGripForFamily() {
  if (PlayerAnim) PlayerAnim->set_bool("isFamilyCarried", true);
  if (PlayerAgent) PlayerAgent->set_enabled(true);
}

// --- super move, magic move, axe -------------------------------------------------------------

void AttackAnimationEventReciever::startSuperMove() {
  // The press is noted only in the tutorial level; the move itself runs the same way in every
  // level.
  if (Constants::Selected_Level == Constants::MagicMoveTutoral) Constants::isSuperPressedBtn = true;
  EnableSuperMoveObject();
  if (PlayerAnim) PlayerAnim->set_trigger("StartSuperMove");
}

void AttackAnimationEventReciever::EnableSuperMoveObject() {
  show(SuperMoveObject, true);
}

void AttackAnimationEventReciever::WeaponDisable() {
  show(SuperMoveObject, false);
}

// Leaves the object visible for another half second. WeaponDisable is called by its name, so this
// string must stay the same as the one in registerActionMethods.
void AttackAnimationEventReciever::DisableSuperMoveObject() {
  invoke("WeaponDisable", 0.5f);
}

// Opens the magic move by making magicMove the enabled component; endMagic closes it by going back
// to punch.
void AttackAnimationEventReciever::startMagic() {
  enableComponent(index(Item::magicMove));
  if (PlayerAnim) PlayerAnim->set_trigger("MagicMoveT");
}

void AttackAnimationEventReciever::endMagic() {
  const engine::Vec3 at = transform().position();
  // Hits the guards around the hero once per cast. The limit is inclusive: with a magic_range of
  // 5, a guard at exactly 5 is hit and one at 5.1 is passed over. Guards without a
  // HealthController are left alone.
  for (engine::GameObject* guard : world().find_all_with_tag(Constants::MORLUN_TAG_ENEMY)) {
    if (engine::distance(guard->transform().position(), at) > static_cast<float>(magic_range))
      continue;
    if (auto* health = guard->get<HealthController>()) health->getHitWithDamage(kMagicDamage, 0, 1);
  }
  enableComponent(index(Item::punch));
  // One pick-up pays for one cast: the button goes away here, and toolPickup shows it again with
  // the next magic item.
  show(magicMoveButton, false);
}

// Shows the axe and arms its box collider for the swing. endAxe undoes both, so the collider is on
// only between the two calls.
void AttackAnimationEventReciever::useAxe() {
  if (!Axe) {
    world().log().info(game_object().name() + ": no axe in hand");
    return;
  }
  Axe->set_active(true);
  if (auto* box = Axe->get<engine::BoxCollider>()) box->set_enabled(true);
  if (auto* anim = game_object().get<engine::Animator>()) anim->set_trigger("treeCut");
}

void AttackAnimationEventReciever::endAxe() {
  if (!Axe) return;
  if (auto* box = Axe->get<engine::BoxCollider>()) box->set_enabled(false);
  Axe->set_active(false);
}

// --- sprays -----------------------------------------------------------------------------------

void AttackAnimationEventReciever::setHandPose(int item, engine::Vec3 position,
                                               engine::Vec3 euler) {
  // A negative item turns into a huge unsigned number, so the size test below rejects it together
  // with slots past the end and empty ones.
  const auto slot = static_cast<std::size_t>(item);
  if (playerHandComponents.size() <= slot || !playerHandComponents[slot]) return;
  engine::Transform& t = playerHandComponents[slot]->transform();
  t.set_local_position(position);
  t.set_local_euler_angles(euler);
}

// Switches the particles and the collider of a hand tool's sprays together, so a spray acts on
// others only while it is turned on. Just the direct children are searched, not deeper ones.
void AttackAnimationEventReciever::switchSprays(int item, bool on) {
  const auto slot = static_cast<std::size_t>(item);
  if (playerHandComponents.size() <= slot || !playerHandComponents[slot]) return;
  engine::Transform& t = playerHandComponents[slot]->transform();
  for (int i = 0; i < t.child_count(); ++i) {
    engine::GameObject& spray = t.child(i)->game_object();
    // Children with another tag, such as parts of the tool itself, keep their state.
    if (spray.tag() != kSprayTag) continue;
    if (auto* particles = spray.get<engine::ParticleSystem>()) {
      if (on)
        particles->play();
      else
        particles->stop();
    }
    if (auto* c = spray.get<engine::Collider>()) c->set_enabled(on);
  }
}

void AttackAnimationEventReciever::enable_fire_exting_E() {
  switchSprays(index(Item::fire_extinguisher), true);
  setHandPose(index(Item::fire_extinguisher), kExtinguisherSpraying.position,
              kExtinguisherSpraying.euler);
  if (fire_clear_sound) fire_clear_sound->play();
}

// Changes the pose only; the sprays and the sound carry on as they are.
void AttackAnimationEventReciever::restExtinguisher() {
  setHandPose(index(Item::fire_extinguisher), kExtinguisherResting.position,
              kExtinguisherResting.euler);
}

void AttackAnimationEventReciever::enable_fire_hose_E() {
  switchSprays(index(Item::hose), true);
  setHandPose(index(Item::hose), kHoseSpraying.position, kHoseSpraying.euler);
}

// Also called by toolPickup, so it has to work when nothing was spraying before.
void AttackAnimationEventReciever::disable_fire_hose_E() {
  switchSprays(index(Item::hose), false);
  setHandPose(index(Item::hose), kHoseResting.position, kHoseResting.euler);
}

// --- small poses -------------------------------------------------------------------------------

void AttackAnimationEventReciever::JumpInJeep() {
  if (PlayerAnim) PlayerAnim->set_bool("jump", true);
  // Holds the jump flag for one second, after which JumpOver clears it.
  invoke("JumpOver", 1);
}
void AttackAnimationEventReciever::JumpOver() {
  if (PlayerAnim) PlayerAnim->set_bool("jump", false);
}
// The flag stays set until DisableLeverAnim is called; no timer ends it.
void AttackAnimationEventReciever::PlayerLeverPullAnim() {
  if (PlayerAnim) PlayerAnim->set_bool("LeverPull", true);
}
void AttackAnimationEventReciever::DisableLeverAnim() {
  if (PlayerAnim) PlayerAnim->set_bool("LeverPull", false);
}

// Ties each name to its method for callers that know only the string. WeaponDisable and JumpOver
// are also invoked by name above, so renaming one means changing both places.
void AttackAnimationEventReciever::registerActionMethods(
    engine::MethodTable<AttackAnimationEventReciever>& m) {
  m.add("startSuperMove", &AttackAnimationEventReciever::startSuperMove);
  m.add("EnableSuperMoveObject", &AttackAnimationEventReciever::EnableSuperMoveObject);
  m.add("WeaponDisable", &AttackAnimationEventReciever::WeaponDisable);
  m.add("DisableSuperMoveObject", &AttackAnimationEventReciever::DisableSuperMoveObject);
  m.add("startMagic", &AttackAnimationEventReciever::startMagic);
  m.add("endMagic", &AttackAnimationEventReciever::endMagic);
  m.add("useAxe", &AttackAnimationEventReciever::useAxe);
  m.add("endAxe", &AttackAnimationEventReciever::endAxe);
  m.add("TimeToPickGirl", &AttackAnimationEventReciever::TimeToPickGirl);
  m.add("PickUpGirl", &AttackAnimationEventReciever::PickUpGirl);
  m.add("BentDownDone", &AttackAnimationEventReciever::BentDownDone);
  m.add("MakeGripForFamily", &AttackAnimationEventReciever::MakeGripForFamily);
  m.add("enable_fire_exting_E", &AttackAnimationEventReciever::enable_fire_exting_E);
  m.add("enable_fire_hose_E", &AttackAnimationEventReciever::enable_fire_hose_E);
  m.add("disable_fire_hose_E", &AttackAnimationEventReciever::disable_fire_hose_E);
  m.add("JumpInJeep", &AttackAnimationEventReciever::JumpInJeep);
  m.add("JumpOver", &AttackAnimationEventReciever::JumpOver);
  m.add("PlayerLeverPullAnim", &AttackAnimationEventReciever::PlayerLeverPullAnim);
  m.add("DisableLeverAnim", &AttackAnimationEventReciever::DisableLeverAnim);
}
