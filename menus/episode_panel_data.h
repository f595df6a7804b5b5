// One panel of the episode chooser: its number, title and locked look.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class EpisodePanelData : public engine::Behaviour<EpisodePanelData> {
 public:
  int EpiNum = 0;
  std::string Title;
  engine::Ref<engine::GameObject> ActivePanel, InActivePanel;

  void initialize(int number);
  void UnlockEpisode();
};
