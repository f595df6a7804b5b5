// One level button of the level screen: its number, texts, lock and
// selected look, and the click that chooses the level.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
struct OrvantLevelInfo;

class OrvantLevelWindow : public engine::Behaviour<OrvantLevelWindow> {
 public:
  enum class LevelType { Lvl = 0, TrainingLevel = 1, Survival = 2 };
  static std::string name_of(LevelType type);

  static constexpr engine::Color kLockedColor{0.6745098f, 0.6745098f, 0.6745098f, 1};
  static constexpr engine::Color kSelectedColor{0.58431375f, 0.8156863f, 0.24705882f, 1};

  engine::Ref<engine::GameObject> spider;
  engine::Ref<engine::Image> LevelBtnImage;
  std::string selected_sprite;
  LevelType selectedLevelType = LevelType::Lvl;
  // Optional but LevelNumber.
  engine::Ref<engine::Text> CashReward, EnergyRequired, LevelMessage, LevelTitle, LevelNumber;
  int LevelID = 0;
  bool IsActive = false;
  bool IsSelected = false;
  engine::Ref<engine::Button> LevelButton;

  // Fills and colours the window from the chapter's record at `index`; an
  // index past the chapter's records leaves the window as it is.
  void SetWindow(const OrvantLevelInfo& episode, int index);
  void OnLevelWindowClicked();

  // "07" for level 7, "10" for level 10.
  static std::string level_number_text(int level);

  static void register_methods(engine::MethodTable<OrvantLevelWindow>& m) {
    m.add("OnLevelWindowClicked", &OrvantLevelWindow::OnLevelWindowClicked);
  }
};
