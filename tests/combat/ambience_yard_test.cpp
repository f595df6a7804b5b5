// "AmbienceYard": the blinking lamp, the Christmas strings, the door knocks
// and the walker's footsteps, each played out in the yard's own scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/adv_footstep_system.h"
#include "combat/blink_script.h"
#include "combat/halo_randomize.h"
#include "combat/heli_lights_blinking.h"
#include "combat/light_blinking.h"
#include "combat/play_random_announcements.h"
#include "combat/sleeping_tavrik_snore.h"
#include "combat/snow_fall_randomize.h"
#include "combat/xmas_light_blinking.h"
#include "content/scenes.h"
#include "content/scenes/ambience_yard.h"
#include "content/scenes/yard_walker.h"
#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "tests/core/core_fixture.h"

namespace {

using engine::Vec3;

// Each test gets the scene freshly loaded and stepped by one frame. The helpers then look objects
// and components up by name on each call instead of keeping pointers, so they still find the right
// ones after a test loads the scene a second time, as AmbienceYardLevels does.
class AmbienceYard : public vtest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    content::register_scenes(world);
    world.load_scene(content::kAmbienceYardSceneName);
    frames(1);
    // Read after the first frame, so it lies a little later than the load itself. The test of the
    // first silent second lets its lower bound fall 1/60 s short of 1 for this reason.
    loadedAt = now();
  }
  engine::GameObject* find(const char* name) { return world.find(name); }
  engine::AudioSystem& audio() { return world.service<engine::AudioSystem>(); }
  AdvFootstepSystem* feet() { return world.find("Walker/Feet")->get<AdvFootstepSystem>(); }
  YardWalker* walker() { return find("Walker")->get<YardWalker>(); }
  // Moves the walker as well as its route, so the first steps already fall on the ground under
  // test and not on the way there from the scene's own starting place. The height stays 0.1
  // whatever the given points hold.
  void walk(Vec3 from, Vec3 to) {
    find("Walker")->transform().set_position({from.x, 0.1f, from.z});
    walker()->from = from;
    walker()->to = to;
  }
  // Picks the one-shot sounds of the "Feet" object out of the audio system's play log, in the
  // order they were logged. The result is a copy, so a caller may cut it short or compare
  // neighbours while the log goes on growing.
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
  // The comparison is exact on purpose: the lamp has to land on 0 itself, not on a small remainder
  // left by repeated subtraction.
  ASSERT_TRUE(until([&] { return lamp->intensity == 0.0f; }, 2));
  // Six steps of 0.1 s from 2: the first one is already behind us.
  EXPECT_NEAR(now() - firstStep, 0.5, 0.02);
  EXPECT_FALSE(find("BlinkingLamp")->get<LightBlinking>()->FLAG);
  // On the way up it never dips below 0, reaches 2 and stays there 0.3 s longer than a step.
  ASSERT_TRUE(until([&] { return lamp->intensity >= 2.0f - 1e-4f; }, 2));
  const double top = now();
  // The reading that ends the wait is counted too, since the minimum is taken before the test
  // against 1.9. The lowest value is therefore the first step down, and the bound below says that
  // step may take off at most 0.5.
  float lowest = 2;
  ASSERT_TRUE(until(
      [&] {
        lowest = std::min<float>(lowest, lamp->intensity);
        return lamp->intensity < 1.9f;
      },
      2));
  // The 0.3 s hold plus the ordinary 0.1 s step makes 0.4 s from reaching the top to the first
  // drop.
  EXPECT_NEAR(now() - top, 0.4, 0.02);
  EXPECT_GE(lowest, 1.5f);
}

TEST_F(AmbienceYard, TheRunningStringLightsOneBulbAtATimeAroundAllEleven) {
  auto* xmas = find("XmasRunning")->get<XmasLightBlinking>();
  ASSERT_EQ(xmas->Lights.size(), 11u);
  // Steps 1 to 11 are the first lap, so from step 12 on every bulb has had its turn once. The
  // fourteen steps checked cover a whole second lap and three bulbs of the next.
  for (int step = 12; step < 26; ++step) {
    // Waiting for an exact value needs the counter to rise by no more than one between two frames;
    // a skipped value would run into the time limit.
    ASSERT_TRUE(until([&] { return xmas->i == step; }, 10));
    int lit = 0, which = -1;
    for (int k = 0; k < 11; ++k)
      if (xmas->Lights[static_cast<std::size_t>(k)]->active_self()) ++lit, which = k;
    EXPECT_EQ(lit, 1) << "step " << step;
    // The counter has already moved past the bulb it lit, hence the minus one: at step 12 bulb 0
    // is lit, at step 22 bulb 10, at step 23 bulb 0 again.
    EXPECT_EQ(which, (step - 1) % 11) << "step " << step;
  }
}

