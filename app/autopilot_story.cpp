// Level stories: while a story holds the hero's stick he waits and watches
// (a jammed stick is not being stuck); once he is free, what the story left
// for him comes before the level's hints, as a player would take it.
#include "app/autopilot.h"
#include "app/autopilot_ground.h"
#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "player/controller_3d_example.h"

namespace app {

namespace {

// The story's next spot with that tag, while its trigger still waits for him.
engine::GameObject* waiting(engine::World& world, const std::string& tag) {
  engine::GameObject* o = world.find_with_tag(tag);
  if (!o) return nullptr;
  auto* c = o->get<engine::Collider>();
  return c && c->enabled() ? o : nullptr;
}

}  // namespace

engine::Vec3 Autopilot::keep_clear(engine::Vec3 at, engine::Vec3 dir) const {
  // A belt point he touches takes a bag (or tells the passengers theirs is
  // gone) and the guards come, so he walks round them: the nearest one in
  // his way within a few steps sends him past its side, the side that is
  // open and keeps closer to where he was going.
  constexpr float kLook = 3.0f, kClear = 1.3f, kPass = 1.5f;
  if (flat(dir).length() < 1e-4f) return dir;
  const engine::Vec3 ahead = flat(dir).normalized();
  const engine::GameObject* nearest = nullptr;
  float best = kLook;
  for (engine::GameObject* p : world_.find_all_with_tag("luggageOnCoveyer")) {
    const engine::Vec3 rel = flat(p->transform().position() - at);
    const float d = rel.length();
    const float along = engine::dot(rel, ahead);
    const float across = (rel - ahead * along).length();
    if (d >= best || across > kClear || (along < 0 && d > kClear)) continue;
    best = d;
    nearest = p;
  }
  if (!nearest) return dir;
  const engine::Vec3 point = nearest->transform().position();
  const engine::Vec3 side = engine::cross(engine::Vec3::up(), ahead);
  const engine::Vec3 onward = at + ahead * (2 * kLook);
  auto& nav = world_.service<engine::NavMesh>();
  float best_way = 1e9f;
  engine::Vec3 way = dir;
  for (float s : {1.0f, -1.0f}) {
    engine::Vec3 pass = point + side * (s * kPass);
    pass.y = at.y;
    engine::Vec3 hit;
    if (nav.has_mesh() && nav.raycast(at, pass, hit)) continue;  // a wall on that side
    const float length = flat_distance(at, pass) + flat_distance(pass, onward);
    if (length < best_way) {
      best_way = length;
      way = pass - at;
    }
  }
  return flat(way);
}

bool Autopilot::story_holds(engine::GameObject& hero) {
  // A level's opening scene, while it keeps the HUD away: watched at double
  // speed where it offers that.
  if (world_.find("MotelArrival") && !world_.find("HUDCanvas")) {
    let_go();
    goal_name_.clear();
    tap("IntroFastForward");
    doing_ = "watching the level's opening scene";
    return true;
  }
  // The moves a story plays on him run to their end: a button pressed now
  // would cut the scene short.
  static const char* const scenes[] = {"BasketPickUp", "PutBasketOnHead", "FlowerPickUp",
                                       "Propose"};
  // Led by a machine: the controller is off until it lets him go.
  bool held = false;
  if (auto* controller = hero.get<Controller3DExample>(); controller && !controller->enabled())
    held = true;
  if (auto* anim = hero.get<engine::Animator>())
    for (const char* s : scenes) held = held || anim->current_state().name == s;
  if (!held) return false;
  let_go();
  goal_name_.clear();  // the wait does not count against the way on
  doing_ = "waiting while the story holds him";
  return true;
}

bool Autopilot::story(engine::GameObject& hero) {
  // A held stick: nothing to do but wait (a lesson's buttons come first).
  if (auto* controller = hero.get<Controller3DExample>(); controller && controller->JamJoystick) {
    let_go();
    goal_name_.clear();
    doing_ = "waiting while the story holds him";
    return true;
  }
  if (prison(hero)) return true;
  struct Step {
    int level;
    const char* tag;
    bool (*due)(engine::World&);
  };
  static const Step steps[] = {
      // Level 3: the guard's gun, dropped where he fell, until it is in hand.
      {Constants::superMoveTutorial, "Gun", [](engine::World&) { return true; }},
      // Level 5: the basket, then the principal's head for it.
      {5, "basket", [](engine::World&) { return !Constants::isBasketPic; }},
      {5, "principle", [](engine::World&) { return Constants::isBasketPic; }},
      // Level 7: the gift machine's lever, then a gift while the way out is shut.
      {7, "giftMachine", [](engine::World&) { return true; }},
      {7, "BeltGift", [](engine::World& w) { return w.find("GiftBlocker") != nullptr; }},
      // Level 9: the flower, then the girlfriend in the hostel.
      {Constants::flowerLevel, Constants::flowerTag.c_str(), [](engine::World&) { return true; }},
      {Constants::flowerLevel, "girlFriend", [](engine::World&) { return true; }},
  };
  for (const Step& s : steps) {
    if (Constants::Selected_Level != s.level || !s.due(world_)) continue;
    if (engine::GameObject* spot = waiting(world_, s.tag)) {
      walk_to(hero, spot->transform().position(), std::string("the story's ") + s.tag, false);
      return true;
    }
  }
  return false;
}

}  // namespace app
