// The doors and props of a level that stand in the way until the hero works
// them, as a player who looks at them would: a key door (the key lying in the
// level first, then the key button at the lock), a fence (the file button
// before it), a hammer door, a locker of gems or a wall (the hammer lying in
// the level first, then the hammer button facing it until it gives), the
// card door's laser card, and a keypad locker (stand before it, read the
// code written on the wall, tap the digits). The nearest thing still in the
// way comes first; whatever a prop spills is picked up.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "app/autopilot_ground.h"
#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/door_breakwith_hammerhit.h"
#include "level_content/fence_cut.h"
#include "level_content/key_and_lock_pick.h"
#include "level_content/keypad_spot.h"
#include "level_content/locker_break.h"
#include "level_content/sliding_door.h"
#include "level_content/wallbreak.h"

namespace app {

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kStandReached = 0.3f;
constexpr float kFacing = 0.97f;      // the cosine the hero must face the prop within
constexpr double kToolAnswer = 3.5;   // a cut, or the unlock, plays out in this
constexpr double kSwingAnswer = 1.1;  // and a hammer swing in this
constexpr double kGiveUp = 25;        // a prop that does not give in this long is left
constexpr int kCardDoorLevel = 6;
constexpr float kTurnOnly = 0.3f;  // turns the hero without walking him

enum class Tool { Key, File, Hammer, Walk };

struct Job {
  GameObject* prop = nullptr;
  Tool tool = Tool::Walk;
  Vec3 face;                    // what he works at
  float reach = 0;              // how far from it he stands
  GameObject* fetch = nullptr;  // the tool he must pick up first
};

bool held(GameObject& g) {
  auto* body = g.get<engine::Rigidbody>();
  return body && body->constraints == engine::RigidbodyConstraints::FreezeAll;
}

// The solid part of a prop: where its face is and which way it runs.
engine::Bounds solid(GameObject& g) {
  for (engine::BoxCollider* b : g.get_all_in_children<engine::BoxCollider>())
    if (!b->is_trigger && b->enabled()) return b->bounds();
  return {g.transform().position(), {0.5f, 1, 0.5f}};
}

// Something lying in the level with that tag, the nearest to `from`.
GameObject* lying(engine::World& world, const std::string& tag, Vec3 from) {
  GameObject* best = nullptr;
  float best_d = 1e9f;
  for (GameObject* g : world.find_all_with_tag(tag)) {
    if (!g->active_in_hierarchy() || g->transform().parent()) continue;
    const float d = flat(g->transform().position() - from).length();
    if (d < best_d) {
      best_d = d;
      best = g;
    }
  }
  return best;
}

}  // namespace

bool Autopilot::keypad() {
  GameObject* panel = world_.find("KeypadPanel");
  if (!panel || !panel->active_in_hierarchy()) {
    keypad_typed_ = 0;
    return false;
  }
  let_go();
  const std::string code = wall_code();
  if (code.empty()) {
    note_trouble("no code to type into the keypad");
    tap("CloseKey");
    return true;
  }
  if (keypad_typed_ < static_cast<int>(code.size())) {
    const std::string key = "Pad" + std::string(1, code[static_cast<std::size_t>(keypad_typed_)]);
    if (tap(key) && tapped_now_) ++keypad_typed_;
    doing_ = "at the keypad: typing " + code;
  } else {
    doing_ = "at the keypad: waiting for the locker";
  }
  return true;
}

