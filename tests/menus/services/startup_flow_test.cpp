// The start-up scene run headless as the game runs it: consent, the splash
// and the road to the menu, with no promotion server set.
#include <filesystem>

#include "engine/net/url_opener.h"
#include "engine/prefs/prefs.h"
#include "engine/services/adverts.h"
#include "engine/services/mobile_services.h"
#include "tests/menus/services/startup_fixture.h"

namespace {

using StartupFlow = vtest::StartupTest;

// The answer is followed through three kinds of state in turn: the time scale, the saved "first"
// value and the active scene. Until Accept is pressed, the splash must stay off and neither a
// request nor an advert may go out.
TEST_F(StartupFlow, AFreshSaveHoldsAtConsentAndTheSplashFollowsAcceptByATenthOfASecond) {
  load("Startup");
  EXPECT_TRUE(active("Gdpr"));
  EXPECT_FLOAT_EQ(world.time().time_scale(), 0);
  // The runtime the consent dialogs need is up before the player answers.
  EXPECT_TRUE(world.service<engine::MobileServices>().initialized());

  seconds(3);  // the hold counts no game time
  EXPECT_FALSE(splash()->game_object().active_self());
  EXPECT_TRUE(requested().empty());
  EXPECT_EQ(world.service<engine::Adverts>().interstitials_shown(), 0);

  ASSERT_TRUE(press("AcceptBtn"));
  EXPECT_EQ(prefs().get_int("first", 0), 1);
  EXPECT_FLOAT_EQ(world.time().time_scale(), 1);
  EXPECT_FALSE(active("Gdpr"));

  // The clock is read right after the press, so the 3 s spent waiting at the panel do not count.
  // The tolerance of 1.5 / 60 is 0.025 s, a frame and a half at 60 frames a second.
  const double accepted = now();
  ASSERT_TRUE(until([&] { return splash()->game_object().active_self(); }, 1));
  EXPECT_NEAR(now() - accepted, 0.1, 1.5 / 60);

  // No server set: nothing is asked and the splash takes the road to "Menu".
  EXPECT_EQ(splash()->chosenScene(), "Menu");
  EXPECT_TRUE(logged("Error. Check internet connection!"));
  EXPECT_TRUE(until([&] { return world.active_scene() == "Menu"; }, 1));
  EXPECT_TRUE(requested().empty());
}

// Each run builds its own World on the one save file, and that World is gone when the lambda
// returns. Only what the first run wrote to disk can therefore tell the second run that consent
// was given.
TEST_F(StartupFlow, ConsentIsAskedOnceAcrossRunsOfTheSameSave) {
  const std::string save = (data_ / "save.db").string();
  auto run = [&](bool press_accept) {
    engine::World w;
    w.settings().set("dataFolder", data_.string());
    EXPECT_TRUE(w.service<engine::Prefs>().open_file(save, w.log()));
    content::register_scenes(w);
    w.load_scene("Startup");
    w.step();
    engine::GameObject* gdpr = w.find("Canvas/Gdpr");
    const bool asked = gdpr != nullptr;
    if (press_accept && asked) w.service<engine::UiSystem>().press("Gdpr/AcceptBtn");
    // The argument true is needed because the splash object is still switched off at this point,
    // and a search of active objects alone would miss it.
    auto* movie = w.find_object_of_type<playMovie>(true);
    const double start = w.time().time();
    w.step_until([&] { return movie->game_object().active_self(); }, 60);
    const double splash_after = w.time().time() - start;
    w.step_until([&] { return w.active_scene() == "Menu"; }, 60);
    EXPECT_EQ(w.active_scene(), "Menu");
    return std::pair{asked, splash_after};
  };
  auto [first_asked, first_splash] = run(true);
  EXPECT_TRUE(first_asked);
  // Nothing is pressed in this run, so reaching "Menu" inside the lambda also shows that the saved
  // answer released the hold.
  auto [second_asked, second_splash] = run(false);
  EXPECT_FALSE(second_asked);
  // Counted from the scene's first frame, the splash wakes at 0.1 s.
  EXPECT_NEAR(second_splash, 0.1, 1.5 / 60);
  (void)first_splash;
}

// Consent is stored before the load, so the panel showing afterwards can only mean that the stored
// answer was wiped too.
TEST_F(StartupFlow, TheClearPrefsSettingWipesTheSaveAndSaysSo) {
  consent_given();
  prefs().set_int("PlayerCoins", 500);
  world.settings().set_bool("clearPrefs", true);
  load("Startup");
  EXPECT_TRUE(logged("clearPrefs is on"));
  EXPECT_FALSE(prefs().has("PlayerCoins"));
  EXPECT_TRUE(active("Gdpr"));  // consent went with the rest
}

// The same save is loaded without the setting. The absent log line matters here: it ties the
// message in the previous test to the setting and not to every start.
TEST_F(StartupFlow, WithoutTheSettingTheSaveIsKept) {
  consent_given();
  prefs().set_int("PlayerCoins", 500);
  load("Startup");
  EXPECT_FALSE(logged("clearPrefs is on"));
  EXPECT_EQ(prefs().get_int("PlayerCoins", 0), 500);
  EXPECT_FALSE(active("Gdpr"));
  EXPECT_FLOAT_EQ(world.time().time_scale(), 1);
}

TEST_F(StartupFlow, ThePrivacyButtonOpensOnlyAnHttpsPolicy) {
  struct Case {
    const char* address;
    bool opened;
  };
  // A new World for each address starts with an empty list of opened links, so a non-empty list
  // belongs to this case. The first and last addresses differ only in their scheme, which makes
  // the scheme alone decide between them.
  for (const Case& c :
       {Case{"https://example.test/privacy", true}, Case{"javascript:alert(1)", false},
        Case{"file:///etc/passwd", false}, Case{"http://example.test/privacy", false}}) {
    engine::World w;
    w.settings().set("privacyUrl", c.address);
    content::register_scenes(w);
    w.load_scene("Startup");
    w.step();
    ASSERT_TRUE(w.service<engine::UiSystem>().press("Gdpr/PrivacyBtn")) << c.address;
    const auto& opened = w.service<engine::UrlOpener>().opened();
    EXPECT_EQ(!opened.empty(), c.opened) << c.address;
    EXPECT_TRUE(w.find("Canvas/Gdpr")) << "the policy link leaves the panel up";
  }
}

}  // namespace
