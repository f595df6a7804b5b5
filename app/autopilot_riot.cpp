// The older 3D menu and the riot nights. On "MainMenu" it presses Play, the
// mode it was asked for (escape when none) and, for riot, the highest open
// night; in "hintMode" it presses each message's continue (the game waits
// paused behind it) and walks to the night's first checkpoint while it is open,
// then to the escape point, or where a key door hides it, to the key, to the
// lock and its key icon first. It never walks into a lit laser fence without
// the laser card (it fetches the card first, or waits for the fence to go
// dark), nor into a sniper's light (it waits for the light to sweep on).
#include <algorithm>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "core/constants.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/key_and_lock_pick.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/begin_screen.h"
#include "level_flow/hud_script_old.h"

namespace app {

using engine::GameObject;
using engine::Vec3;

namespace {

// A screen of the older menu is in sight once its panel has slid to its
// shown spot; off screen its buttons are still there to press.
bool panel_shown(engine::World& world, const std::string& path) {
  GameObject* g = world.find(path);
  auto* slide = g ? g->get<AnimateTweenUsingPositionArray>() : nullptr;
  if (!slide || slide->positionTarget.empty() || !g->active_in_hierarchy()) return false;
  return (g->transform().local_position() - slide->positionTarget[0]).length() < 1;
}

}  // namespace

bool Autopilot::older_menu() {
  if (world_.active_scene() != Constants::SceneName::OldMenu) return false;
  const std::string mode = mode_ == "riot" ? "Riot" : mode_ == "survival" ? "Survival" : "Escape";
  const std::string screen = mode == "Riot" ? "RiotLevelScreen" : "LevelScreen";
  if (panel_shown(world_, "MainMenu/" + screen)) {
    for (int n = 30; n >= 1; --n)
      for (const char* look : {"/Active", "/Selected"}) {
        const std::string button = screen + "/" + std::to_string(n) + look;
        if (tap(button)) {
          doing_ = "on the level buttons: " + button;
          return true;
        }
      }
  }
  if (panel_shown(world_, "MainMenu/LevelsMain") && tap("ModeObj/" + mode)) {
    doing_ = "on the mode screen: " + mode;
    return true;
  }
  if (tap("MainMenu/Play")) {
    doing_ = "on the older menu: Play";
    return true;
  }
  doing_ = "on the older menu, waiting for a screen";
  return true;
}

bool Autopilot::start_mission_first() {
  // The riot scene starts its mission on the earlier HUD, the gameplay scene
  // on its mission start panel.
  bool started = true;
  if (world_.active_scene() == Constants::SceneName::Riot) {
    if (auto* hud = world_.find_object_of_type<HudScript_old>()) started = hud->missionStarted;
  } else if (auto* begin = world_.find_object_of_type<BeginScreen>()) {
    started = begin->missionStarted;
  }
  if (started) return false;
  let_go();
  doing_ = tap("BeginButton") ? "on the mission start screen" : "waiting for the mission start";
  return true;
}

bool Autopilot::riot(GameObject& hero) {
  if (world_.active_scene() != Constants::SceneName::Riot) return false;
  if (start_mission_first()) return true;
  // A message holds the game still until its continue.
  if (world_.time().time_scale() == 0 && tap("MessageContinue")) {
    let_go();
    doing_ = "reading a message";
    return true;
  }
  // The first task of the night, while it is open, then the way out; on a
  // night whose way out hides behind a key door, the key and its lock first.
  GameObject* goal = nullptr;
  if (!Constants::initalReached)
    if (GameObject* g = world_.find("InitialCheckPoint"); g && g->active_in_hierarchy()) goal = g;
  if (!goal) goal = world_.find("EscapeCheckPoint");
  if (!goal) return key_door(hero);
  // A lit laser fence on the way burns 110 without the card: the card first
  // where the night has one, else wait for the fence to go dark. A sniper's
  // light burns card or not: wait for it to sweep on.
  const Vec3 to = goal->transform().position();
  if (on_the_way(hero, to, "SniperLight")) {
    let_go();
    doing_ = "waiting for the sniper's light to sweep on";
    return true;
  }
  if (!Constants::CardEquiped && on_the_way(hero, to, "LaserFence")) {
    if (GameObject* card = world_.find("LaserCard")) {
      goal = card;
    } else {
      let_go();
      doing_ = "waiting for the laser fence to go dark";
      return true;
    }
  }
  walk_to(hero, goal->transform().position(), goal->name(), false);
  return true;
}

bool Autopilot::on_the_way(GameObject& hero, Vec3 goal, const char* tag) const {
  constexpr float kClearance = 1.5f;  // the hazard's volume and the hero's width
  std::vector<GameObject*> fences;
  for (GameObject* fence : world_.find_all_with_tag(tag))
    if (auto* volume = fence->get<engine::Collider>(); volume && volume->enabled())
      fences.push_back(fence);
  if (fences.empty()) return false;
  std::vector<Vec3> corners;
  auto& nav = world_.service<engine::NavMesh>();
  if (!nav.has_mesh() || nav.calculate_path(hero.transform().position(), goal, corners) ==
                             engine::NavPathStatus::Invalid)
    corners = {hero.transform().position(), goal};
  for (GameObject* fence : fences) {
    const Vec3 f = fence->transform().position();
    for (std::size_t i = 1; i < corners.size(); ++i) {
      Vec3 a = corners[i - 1], b = corners[i];
      a.y = b.y = f.y;
      const Vec3 ab = b - a;
      const float len2 = ab.sqr_length();
      const float t = len2 > 0 ? std::clamp(engine::dot(f - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
      if ((a + ab * t - f).length() < kClearance) return true;
    }
  }
  return false;
}

bool Autopilot::key_door(GameObject& hero) {
  KeyAndLockPick* found = world_.find_object_of_type<KeyAndLockPick>();
  if (!found) return false;
  KeyAndLockPick& lock = *found;
  if (Constants::NoOfKeys <= 0) {
    std::vector<GameObject*> keys = world_.find_all_with_tag("Key");
    if (keys.empty()) return false;
    walk_to(hero, keys.front()->transform().position(), keys.front()->name(), false);
    return true;
  }
  if (lock.is_PlayerCollide) {
    let_go();
    doing_ = tap("KeyIcon") ? "unlocking the door with the key" : "at the lock";
    return true;
  }
  walk_to(hero, lock.transform().position(), lock.game_object().name(), false);
  return true;
}

}  // namespace app
