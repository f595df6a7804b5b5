/*
 * Shows one level record as a button and reports taps on it to the level screen. SetWindow derives
 * the level's number from the chapter's offset, writes the texts, then picks one of three looks:
 * locked, open or selected. A tap puts the number and type into Constants before calling
 * OrvantLevelManager, which reads the choice from there and calls SetWindow again on its windows.
 */
#include "menus/orvant_level_window.h"

#include "combat/sound_manager.h"
#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "menus/main_menu_manager.h"
#include "menus/orvant_level_data.h"
#include "menus/orvant_level_manager.h"

namespace {
// Labels that are not set are skipped, so a window may lack some of them.
void set_text(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get()) t->text = text;
}
}  // namespace

std::string OrvantLevelWindow::name_of(LevelType type) {
  switch (type) {
    case LevelType::Lvl:
      return "Lvl";
    case LevelType::TrainingLevel:
      return "TrainingLevel";
    case LevelType::Survival:
      return "Survival";
  }
  // Reached only by a value outside the enumerators, which then counts as an ordinary level.
  return "Lvl";
}

std::string OrvantLevelWindow::level_number_text(int level) {
  return (level < 10 ? "0" : "") + std::to_string(level);
}

void OrvantLevelWindow::SetWindow(const OrvantLevelInfo& episode, int index) {
  if (index < 0 || index >= static_cast<int>(episode.LevelData.size())) return;
  const OrvantLevelData& record = episode.LevelData[static_cast<std::size_t>(index)];
  // LevelID counts from 0 across chapters: index 0 in a chapter with 20 levels before it gives
  // LevelID 20, shown as "21".
  LevelID = index + episode.LevelToUnlockEpisode;
  const std::string number_text = level_number_text(LevelID + 1);
  // Named after its number, so a tap (or the input driver) finds it by name.
  game_object().set_name("Level" + number_text);
  set_text(LevelNumber, number_text);
  set_text(CashReward, std::to_string(record.CashCost));
  set_text(EnergyRequired, std::to_string(record.EnergyCost));
  set_text(LevelMessage, record.Message1);
  set_text(LevelTitle, record.Title);

  engine::Button* button = LevelButton.get();
  engine::Text* number = LevelNumber.get();
  // The lock is tested first, so a record that is both locked and selected looks locked.
  if (record.IsLocked) {
    if (button) button->interactable = false;
    IsActive = IsSelected = false;
    if (number) {
      number->color = kLockedColor;
      number->set_enabled(false);
    }
  } else if (!record.IsSelected) {
    if (button) button->interactable = true;
    IsActive = true;
    IsSelected = false;
  } else {
    // Only the window of the saved escape level moves to the menu's marker; an earlier level
    // chosen by a tap is highlighted in its place.
    if (LevelID + 1 == PreferenceManager::getEscapeLevel()) {
      if (engine::GameObject* marker = spider.get()) marker->set_active(true);
      if (MainMenuManager* menu = MainMenuManager::existing())
        if (engine::GameObject* holder = menu->currentLevelPosition.get())
          transform().set_parent(&holder->transform(), false);
    }
    if (button) {
      world().service<engine::UiSystem>().set_selected(&button->game_object());
      button->interactable = true;
      if (auto* outline = button->game_object().get<engine::Outline>())
        outline->effect_color = engine::Color::white();
    }
    IsActive = IsSelected = true;
    if (number) number->color = kSelectedColor;
    if (engine::Image* image = LevelBtnImage.get()) image->sprite = selected_sprite;
    if (number) number->set_enabled(false);
  }
}

void OrvantLevelWindow::OnLevelWindowClicked() {
  // While a chosen level is on its way to the loading scene, a tap must not
  // change the level that scene will build.
  if (MainMenuManager* menu = MainMenuManager::existing())
    if (menu->isLevelStartPending()) return;
  if (SoundManager* sounds = SoundManager::GetInstance())
    sounds->Play(SoundManager::Sound::ButtonPress);
  Constants::Selected_Level = LevelID + 1;
  Constants::LevelType = name_of(selectedLevelType);
  // Other level types stop here, with their number and type stored but the level screen not
  // called.
  if (Constants::LevelType != "Lvl") return;
  if (OrvantLevelManager* screen = world().find_object_of_type<OrvantLevelManager>())
    screen->OnLevelWindowClicked();
  if (MainMenuManager* menu = MainMenuManager::existing()) menu->playClickSound();
}
