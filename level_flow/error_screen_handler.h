// The error dialog: shows a message with retry and cancel actions and slides
// in and out through the panel slide on the same object. Hiding resets both
// actions to ones that do nothing.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class TextMesh;
}

class ErrorScreenHandler : public engine::Behaviour<ErrorScreenHandler> {
 public:
  using Action = std::function<void()>;

  engine::Ref<engine::TextMesh> errorTxt;
  Action retryCall = [] {};
  Action cancelCall = [] {};

  static void register_methods(engine::MethodTable<ErrorScreenHandler>& m);
  void ShowErrorScreen(const std::string& message, Action retryFunction);
  void ShowErrorScreen(const std::string& message, Action retryFunction, Action cancelFunction);
  void HideErrorScreen();
  void ErrorRetryPressed();
  void CancelButtonPressed();

 private:
  void slide(int position);
};
