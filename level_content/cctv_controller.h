// A security camera's marker; its contacts change nothing.
#pragma once

#include "engine/scene/component.h"

class CCTVController : public engine::Behaviour<CCTVController> {
 public:
  void on_collision_enter(const engine::Collision&) override {}
};
