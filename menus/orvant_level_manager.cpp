/*
 * Builds the windows of one chapter and turns a tapped window into a started level.
 * GenerateLevelsPanelForEpisode marks the records as locked or selected from the saved escape
 * level, then makes the windows and has them fill themselves from those records. A tap arrives
 * through Constants::Selected_Level, moves the selection mark, copies the record into Constants
 * and ends in playLevel, the ComingSoon panel or the menu's OnEnergyPressed. EpisodeNum counts
 * chapters from 0, while CurrentLevel counts levels from 1 across the chapters.
 */
#include "menus/orvant_level_manager.h"

#include <algorithm>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "level_content/orvant_tutorial_preference_manager.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "menus/chapters_info.h"
#include "menus/energy_manager.h"
#include "menus/main_menu_manager.h"
#include "menus/orvant_episode_info.h"
#include "menus/orvant_level_window.h"
#include "menus/scene_spawn_manager.h"
#include "menus/top_bar_script.h"

void OrvantLevelManager::start() {
  start_routine(registerWithMenu());
}

// The menu is first touched 0.2 seconds after start; until then this routine has neither set
// MenuScript nor registered the panel.
engine::Routine OrvantLevelManager::registerWithMenu() {
  co_await engine::wait_seconds(0.2);
  MainMenuManager* menu = MainMenuManager::Instance();
  MenuScript = menu;
  MainMenuManager::register_panel(menu->LevelsEpisode,
                                  game_object().get<AnimateTweenUsingPositionArray>());
}

OrvantLevelInfo* OrvantLevelManager::shownEpisode() const {
  OrvantEpisodeInfo* info = EpisodeInfo.get();
  return info ? info->episode(EpisodeNum) : nullptr;
}

OrvantLevelData* OrvantLevelManager::currentRecord() const {
  OrvantLevelInfo* episode = shownEpisode();
  if (!episode) return nullptr;
  // With 20 levels before the chapter, level 21 gives index 0, and level 20 gives -1, which counts
  // as outside the chapter.
  const int index = CurrentLevel - episode->LevelToUnlockEpisode - 1;
  if (index < 0 || index >= static_cast<int>(episode->LevelData.size())) return nullptr;
  return &episode->LevelData[static_cast<std::size_t>(index)];
}

int OrvantLevelManager::setChaptersButton() {
  const int escape = PreferenceManager::getEscapeLevel();
  // Subtracting 1 keeps a chapter's last level inside it: with 20 levels per chapter, level 20
  // gives 19 / 20 = 0 and level 21 gives 20 / 20 = 1. A chapter size of zero or less takes index 0
  // instead of dividing by it.
  const int chapter = levelsInChapter > 0 ? (escape - 1) / levelsInChapter : 0;
  auto& ui = world().service<engine::UiSystem>();
  for (std::size_t i = 0; i < chapters.size(); ++i) {
    ChaptersInfo* info = chapters[i].get();
    engine::Button* button = info ? info->game_object().get<engine::Button>() : nullptr;
    if (!button) continue;
    // The comparison is strict: a chapter with levelsToUnlock 20 opens once the escape level
    // reaches 21.
    if (info->levelsToUnlock < escape) {
      button->interactable = true;
      if (static_cast<int>(i) == chapter) ui.set_selected(&button->game_object());
    } else {
      button->interactable = false;
    }
  }
  return chapter;
}

void OrvantLevelManager::destroyWindows() {
  // The window of the current level may sit under the menu's marker
  // position, outside this screen; it goes with the others.
  std::vector<OrvantLevelWindow*> doomed =
      game_object().get_all_in_children<OrvantLevelWindow>(true);
  for (const auto& handle : windows)
    if (OrvantLevelWindow* window = handle.get())
      if (std::find(doomed.begin(), doomed.end(), window) == doomed.end()) doomed.push_back(window);
  for (OrvantLevelWindow* window : doomed) {
    // Detached first, so the window has left its parent's children by the time its object is
    // destroyed.
    window->transform().set_parent(nullptr);
    world().destroy(&window->game_object());
  }
  windows.clear();
}