TEST_F(AmbienceYard, TheRandomStringLightsABulbOnlyOnEveryOtherStepAndOnlyOnAHighDraw) {
  auto* xmas = find("XmasRandom")->get<XmasLightBlinking>();
  int lit = 0;
  for (int step = 1; step <= 60; ++step) {
    // The bulb and the draw are both read in the frame where the counter changes, so they belong
    // to the same step.
    ASSERT_TRUE(until([&] { return xmas->i == step; }, 1));
    const bool on = xmas->Lights[static_cast<std::size_t>((step - 1) % 11)]->active_self();
    // Every flag turns over at each step, so the odd steps find them all set and switch off.
    const bool flagsWereClear = (step - 1) % 2 == 0;
    // Step 1 looks at bulb 0 with clear flags, so it is lit if the draw is above 30; step 2 looks
    // at bulb 1 with set flags, so it is dark whatever was drawn.
    EXPECT_EQ(on, flagsWereClear && xmas->temp > 30) << "step " << step << " draw " << xmas->temp;
    lit += on;
  }
  // Thirty of the sixty steps can light a bulb. Without this floor a string that stayed dark
  // through low draws would meet the check above at every step.
  EXPECT_GT(lit, 10);
}

TEST_F(AmbienceYard, ASingleBulbStringEndsEveryStepDark) {
  engine::GameObject* bulb = world.find("XmasSingle/Bulb");
  auto* one = find("XmasSingle")->get<XmasLightBlinking>();
  for (int step = 0; step < 6; ++step) {
    seconds(0.25);
    EXPECT_FALSE(bulb->active_self()) << step;
  }
  EXPECT_GE(one->i, 2);  // it has been stepping all along
}

TEST_F(AmbienceYard, SwitchingTheStringSetsEveryBulbToTheFlippedSwitch) {
  auto* xmas = find("XmasRunning")->get<XmasLightBlinking>();
  // The order matters: the switch starts out on, so the first call turns it off and the second on
  // again. No frame passes between the call and the checks, so the routine must do its work as
  // soon as it is started.
  for (bool on : {false, true}) {
    xmas->start_routine("SwitchLights");
    EXPECT_EQ(xmas->Switch, on);
    for (const auto& bulb : xmas->Lights) EXPECT_EQ(bulb->active_self(), on);
  }
}

TEST_F(AmbienceYard, ASteelDoorStaysSilentWhileTheDoorSoundPlays) {
  engine::GameObject* knocker = find("Knocker");
  auto* body = knocker->get<engine::Rigidbody>();
  // Puts the knocker back at a set place before pushing it, so each bump is a new run at a door:
  // to the right from x 2 for the wooden one, to the left from x -2 for the steel one.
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
  // With the 0.3 s before it, this leaves about 0.9 s since the knock began, long enough for that
  // clip to end.
  seconds(0.6);
  bump(-2, -1);  // the knock is over: now the steel door sounds
  ASSERT_TRUE(until([&] { return audio().play_count("SteelDoorKnock") == 1; }, 1));
  EXPECT_EQ(audio().play_count("DoorKnock"), 1);
}

struct GroundCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  Vec3 from, to;
  const char* clip;
};

