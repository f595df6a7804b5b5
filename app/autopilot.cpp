#include "app/autopilot.h"
#include "app/autopilot_ground.h"
#include "app/autopilot_text.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "combat/health_controller.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "engine/input/input_driver.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "level_flow/new_guiding_arrow.h"

namespace app {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// A player's reaction: a button is tapped once it has been on screen this
// long, and the same button not again before the screen had time to answer.
constexpr double kReaction = 0.6;
constexpr double kRetap = 2.0;
constexpr double kMenuRetry = 6.0;

constexpr float kRun = 1.0f;
constexpr float kWalk = 0.65f;     // under the hero's run threshold, above the blend dead zone
constexpr float kTurnOnly = 0.3f;  // turns the hero without walking him
constexpr float kCornerReached = 0.35f;
constexpr float kGuardNear = 7.0f;   // slow down and sneak inside this
constexpr float kFightReach = 2.6f;  // an alert guard this close is fought
constexpr float kSneakFar = 10.0f;   // stand up again beyond this
constexpr double kPunchEvery = 0.5;
constexpr double kStuckAfter = 3.0;
constexpr double kStuckPressed = 0.8;  // with a guard on his heels the hero cannot wait long
constexpr double kSidestep = 0.8;
constexpr float kProgress = 0.25f;
constexpr float kHeatReach = 5.0f;  // the heat meter counts alert guards this close

// The buttons that lead from the start-up screens and menus toward a level,
// in the order a player would look for them.
const char* const kMenuButtons[] = {"AcceptBtn", "Proceed", "ComingSoonClose", "PlayBn",
                                    "Play",      "PlayBtn", "LevelWindow"};

std::string metres(float m) {
  std::string s;
  append_metres(s, m);
  return s;
}

std::string where(Vec3 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
  return buf;
}

bool alive(GameObject& g) {
  auto* h = g.get<HealthController>();
  return !h || (h->health > 0 && !h->isEnemyDead);
}

}  // namespace

Autopilot::Autopilot(engine::World& world)
    : world_(world),
      input_(world.service<engine::InputDriver>()),
      ui_(world.service<engine::UiSystem>()) {
  for (int level = 40; level >= 1; --level) {
    char name[16];
    std::snprintf(name, sizeof name, "Level%02d", level);
    level_buttons_.push_back(name);
  }
}

double Autopilot::now() const {
  return world_.time().unscaled_time();
}

// --- the screen ------------------------------------------------------------------

Autopilot::Screen Autopilot::look() const {
  if (can_tap("NextButton") || can_tap("RetryButton")) return Screen::Result;
  if (can_tap("OldNextButton") || can_tap("OldRetryButton")) return Screen::Result;
  if (tank_in_charge()) return Screen::Tank;
  if (ending_plays()) return Screen::Ending;
  if (hunt_in_charge()) return Screen::Hunt;
  if (wave_in_charge()) return Screen::Wave;
  const bool hero = world_.find_with_tag(Constants::MORLUN_TAG_PLAYER) != nullptr;
  // The play controls show once the mission has begun; the begin button may
  // stay behind on its slid-away panel.
  if (hero && world_.find("HudItems")) return Screen::Play;
  if (can_tap("BeginButton")) return Screen::Begin;
  if (hero) return Screen::Play;
  return Screen::Menu;
}

void Autopilot::tick() {
  if (!stuck_.empty()) return;
  const Screen screen = look();
  if (screen != Screen::Play) release_fire_stick();
  watch_menus(screen == Screen::Menu);
  if (!stuck_.empty()) {
    let_go();
    return;
  }
  switch (screen) {
    case Screen::Result:
      let_go();
      tank_release();
      hunt_axes(0, 0);
      result_screen();
      break;
    case Screen::Begin:
      let_go();
      begin_screen();
      break;
    case Screen::Play:
      play();
      break;
    case Screen::Ending:
      watch_ending();
      break;
    case Screen::Tank:
      play_tank();
      break;
    case Screen::Hunt:
      play_hunt();
      break;
    case Screen::Wave:
      play_wave();
      break;
    case Screen::Menu:
      let_go();
      menus();
      break;
  }
}

// By view: most calls name a button in the text, and most frames the button
// is not there, so no text is made unless it is pressed.
bool Autopilot::can_tap(std::string_view button) const {
  return ui_.can_press(button);
}

bool Autopilot::tap(std::string_view button) {
  tapped_now_ = false;
  if (!can_tap(button)) return false;
  if (seen_button_ != button) {
    seen_button_ = button;
    seen_since_ = now();
  }
  if (now() - seen_since_ < kReaction) return true;
  if (last_tap_ == button && now() - last_tap_at_ < kRetap) return true;
  input_.press_ui_button(std::string(button));
  last_tap_ = button;
  last_tap_at_ = now();
  tapped_now_ = true;
  return true;
}

