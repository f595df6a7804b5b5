// "AmbienceYard": the blinking lamp, the Christmas strings, the door knocks
// and the walker's footsteps, each played out in the yard's own scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/adv_footstep_system.h"
#include "combat/light_blinking.h"
#include "combat/xmas_light_blinking.h"
#include "content/scenes.h"
#include "content/scenes/ambience_yard.h"
#include "content/scenes/yard_walker.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "tests/core/core_fixture.h"

namespace {

using engine::Vec3;

class AmbienceYard : public vtest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    content::register_scenes(world);
    world.load_scene(content::kAmbienceYardSceneName);
    frames(1);
    loadedAt = now();
  }
  engine::GameObject* find(const char* name) { return world.find(name); }
  engine::AudioSystem& audio() { return world.service<engine::AudioSystem>(); }
  AdvFootstepSystem* feet() { return world.find("Walker/Feet")->get<AdvFootstepSystem>(); }
  YardWalker* walker() { return find("Walker")->get<YardWalker>(); }
  void walk(Vec3 from, Vec3 to) {
    find("Walker")->transform().set_position({from.x, 0.1f, from.z});
    walker()->from = from;
    walker()->to = to;
  }
  std::vector<engine::PlayRecord> steps() {
    std::vector<engine::PlayRecord> out;
    for (const auto& r : audio().played())
      if (r.object == "Feet" && r.one_shot) out.push_back(r);
    return out;
  }
  double loadedAt = 0;
};

TEST_F(AmbienceYard, TheLampFadesToExactlyZeroAndHoldsAtTheTop) {
  engine::Light* lamp = find("BlinkingLamp")->get<engine::Light>();
  ASSERT_TRUE(until([&] { return lamp->intensity < 2.0f; }, 4));
  const double firstStep = now();
  ASSERT_TRUE(until([&] { return lamp->intensity == 0.0f; }, 2));
  // Six steps of 0.1 s from 2: the first one is already behind us.
  EXPECT_NEAR(now() - firstStep, 0.5, 0.02);
  EXPECT_FALSE(find("BlinkingLamp")->get<LightBlinking>()->FLAG);
  // On the way up it never dips below 0, reaches 2 and stays there 0.3 s longer than a step.
  ASSERT_TRUE(until([&] { return lamp->intensity >= 2.0f - 1e-4f; }, 2));
  const double top = now();
  float lowest = 2;
  ASSERT_TRUE(until(
      [&] {
        lowest = std::min<float>(lowest, lamp->intensity);
        return lamp->intensity < 1.9f;
      },
      2));
  EXPECT_NEAR(now() - top, 0.4, 0.02);
  EXPECT_GE(lowest, 1.5f);
}

TEST_F(AmbienceYard, TheRunningStringLightsOneBulbAtATimeAroundAllEleven) {
  auto* xmas = find("XmasRunning")->get<XmasLightBlinking>();
  ASSERT_EQ(xmas->Lights.size(), 11u);
  for (int step = 12; step < 26; ++step) {
    ASSERT_TRUE(until([&] { return xmas->i == step; }, 10));
    int lit = 0, which = -1;
    for (int k = 0; k < 11; ++k)
      if (xmas->Lights[static_cast<std::size_t>(k)]->active_self()) ++lit, which = k;
    EXPECT_EQ(lit, 1) << "step " << step;
    EXPECT_EQ(which, (step - 1) % 11) << "step " << step;
  }
}

TEST_F(AmbienceYard, TheRandomStringLightsABulbOnlyOnEveryOtherStepAndOnlyOnAHighDraw) {
  auto* xmas = find("XmasRandom")->get<XmasLightBlinking>();
  int lit = 0;
  for (int step = 1; step <= 60; ++step) {
    ASSERT_TRUE(until([&] { return xmas->i == step; }, 1));
    const bool on = xmas->Lights[static_cast<std::size_t>((step - 1) % 11)]->active_self();
    // Every flag turns over at each step, so the odd steps find them all set and switch off.
    const bool flagsWereClear = (step - 1) % 2 == 0;
    EXPECT_EQ(on, flagsWereClear && xmas->temp > 30) << "step " << step << " draw " << xmas->temp;
    lit += on;
  }
  EXPECT_GT(lit, 10);
}

