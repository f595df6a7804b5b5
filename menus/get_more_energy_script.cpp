/*
 * Fills in the energy pop-up's texts and runs its refill button. A press with the bar below full
 * asks for a rewarded video; its result comes back through HandleShowResult, where a video watched
 * to the end fills the energy and closes the pop-up. The texts change only when UpdateEnergyStats
 * is called, so they do not count down by themselves.
 */
#include "menus/get_more_energy_script.h"

#include <cmath>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/services/adverts.h"
#include "engine/ui/text.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "menus/energy_manager.h"
#include "menus/main_menu_manager.h"

void GetMoreEnergyScript::start() {
  MainMenuManager::register_panel(MainMenuManager::Instance()->Energy,
                                  game_object().get<AnimateTweenUsingPositionArray>());
}

void GetMoreEnergyScript::UpdateEnergyStats() {
  const bool full = EnergyManager::EnergyPercentage() >= 1;
  if (engine::GameObject* button = energyFillButton.get()) button->set_active(!full);
  if (full) {
    if (engine::Text* text = energyFillText.get()) text->text = "YOUR ENERGY IS CURRENTLY FULL";
    if (engine::Text* text = energyTime.get()) text->text = " ";
    return;
  }
  // Whole minutes rounded down, plus one, so a nearly full bar never reads 0: 59 seconds left give
  // 1, 150 give 3.
  const int minutes = static_cast<int>(std::floor(EnergyManager::RemainingSeconds() / 60)) + 1;
  if (engine::Text* text = energyTime.get()) text->text = std::to_string(minutes);
  // The spaces leave room for the minutes, which energyTime shows over them.
  if (engine::Text* text = energyFillText.get())
    text->text = std::string("FIGHTING REQUIRES ENERGY \n YOUR ENERGY WILL REFILL IN       ") +
                 '\x03' + "MINUTE/S";
}

void GetMoreEnergyScript::OnEnergyRefillPressed() {
  if (EnergyManager::EnergyPercentage() < 1) {
    ShowRewardedAd();
    MainMenuManager::Instance()->playClickSound();
  } else {
    // With a full bar there is nothing to earn, so the press just closes the pop-up; OnCancel
    // plays the click itself.
    OnCancel();
  }
}

void GetMoreEnergyScript::ShowRewardedAd() {
  auto& ads = world().service<engine::Adverts>();
  if (!ads.is_ready(kRewardedPlacement)) return;
  // The result comes on a later frame; the pop-up may be gone by then.
  engine::Ref<GetMoreEnergyScript> self = this;
  ads.show(kRewardedPlacement, [self](engine::AdResult result) {
    if (GetMoreEnergyScript* popup = self.get()) {
      popup->HandleShowResult(result);
    } else if (result == engine::AdResult::Finished) {
      // The video was watched to the end, so the reward is due even though no panel is left to
      // close.
      EnergyManager::FillEnergy();
    }
  });
}

// A failed or skipped video is only logged: no energy is given and the pop-up stays open for
// another try.
void GetMoreEnergyScript::HandleShowResult(engine::AdResult result) {
  switch (result) {
    case engine::AdResult::Failed:
      world().log().error("The ad failed to be shown.");
      break;
    case engine::AdResult::Skipped:
      world().log().debug("The ad was skipped before reaching the end.");
      break;
    case engine::AdResult::Finished:
      world().log().debug("The ad was successfully shown.");
      EnergyManager::FillEnergy();
      OnCancel();
      break;
  }
}

void GetMoreEnergyScript::OnCancel() {
  // The pop-up's back entry brings the bars back and slides the pop-up out.
  MainMenuManager* menu = MainMenuManager::Instance();
  menu->OnBackButtonPressed();
  menu->playClickSound();
}