void OrvantLevelManager::GenerateLevelsPanelForEpisode(int chapter) {
  if (chapter < 1) return;
  OrvantEpisodeInfo* info = EpisodeInfo.get();
  // Checked before EpisodeNum or the windows change, so a failed request leaves the chapter on
  // screen as it was.
  if (!info || !info->episode(chapter - 1)) {
    world().log().warning("Level screen: no chapter " + std::to_string(chapter) +
                          " in the level records");
    return;
  }
  EpisodeNum = chapter - 1;
  IsStart = true;
  const int escape = PreferenceManager::getEscapeLevel();
  CurrentLevel = escape;
  OrvantLevelInfo& episode = *info->episode(EpisodeNum);
  for (OrvantLevelData& record : episode.LevelData) {
    // With escape level 7, levels 1 to 6 are open, 7 is open and selected, and 8 onward are
    // locked.
    record.IsLocked = escape < record.LevelNumber;
    record.IsSelected = escape == record.LevelNumber;
  }

  destroyWindows();
  engine::GameObject* source = levelWindowTemplate.get();
  if (!source) return;
  engine::GameObject* container = LevelButtonContainer.get();
  engine::GameObject* content = Content.get();
  for (std::size_t j = 0; j < episode.LevelData.size(); ++j) {
    engine::GameObject* made = world().instantiate(*source);
    if (container) made->transform().set_parent(&container->transform(), false);
    made->transform().set_local_scale(engine::Vec3::one());
    if (j < levelPositions.size())
      if (engine::GameObject* slot = levelPositions[j].get())
        made->transform().set_position(slot->transform().position());
    if (content) made->transform().set_parent(&content->transform(), true);
    if (OrvantLevelWindow* window = made->get<OrvantLevelWindow>()) windows.emplace_back(window);
  }
  // The windows are filled in a second pass, after they have been placed: SetWindow may move the
  // current level's window under the menu's marker, and the parenting to Content above would take
  // it away again.
  for (std::size_t k = 0; k < windows.size(); ++k)
    if (OrvantLevelWindow* window = windows[k].get())
      window->SetWindow(episode, static_cast<int>(k));
  if (isScrollablePanel) ScrollToCurrent();
}

void OrvantLevelManager::Selected_chepter(int chapter) {
  if (MainMenuManager* menu = MainMenuManager::existing()) menu->playClickSound();
  GenerateLevelsPanelForEpisode(chapter);
}

// Called by the tapped window, which has already stored its level number in
// Constants::Selected_Level.
void OrvantLevelManager::OnLevelWindowClicked() {
  MainMenuManager* menu = MainMenuManager::Instance();
  if (menu->isLevelStartPending()) return;
  CurrentLevel = Constants::Selected_Level;
  OrvantLevelInfo* episode = shownEpisode();
  if (!episode) return;
  // The mark goes by the level's place in its chapter, so chapter 2 shows it too.
  const int chosen = CurrentLevel - episode->LevelToUnlockEpisode - 1;
  for (std::size_t i = 0; i < episode->LevelData.size(); ++i)
    episode->LevelData[i].IsSelected = static_cast<int>(i) == chosen;
  // The windows are refilled as well as the records, so that the window chosen before stops
  // counting as selected.
  for (std::size_t k = 0; k < windows.size(); ++k)
    if (OrvantLevelWindow* window = windows[k].get())
      window->SetWindow(*episode, static_cast<int>(k));
  OrvantLevelData* record = currentRecord();
  if (!record) {
    world().log().warning("Level screen: no record for level " + std::to_string(CurrentLevel));
    return;
  }
  // Copied before the checks below, so Constants holds the tapped level even when the ComingSoon
  // panel or the energy request comes up instead of the game.
  LevelSelected(*record);
  if (Constants::Selected_Level >= Constants::LEVELS_IN_BUILD) {
    MainMenuManager::slide(menu->ComingSoon, 0);
  } else if (EnergyManager::HasEnoughEnergyToPlay()) {
    playLevel();
  } else {
    menu->OnEnergyPressed();
  }
}

void OrvantLevelManager::LevelSelected(const OrvantLevelData& record) {
  level_records::apply(record);
  // Set after the record is applied, so the number chosen on this screen has the last word.
  Constants::Selected_Level = CurrentLevel;
}

void OrvantLevelManager::LevelSelected(int index) {
  OrvantLevelInfo* episode = shownEpisode();
  if (!episode || index < 0 || index >= static_cast<int>(episode->LevelData.size())) return;
  const OrvantLevelData& record = episode->LevelData[static_cast<std::size_t>(index)];
  Constants::CashReward = record.CashCost;
  Constants::Level_Message = record.Message1;
  Constants::Level_XP = record.MinimumXP;
  Constants::Selected_Level = CurrentLevel;
  Constants::CurrentLevelRequiresSniper = true;
}