void Autopilot::result_screen() {
  // Next after a win, Retry after a loss; during the tutorial run the Menu
  // button is hidden, and a player goes on with Next. The first win after the
  // tutorial run goes back to the menu once, as a player would, to choose the
  // next level on the episode screen.
  if (!menu_visited_ && can_tap("NextButton") && can_tap("MenuButton")) {
    if (tap("MenuButton") && tapped_now_) menu_visited_ = true;
    doing_ = "on the result screen: Menu";
  } else if (tap("NextButton")) {
    doing_ = "on the result screen: Next";
  } else if (tap("RetryButton")) {
    doing_ = "on the result screen: Retry";
  } else if (!Constants::isGameOver && tap("OldNextButton")) {
    // The earlier panel offers Next after a loss too; a player retries.
    doing_ = "on the earlier result panel: Next";
  } else if (tap("OldRetryButton")) {
    doing_ = "on the earlier result panel: Retry";
  } else if (tap("MenuButton")) {
    doing_ = "on the result screen: Menu";
  }
}

void Autopilot::begin_screen() {
  tap("BeginButton");
  doing_ = "on the mission start screen";
}

void Autopilot::menus() {
  if (older_menu()) return;
  // Once a run, on the episode screen, a visit to the gun shop comes first.
  if (shop_.act(*this)) {
    doing_ = shop_.doing();
    return;
  }
  // On the episode screen the highest level that can be played is the one to play.
  for (const std::string& name : level_buttons_) {
    if (can_tap(name) && !level_closed(name)) {
      if (tap(name) && tapped_now_) level_tapped(name);
      doing_ = std::string("on the episode screen: ") + name;
      return;
    }
  }
  // A button that led nowhere (a pop-up's, on a panel slid off screen) is
  // passed over for a while, as a player tries the next thing in sight.
  for (const char* name : kMenuButtons) {
    auto tried = menu_tried_.find(name);
    if (tried != menu_tried_.end() && now() - tried->second < kMenuRetry) continue;
    if (tap(name)) {
      if (tapped_now_) menu_tried_[name] = now();
      doing_ = std::string("on the menus: ") + name;
      return;
    }
  }
  doing_ = "waiting for a screen with a button to press";
}

// --- sticks ------------------------------------------------------------------------

Vec2 Autopilot::stick_toward(Vec3 world_direction) const {
  Vec3 d = flat(world_direction);
  if (d.sqr_length() < 1e-8f) return {0, 0};
  d = d.normalized();
  // The controller turns the stick by the main camera and flattens it onto
  // the ground: solve that mapping backwards for the stick that gives `d`.
  Vec3 r{1, 0, 0}, f{0, 0, 1};
  if (engine::Camera* cam = engine::Camera::main(world_)) {
    r = flat(cam->transform().transform_direction(Vec3::right()));
    f = flat(cam->transform().transform_direction(Vec3::forward()));
  }
  Vec2 s;
  const float det = r.x * f.z - f.x * r.z;
  if (std::fabs(det) > 1e-4f) {
    s = {(d.x * f.z - f.x * d.z) / det, (r.x * d.z - d.x * r.z) / det};
  } else {
    s = {engine::dot(d, r), engine::dot(d, f)};
  }
  if (s.length() < 1e-6f) return {0, 0};
  return s.normalized();
}

void Autopilot::steer(Vec3 world_direction, float strength) {
  Vec2 s = stick_toward(world_direction);
  if (s.length() < 1e-6f) {
    let_go();
    return;
  }
  s = s * strength;
  // Quantised, and sent only when it changes: a recording stays short and
  // its values read back exactly.
  s = {std::round(s.x * 256) / 256, std::round(s.y * 256) / 256};
  if (stick_held_ && std::fabs(s.x - stick_.x) < 0.01f && std::fabs(s.y - stick_.y) < 0.01f) return;
  input_.stick("move", s);
  stick_ = s;
  stick_held_ = true;
}

void Autopilot::let_go() {
  if (!stick_held_) return;
  input_.release_stick("move");
  stick_held_ = false;
  stick_ = {0, 0};
}

// --- the level ------------------------------------------------------------------------