TEST_F(AmbienceYard, ASteelDoorStaysSilentWhileTheDoorSoundPlays) {
  engine::GameObject* knocker = find("Knocker");
  auto* body = knocker->get<engine::Rigidbody>();
  auto bump = [&](float x, float dir) {
    knocker->transform().set_position({x, 1, -20});
    body->set_velocity({5 * dir, 0, 0});
  };
  walker()->walking = false;
  bump(2, 1);  // into the wooden door
  ASSERT_TRUE(until([&] { return audio().play_count("DoorKnock") == 1; }, 1));
  bump(-2, -1);  // into the steel door while the knock still sounds
  seconds(0.3);
  EXPECT_EQ(audio().play_count("SteelDoorKnock"), 0);
  seconds(0.6);
  bump(-2, -1);  // the knock is over: now the steel door sounds
  ASSERT_TRUE(until([&] { return audio().play_count("SteelDoorKnock") == 1; }, 1));
  EXPECT_EQ(audio().play_count("DoorKnock"), 1);
}

struct GroundCase {
  const char* name;
  Vec3 from, to;
  const char* clip;
};

class AmbienceYardGround : public AmbienceYard, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(AmbienceYardGround, EveryHalfMetreAStepOfTheGroundUnderfoot) {
  const GroundCase& c = GetParam();
  walk(c.from, c.to);
  seconds(6);
  std::vector<engine::PlayRecord> s = steps();
  ASSERT_GE(s.size(), 15u);
  for (const auto& r : s) EXPECT_EQ(r.clip, c.clip);
  for (std::size_t i = 1; i < s.size(); ++i) {
    const float gap = engine::distance(s[i].position, s[i - 1].position);
    EXPECT_GE(gap, 0.5f - 1e-3f);
    EXPECT_LT(gap, 0.5f + 2.0f / 60 + 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AmbienceYardGround,
    ::testing::Values(GroundCase{"PredominantGrass", {10, 0, 10}, {80, 0, 10}, "GrassStep"},
                      GroundCase{"FarEdgeLastCell", {99.9f, 0, 10}, {99.9f, 0, 90}, "GravelStep"},
                      GroundCase{"TilesFloor", {-10, 0, 10}, {-10, 0, 90}, "TilesStep"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AmbienceYard, NothingSoundsInTheFirstSecondAfterTheLoad) {
  seconds(2);
  std::vector<engine::PlayRecord> s = steps();
  ASSERT_FALSE(s.empty());
  const double firstAfterLoad = s.front().time - loadedAt;
  EXPECT_GE(firstAfterLoad, 1.0 - 1.0 / 60);
  EXPECT_LT(firstAfterLoad, 1.3);
}

TEST_F(AmbienceYard, ProbableChoiceDrawsGravelOnAboutAThirdOfTheSteps) {
  feet()->choiceType = AdvFootstepSystem::ChoiceType::Probable;
  walker()->to = {85, 0, 10};
  ASSERT_TRUE(until([&] { return steps().size() >= 1000; }, 400));
  int gravel = 0;
  std::vector<engine::PlayRecord> s = steps();
  s.resize(1000);
  for (const auto& r : s) gravel += r.clip == "GravelStep";
  EXPECT_GE(gravel, 250);
  EXPECT_LE(gravel, 350);
}

TEST_F(AmbienceYard, ABusyFirstSourceHandsTheStepToTheSecondAndTheThirdIsNext) {
  AdvFootstepSystem* f = feet();
  seconds(1.1);  // past the silence; the controller is made
  ASSERT_TRUE(f->footController);
  auto& sources = f->footController->audioSources;
  ASSERT_EQ(sources.size(), 3u);
  sources[0]->clip = engine::make_clip("Busy", 100);
  sources[0]->play();
  const std::size_t before = steps().size();
  f->footController->whichAudio = 0;
  ASSERT_TRUE(until([&] { return steps().size() > before; }, 1));
  EXPECT_TRUE(sources[1]->is_playing());
  EXPECT_FALSE(sources[2]->is_playing());
  EXPECT_EQ(f->footController->whichAudio, 2);
  ASSERT_TRUE(until([&] { return steps().size() > before + 1; }, 1));
  EXPECT_TRUE(sources[2]->is_playing());
}

}  // namespace
