// The older menu's top bar (coins, cash, energy): slides in from above when a
// screen past the start view opens.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

class MainMenu;

class TopBarManipulator : public engine::Behaviour<TopBarManipulator> {
 public:
  // How far above its place the bar waits before it slides in.
  static constexpr float kSlideHeight = 1030;

  engine::Ref<engine::GameObject> Coin, Cash, Energy, EnergyIcon, EnergyBar, EnergyButton;
  engine::Vec3 CoinPos, CashPos, EnergyPos, RealCoinPos, RealCashPos, RealEnergyPos, RealTopBarPos;
  bool once = true;
  engine::Ref<MainMenu> menu;

  void start() override { SetScreen(); }
  void SetRestScreenBar();
  void SetMenuScreenBar(bool fromBack);
  void SetScreen();
  engine::Routine OffBar(engine::GameObject* bar);

  static void register_methods(engine::MethodTable<TopBarManipulator>& m) {
    m.add("SetRestScreenBar", &TopBarManipulator::SetRestScreenBar);
    m.add("SetMenuScreenBar", &TopBarManipulator::SetMenuScreenBar);
    m.add("SetScreen", &TopBarManipulator::SetScreen);
  }
};
