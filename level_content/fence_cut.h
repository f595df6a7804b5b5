// A fence the hero files through. Standing in its volume offers the file
// action (InDoorCollider); leaving it takes the offer back, so a key spent
// elsewhere never counts against this fence. Every counted cut frees the
// fence 2 s later.
#pragma once

#include "engine/scene/component.h"
#include "level_content/file_cut.h"

class FenceCut : public engine::Behaviour<FenceCut>, public FileCut {
 public:
  bool is_PlayerCollide = false;

  void start() override;
  void on_collision_enter(const engine::Collision& c) override;
  void on_trigger_stay(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

 private:
  engine::Routine fall();
};
