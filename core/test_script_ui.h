// Switches the menu manager's object on half a second after it starts.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class testScriptUI : public engine::Behaviour<testScriptUI> {
 public:
  engine::Ref<engine::GameObject> MainmenuManager;

  void start() override;

 private:
  engine::Routine ShowMenu();
};
