// Partners of the earlier scope-shooter HUD that this game keeps as plain
// records: their operations do nothing and their events are never raised by
// the game, but the HUD still calls and hears them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct PlayerController {
  static PlayerController Instance;
  static engine::Event<> OnDummyHit;
  void StartSloMo(engine::Image*) {}
  void OnZoomValueChanged(float) {}
  void OnZoomIn(float) {}
  void OnZoomOut(float) {}
};

struct SquadSwitcher {
  void ToggleToSquadMember1() {}
  void ToggleToSquadMember2() {}
  void ToggleToSquadMember3() {}
  void ToggleToSquadMember4() {}
};

struct PlayerScript {
  float playerCurrentHealth = 0, MaxHealth = 0;
  static engine::Event<> OnGameOver;
};

struct ExitBehavior {
  static engine::Event<> OnGameOver;
};

struct EnemyScript {
  static engine::Event<> OnEnemyKilled;
};

struct FiringRangeDummy {
  static engine::Event<> OnDummyHit;
};

struct OrvantEnemyHandler {
  int totalEnemies = 0;  // nothing sets it
  static OrvantEnemyHandler Instance;
};

// One row of the scope-shooter leaderboard and the table of them.
struct LeaderBoardRow {
  engine::Ref<engine::Text> rank, name, score;
  bool highlighted = false;
};
struct LeaderBoardData {
  std::vector<LeaderBoardRow> rows;
};

namespace scope_shooter {
// Drops every handler and puts the records back (runs in one process repeat exactly).
void reset_statics();
}  // namespace scope_shooter
