/*
 * Gives a panel its number and a title made from it, 3 becoming "EPISODE 3", and swaps the locked
 * look for the open one.
 */
#include "menus/episode_panel_data.h"

#include "engine/scene/game_object.h"

void EpisodePanelData::initialize(int number) {
  EpiNum = number;
  Title = "EPISODE " + std::to_string(number);
}

void EpisodePanelData::UnlockEpisode() {
  if (engine::GameObject* locked = InActivePanel.get()) locked->set_active(false);
  if (engine::GameObject* open = ActivePanel.get()) open->set_active(true);
}
