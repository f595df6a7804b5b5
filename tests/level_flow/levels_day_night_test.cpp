// "Quorvale"'s day-night step: nothing in the game calls it, so the test
// does, as a level script would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/day_night_cycle.h"
#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/kits/sky.h"
#include "engine/render/light.h"
#include "player/controller_3d_example.h"
#include "tests/level_flow/levels_fixture.h"

namespace {

// Builds levels through the scene fixture, calls spawnDayNight by hand and reads the outcome from
// the sky's timeline, the hero's torch, a static flag and his animator. The helpers search the
// world, so a level must be loaded before they are used. The tests on this fixture also cover the
// running clock and the light markers. The colour test at the end needs no scene, since it calls
// GetNewColor on plain values.
class QuorvaleDayNight : public vtest::LevelSceneTest {
 protected:
  engine::SkyManager* sky() { return world.find_object_of_type<engine::SkyManager>(); }
  engine::GameObject* hero() { return world.find_with_tag(Constants::MORLUN_TAG_PLAYER); }
  bool torchOn() {
    auto* ctrl = hero()->get<Controller3DExample>();
    return ctrl->Torch && ctrl->Torch->active_self();
  }
};

struct DayNightCase {
  int level;
  float hour;
  // Kept apart from the hour set, because the two can differ: level 1 at 20 lights the torch while
  // its sky stays at 12.
  float skyAfter;
  bool torch;
};

class QuorvaleDayNightCases : public QuorvaleDayNight,
                              public ::testing::WithParamInterface<DayNightCase> {};

TEST_P(QuorvaleDayNightCases, TheHourReachesTheSkyAndNightLightsTheTorch) {
  const DayNightCase& c = GetParam();
  TavrikSpawnManager* b = build(c.level);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(sky(), nullptr);
  ASSERT_TRUE(b->dayNight);
  EXPECT_FLOAT_EQ(sky()->timeline(), 12);  // the builder itself never calls the step
  // The step reads the slider when it runs, so changing the built definition is enough and the
  // level file needs no edit.
  b->def.DayNightSlider = c.hour;
  b->spawnDayNight();
  EXPECT_FLOAT_EQ(sky()->timeline(), c.skyAfter);
  EXPECT_EQ(torchOn(), c.torch);
  EXPECT_EQ(Constants::isTourchUsing, c.torch);
  EXPECT_EQ(hero()->get_in_children<engine::Animator>(true)->get_bool("isHoldingTourch"), c.torch);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuorvaleDayNightCases,
                         ::testing::Values(DayNightCase{4, 20, 20, true},
                                           DayNightCase{4, 10, 10, false},
                                           DayNightCase{1, 20, 12, true},
                                           DayNightCase{7, 5, 5, true}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the hour
                           // is cut to an int: Level4At20, not 20.000000.
                           return "Level" + std::to_string(info.param.level) + "At" +
                                  std::to_string(static_cast<int>(info.param.hour));
                         });

TEST_F(QuorvaleDayNight, TheTimelineIsTheFractionOfTheDay) {
  TavrikSpawnManager* b = build(4);
  b->def.DayNightSlider = 20;
  b->spawnDayNight();
  // 20 of 24 hours is 0.8333; the tolerance also admits a value rounded to 0.833.
  EXPECT_NEAR(b->dayNight->Timeline(), 0.833f, 5e-4f);
  // The sky never runs by itself here.
  seconds(1);
  EXPECT_FLOAT_EQ(sky()->timeline(), 20);
}

TEST_F(QuorvaleDayNight, AfterTheSkyUpdateIsSwitchedOffTheDayStandsStill) {
  TavrikSpawnManager* b = build(4);
  ASSERT_NE(sky(), nullptr);
  EXPECT_FALSE(sky()->update_enabled());  // the level sets its hour once
  // As a scene that lets the day run would have it.
  sky()->set_update_enabled(true);
  sky()->hours_per_second = 1;
  seconds(1);
  const float running = sky()->timeline();
  EXPECT_NEAR(running, 13, 0.05f);  // from noon, an hour a second
  ASSERT_TRUE(b->dayNight->call("disbaleSkyUpdate"));
  EXPECT_FALSE(sky()->update_enabled());
  seconds(1);
  EXPECT_FLOAT_EQ(sky()->timeline(), running);
}

// Level 4 marks a ceiling lamp and a flood light; each marker places its template where it
// stands, turned as the template is (the markers' own turn is not taken).
TEST_F(QuorvaleDayNight, EachLightMarkerPlacesItsTemplateAtItsPosition) {
  // Uses load, not build, so the marker can be turned before the builder's first frame.
  TavrikSpawnManager* b = load(4);
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->Lights.size(), 2u);
  const engine::Quat turned = engine::Quat::euler(0, 45, 0);
  b->Lights[0]->transform().set_rotation(turned);
  frames(1);
  ASSERT_EQ(b->def.Lights.size(), 2u);
  struct Placed {
    const char* name;
    engine::Vec3 at;
  } expected[] = {{"CeilingLamp", {87, 3, 3}}, {"FloodLight", {95, 3, 3}}};
  for (const Placed& p : expected) {
    std::vector<engine::GameObject*> found;
    for (engine::Light* l : world.find_objects_of_type<engine::Light>())
      if (l->game_object().name().rfind(p.name, 0) == 0) found.push_back(&l->game_object());
    ASSERT_EQ(found.size(), 1u) << p.name;
    EXPECT_NEAR(engine::distance(found[0]->transform().position(), p.at), 0, 1e-5f) << p.name;
    if (std::string(p.name) == "CeilingLamp") {
      // Both directions have length 1, so a dot product of 1 means the lamp faces along the 45
      // degree yaw set on the first marker.
      EXPECT_NEAR(engine::dot(found[0]->transform().forward(), turned * engine::Vec3::forward()), 1,
                  1e-5f);
    }
  }
}

TEST(DayNightColours, EachHalfOfTheDayBlendsByTheDayFractionItself) {
  mColorValues v{{0, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 1, 1}};
  struct Case {
    float t;
    float r, b;
  } cases[] = {{0, 0, 0}, {0.25f, 0.25f, 0.25f}, {0.5f, 0.5f, 0.5f}, {0.75f, 0.25f, 1}, {1, 0, 1},
               {2, 0, 1}};
  for (const Case& c : cases) {
    // The weight is t itself, not rescaled per half: 0.25 is a quarter of the way from black to
    // white, 0.75 three quarters from white to blue, giving red 0.25 and blue 1. At 0.5 the first
    // half still applies, and 2 gives the same as 1.
    engine::Color got = DayNightCycle::GetNewColor(v, c.t);
    EXPECT_NEAR(got.r, c.r, 1e-5f) << c.t;
    EXPECT_NEAR(got.b, c.b, 1e-5f) << c.t;
  }
}

}  // namespace
