// The stand-alone cinematic scenes played headless from their own start:
// what each shows when, where each hands over, and the saved mark that the
// cinematic has played.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/cinematic_scenes.h"
#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/text_mesh.h"
#include "level_content/cinematic_player_behaviour.h"
#include "level_content/cinematics.h"
#include "level_content/evil_cinematics_actions.h"
#include "level_content/letter_by_letter_printing.h"
#include "level_content/princess_cinematics.h"
#include "level_flow/switch_screen_script.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;

// Loads a cinematic scene by name, lets the clock run and checks the scene at set moments, up to
// the point where it hands over. The outcome is read from three places: the texts reported through
// design(), the active scene, and the saved mark that played() reads. Levels, modes and the
// loading target live in static or saved state, so the tests set them before play() builds the
// scene. Times are checked either against a moment taken from now() or against the test's running
// clock.
class CinematicScenes : public vtest::FlowTest {
 protected:
  // Builds the scene; its components start with the next frame.
  void play(const char* scene) {
    content::register_scenes(world);
    world.load_scene(scene);
    frames(1);
  }
  bool played() { return pref("CineMaticHasPlayed") == 1; }
  bool in(const char* scene) { return world.active_scene() == scene; }
};

TEST_F(CinematicScenes, SplashCinematicReportsAndGoesToTheMenuOnlyWithItsSwitch) {
  // Without the switch first: the mark, once saved, stays.
  for (bool sceneSwitch : {false, true}) {
    SCOPED_TRACE(sceneSwitch ? "switch" : "no switch");
    // The reports pile up over both rounds. Without this mark the second round would match the
    // first round's text at once and measure no delay.
    const std::size_t seen = design().size();
    PreferenceManager::setEscapeLevel(9);
    // Mode and level start out different from what the hand-over leaves, ESCAPE and the saved 9.
    // The reported text still names Riot and Mission3, so the report is made before they are
    // replaced.
    Constants::SelectedGameMode = Constants::GAME_MODE::RIOT;
    Constants::Selected_Level = 3;
    play(content::kCinematicsSceneName);
    auto* cine = world.find_object_of_type<Cinematics>();
    ASSERT_TRUE(cine);
    cine->sceneSwitch = sceneSwitch;
    cine->starttime = 2;  // booked at its start, which comes with the first frame
    const double t0 = now();
    ASSERT_TRUE(until(
        [&] {
          const auto texts = design();
          return texts.size() > seen && texts.back() == "SplashStartCineMaticsRiot:Mission3";
        },
        20));
    EXPECT_NEAR(now() - t0, 2, 0.05);
    EXPECT_EQ(Constants::SelectedGameMode, Constants::GAME_MODE::ESCAPE);
    EXPECT_EQ(Constants::Selected_Level, 9);
    EXPECT_EQ(Constants::Current_Scene == Constants::Android_Scene::GAMEPLAY, sceneSwitch);
    // The change of scene is given two frames to take effect before the active scene is read.
    frames(2);
    EXPECT_EQ(in("Menu"), sceneSwitch);
    EXPECT_EQ(in(content::kCinematicsSceneName), !sceneSwitch);
    EXPECT_EQ(played(), sceneSwitch);
  }
}

