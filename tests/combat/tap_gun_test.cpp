// The tap gun and the gun pick-ups in "ArmsYard": a tap shoots the first
// guard under the finger, the reload sound's rhythm, taps that land in frames
// without a physics step or under slow motion, the tapped flame thrower, the
// pick-ups and the chosen gun model.
#include <gtest/gtest.h>

#include "combat/agent_firing.h"
#include "combat/check_point_guns.h"
#include "combat/flame_throw.h"
#include "combat/flame_thrower.h"
#include "combat/gun_enable.h"
#include "combat/gun_fire.h"
#include "combat/player_firing.h"
#include "core/preference_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "level_content/tutorial_scripts.h"
#include "tests/combat/arms_yard_fixture.h"

namespace {

using engine::Vec3;
using vtest::ArmsYardTest;

class TapGun : public ArmsYardTest {
 protected:
  void SetUp() override {
    ArmsYardTest::SetUp();
    load();
    clearGuards();
    // The tap gun comes with a late level; the yard lowers the bar.
    auto* enable = hero->get<GunEnable>();
    enable->MinimumGunLevel = 1;
    enable->start();
    gun = hero->get<GunFire>();
    ASSERT_TRUE(gun->enabled());
  }
  // A finger down and up on the screen point of `at`, within one frame.
  void tap(Vec3 at) {
    engine::Camera* cam = engine::Camera::main(world);
    Vec3 s = cam->world_to_screen_point(at);
    driver().mouse_down(0, {s.x, s.y});
    frames(1);
    driver().mouse_up(0, {s.x, s.y});
  }
  GunFire* gun = nullptr;
};

TEST_F(TapGun, ATapOnAGroupShootsOnlyTheFirstGuardAndAlertsHim) {
  engine::GameObject* a = named("GuardA");
  engine::GameObject* b = named("GuardB");
  put(*a, {0, 0, 5});
  put(*b, {0.75f, 0, 5});
  frames(2);
  tap({0.375f, 1.2f, 4.7f});
  frames(2);
  const float lostA = 100 - health("GuardA")->health;
  const float lostB = 100 - health("GuardB")->health;
  EXPECT_EQ(lostA + lostB, GunFire::kTapDamage) << "one guard, one shot of 5";
  engine::GameObject* shot = lostA > 0 ? a : b;
  auto* brain = shot->get<AIController>();
  EXPECT_TRUE(brain->isAlert);
  EXPECT_TRUE(brain->isNeedToChase);
  EXPECT_EQ(brain->AttackThreshold, 7);
  EXPECT_EQ(hero->get<engine::Animator>()->times_triggered("Fire"), 1);
}

TEST_F(TapGun, ReloadSoundFollowsTheFourthAndEveryFifthShotAfter) {
  put(*named("GuardA"), {0, 0, 5});
  health("GuardA")->health = 1000;
  frames(2);
  engine::AudioSource* reload = gun->ReloadSound.get();
  ASSERT_NE(reload, nullptr);
  std::vector<int> reloadsAfter;  // the shot each reload followed
  int shots = 0;
  double lastShot = 0;
  for (int i = 0; i < 14; ++i) {
    tap({0, 1.2f, 4.6f});
    ++shots;
    lastShot = now();
    for (int f = 0; f < 40; ++f) {
      bool was = reload->is_playing();
      frames(1);
      if (!was && reload->is_playing()) {
        EXPECT_NEAR(now() - lastShot, 0.3, 0.02) << "after shot " << shots;
        reloadsAfter.push_back(shots);
      }
    }
  }
  EXPECT_EQ(health("GuardA")->health, 1000 - 14 * GunFire::kTapDamage);
  EXPECT_EQ(reloadsAfter, (std::vector<int>{4, 9, 14}));
}

struct TapRhythm {
  const char* name;
  float timeScale;
  int framesBetween;
};

class TapRhythms : public TapGun, public ::testing::WithParamInterface<TapRhythm> {};

TEST_P(TapRhythms, EveryTapShootsOnceWhateverTheSteps) {
  world.time().set_time_scale(GetParam().timeScale);
  put(*named("GuardA"), {0, 0, 5});
  health("GuardA")->health = 1000;
  frames(2);
  const int taps = 20;
  int steplessTaps = 0;
  for (int i = 0; i < taps; ++i) {
    const std::uint64_t steps = world.time().fixed_step_count();
    tap({0, 1.2f, 4.6f});
    steplessTaps += world.time().fixed_step_count() == steps;
    frames(GetParam().framesBetween);
  }
  frames(30);
  EXPECT_GT(steplessTaps, 0) << "some taps landed in frames without a physics step";
  EXPECT_EQ(health("GuardA")->health, 1000 - taps * GunFire::kTapDamage);
}

INSTANTIATE_TEST_SUITE_P(Rhythms, TapRhythms,
                         ::testing::Values(TapRhythm{"FullSpeed", 1, 4},
                                           TapRhythm{"SlowMotion", 0.2f, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a flame thrower in place of the gun, a tap on a guard turns the hero
// to him and lights the flame; the flame goes out 2 s after the last tap.
TEST_F(TapGun, TheTappedFlameGoesOutTwoSecondsAfterTheLastTap) {
  gun->set_enabled(false);
  engine::GameObject* nozzle = world.create("TapFlame", &hero->transform());
  auto* thrower = nozzle->add<FlameThrower>();
  thrower->Flame = nozzle->add<engine::ParticleSystem>();
  thrower->Flame->emission.enabled = false;
  hero->add<FlameThrow>()->_FlameThrower = thrower;

  put(*named("GuardA"), {3, 0, 5});
  frames(2);
  for (int i = 0; i < 3; ++i) {
    tap({3, 1.2f, 4.6f});
    frames(2);  // the next physics step takes the tap
    EXPECT_TRUE(thrower->Flame->emission.enabled) << "tap " << i;
    seconds(1.5);
    EXPECT_TRUE(thrower->Flame->emission.enabled) << "still on 1.5 s after tap " << i;
  }
  Vec3 facing = hero->transform().forward();
  EXPECT_GT(facing.x, 0.4f) << "turned toward the guard on his right";
  seconds(0.4);
  EXPECT_TRUE(thrower->Flame->emission.enabled);
  seconds(0.2);
  EXPECT_FALSE(thrower->Flame->emission.enabled) << "out 2 s after the last tap";
  EXPECT_EQ(health("GuardA")->health, 100) << "the tap only aims the flame";
}

class GunPickups : public ArmsYardTest {
 protected:
  // Walks the hero onto the item named `name`.
  void touch(const char* name) {
    engine::GameObject* item = named(name);
    ASSERT_NE(item, nullptr);
    put(*hero, item->transform().position());
    frames(3);
  }
};

TEST_F(GunPickups, TheGunIsPickedUpOnTheSuperMoveTutorialLevelOnly) {
  for (int level : {3, 5}) {
    SCOPED_TRACE(level);
    Constants::reset_for_tests();
    load(level);
    clearGuards();
    auto* anim = hero->get<engine::Animator>();
    engine::GameObject* item = named("GunPickup");
    touch("GunPickup");
    if (level != Constants::superMoveTutorial) {
      EXPECT_FALSE(Constants::gunEquiped);
      EXPECT_EQ(Constants::pickGun, 0);
      continue;
    }
    EXPECT_TRUE(Constants::gunEquiped);
    EXPECT_EQ(Constants::pickGun, 1);
    EXPECT_TRUE(anim->get_bool("pickgun"));
    EXPECT_FALSE(item->get<engine::BoxCollider>()->enabled());
    seconds(0.42);
    EXPECT_FALSE(anim->get_bool("pickgun")) << "cleared after 0.4 s";
    EXPECT_NE(named("GunPickup"), nullptr);
    seconds(0.6);
    EXPECT_EQ(named("GunPickup"), nullptr) << "the model is gone at 1 s";
    // Once: a second gun on the same level is left where it lies.
    touch("SpareGunPickup");
    seconds(1.1);
    EXPECT_EQ(Constants::pickGun, 1);
    EXPECT_NE(named("SpareGunPickup"), nullptr);
  }
}

TEST_F(GunPickups, TheFlameThrowerIsPickedUpOnAnyLevelOnce) {
  load(7);
  clearGuards();
  touch("FlameThrowerPickup");
  EXPECT_TRUE(controller->hasFireThrower);
  EXPECT_TRUE(tutorialScripts::playerHasFlameThrower);
  seconds(0.5);
  EXPECT_EQ(named("FlameThrowerPickup"), nullptr);
}

struct ModelCase {
  int level;
  int savedGun;
  int shown;  // 0: none changed
};

class CheckPointModels : public GunPickups, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(CheckPointModels, TheChosenGunModelShows) {
  PreferenceManager::setSelectedGun(GetParam().savedGun);
  load(GetParam().level);
  auto* models = hero->get_in_children<CheckPointGuns>(true);
  ASSERT_NE(models, nullptr);
  engine::GameObject* all[] = {models->Gun1.get(), models->Gun2.get(), models->Gun3.get(),
                               models->Gun4.get(), models->Gun5.get()};
  // Hidden first by hand, so "no change" is visible.
  for (auto* g : all) g->set_active(false);
  all[0]->set_active(true);
  models->game_object().set_active(false);
  models->game_object().set_active(true);
  for (int i = 0; i < 5; ++i) {
    bool want = GetParam().shown ? i + 1 == GetParam().shown : i == 0;
    EXPECT_EQ(all[i]->active_self(), want) << "Gun" << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Ids, CheckPointModels,
                         ::testing::Values(ModelCase{2, 3, 0}, ModelCase{5, 3, 3},
                                           ModelCase{5, 5, 5}, ModelCase{5, 9, 0}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level) + "Gun" +
                                  std::to_string(info.param.savedGun);
                         });

}  // namespace
