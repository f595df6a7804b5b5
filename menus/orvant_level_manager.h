// The level screen: the windows of one chapter of escape levels, unlocked up
// to the saved escape level. Choosing a level copies its record into
// Constants, charges one level's energy and loads the gameplay scene through
// the loading scene. Its panel is the menu controller's LevelsEpisode slot.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
class ChaptersInfo;
class MainMenuManager;
class OrvantEpisodeInfo;
class OrvantLevelWindow;
struct OrvantLevelData;
struct OrvantLevelInfo;

class OrvantLevelManager : public engine::Behaviour<OrvantLevelManager> {
 public:
  engine::Ref<engine::GameObject> Content;
  int levelsInChapter = 20;
  engine::Ref<engine::GameObject> getMoreEnergy;
  std::vector<engine::Ref<engine::GameObject>> levelPositions;
  std::vector<engine::Ref<ChaptersInfo>> chapters;
  bool isScrollablePanel = false;
  engine::Ref<engine::GameObject> levelWindowTemplate;
  engine::Ref<engine::GameObject> LevelButtonContainer;
  engine::Ref<OrvantEpisodeInfo> EpisodeInfo;
  int EpisodeNum = 1;
  engine::Ref<MainMenuManager> MenuScript;
  int CurrentLevel = 0;
  bool IsStart = false;
  std::vector<engine::Ref<OrvantLevelWindow>> windows;
  engine::Ref<engine::GameObject> ContentWindow;

  void start() override;

  // Enables the chapter buttons; answers the chapter index of the saved escape level.
  int setChaptersButton();
  // Rebuilds the windows of chapter `chapter` (from 1); a chapter the
  // episode data lacks builds nothing.
  void GenerateLevelsPanelForEpisode(int chapter);
  void Selected_chepter(int chapter);
  void OnLevelWindowClicked();
  void LevelSelected(const OrvantLevelData& record);
  void LevelSelected(int index);
  void playLevel();
  void OnPlayButtonPressed();
  void ScrollToCurrent();
  int GetLatestLevel() const;
  void SetLatestLevel() { CurrentLevel = GetLatestLevel(); }
  void AvoidLockedLevelShow();
  int ReturnLevelForGA() const { return CurrentLevel - 1; }
  void DisableTutorial();
  void Play() {}

  // The shown chapter, or null when the episode data has none at EpisodeNum.
  OrvantLevelInfo* shownEpisode() const;

  static void register_methods(engine::MethodTable<OrvantLevelManager>& m);

 private:
  engine::Routine registerWithMenu();
  // The record of CurrentLevel in the shown chapter, or null.
  OrvantLevelData* currentRecord() const;
  void destroyWindows();
};
