// The in-level lessons: a hand hint shows which control the lesson wants, so
// the player taps what a hand points at. A fight button pointed at means
// the guard whose catch volume the hero walked into is to be fought with
// that button, until the hand goes.
#include "app/autopilot.h"
#include "combat/health_controller.h"
#include "core/constants.h"
#include "engine/input/input_driver.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace app {

namespace {

using engine::GameObject;

constexpr float kLessonReach = 0.95f;  // close enough to land a punch or a kick
constexpr double kHitEvery = 0.5;
constexpr float kStraightAt = 5.0f;
constexpr float kWalk = 0.65f;
constexpr float kLessonTurn = 0.3f;  // turns the hero to the guard without walking him

bool is_hand(const GameObject& g) {
  const std::string& n = g.name();
  return n.size() > 4 && n.compare(n.size() - 4, 4, "Hand") == 0;
}

}  // namespace

std::string Autopilot::pointed_control() const {
  GameObject* items = world_.find("HudItems");
  if (!items || !items->active_in_hierarchy()) return {};
  for (engine::Transform* c : items->transform().children()) {
    GameObject& control = c->game_object();
    if (!control.active_in_hierarchy() || !control.get<engine::Button>()) continue;
    for (engine::Transform* h : control.transform().children())
      if (is_hand(h->game_object()) && h->game_object().active_self()) return control.name();
  }
  return {};
}

std::string_view Autopilot::lesson_message() const {
  GameObject* msg = world_.find("TutorialMsg");
  auto* text = msg ? msg->get<engine::Text>() : nullptr;
  return text && msg->active_in_hierarchy() ? std::string_view(text->text) : std::string_view();
}

bool Autopilot::follow_lesson(GameObject& hero) {
  if (lesson_message() == "Rotate Firing Joystick.") {
    // The stick is jammed and the guards come to him: the fire stick on the nearest.
    GameObject* best = nullptr;
    float best_d = 1e9f;
    for (GameObject* g : world_.find_all_with_tag(Constants::MORLUN_TAG_ENEMY)) {
      auto* h = g->get<HealthController>();
      if (!h || h->health <= 0 || h->isEnemyDead) continue;
      const float d = (g->transform().position() - hero.transform().position()).length();
      if (d < best_d) {
        best_d = d;
        best = g;
      }
    }
    let_go();
    if (best) {
      hold_fire_stick(stick_toward(aim(hero, *best)));
      doing_ = "shooting at " + best->name() + " as the lesson shows";
    } else {
      release_fire_stick();
    }
    return true;
  }
  const std::string control = pointed_control();
  if (control.empty()) return false;
  if (control != "PunchButton" && control != "KickButton") {
    let_go();
    tap(control);
    doing_ = "tapping " + control + " as the lesson shows";
    return true;
  }
  float d = 1e9f;
  GameObject* guard = nearest_guard(hero.transform().position(), &d, nullptr);
  if (!guard) return false;
  const engine::Vec3 toward = guard->transform().position() - hero.transform().position();
  if (d > kLessonReach && d < kStraightAt) {
    // In the same room: straight at him. A path's progress check would take
    // a hit's shove back for being held up and step aside.
    goal_name_.clear();
    steer(toward, kWalk);
    doing_ = "closing on " + guard->name() + " as the lesson shows";
    return true;
  }
  if (d > kLessonReach) {
    walk_to(hero, guard->transform().position(), "guard " + guard->name(), false);
    doing_ = "going to fight " + guard->name() + " as the lesson shows";
    return true;
  }
  steer(toward, kLessonTurn);
  if (now() - last_punch_at_ >= kHitEvery && can_tap(control)) {
    input_.press_ui_button(control);
    last_punch_at_ = now();
  }
  doing_ = "fighting " + guard->name() + " with " + control + " as the lesson shows";
  return true;
}

}  // namespace app
