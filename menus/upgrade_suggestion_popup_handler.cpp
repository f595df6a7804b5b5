/*
 * Opens the suggestion and carries the player's choice back. Show() stores the callback, picks the
 * text and moves the panel to position 0; both buttons go through answer(), which reports the
 * choice and then moves the panel to position 1. Hide() called by itself closes the panel without
 * reporting anything.
 */
#include "menus/upgrade_suggestion_popup_handler.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/animate_tween_using_position_array.h"

void UpgradeSuggestionPopupHandler::Show(int kind, bool hasCash,
                                         std::function<void(bool)> callback) {
  onUserChoice = std::move(callback);
  const std::string* text = nullptr;
  switch (kind) {
    case 0:
      text = hasCash ? &damageWithCash : &damageWithoutCash;
      break;
    case 1:
      text = hasCash ? &armorWithCash : &armorWithoutCash;
      break;
    case 2:
      text = &speed;
      break;
    case 3:
      text = &reload;
      break;
    default:
      break;  // an unknown kind leaves the text as it was
  }
  if (engine::TextMesh* label = message.get(); label && text) label->text = *text;
  if (auto* panel = game_object().get<AnimateTweenUsingPositionArray>()) panel->MoveToPostion(0);
}

void UpgradeSuggestionPopupHandler::answer(bool yes) {
  // Calling an empty std::function would throw, so a missing callback is skipped and the panel
  // still closes.
  if (onUserChoice) onUserChoice(yes);
  Hide();
}

void UpgradeSuggestionPopupHandler::OnOKPressed() {
  answer(true);
}

void UpgradeSuggestionPopupHandler::OnNoPressed() {
  answer(false);
}

void UpgradeSuggestionPopupHandler::Hide() {
  if (auto* panel = game_object().get<AnimateTweenUsingPositionArray>()) panel->MoveToPostion(1);
}
