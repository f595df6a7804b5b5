// Switches lists of buttons on or off together.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

// Keeps two independent lists, each with its own switch, both callable by name. An object placed
// in both lists ends up with the state of the latest call.
class DisbaleButtonList : public engine::Behaviour<DisbaleButtonList> {
 public:
  std::vector<engine::Ref<engine::GameObject>> buttonsList, ClimbDisableList;

  static void register_methods(engine::MethodTable<DisbaleButtonList>& m) {
    m.add("ButtonsStatus", &DisbaleButtonList::ButtonsStatus);
    m.add("ClimbButtonsStatus", &DisbaleButtonList::ClimbButtonsStatus);
  }
  void ButtonsStatus(bool state);
  void ClimbButtonsStatus(bool state);
};
