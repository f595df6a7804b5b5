// The episode chooser beside the level screen: one panel per chapter of the
// episode data; each panel's button opens the episode screen. Its panel is
// the menu controller's LevelModes slot.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
class EpisodePanelData;
class MainMenuManager;
class OrvantLevelManager;

class GameModes : public engine::Behaviour<GameModes> {
 public:
  int numOfEpisodes = 1;
  engine::Ref<engine::GameObject> episodePanelTemplate;
  int panelSizeForContent = 320;
  engine::Ref<engine::GameObject> ContentPanel;
  engine::Ref<OrvantLevelManager> LevelScreenManager;
  int Modes = 0;
  engine::Ref<MainMenuManager> menuScript;
  // The episode panels made at start, episode 1 first.
  std::vector<engine::Ref<EpisodePanelData>> panels;

  void start() override;
  // Builds the chapter of the saved escape level, whatever episode is asked
  // for, then opens the episode screen; episodes count from 1.
  void OnEpisode(int episode);
  void OnTraining() {}
  void OnCampaign() {}
  void OnSurvival() {}
  void OnEpisode1() {}

  static void register_methods(engine::MethodTable<GameModes>& m) {
    m.add("OnEpisode", &GameModes::OnEpisode);
    m.add("OnTraining", &GameModes::OnTraining);
    m.add("OnCampaign", &GameModes::OnCampaign);
    m.add("OnSurvival", &GameModes::OnSurvival);
    m.add("OnEpisode1", &GameModes::OnEpisode1);
  }

 private:
  engine::Routine registerWithMenu();
  void Initializer();
};
