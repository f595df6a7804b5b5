// A level ends once. Both HUDs ask this latch before they end a level: the
// first win or loss takes it and every later end of the same level is
// ignored, so no level is both won and lost and no win credits cash twice.
// It opens again when the scene goes (the next level or a retry) and when a
// revived hero plays on.
//
// A scripted ending plays a few seconds before it declares the win; it holds
// the end for that while, so no countdown, hit or catch can lose the level in
// between, and its own win still takes the latch when it comes.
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
  // While an ending holds the end only a win takes it.
  bool take(Outcome outcome);
  // The level has ended, or an ending is on its way to a win.
  bool taken() const { return outcome_ != Outcome::None || held_; }
  // An ending holds the end until its win; false once the level has ended
  // or another ending holds it, and the ending then does nothing.
  bool hold();
  bool held() const { return held_; }
  Outcome outcome() const { return outcome_; }
  bool won() const { return outcome_ == Outcome::Won; }
  // A revived level goes on and may end again.
  void reopen() {
    outcome_ = Outcome::None;
    held_ = false;
  }

  void scene_unloaded(engine::World&) override { reopen(); }

 private:
  Outcome outcome_ = Outcome::None;
  bool held_ = false;
};
