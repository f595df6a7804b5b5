/*
 * Builds the episode chooser and handles its presses. start launches a routine that waits briefly,
 * hands this panel to the menu and runs Initializer, which makes one panel per episode and binds
 * its button to OnEpisode with the episode's number. A press then goes to the level screen, if one
 * was found, and on to the menu.
 */
#include "menus/game_modes.h"

#include "core/preference_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "menus/episode_panel_data.h"
#include "menus/main_menu_manager.h"
#include "menus/orvant_episode_info.h"
#include "menus/orvant_level_manager.h"

void GameModes::start() {
  start_routine(registerWithMenu());
}

engine::Routine GameModes::registerWithMenu() {
  co_await engine::wait_seconds(0.2);
  MainMenuManager* menu = MainMenuManager::Instance();
  menuScript = menu;
  menu->LevelModes = game_object().get<AnimateTweenUsingPositionArray>();
  Initializer();
}

void GameModes::Initializer() {
  OrvantLevelManager* screen = world().find_object_of_type<OrvantLevelManager>();
  LevelScreenManager = screen;
  OrvantEpisodeInfo* info = screen ? screen->EpisodeInfo.get() : nullptr;
  // Without a level screen or its episode info the count is 0 and no panels are made.
  numOfEpisodes = info ? static_cast<int>(info->EpisodeData.size()) : 0;
  engine::GameObject* source = episodePanelTemplate.get();
  engine::GameObject* content = ContentPanel.get();
  if (!source) return;
  for (int i = 1; i <= numOfEpisodes; ++i) {
    engine::GameObject* made =
        world().instantiate(*source, engine::Vec3::one(), engine::Quat::identity());
    if (content) made->transform().set_parent(&content->transform(), false);
    made->transform().set_local_scale(engine::Vec3::one());
    // The number bound here comes back as OnEpisode's argument.
    if (auto* button = made->get_in_children<engine::Button>()) button->bind(this, "OnEpisode", i);
    if (auto* data = made->get<EpisodePanelData>()) {
      data->initialize(i);
      panels.emplace_back(data);
    }
  }
  const int latest = PreferenceManager::getLatestLevel();
  // Panels and info entries count from 0 while episode numbers start at 1, so entry 0 is episode
  // 1. The unlock test is strict: a LevelToUnlockEpisode of 10 opens at latest level 11, not at
  // 10.
  for (std::size_t k = 0; k < panels.size(); ++k)
    if (EpisodePanelData* data = panels[k].get())
      if (const OrvantLevelInfo* episode = info->episode(static_cast<int>(k)))
        if (episode->LevelToUnlockEpisode < latest) data->UnlockEpisode();
}

void GameModes::OnEpisode(int episode) {
  if (episode < 1) return;
  if (OrvantLevelManager* screen = LevelScreenManager.get()) {
    // The level panel follows the chapter the screen returns, plus one; the pressed number goes
    // only to the menu.
    const int chapter = screen->setChaptersButton();
    screen->GenerateLevelsPanelForEpisode(chapter + 1);
  }
  MainMenuManager::Instance()->OnEpisode(episode);
}
