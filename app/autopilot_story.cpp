// Level stories: while a story holds the hero's stick he waits and watches
// (a jammed stick is not being stuck); once he is free, what the story left
// for him comes before the level's hints, as a player would take it.
#include "app/autopilot.h"
#include "core/constants.h"
#include "engine/animation/animator.h"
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

bool Autopilot::story_holds(engine::GameObject& hero) {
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
