// A level ends once. Both HUDs ask this latch before they end a level: the
// first win or loss takes it and every later end of the same level is
// ignored, so no level is both won and lost and no win credits cash twice.
// It opens again when the scene goes (the next level or a retry) and when a
// revived hero plays on.
#pragma once

#include "engine/scene/service.h"

namespace engine {
class World;
}

class LevelEndLatch final : public engine::Service {
 public:
  enum class Outcome { None, Won, Lost };

  static LevelEndLatch& of(engine::World& world);

  // True for the first end of the level; false once the level has ended.
  bool take(Outcome outcome);
  bool taken() const { return outcome_ != Outcome::None; }
  Outcome outcome() const { return outcome_; }
  bool won() const { return outcome_ == Outcome::Won; }
  // A revived level goes on and may end again.
  void reopen() { outcome_ = Outcome::None; }

  void scene_unloaded(engine::World&) override { reopen(); }

 private:
  Outcome outcome_ = Outcome::None;
};
