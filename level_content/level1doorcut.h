// The first level's filed door: a counted cut takes the hinge off and, 2 s
// later, uses the file up; the door keeps its constraints.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "level_content/file_cut.h"

class level1doorcut : public engine::Behaviour<level1doorcut>, public FileCut {
 public:
  void start() override;
  void on_collision_enter(const engine::Collision& c) override;

 private:
  engine::Routine useFileUp(engine::Ref<engine::GameObject> file);
};
