// The level-up pop-up of the menu. It hands the controller its own panel and
// the coming-soon panel shown for levels past the last one.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class GameObject;
class Text;
}  // namespace engine
class MainMenuManager;

class LevelUpScript : public engine::Behaviour<LevelUpScript> {
 public:
  engine::Ref<engine::AudioSource> levelUpSound;
  engine::Ref<MainMenuManager> menu;
  engine::Ref<engine::Text> LevelNo;
  engine::Ref<engine::Text> levelUpReward;
  // The object carrying the coming-soon panel.
  engine::Ref<engine::GameObject> ComingSoon;
  int levelUpScreenVal = 0;

  void start() override;
  // Shows the pop-up for `level`, grants its one-coin reward and, while the
  // player has not answered the rate-us dialog, opens it from level 3 on.
  void ShowLevelUpScreen(int level);
  void OnProceed();
  void ComingSoonClicked();

  static void register_methods(engine::MethodTable<LevelUpScript>& m) {
    m.add("OnProceed", &LevelUpScript::OnProceed);
    m.add("ComingSoonClicked", &LevelUpScript::ComingSoonClicked);
    m.add("registerWithMenu", &LevelUpScript::registerWithMenu);
  }

 private:
  void registerWithMenu();
};