void OrvantLevelManager::playLevel() {
  MainMenuManager* menu = MainMenuManager::Instance();
  if (menu->isLevelStartPending()) return;
  // Marked before energy is spent, so a second call stops at the guard above and one start is
  // charged once.
  menu->markLevelStartPending();
  EnergyManager::UseEnergy();
  MainMenuManager::slide(menu->LevelsEpisode, 1);
  // The energy bar is refreshed after UseEnergy, so that it can show what is left.
  if (AnimateTweenUsingPositionArray* bar = menu->TopBar.get())
    if (auto* top = bar->game_object().get<TopBarScript>()) top->setEnergyBar();
  MainMenuManager::slide(menu->TopBar, 1);
  MainMenuManager::slide(menu->LevelScreenBottomBar, 1);
  MainMenuManager::slide(menu->BackButton, 1);
  SceneSpawnManager::playSelectedLevel(world());
}

// Stores the choice without starting the level or using energy; playLevel does that. When
// CurrentLevel has no record in the shown chapter, only the number and the level type change.
void OrvantLevelManager::OnPlayButtonPressed() {
  Constants::Selected_Level = CurrentLevel;
  Constants::LevelType = "Lvl";
  if (OrvantLevelData* record = currentRecord()) LevelSelected(*record);
}

void OrvantLevelManager::ScrollToCurrent() {
  engine::GameObject* content = ContentWindow.get();
  if (!content || CurrentLevel < 3) return;
  engine::Vec3 p = content->transform().local_position();
  // Each level takes 250 units and the offset starts again every 27 levels: level 5 gives -(2 *
  // 250 + 300) = -800, and level 30 gives -300, the same as level 3. Levels 1 and 2 leave the
  // content where it is.
  p.x = -static_cast<float>(((CurrentLevel - 3) % 27) * 250 + 300);
  content->transform().set_local_position(p);
}

// Answers 1 until the gameplay tutorial is done. After that it is the saved latest level plus 1,
// capped at the size of the shown chapter: with 20 records, a saved 4 gives 5 and a saved 25 gives
// 20. A negative saved level or no shown chapter gives 0.
int OrvantLevelManager::GetLatestLevel() const {
  if (!OrvantTutorialPreferenceManager::GetHasBeenThroughGamePlayTutorial()) return 1;
  const int latest = PreferenceManager::getLatestLevel();
  if (latest < 0) return 0;
  OrvantLevelInfo* episode = shownEpisode();
  const int count = episode ? static_cast<int>(episode->LevelData.size()) : 0;
  return std::min(latest + 1, count);
}

void OrvantLevelManager::AvoidLockedLevelShow() {
  const int latest = GetLatestLevel();
  // One level above the latest is still accepted: with latest 5, a CurrentLevel of 6 stays, while
  // 7 falls back to 5.
  if (latest < CurrentLevel - 1) CurrentLevel = latest;
  Constants::AppendIfContainsAndLog(Constants::EventFlowString2,
                                    ":Missions" + std::to_string(CurrentLevel - 1), ":Play");
}

void OrvantLevelManager::DisableTutorial() {
  for (const auto& handle : windows) {
    OrvantLevelWindow* window = handle.get();
    // LevelID counts from 0, so this looks for level 1; a chapter that starts later has no such
    // window and nothing changes.
    if (!window || window->LevelID != 0) continue;
    window->game_object().set_active(false);
    if (engine::GameObject* content = ContentWindow.get())
      content->transform().translate({-1, 0, 0}, engine::Space::World);
    return;
  }
}

void OrvantLevelManager::register_methods(engine::MethodTable<OrvantLevelManager>& m) {
  m.add("Selected_chepter", &OrvantLevelManager::Selected_chepter);
  m.add("OnPlayButtonPressed", &OrvantLevelManager::OnPlayButtonPressed);
  m.add("SetLatestLevel", &OrvantLevelManager::SetLatestLevel);
  m.add("AvoidLockedLevelShow", &OrvantLevelManager::AvoidLockedLevelShow);
  m.add("DisableTutorial", &OrvantLevelManager::DisableTutorial);
  m.add("ScrollToCurrent", &OrvantLevelManager::ScrollToCurrent);
  m.add("Play", &OrvantLevelManager::Play);
  // LevelSelected has two overloads, so the cast is needed to name the one that takes an index.
  m.add("LevelSelected",
        static_cast<void (OrvantLevelManager::*)(int)>(&OrvantLevelManager::LevelSelected));
}