bool Autopilot::doors(GameObject& hero) {
  if (keypad()) return true;
  // With a guard at his heels he runs on; the props wait.
  if (pressed_) return false;
  const Vec3 at = hero.transform().position();
  std::vector<Job> jobs;
  auto work = [&](GameObject& prop, Tool tool, float reach, GameObject* fetch) {
    for (const engine::Ref<GameObject>& left : given_up_)
      if (left == &prop) return;
    jobs.push_back({&prop, tool, solid(prop).center, reach, fetch});
  };
  const bool hammer = can_tap("HammerButton");
  GameObject* hammerLying = hammer ? nullptr : lying(world_, Constants::MORLUN_TAG_HAMMER_Prop, at);

  for (KeypadSpot* spot : world_.find_objects_of_type<KeypadSpot>())
    if (!spot->lockerOpen()) {
      // Until the locker is open nothing else counts: what it holds is behind its door.
      jobs.clear();
      work(spot->game_object(), Tool::Walk, 0, nullptr);
      break;
    }
  if (jobs.empty()) {
    for (KeyAndLockPick* lock : world_.find_objects_of_type<KeyAndLockPick>())
      if (held(lock->game_object()) && !Constants::DoorOpened) {
        GameObject* key = Constants::NoOfKeys > 0 ? nullptr : lying(world_, "Key", at);
        if (Constants::NoOfKeys > 0 || key) work(lock->game_object(), Tool::Key, 0.8f, key);
      }
    for (FenceCut* fence : world_.find_objects_of_type<FenceCut>())
      if (held(fence->game_object()) && Constants::FileCutRemains > 0 && can_tap("FileButton"))
        work(fence->game_object(), Tool::File, 0.75f, nullptr);
    if (hammer || hammerLying) {
      for (DoorBreakwithHammerhit* door : world_.find_objects_of_type<DoorBreakwithHammerhit>())
        if (door->Count < door->HitCount)
          work(door->game_object(), Tool::Hammer, 0.8f, hammerLying);
      for (LockerBreak* locker : world_.find_objects_of_type<LockerBreak>())
        if (!locker->broken()) work(locker->game_object(), Tool::Hammer, 1.1f, hammerLying);
      for (Wallbreak* wall : world_.find_objects_of_type<Wallbreak>())
        if (!wall->broken()) work(wall->game_object(), Tool::Hammer, 0.9f, hammerLying);
    }
    if (Constants::Selected_Level == kCardDoorLevel && !Constants::CardEquiped)
      if (world_.find_object_of_type<SlidingDoor>())
        if (GameObject* card = lying(world_, "LaserCard", at)) work(*card, Tool::Walk, 0, nullptr);
    if (GameObject* gems = lying(world_, "Gems", at)) work(*gems, Tool::Walk, 0, nullptr);
  }
  if (jobs.empty()) return false;

  // The nearest first (tools to fetch count from where they lie).
  auto distance = [&](const Job& j) {
    const Vec3 p = j.fetch ? j.fetch->transform().position() : j.face;
    return flat(p - at).length();
  };
  const Job& job = *std::min_element(jobs.begin(), jobs.end(), [&](const Job& a, const Job& b) {
    return distance(a) < distance(b);
  });
  if (door_job_.get() != job.prop) {
    door_job_ = job.prop;
    door_job_since_ = now();
    door_tapped_at_ = -100;
  } else if (now() - door_job_since_ > kGiveUp) {
    note_trouble(job.prop->name() + " did not give way");
    given_up_.emplace_back(job.prop);
    door_job_ = nullptr;
    return false;
  }
  if (job.fetch) {
    walk_to(hero, job.fetch->transform().position(), job.fetch->name() + " for " + job.prop->name(),
            false);
    return true;
  }
  if (job.tool == Tool::Walk) {
    walk_to(hero, job.prop->transform().position(), job.prop->name(), false);
    return true;
  }
  // Stand before its face on his own side, across the way it runs.
  const engine::Bounds face = solid(*job.prop);
  Vec3 side = flat(at - face.center);
  if (face.extents.x < face.extents.z * 0.5f)
    side = {side.x < 0 ? -1.f : 1.f, 0, 0};
  else if (face.extents.z < face.extents.x * 0.5f)
    side = {0, 0, side.z < 0 ? -1.f : 1.f};
  else
    side = side.sqr_length() > 1e-6f ? side.normalized() : Vec3{0, 0, -1};
  const Vec3 stand = flat(face.center) + side * job.reach + Vec3{0, at.y, 0};
  const bool answering =
      now() - door_tapped_at_ < (job.tool == Tool::Hammer ? kSwingAnswer : kToolAnswer);
  if (!answering && flat(stand - at).length() > kStandReached) {
    walk_to(hero, stand, job.prop->name(), flat(stand - at).length() < 2);
    return true;
  }
  if (answering) {
    let_go();
    doing_ = "at " + job.prop->name() + ": waiting for it to give";
    return true;
  }
  const Vec3 toward = flat(face.center - at);
  if (engine::dot(flat(hero.transform().forward()).normalized(), toward.normalized()) < kFacing) {
    steer(toward, kTurnOnly);
    doing_ = "at " + job.prop->name() + ": turning to it";
    return true;
  }
  let_go();
  const char* button = job.tool == Tool::Key    ? "KeyButton"
                       : job.tool == Tool::File ? "FileButton"
                                                : "HammerButton";
  if (tap(button) && tapped_now_) door_tapped_at_ = now();
  doing_ = "at " + job.prop->name() + ": the " + button;
  return true;
}

}  // namespace app
