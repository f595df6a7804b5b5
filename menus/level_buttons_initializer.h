// The buttons of one level screen of the older menu (button i is level
// i + 1): redraws them all, shows one chapter of ten, or lets the first ten
// come in one by one.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class LevelButtonController;

class LevelButtonsInitializer : public engine::Behaviour<LevelButtonsInitializer> {
 public:
  std::vector<engine::Ref<LevelButtonController>> levels;
  bool isEscapeLevel = true;
  int selectedLevel = 1;

  void start() override { refreshLevels(); }
  void refreshLevels();
  void Chapter1Call() { showOnly(1, 10); }
  void Chapter2Call() { showOnly(11, 20); }
  void Chapter3Call() { showOnly(21, 30); }
  engine::Routine Call_1_Wait();

  static void register_methods(engine::MethodTable<LevelButtonsInitializer>& m) {
    m.add("refreshLevels", &LevelButtonsInitializer::refreshLevels);
    m.add("Chapter1Call", &LevelButtonsInitializer::Chapter1Call);
    m.add("Chapter2Call", &LevelButtonsInitializer::Chapter2Call);
    m.add("Chapter3Call", &LevelButtonsInitializer::Chapter3Call);
    m.add("Call_1_Wait", &LevelButtonsInitializer::Call_1_Wait);
  }

 private:
  // Buttons `first` to `last` (level numbers) shown, every other hidden.
  void showOnly(int first, int last);
};