TEST_F(CinematicScenes, EachHeroBoardingBooksItsOwnHandOver) {
  PreferenceManager::setEscapeLevel(4);
  play(content::kCinematicsSceneName);
  auto* cine = world.find_object_of_type<Cinematics>();
  cine->sceneSwitch = false;
  cine->starttime = 3;
  // Hero and gull both carry a collider, but only the hero has the tag, and that decides who books
  // a hand-over.
  GameObject* hero = make("Hero");
  hero->set_tag("Fireman");
  hero->add<engine::SphereCollider>()->radius = 0.4f;
  GameObject* gull = make("Gull");
  gull->add<engine::SphereCollider>()->radius = 0.2f;
  // Both wait well off the deck at z = 30; z = 4 puts them on it.
  for (GameObject* o : {hero, gull}) o->transform().set_position({0, 1, 30});
  auto count = [&] {
    int n = 0;
    // rfind with position 0 matches only at the start of the text, so this adds 1 for each report
    // with that prefix.
    for (const auto& t : design()) n += t.rfind("SplashStartCineMatics", 0) == 0;
    return n;
  };
  seconds(3.1);
  EXPECT_EQ(count(), 1) << "the scene's own, booked at its start";
  // On the deck, off, and on again; the gull lands once.
  gull->transform().set_position({0, 1, 4});
  hero->transform().set_position({0, 1, 4});
  frames(3);
  hero->transform().set_position({0, 1, 30});
  frames(3);
  hero->transform().set_position({0, 1, 4});
  frames(3);
  EXPECT_TRUE(logged("Boat"));
  // Still one, because a boarding only books its report, which comes after the same 3 s delay.
  EXPECT_EQ(count(), 1);
  seconds(3.2);
  // One from the scene's own start plus two from the hero's boardings makes 3.
  EXPECT_EQ(count(), 3) << "one load per boarding; the gull books none";
  EXPECT_TRUE(in(content::kCinematicsSceneName));
}

TEST_F(CinematicScenes, TitleTypesALetterEveryThreeHundredthsThenTheBoatShows) {
  // The empty title skips the letter loop altogether, so the wait for the boat then counts from
  // the start of typing.
  for (const std::string& text : {std::string("Night"), std::string()}) {
    SCOPED_TRACE("\"" + text + "\"");
    play(content::kTypedTitleSceneName);
    // The scene's title text, as an author would have typed it in; it
    // starts typing in the next frame.
    auto* mesh = world.find("Title")->get<engine::TextMesh>();
    mesh->text = text;
    auto* typing = world.find_object_of_type<LetterByLetterPrinting>();
    frames(1);
    const double t0 = now();
    EXPECT_EQ(mesh->text, "");
    for (std::size_t n = 1; n <= text.size(); ++n) {
      ASSERT_TRUE(until([&] { return mesh->text.size() == n; }, 1));
      // Each letter is timed from t0 and not from the letter before, so rounding to whole frames
      // cannot add up; the tolerance is one frame at 60 per second.
      EXPECT_NEAR(now() - t0, n * LetterByLetterPrinting::kLetterTime, 1.0 / 60 + 1e-6);
      EXPECT_EQ(mesh->text, text.substr(0, n));
    }
    const double typed = now();
    GameObject* boat = typing->boatScene.get();
    ASSERT_TRUE(until([&] { return boat->active_self(); }, 3));
    EXPECT_NEAR(now() - typed, LetterByLetterPrinting::kHold, 1.0 / 60 + 1e-6);
    // The boat scene takes the place of the prison scene, so one is on and the other off.
    EXPECT_FALSE(typing->prisoneScene->active_self());
    EXPECT_TRUE(world.find("BoatSound")->get<engine::AudioSource>()->is_playing());
  }
}

TEST_F(CinematicScenes, PrincessFallsAndTheCastleLoadsWithTheSavedLevel) {
  PreferenceManager::setEscapeLevel(6);
  // Differs from the saved 6 on purpose, so that the check at the end shows the saved level was
  // loaded over it.
  Constants::Selected_Level = 2;
  play(content::kPrincessSceneName);
  frames(1);
  auto* camera = world.find("Main Camera")->get<engine::Camera>();
  auto* evil = world.find_object_of_type<EvilCinematicsActions>();
  auto* model = world.find("PrincessModel")->get<engine::Animator>();
  GameObject* fire = evil->particles.get();
  EXPECT_FALSE(fire->active_self());
  EXPECT_EQ(evil->Anim->get_integer("state"), 2) << "sneaking at first";

  seconds(2.1);
  EXPECT_NEAR(camera->field_of_view, 60, 0.5) << "widened";
  // Swing, hold and the villain's wait: 1 + 3 + 3 s after the widening.
  seconds(7);
  EXPECT_EQ(evil->Anim->get_integer("state"), 3);
  EXPECT_TRUE(fire->active_self());
  // The fire is already on while she still stands, which fixes the order of the two.
  EXPECT_NE(model->get_integer("state"), 4);
  seconds(5);
  EXPECT_EQ(model->get_integer("state"), 4) << "she falls";
  EXPECT_EQ(evil->Anim->get_integer("state"), 0);
  EXPECT_FALSE(played());
  ASSERT_TRUE(until([&] { return in(content::kCastleSceneName); }, 8));
  // Measured on the test's running clock: the waits above come to 2.1 + 7 + 5 = 14.1 s, and the
  // castle follows about 5 s later.
  EXPECT_NEAR(now(), 19, 0.1);
  EXPECT_TRUE(played());
  EXPECT_EQ(Constants::Selected_Level, 6);
  EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::GAMEPLAY);
}

