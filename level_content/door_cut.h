// A hinged door that the hero files through: a counted cut takes the hinge
// off and, 2 s later, frees the door to fall. Without a hinge the cut is
// counted once and the door stays.
#pragma once

#include "engine/scene/component.h"
#include "level_content/file_cut.h"

class DoorCut : public engine::Behaviour<DoorCut>, public FileCut {
 public:
  void start() override;
  void on_collision_enter(const engine::Collision& c) override;

 private:
  engine::Routine fall();
};
