/*
 * Shows a message with a retry and an optional cancel action on a panel that slides to position 0
 * when shown and to position 1 when hidden. The caller's actions wait in retryCall and cancelCall
 * until a button method runs one of them and then hides the panel.
 */
#include "level_flow/error_screen_handler.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/animate_tween_using_position_array.h"

void ErrorScreenHandler::register_methods(engine::MethodTable<ErrorScreenHandler>& m) {
  m.add("HideErrorScreen", &ErrorScreenHandler::HideErrorScreen);
  m.add("ErrorRetryPressed", &ErrorScreenHandler::ErrorRetryPressed);
  m.add("CancelButtonPressed", &ErrorScreenHandler::CancelButtonPressed);
}

void ErrorScreenHandler::slide(int position) {
  if (auto* panel = game_object().get<AnimateTweenUsingPositionArray>())
    panel->MoveToPostion(position);
}

void ErrorScreenHandler::ShowErrorScreen(const std::string& message, Action retryFunction) {
  if (engine::TextMesh* t = errorTxt.get()) t->text = message;
  retryCall = std::move(retryFunction);
  slide(0);
}

void ErrorScreenHandler::ShowErrorScreen(const std::string& message, Action retryFunction,
                                         Action cancelFunction) {
  // Only this overload sets cancelCall; the two-argument one leaves it alone, so there cancel does
  // nothing after an earlier hide has reset it.
  cancelCall = std::move(cancelFunction);
  ShowErrorScreen(message, std::move(retryFunction));
}

void ErrorScreenHandler::HideErrorScreen() {
  retryCall = [] {};
  cancelCall = [] {};
  slide(1);
}

void ErrorScreenHandler::ErrorRetryPressed() {
  // The action may show the dialog again; run a copy so hiding after it clears the right one.
  Action run = retryCall;
  if (run) run();
  HideErrorScreen();
}

void ErrorScreenHandler::CancelButtonPressed() {
  Action run = cancelCall;
  // A caller may pass an empty function, and calling one would throw std::bad_function_call.
  if (run) run();
  HideErrorScreen();
}
