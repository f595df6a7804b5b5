// The figure that lands by parachute: it walks to its final spot in 3 s and
// the stand-in model goes.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class MockupMovePlayer : public engine::Behaviour<MockupMovePlayer> {
 public:
  static constexpr float kWalk = 3;

  engine::ClipRef footsteps;
  engine::Ref<engine::GameObject> Mockup, Initial_position, final_positon;

  void mock_move();
  void start_game_play();
  void playWalkSound();
  void playSound(const engine::ClipRef& clip);
  void playSwordClashSound() {}

  static void register_methods(engine::MethodTable<MockupMovePlayer>& m) {
    m.add("playWalkSound", &MockupMovePlayer::playWalkSound);
  }
};
