// The wave level's start positions and ends: it brings the scene's record in
// (in test mode), places the gunner at the start position of the record's
// mission type, hands him his position at the drop-off, and ends the level as
// won, saving the level number. Continuing from the result screen resets the
// run and hides the start position in use.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "modes/wave/level_data.h"

namespace engine {
class GameObject;
}
class HudScript_old;
class PlayerScript_old;

class LevelSwitchHandler : public engine::Behaviour<LevelSwitchHandler> {
 public:
  engine::Ref<PlayerScript_old> player;
  engine::Ref<HudScript_old> hud;
  std::vector<engine::Ref<engine::GameObject>> SADstartingPos, PABstartingPos;
  engine::Ref<engine::GameObject> levelSpawnManager;
  LevelData lvlData;
  int posNumber = 0;
  engine::Ref<engine::GameObject> currentStartPos;

  void on_enable() override;
  void on_disable() override;

  // An index outside its list leaves the gunner where he is (logged); without
  // a level record there is no mission type to choose by.
  void setStartingPosition();
  void startMovement();
  void OnLevelComplete();
  void onContinuePressed();

  static void register_methods(engine::MethodTable<LevelSwitchHandler>& m) {
    m.add("setStartingPosition", &LevelSwitchHandler::setStartingPosition);
    m.add("startMovement", &LevelSwitchHandler::startMovement);
    m.add("OnLevelComplete", &LevelSwitchHandler::OnLevelComplete);
    m.add("onContinuePressed", &LevelSwitchHandler::onContinuePressed);
  }

 private:
  engine::EventToken continued_ = 0;
};