TEST_F(CinematicScenes, CameraFlightEndsAtTheLoadingScreensTarget) {
  // The flight goes to LoadingScene, and that scene moves on to Target, so Target must be set
  // before the flight hands over.
  SwitchScreenScript::Target = content::kCastleSceneName;
  play(content::kCameraFlightSceneName);
  auto* anim = world.find("Main Camera")->get<engine::Animator>();
  // 6.9 s and then 0.2 s more straddle the 7 s for which the camera holds still.
  seconds(6.9);
  EXPECT_EQ(anim->current_state().name, "Hold");
  seconds(0.2);
  EXPECT_EQ(anim->current_state().name, "Flight");
  // The mark is not yet saved when the flight begins, but it is by the time the loading scene is
  // up.
  EXPECT_FALSE(played());
  ASSERT_TRUE(until([&] { return in("LoadingScene"); }, 8));
  EXPECT_TRUE(played());
  ASSERT_TRUE(until([&] { return in(content::kCastleSceneName); }, 10));
  EXPECT_EQ(SwitchScreenScript::Target, content::kCastleSceneName);
}

TEST_F(CinematicScenes, JailBreakRunsFromTheCellPastThePolicemanToTheGate) {
  play(content::kJailBreakSceneName);
  frames(1);
  GameObject* prisoner = world.find("Prisoner");
  auto* anim = prisoner->get<engine::Animator>();
  GameObject* cctv = prisoner->get<CinematicPlayerbehaviour>()->CCTV.get();
  auto* hum = world.find("CellBlockHum")->get<engine::AudioSource>();
  auto* bell = world.find("AlarmBell")->get<engine::AudioSource>();
  EXPECT_FALSE(cctv->active_self());
  EXPECT_TRUE(hum->is_playing());
  seconds(6);
  EXPECT_FALSE(hum->is_playing());
  EXPECT_TRUE(bell->is_playing());

  // One moment to check: at is a time on the test's running clock, translate and attacking are
  // animator values, and camera tells whether the CCTV object is on.
  struct Beat {
    double at;
    engine::Vec3 where;
    float translate;
    bool attacking, camera;
  };
  // Out of the cell at 11-13 s, to the policeman at 15-17 s, the blow till
  // 18 s, the run from 19.5 s to 29.5 s.
  const Beat beats[] = {
      {10.9, {0, 0, 0}, 0, false, false}, {13.05, {0, 0, 3}, 0, false, false},
      {17.05, {0, 0, 6}, 0, true, false}, {18.05, {0, 0, 6}, 0, false, true},
      {24.5, {0, 0, 18}, 5, false, true}, {29.6, {0, 0, 30}, 0, false, true},
  };
  for (const Beat& b : beats) {
    SCOPED_TRACE(b.at);
    // Waits only for what is left until the beat, so lateness does not build up, and the beats
    // must stay in rising order. From 10.9 to 13.05 it waits about 2.15 s.
    seconds(b.at - now());
    // The beat at 24.5 s lies halfway through the ten-second run from z = 6 to z = 30, hence 6 +
    // 24 / 2 = 18.
    EXPECT_LT(engine::distance(prisoner->transform().position(), b.where), 0.3f);
    EXPECT_FLOAT_EQ(anim->get_float("Translate"), b.translate);
    EXPECT_EQ(anim->get_bool("Attacking"), b.attacking);
    EXPECT_EQ(cctv->active_self(), b.camera);
  }
}

}  // namespace