GameObject* Autopilot::arrow_target(GameObject& hero) const {
  // The arrow shows where to go: the hint it points at, then the exit once
  // that shows. Without an arrow, any hint or exit in sight will do.
  if (auto* arrow = hero.get_in_children<NewGuidingArrow>()) {
    if (!arrow->HintsCompleted) {
      GameObject* hint = arrow->CurrentHint.get();
      if (hint && hint->active_in_hierarchy()) return hint;
    } else if (GameObject* exit = arrow->targetObj.get(); exit && exit->active_in_hierarchy()) {
      return exit;
    }
  }
  const Vec3 at = hero.transform().position();
  GameObject* best = nullptr;
  float best_d = 1e9f;
  for (const char* tag : {"Hint", Constants::MORLUN_TAG_ESCAPE_CHECKPOINT.c_str()}) {
    for (GameObject* g : world_.find_all_with_tag(tag)) {
      float d = flat_distance(g->transform().position(), at);
      if (d < best_d) {
        best_d = d;
        best = g;
      }
    }
    if (best) return best;
  }
  return nullptr;
}

GameObject* Autopilot::nearest_guard(Vec3 from, float* distance, bool* alerted) const {
  GameObject* best = nullptr;
  float best_d = 1e9f;
  bool best_alert = false;
  for (GameObject* g : world_.find_all_with_tag(Constants::MORLUN_TAG_ENEMY)) {
    if (!alive(*g)) continue;
    float d = flat_distance(g->transform().position(), from);
    if (d >= best_d) continue;
    best_d = d;
    best = g;
    // A guard that has seen the hero shows it (the cone turns red, he runs).
    auto* brain = g->get<AIController>();
    best_alert = brain && (brain->isAlert || brain->enemyAlert || brain->isNeedToChase);
  }
  if (distance) *distance = best_d;
  if (alerted) *alerted = best_alert;
  return best;
}

void Autopilot::play() {
  GameObject* hero = world_.find_with_tag(Constants::MORLUN_TAG_PLAYER);
  if (!hero) return;
  if (hero != level_hero_.get()) new_level(*hero);
  const Vec3 at = hero->transform().position();

  float guard_d = 1e9f;
  bool alerted = false;
  GameObject* guard = nearest_guard(at, &guard_d, &alerted);
  // Sneak where the HUD offers it, while guards are about. Not while his
  // controls are taken: the button would then stand in the way of the one
  // that gives them back, each resetting the other's reaction time.
  const bool want_sneak =
      sneaking_ ? guard && guard_d <= kSneakFar : guard && guard_d < kGuardNear && !alerted;
  if (want_sneak != sneaking_ && Constants::enableControls && tap("SneakButton") && tapped_now_)
    sneaking_ = want_sneak;

  // Caught: run on rather than stand and trade punches. The heat meter fills
  // in five seconds with an alert guard close by, and a punch lands too
  // rarely to fell him sooner; outrunning him ends the heat.
  pressed_ = guard && alerted && guard_d < kFightReach;
  // The guards stand down the moment the hero falls, so what brought him down
  // is what the screen showed the frame before.
  if (auto* health = hero->get<HealthController>(); health && health->health > 0)
    look_around(*hero, last_alive_);
  if (follow_lesson(*hero)) return;
  if (props(*hero)) return;
  // Where the arrow points, looked up once for the rest of the frame's choices.
  GameObject* target = arrow_target(*hero);
  if (rides(*hero, target)) return;
  if (story_holds(*hero)) return;
  if (story_shot(*hero)) return;
  if (riot(*hero)) return;
  if (survival(*hero, guard, guard_d)) return;
  if (shoot(*hero, target ? nullptr : guard)) return;
  if (doors(*hero)) return;
  if (hero_actions(*hero)) return;
  if (story(*hero)) return;

  if (target) {
    walk_to(*hero, target->transform().position(), target->name(),
            guard && guard_d < kGuardNear && !alerted);
    return;
  }
  if (climb_tour(*hero)) return;
  // Nothing to walk to: a hint waits for kills, or the exit for every guard.
  if (guard) {
    if (guard_d < kFightReach * 0.8f) {
      fight(*hero, *guard);
    } else {
      walk_to(*hero, guard->transform().position(), "guard " + guard->name(), false);
      doing_ = "hunting " + guard->name() + ", " + metres(guard_d) + " away";
    }
    return;
  }
  let_go();
  doing_ = "no hint, exit or guard in sight";
}

void Autopilot::new_level(GameObject& hero) {
  level_hero_ = &hero;
  // Each level's HUD starts with the hero on his feet, not sneaking.
  sneaking_ = false;
  // The last level's props and hazards are gone; their addresses may be
  // taken by this level's objects.
  crossing_.clear();
  danger_seen_at_.clear();
  through_.clear();
  hazard_wait_since_ = -100;
  door_job_ = nullptr;
  given_up_.clear();
  keypad_typed_ = 0;
}

