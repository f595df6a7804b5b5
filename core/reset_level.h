// Its key loads the first scene of the build, for starting over while trying
// a level.
#pragma once

#include "engine/input/key_code.h"
#include "engine/scene/component.h"

class ResetLevel : public engine::Behaviour<ResetLevel> {
 public:
  engine::KeyCode resetKey = engine::KeyCode::None;
  void update() override;
};
