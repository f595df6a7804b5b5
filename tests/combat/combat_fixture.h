// A fresh world per test with the run-state board and the process-wide sound
// statics back at their start values.
#pragma once

#include "combat/bg_music.h"
#include "combat/sound_manager.h"
#include "core/constants.h"
#include "engine/audio/audio_system.h"
#include "tests/support/scene_fixture.h"

namespace vtest {

class CombatTest : public SceneTest {
 protected:
  void SetUp() override {
    Constants::reset_for_tests();
    SoundManager::INSTANCE.reset();
    BgMusic::objectCounts = 0;
  }
  engine::AudioSystem& audio() { return world.service<engine::AudioSystem>(); }
};

}  // namespace vtest