void Autopilot::fight(GameObject& hero, GameObject& guard) {
  steer(guard.transform().position() - hero.transform().position(), kTurnOnly);
  if (now() - last_punch_at_ >= kPunchEvery && can_tap("PunchButton")) {
    input_.press_ui_button("PunchButton");
    last_punch_at_ = now();
  }
  doing_ = "fighting " + guard.name();
}

void Autopilot::walk_to(GameObject& hero, Vec3 goal, const std::string& name, bool careful) {
  const Vec3 at = hero.transform().position();
  std::vector<Vec3>& corners = path_;
  corners.clear();
  auto& nav = world_.service<engine::NavMesh>();
  if (nav.has_mesh()) nav.calculate_path(at, goal, corners);
  if (hazard_ahead(hero, corners, goal)) return;

  Vec3 next = goal;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    if (flat_distance(corners[i], at) > kCornerReached) {
      next = corners[i];
      break;
    }
  }
  float remaining = 0;
  if (corners.size() >= 2) {
    for (std::size_t i = 1; i < corners.size(); ++i)
      remaining += flat_distance(corners[i], corners[i - 1]);
    remaining += flat_distance(corners.back(), goal);
  } else {
    remaining = flat_distance(goal, at);
  }

  if (name != goal_name_) {
    goal_name_ = name;
    best_remaining_ = remaining;
    best_at_ = now();
    sidesteps_ = 0;
  } else if (remaining < best_remaining_ - kProgress) {
    best_remaining_ = remaining;
    best_at_ = now();
  } else if (now() - best_at_ > (pressed_ ? kStuckPressed : kStuckAfter) &&
             now() >= sidestep_until_) {
    // Held up (a body, a prop, a door): a short step aside, alternating sides.
    note_trouble("no way on toward " + name + " at " + where(at) + ", " + metres(remaining) +
                 " to go");
    sidestep_until_ = now() + kSidestep;
    best_at_ = now();
    ++sidesteps_;
  }

  Vec3 dir = keep_clear(at, next - at);
  if (now() < sidestep_until_) {
    Vec3 side = engine::cross(Vec3::up(), flat(dir));
    dir = (sidesteps_ % 2 ? side : side * -1.0f) + flat(dir) * -0.3f;
  }
  steer(dir, careful ? kWalk : kRun);
  // Put together in place: this runs every frame of a walk.
  doing_.assign("walking to ").append(name).append(", ");
  append_metres(doing_, remaining);
  doing_.append(" to go").append(through_);
}

std::string Autopilot::loss_note() const {
  GameObject* hero = world_.find_with_tag(Constants::MORLUN_TAG_PLAYER);
  auto* health = hero ? hero->get<HealthController>() : nullptr;
  if (health && health->health <= 0 && last_alive_.seen)
    return "the hero fell; just before, " + describe(last_alive_);
  return situation();
}

std::string Autopilot::situation() const {
  GameObject* hero = world_.find_with_tag(Constants::MORLUN_TAG_PLAYER);
  if (!hero) return doing_.empty() ? "idle" : doing_;
  Sight s;
  look_around(*hero, s);
  return describe(s);
}

void Autopilot::look_around(GameObject& hero, Sight& s) const {
  // Written over the last frame's, so its texts keep their storage.
  s.seen = true;
  s.doing = doing_;
  s.trouble = trouble_;
  s.at = hero.transform().position();
  s.alert_near = 0;
  for (GameObject* g : world_.find_all_with_tag(Constants::MORLUN_TAG_ENEMY)) {
    auto* brain = g->get<AIController>();
    if (alive(*g) && brain && brain->isAlert &&
        flat_distance(g->transform().position(), s.at) < kHeatReach)
      ++s.alert_near;
  }
  s.has_health = false;
  s.health = s.total_health = 0;
  if (auto* health = hero.get<HealthController>()) {
    s.has_health = true;
    s.health = health->health;
    s.total_health = health->totalHealth;
  }
}

std::string Autopilot::describe(const Sight& sight) {
  std::string s = sight.doing.empty() ? "idle" : sight.doing;
  s += " at " + where(sight.at) + ", " + std::to_string(sight.alert_near) + " alert guard" +
       (sight.alert_near == 1 ? "" : "s") + " within " + metres(kHeatReach);
  if (sight.has_health) {
    char buf[48];
    std::snprintf(buf, sizeof buf, ", health %.0f of %.0f", sight.health, sight.total_health);
    s += buf;
  }
  if (!sight.trouble.empty()) s += "; last held up " + sight.trouble;
  return s;
}

void Autopilot::note_trouble(const std::string& what) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "[%.2f s] ", world_.time().time());
  trouble_ = buf + what;
}

}  // namespace app
