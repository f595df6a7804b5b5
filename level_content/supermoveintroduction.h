// The super-move (and magic-move) tutorial on the object tagged
// "superMoveObj". The objectives tell it, at the level's second hint, that it
// is time to act and whether the tutorial itself is to be shown.
#pragma once

#include "engine/scene/component.h"

class supermoveintroduction : public engine::Behaviour<supermoveintroduction> {
 public:
  bool pingTutorial = false;
  bool isTutorial = false;
};
