// "LoadingScene" and the mission start: the loading text while a load takes
// its time, and the begin button that starts the mission.
#include <gtest/gtest.h>

#include "content/scenes.h"
#include "core/constants.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "level_flow/begin_screen.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

// Drives the two stages before play, the loading screen and the mission start, in a test world
// advanced with until(), frames() and seconds(). The loading tests name a scene in
// SwitchScreenScript::Target before they load "LoadingScene", which then moves on to that target.
// The mission tests set the level and objective in Constants, let time run until the begin button
// shows, and one of them presses it. Results are read back from label texts, active flags and the
// test clock.
class Loading : public vtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    content::register_scenes(world);
    // The target scene holds one marker object, so finding "Arrived" proves that the switch took
    // place.
    world.register_scene("TestTarget", 40, [](engine::World& w) { w.create("Arrived"); });
  }
  // Gives an empty string when the label is not in the scene, so a missing label fails the
  // comparison instead of being dereferenced.
  std::string shown() {
    engine::GameObject* label = world.find("Canvas/LoadingText");
    return label ? label->get<engine::Text>()->text : "";
  }
};

TEST_F(Loading, TextCountsDotsUntilTheSlowLoadEnds) {
  SwitchScreenScript::Target = "TestTarget";
  world.set_async_load_seconds(4);
  world.load_scene("LoadingScene");
  ASSERT_TRUE(until([&] { return world.find("SwitchScreen") != nullptr; }, 1));
  frames(1);
  const double t0 = now();
  EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::LOADING);
  const char* expected[] = {"Loading.", "Loading..", "Loading...", "Loading."};
  for (int second = 0; second < 4; ++second) {
    // Samples fall at 0.5, 1.5, 2.5 and 3.5 s, in the middle of each one-second step, so a frame
    // of drift cannot change the expected text. The fourth sample shows the count wrapping back to
    // one dot.
    until([&] { return now() - t0 >= second + 0.5; });
    EXPECT_EQ(shown(), expected[second]) << "at " << second << " s";
  }
  ASSERT_TRUE(until([&] { return world.find("Arrived") != nullptr; }, 1));
  EXPECT_EQ(world.active_scene(), "TestTarget");
}

TEST_F(Loading, GoingToTheMenuStartsTheMusicOnlyWhenItIsSilent) {
  world.register_scene("Menu", 1, [](engine::World&) {});
  engine::GameObject* musicObject = make("Music");
  musicObject->set_tag("BackGroundMusic");
  // The music object has to outlive the scene changes below, or there would be no source left to
  // check.
  world.dont_destroy_on_load(musicObject);
  auto* music = musicObject->add<engine::AudioSource>();
  music->clip = engine::make_clip("menu", 60);
  music->play();
  // Ten seconds into a 60-second clip, a restart would put the position near 0, well below the
  // stored one, and the clip is still far from its end.
  seconds(10);
  const float position = music->time();
  SwitchScreenScript::Target = "Menu";
  world.load_scene("LoadingScene");
  frames(3);
  EXPECT_GE(music->time(), position) << "playing music is not restarted";
  music->stop();
  world.load_scene("LoadingScene");
  frames(3);
  EXPECT_TRUE(music->is_playing());
}

class MissionStart : public vtest::HudSceneTest {
 protected:
  BeginScreen* begin() { return hud->beginScreen->game_object().get<BeginScreen>(); }
};

// One parameter row: a level and the seconds each letter takes there.
struct TypingSpeed {
  int level;
  double per_letter;
};

class MissionTyping : public MissionStart, public ::testing::WithParamInterface<TypingSpeed> {};

TEST_P(MissionTyping, BeginButtonShowsWhenTheTypingEndsAtTheLevelsSpeed) {
  Constants::Selected_Level = GetParam().level;
  Constants::Objective = "Get out";  // 7 letters, the first after 0.5 + 1.4 s
  Constants::startMission = true;
  engine::GameObject* button = begin()->beginButton.get();
  ASSERT_TRUE(until([&] { return hud->Objective->text == "G"; }, 5));
  const double first = now();
  EXPECT_NEAR(first, 1.9, 0.1);
  ASSERT_TRUE(until([&] { return button->active_self(); }, 5));
  // Seven letter times pass from the first letter to the button: 0.35 s at level 5 and 0.7 s at
  // level 2. The tolerance is smaller than one letter at either speed, so an extra or missing step
  // fails.
  EXPECT_NEAR(now() - first, 7 * GetParam().per_letter, 0.04);
  EXPECT_EQ(hud->Objective->text, "Get out");
}

INSTANTIATE_TEST_SUITE_P(Levels, MissionTyping,
                         ::testing::Values(TypingSpeed{5, 0.05}, TypingSpeed{2, 0.1}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

TEST_F(MissionStart, BeginButtonShowsAtFiveSecondsWhileTheTypingGoesOn) {
  Constants::Selected_Level = 5;
  // At level 5's 0.05 s a letter, 200 letters need about 10 s, so the button at 5 s cannot come
  // from the typing having ended.
  Constants::Objective = std::string(200, 'x');
  Constants::startMission = true;
  engine::GameObject* button = begin()->beginButton.get();
  ASSERT_TRUE(until([&] { return button->active_self(); }, 6));
  EXPECT_NEAR(now(), 5, 0.05);
  EXPECT_LT(hud->Objective->text.size(), 200u);
}

TEST_F(MissionStart, PressingBeginStartsTheMission) {
  Constants::Selected_Level = 1;  // movement tutorial never finished: no pause button
  seconds(5.1);
  engine::GameObject* button = begin()->beginButton.get();
  ASSERT_TRUE(button->get<engine::Button>()->press());
  EXPECT_TRUE(Constants::isGameOver) << "the level runs";
  EXPECT_TRUE(begin()->missionStarted);
  EXPECT_TRUE(hud->hudItems->active_self());
  EXPECT_FALSE(begin()->pauseBtn->active_self());
  // Checked on both sides of the delay: the flag is still false right after the press and true
  // 1.05 s later.
  EXPECT_FALSE(Constants::miniMapReady);
  seconds(1.05);
  EXPECT_TRUE(Constants::miniMapReady);
  EXPECT_TRUE(hud->map->active_self());
}

TEST(PauseButtonRule, HiddenOnlyOnTutorialLevelsNotYetDone) {
  engine::World world;
  EXPECT_TRUE(BeginScreen::pauseButtonHidden(1));
  EXPECT_TRUE(BeginScreen::pauseButtonHidden(3));
  EXPECT_FALSE(BeginScreen::pauseButtonHidden(7));
  // Level 1 is asked again after its tutorial is stored as done, so the changed answer comes from
  // the saved flag and not from the level number.
  PreferenceManager::setMovementtutorial();
  EXPECT_FALSE(BeginScreen::pauseButtonHidden(1));
}

}  // namespace