class AmbienceYardGround : public AmbienceYard, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(AmbienceYardGround, EveryHalfMetreAStepOfTheGroundUnderfoot) {
  const GroundCase& c = GetParam();
  walk(c.from, c.to);
  // The routes are 70 m or longer, far more than the walker covers in this time, so it does not
  // turn round. A turn between two steps would bring their positions closer than the distance
  // actually walked.
  seconds(6);
  std::vector<engine::PlayRecord> s = steps();
  ASSERT_GE(s.size(), 15u);
  for (const auto& r : s) EXPECT_EQ(r.clip, c.clip);
  for (std::size_t i = 1; i < s.size(); ++i) {
    const float gap = engine::distance(s[i].position, s[i - 1].position);
    EXPECT_GE(gap, 0.5f - 1e-3f);
    // A step sounds in the first frame at or past half a metre, so it can overshoot by one frame's
    // walk: at 2 m/s that is 2/60, about 0.033 m.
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
  // Half a metre takes 0.25 s at 2 m/s, so once the silent second is over the first step has to
  // follow within 0.3 s.
  EXPECT_LT(firstAfterLoad, 1.3);
}

TEST_F(AmbienceYard, ProbableChoiceDrawsGravelOnAboutAThirdOfTheSteps) {
  feet()->choiceType = AdvFootstepSystem::ChoiceType::Probable;
  walker()->to = {85, 0, 10};
  // At about four steps a second, a thousand steps take some 250 s of game time, well inside the
  // limit of 400.
  ASSERT_TRUE(until([&] { return steps().size() >= 1000; }, 400));
  int gravel = 0;
  std::vector<engine::PlayRecord> s = steps();
  // Cuts the sample to a fixed size, because the limits below are counts out of exactly 1000.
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
  // A clip this long keeps the first source busy to the end of the test.
  sources[0]->clip = engine::make_clip("Busy", 100);
  sources[0]->play();
  const std::size_t before = steps().size();
  // Points the rotation at the busy source, so the next step has to pass over it: source 1 plays
  // and the index moves to 2, which the step after that uses.
  f->footController->whichAudio = 0;
  ASSERT_TRUE(until([&] { return steps().size() > before; }, 1));
  EXPECT_TRUE(sources[1]->is_playing());
  EXPECT_FALSE(sources[2]->is_playing());
  EXPECT_EQ(f->footController->whichAudio, 2);
  ASSERT_TRUE(until([&] { return steps().size() > before + 1; }, 1));
  EXPECT_TRUE(sources[2]->is_playing());
}

TEST_F(AmbienceYard, TheHelicopterLightsTakeTurnsWithHalfASecondOfDark) {
  auto* heli = find("Heli")->get<HeliLightsBlinking>();
  auto lit = [](const std::vector<engine::Ref<engine::GameObject>>& lights) {
    int on = 0;
    for (const auto& l : lights) on += l->active_self() ? 1 : 0;
    return on;
  };
  frames(1);
  const double from = now();
  // (time since the start, red lights on, blue lights on)
  struct Step {
    double at;
    int red, blue;
  } steps[] = {{1.9, 2, 2}, {2.1, 0, 2}, {2.6, 0, 2}, {4.7, 0, 0},
               {5.2, 2, 0}, {7.3, 0, 0}, {7.8, 0, 2}};
  // The samples follow turns of 2 s with 0.5 s of dark between: red goes out at 2, blue at 4.5,
  // red is back from 5 to 7 and blue from 7.5. Both colours are lit at the start, so blue still
  // shows at 2.1. The times must rise, since the wait can only go forward.
  for (const Step& st : steps) {
    ASSERT_TRUE(until([&] { return now() - from >= st.at; }, 10));
    EXPECT_EQ(lit(heli->redLights), st.red) << st.at;
    EXPECT_EQ(lit(heli->blueLights), st.blue) << st.at;
  }
}

TEST_F(AmbienceYard, TheWarningDiscSitsBelowTheFloorAndBlinksItsRenderer) {
  frames(1);
  engine::GameObject* disc = find("WarningDisc");
  EXPECT_FLOAT_EQ(disc->transform().position().y, BlinkScript::WarningDiscHeight);
  EXPECT_FLOAT_EQ(disc->transform().position().x, 40);
  auto* renderer = disc->get<engine::Renderer>();
  // Reads the renderer's own switch, as the disc blinks by not being drawn. It starts drawn, so
  // the first half second ends with it hidden.
  std::vector<bool> drawn;
  for (int i = 0; i < 4; ++i) {
    seconds(0.5);
    drawn.push_back(renderer->enabled());
  }
  EXPECT_EQ(drawn, (std::vector<bool>{false, true, false, true}));
}

TEST_F(AmbienceYard, TheHaloDipsToHalfAndBackThenEnds) {
  auto* halo = find("Halo")->get<HaloRandomize>();
  // Only the upper end is set here; the lower end is expected to come out at half of it, 0.5.
  halo->MAX = 1;
  halo->call("StartRandomize");
  float lowest = halo->temp;
  for (int i = 0; i < 30; ++i) {
    frames(1);
    lowest = std::min(lowest, halo->temp);
  }
  EXPECT_NEAR(lowest, 0.5f, 0.1f);
  EXPECT_FLOAT_EQ(halo->MIN, 0.5f);
  EXPECT_NEAR(halo->temp, 1, 0.11f);
  const float settled = halo->temp;
  frames(5);
  EXPECT_EQ(halo->temp, settled);  // the routine has ended
}

TEST_F(AmbienceYard, SnowIsRedrawnEveryFiveSecondsAndTheMenuSnowScrolls) {
  auto* flakes = find("Snow")->get<engine::ParticleSystem>();
  const float rate = flakes->emission.rate_over_time;
  // Just past the first redraw at 5 s.
  seconds(5.1);
  EXPECT_NE(flakes->emission.rate_over_time, rate);
  EXPECT_GE(flakes->emission.rate_over_time, 50);
  EXPECT_LE(flakes->emission.rate_over_time, 70);
  EXPECT_EQ(flakes->emission.rate_over_time, std::floor(flakes->emission.rate_over_time));
  EXPECT_GE(flakes->start_size, 0.05f);
  EXPECT_LE(flakes->start_size, 0.2f);
  engine::MaterialRef sheet = find("MenuSnow")->get<engine::Renderer>()->material();
  // The scroll follows the world's clock and not the time since the load: at 5.12 s the offset is
  // -2.56. One frame moves it by about 0.008, so the tolerance covers two frames.
  EXPECT_NEAR(sheet->main_texture_offset().y, -0.5 * now(), 0.02);
  EXPECT_EQ(sheet->main_texture_offset().x, 0);
}

TEST_F(AmbienceYard, TheSnowsFogIsRedrawnOnlyOnceItsRoutineIsStartedByName) {
  auto* snow = find("Snow")->get<SnowFallRandomize>();
  auto* mist = world.find("Snow/SnowFog")->get<engine::ParticleSystem>();
  // Longer than two of the five-second periods, so a routine that was running would have shown
  // itself.
  seconds(11);
  EXPECT_EQ(mist->emission.rate_over_time, 20);  // nothing in the scene starts it
  snow->start_routine("FogRandomize");
  seconds(4.9);
  EXPECT_EQ(mist->emission.rate_over_time, 20);
  std::vector<float> draws;
  for (int i = 0; i < 40; ++i) {
    // The first wait ends 5.1 s after the start, just past the first draw; the 5 s waits after it
    // keep each later reading the same 0.1 s behind its draw.
    seconds(i == 0 ? 0.2 : 5);
    draws.push_back(mist->emission.rate_over_time);
  }
  for (float rate : draws) {
    EXPECT_GE(rate, 1);
    EXPECT_LE(rate, 7);
    EXPECT_EQ(rate, std::floor(rate));
  }
  // Forty draws of seven values reach both ends.
  EXPECT_EQ(*std::min_element(draws.begin(), draws.end()), 1);
  // If the seven values are equally likely, forty draws miss a given one with a chance of
  // (6/7)^40, about 0.2 percent.
  EXPECT_EQ(*std::max_element(draws.begin(), draws.end()), 7);
}

// The storm, the footstep switch and the first levels' sets, by level and save.
struct LevelCase {
  const char* name;
  int level;
  // 0 chooses the exterior camera and set, 1 the interior ones.
  int firstTime;  // saved "gamePlayFirstTime"
  // What must be active once the first second has passed; quietSteps also means that the walker's
  // own Feet are off.
  bool storm, quietSteps, exterior, interior;
};

class AmbienceYardLevels : public AmbienceYard, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(AmbienceYardLevels, TheLevelAndTheSaveChooseTheStormStepsAndSet) {
  const LevelCase& c = GetParam();
  // The level and the saved value must be in place before the scene loads. SetUp has already
  // loaded it once without them, so it is loaded again below.
  Constants::Selected_Level = c.level;
  prefs().set_int("gamePlayFirstTime", c.firstTime);
  world.load_scene(content::kAmbienceYardSceneName);
  frames(2);
  // Goes through the root objects itself, so that one switched off is still found and reported as
  // off. A name that is missing fails the test instead of passing for an inactive object.
  auto active = [&](const char* name) {
    for (engine::GameObject* g : world.root_objects())
      if (g->name() == name) return g->active_self();
    ADD_FAILURE() << name;
    return false;
  };
  EXPECT_FALSE(active("RainStorm"));  // a second into the level
  seconds(1.1);
  EXPECT_EQ(active("RainStorm"), c.storm);
  EXPECT_EQ(active("QuietSteps"), c.quietSteps);
  EXPECT_EQ(find("Walker")->transform().find("Feet")->game_object().active_self(), !c.quietSteps);
  EXPECT_EQ(active("ExteriorCam"), c.exterior);
  EXPECT_EQ(active("ExteriorEnv"), c.exterior);
  EXPECT_EQ(active("InteriorCam"), c.interior);
  EXPECT_EQ(active("InteriorEnv"), c.interior);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AmbienceYardLevels,
    ::testing::Values(
        // Listed twice, the rain level starts one storm and switches the steps once over.
        LevelCase{"RainLevelFirstVisit", content::AmbienceYardLayout::kRainLevel, 0, true, true,
                  true, false},
        LevelCase{"DryLevelInside", 5, 1, false, false, false, true},
        // Neither 0 nor 1: the four objects stay as the scene has them.
        LevelCase{"DryLevelOtherSave", 5, 2, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AmbienceYard, TheShipBobsUpAndBackEveryThreeSeconds) {
  engine::GameObject* ship = find("Ship");
  frames(1);
  const float rest = ship->transform().position().y;
  seconds(3);
  // Three seconds take it up by 0.35 and three more bring it back, so a whole bob lasts six.
  EXPECT_NEAR(ship->transform().position().y, rest + 0.35f, 0.01f);
  seconds(3);
  EXPECT_NEAR(ship->transform().position().y, rest, 0.01f);
}

TEST_F(AmbienceYard, AnAnnouncementOnCallPlaysOneOfTheListAndAnEmptyListStaysSilent) {
  // Which clip is drawn is left to chance, so the three counts are added up.
  auto announced = [&] {
    int n = 0;
    for (const char* clip : {"Announcement1", "Announcement2", "Announcement3"})
      n += audio().play_count(clip);
    return n;
  };
  // The speaker also announces on its own, so the count need not be 0 here. No frame runs between
  // the two readings, so the one extra play can only come from the call.
  const int before = announced();
  find("Speaker")->get<PlayRandomAnnouncements>()->PlayAnnouncements();
  EXPECT_EQ(announced(), before + 1);
  auto* mute = find("SilentSpeaker")->get<PlayRandomAnnouncements>();
  mute->PlayAnnouncements();
  seconds(5);
  // With nothing to choose from, the source must not fall back on the clip it already holds.
  EXPECT_EQ(audio().play_count("SilentSpeakerHum"), 0);
  EXPECT_FALSE(find("SilentSpeaker")->get<engine::AudioSource>()->is_playing());
}

TEST_F(AmbienceYard, TheSpeakerSleepersZombieAndPadSoundOnTheirOwn) {
  seconds(20);
  // One announcement after another, each a second long with 0.3 to 1.5 s between: 8 to 16.
  int announced = 0;
  for (const char* clip : {"Announcement1", "Announcement2", "Announcement3"})
    announced += audio().play_count(clip);
  // A round lasts 1.3 to 2.5 s with its pause: 20 / 2.5 gives 8 and 20 / 1.3 gives 15.4, so at
  // most 16 have begun.
  EXPECT_GE(announced, 8);
  EXPECT_LE(announced, 16);
  // Half of the sleepers on average draw a snore; those that do snore every 3 to 4.5 s.
  int snorers = 0;
  for (int i = 0; i < content::AmbienceYardLayout::kSleepers; ++i) {
    auto* sleeper = find(("Sleeper" + std::to_string(i)).c_str())->get<SleepingTavrikSnore>();
    snorers += sleeper->snoring ? 1 : 0;
  }
  EXPECT_GT(snorers, 0);
  EXPECT_LT(snorers, content::AmbienceYardLayout::kSleepers);
  // Both limits grow with the number of snorers: in 20 s each fits at least 4 snores at 4.5 s
  // apart, and at most 7 at 3 s apart if the first comes at once.
  EXPECT_GE(audio().play_count("Snore"), snorers * 4);
  EXPECT_LE(audio().play_count("Snore"), snorers * 7);
  // A groan every 3 to 7 s after the first within 5.5 s.
  EXPECT_GE(audio().play_count("Groan"), 3);
  // At the latest and slowest, groans come at 5.5, 12.5 and 19.5 s, which makes 3; at the earliest
  // and fastest, at 0, 3 and so on to 18 s, which makes 7.
  EXPECT_LE(audio().play_count("Groan"), 7);
  // The walker stepped onto the pad once at the start.
  EXPECT_EQ(audio().play_count("PadStep"), 1);
}

}  // namespace
