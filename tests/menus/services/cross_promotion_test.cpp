// The splash's probe and the cross-promotion screen against a real local
// server: answers, errors, refusals, silence and malformed catalogues.
#include <chrono>
#include <functional>

#include "engine/net/url_opener.h"
#include "engine/services/adverts.h"
#include "engine/ui/image.h"
#include "tests/menus/services/startup_fixture.h"

namespace {

// Drives the splash and the "Menu1" screen against a loopback server whose catalogue each test
// writes. This helper makes one game entry, the fixture's catalogue() wraps entries into a full
// answer, and loading a scene makes the game ask for it. The parsed result lands in statics of
// CallForData, which outlive a scene change, so tests read them directly and reset them when they
// need a second fresh fetch. Pictures come from the server's default small PNG unless a test names
// another path.
std::string game(const std::string& package, const std::string& n, const std::string& base,
                 const std::string& link = "") {
  return R"({"packagename":")" + package + R"(","icon":")" + base + "/img/icon" + n +
         R"(.png","linkofgame":")" + (link.empty() ? "https://store.example.test/" + n : link) +
         R"(","image":")" + base + "/img/banner" + n + R"(.png"})";
}

// Consent is given and the base address set before a scene is loaded, since the start-up code
// looks at both. The server is a member, so it is already listening when SetUp asks for its
// address.
class CrossPromotion : public vtest::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    consent_given();
    world.settings().set("crossPromotionBaseUrl", server.base());
  }
  // An empty argument still gives a well-formed answer with an empty games list, which is enough
  // for the splash's probe.
  void catalogue(const std::string& games_json) {
    server.answer("/games/getjson",
                  {200, R"({"title":"More games","games":[)" + games_json + "]}"});
  }
  // Runs the start-up scene with a short probe time-out; answers the scene it left for.
  std::string run_splash(double timeout_s = 1) {
    load("Startup");
    splash()->requestTimeout = static_cast<float>(timeout_s);
    // Polling stops as soon as a choice exists, so that it can be read while the splash is still
    // there. The scene that follows is then compared with that choice.
    until([&] { return !splash() || !splash()->chosenScene().empty(); }, 60);
    std::string chosen = splash() ? splash()->chosenScene() : "";
    until([&] { return world.active_scene() != "Startup"; }, 2);
    EXPECT_EQ(world.active_scene(), chosen);
    return chosen;
  }
  CallForData* screen() { return world.find_object_of_type<CallForData>(); }
  // Runs "Menu1" until its icon and banner downloads are done.
  void open_menu1() {
    load("Menu1");
    ASSERT_TRUE(screen());
    // The icon button and the banner scroller both appear only after the pictures have been dealt
    // with. The result of the wait is not checked here, so a test that depends on them must assert
    // it.
    until([&] { return active("CPShort") && active("CrossPromotionScroller"); }, 30);
  }

  vtest::PromoServer server;
};

TEST_F(CrossPromotion, TheSplashGoesToMenu1OnlyWhenTheServerAnswers) {
  struct Case {
    const char* what;
    std::function<void()> setup;
    const char* scene;
  };
  // The silent case has to stay last: hang() is never undone and the server looks at it before the
  // set answers, so a later case on this path would hang as well.
  const Case cases[] = {
      {"a catalogue", [this] { catalogue(""); }, "Menu1"},
      {"an error page",
       [this] {
         server.answer("/games/getjson", {500, "<html>oops</html>"});
       },
       "Menu"},
      {"a refused connection",
       [this] {
         world.settings().set("crossPromotionBaseUrl",
                              "http://127.0.0.1:" + std::to_string(vtest::closed_port()));
       },
       "Menu"},
      {"a silent server", [this] { server.hang("/games/getjson"); }, "Menu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The refused case points the setting at a closed port, so each pass starts by naming the live
    // server again.
    world.settings().set("crossPromotionBaseUrl", server.base());
    c.setup();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(run_splash(1), c.scene);
    // The probe time-out is one second while the hung route holds its answer for up to twenty, so
    // staying under four seconds shows that the splash gave up by itself.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
  }
}

TEST_F(CrossPromotion, WithoutConsentNothingIsAskedOfTheServer) {
  // Takes back the consent that SetUp gave. A valid catalogue is set as well, so the missing
  // consent is what keeps the server unasked.
  prefs().set_int("first", 0);
  catalogue(game("com.a", "0", server.base()));
  load("Startup");
  // Switched on by some other road while the consent panel still holds.
  splash()->game_object().set_active(true);
  frames(2);
  EXPECT_EQ(splash()->chosenScene(), "Menu");
  ASSERT_TRUE(until([&] { return world.active_scene() == "Menu"; }, 1));
  load("Menu1");
  frames(3);
  EXPECT_TRUE(active("PlayBtn"));
  EXPECT_EQ(world.service<engine::Adverts>().interstitials_shown(), 0);
  EXPECT_TRUE(requested().empty());
  EXPECT_EQ(server.hits("/games/getjson"), 0);
}

TEST_F(CrossPromotion, TheCatalogueSkipsOnlyThisGameExactlyAndKeepsAtMost32) {
  // The fixture's appId is "com.example.vostrand". The first entry matches it exactly, the next
  // two differ by letter case and by a trailing space, and the fourth is an ordinary other game.
  std::string games = game("com.example.vostrand", "0", server.base()) + "," +
                      game("COM.EXAMPLE.VOSTRAND", "1", server.base()) + "," +
                      game("com.example.vostrand ", "2", server.base()) + "," +
                      game("com.other.game", "3", server.base());
  // Entries 0 to 43 make 44 games. Leaving out number 0 gives 43, and the cap cuts them to 32, so
  // the kept list runs from game 1 to game 32 and index k holds game k + 1.
  for (int i = 4; i < 44; ++i)
    games += "," + game("com.other.g" + std::to_string(i), std::to_string(i), server.base());
  catalogue(games);
  load("Menu1");
  ASSERT_TRUE(until([] { return CallForData::Fetched; }, 5));
  const auto& kept = CallForData::parseJSON;
  EXPECT_EQ(kept.title, "More games");
  // Links, icons and banners are parallel lists read by the same index, so the cap has to shorten
  // all three alike.
  ASSERT_EQ(kept.link.size(), 32u);
  EXPECT_EQ(kept.icon.size(), 32u);
  EXPECT_EQ(kept.BackImageLink.size(), 32u);
  EXPECT_EQ(kept.link[0], "https://store.example.test/1");  // letter case differs: kept
  EXPECT_EQ(kept.link[1], "https://store.example.test/2");  // a trailing space differs: kept
  EXPECT_EQ(kept.link[2], "https://store.example.test/3");
  EXPECT_EQ(kept.BackImageLink[2], server.url("/img/banner3.png"));
}

TEST_F(CrossPromotion, BannersAndTheCyclingButtonOpenOnlyAllowedLinks) {
  // The three links cover a web address, a script address and a store address. All three games
  // stay in the catalogue; the link is judged when it is opened.
  catalogue(game("com.a", "0", server.base()) + "," +
            game("com.b", "1", server.base(), "javascript:alert(1)") + "," +
            game("com.c", "2", server.base(), "market://details?id=com.c"));
  open_menu1();
  ASSERT_TRUE(active("CPShort"));
  const auto& kept = CallForData::parseJSON;
  ASSERT_EQ(kept.IconImages.size(), 3u);
  // 48 is the width in the header of the fixture's PNG, so the picture was really decoded and not
  // just downloaded.
  EXPECT_EQ(kept.IconImages[0].width, 48);
  EXPECT_EQ(kept.BackImages[2].name, server.url("/img/banner2.png"));

  // The banners come one at a time, named by index, each with its picture.
  ASSERT_TRUE(until([&] { return object("2") != nullptr; }, 5));
  frames(2);
  EXPECT_EQ(object("1")->get<engine::Image>()->sprite, server.url("/img/banner1.png"));

  auto& opener = world.service<engine::UrlOpener>();
  EXPECT_TRUE(press("Content/0"));
  // press() answers true because the button was there to press, not because a link opened. The
  // refusal shows only in the opener's list, which ends with two addresses after three presses.
  EXPECT_TRUE(press("Content/1"));  // refused by the opener
  EXPECT_TRUE(press("Content/2"));
  EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://store.example.test/0",
                                                       "market://details?id=com.c"}));

  // Before the first change the cycling button opens the first game's link.
  press("CPButton");
  EXPECT_EQ(opener.opened().back(), "https://store.example.test/0");
  // Just over two seconds passes the first change, which shows the first icon. The button's
  // picture and its link therefore both start at index 0.
  seconds(2.05);
  EXPECT_EQ(world.find_with_tag("CPButton")->get<engine::Image>()->sprite,
            server.url("/img/icon0.png"));
}

TEST_F(CrossPromotion, AddressesThatAreNotWebAddressesAreNeverFetched) {
  server.answer(
      "/games/getjson",
      {200, R"({"title":"t","games":[{"packagename":"com.x","icon":"file:///etc/passwd",)"
            R"("linkofgame":"https://store.example.test/x","image":"ftp://host/b.png"}]})"});
  open_menu1();
  // rfind with position 0 tests for a prefix, so http and https addresses both pass while file and
  // ftp ones fail.
  for (const std::string& asked : requested()) EXPECT_EQ(asked.rfind("http", 0), 0u) << asked;
  // The game keeps its place with an empty picture, so the picture lists still line up with the
  // links.
  ASSERT_EQ(CallForData::parseJSON.IconImages.size(), 1u);
  EXPECT_TRUE(CallForData::parseJSON.IconImages[0].empty());
  EXPECT_TRUE(CallForData::parseJSON.BackImages[0].empty());
}

TEST_F(CrossPromotion, AFailedPictureLeavesAnEmptyPlaceNotAnErrorPage) {
  server.answer("/page.png", {200, "<html>a page, not a picture</html>", "text/html"});
  // "/missing.png" has no answer set and lies outside "/img/", so the server gives its 404 page.
  // The second game has good pictures, which shows that one failure does not stop the rest.
  catalogue(R"({"packagename":"com.x","icon":")" + server.url("/missing.png") +
            R"(","linkofgame":"https://s.test/x","image":")" + server.url("/page.png") + R"("},)" +
            game("com.y", "1", server.base()));
  open_menu1();
  const auto& kept = CallForData::parseJSON;
  ASSERT_EQ(kept.IconImages.size(), 2u);
  ASSERT_EQ(kept.BackImages.size(), 2u);
  EXPECT_TRUE(kept.IconImages[0].empty());  // 404
  EXPECT_TRUE(kept.BackImages[0].empty());  // 200, but no picture
  EXPECT_FALSE(kept.IconImages[1].empty());
  EXPECT_FALSE(kept.BackImages[1].empty());
}

TEST_F(CrossPromotion, AMalformedCatalogueShowsPlayAndHidesTheLoadingPanel) {
  // Each body breaks one expectation: not JSON, no games, no title, games as an object instead of
  // a list, an entry without its image, a list at the top, and a title that is a number too large
  // for a double.
  const char* const answers[] = {
      "not json at all",
      R"({"title":"t"})",
      R"({"games":[]})",
      R"({"title":"t","games":{"a":1}})",
      R"({"title":"t","games":[{"packagename":"p","icon":"i","linkofgame":"l"}]})",
      R"([1,2,3])",
      R"({"title":1e400,"games":[]})",
  };
  for (const char* body : answers) {
    SCOPED_TRACE(body);
    // The fetch result is static and would carry over from one body to the next, so it is cleared
    // before each load.
    CallForData::reset_for_tests();
    server.answer("/games/getjson", {200, body});
    load("Menu1");
    // The answer lands a frame after it is asked for, so right after loading the panel is still up
    // and Play still hidden.
    EXPECT_TRUE(active("LoadingPanel"));
    EXPECT_FALSE(active("PlayBtn"));
    ASSERT_TRUE(until([&] { return active("PlayBtn"); }, 3));
    EXPECT_FALSE(active("LoadingPanel"));
    EXPECT_FALSE(CallForData::Fetched);
    // A rejected body must leave no half-filled catalogue behind, not even when its title or some
    // entries could be read.
    EXPECT_FALSE(CallForData::parseJSON.made);
  }
  EXPECT_TRUE(logged("not a catalogue"));
}

TEST_F(CrossPromotion, AnErrorAnswerOnMenu1ShowsOnlyPlay) {
  server.answer("/games/getjson", {404, "no"});
  load("Menu1");
  ASSERT_TRUE(until([&] { return active("PlayBtn"); }, 3));
  EXPECT_FALSE(active("LoadingPanel"));
  EXPECT_FALSE(active("CPShort"));
  EXPECT_FALSE(active("CrossPromotionScroller"));
  EXPECT_TRUE(logged("ERROR: "));

  EXPECT_TRUE(press("PlayBtn"));
  EXPECT_TRUE(until([&] { return world.active_scene() == "Menu"; }, 1));
}

TEST_F(CrossPromotion, AfterTheLoadingTimeTheScreenOffersPlayAndAnAdvert) {
  catalogue(game("com.a", "0", server.base()));
  open_menu1();
  // The count is taken after the screen has opened and compared as a difference, so adverts shown
  // earlier do not matter.
  const int shown = world.service<engine::Adverts>().interstitials_shown();
  // The panel stays up although the downloads are finished. It goes by time, and fifteen seconds
  // are enough to see it replaced by Play and one advert.
  EXPECT_TRUE(active("LoadingPanel"));
  seconds(15);
  EXPECT_FALSE(active("LoadingPanel"));
  EXPECT_TRUE(active("PlayBtn"));
  EXPECT_EQ(world.service<engine::Adverts>().interstitials_shown(), shown + 1);
}

TEST_F(CrossPromotion, ComingBackInTheSameProcessAsksNothingAgain) {
  catalogue(game("com.a", "0", server.base()) + "," + game("com.b", "1", server.base()));
  open_menu1();
  // Leaving for "Menu" removes the screen but not the static catalogue, so the second visit finds
  // it already fetched and offers Play within three frames.
  load("Menu");
  const std::size_t asked = requested().size();
  load("Menu1");
  frames(3);
  EXPECT_EQ(server.hits("/games/getjson"), 1);
  EXPECT_FALSE(active("CPShort"));
  EXPECT_TRUE(active("CrossPromotionScroller"));
  EXPECT_TRUE(active("PlayBtn"));
  ASSERT_TRUE(until([&] { return object("1") != nullptr; }, 5));
  // Only the banner list's own fetches of its two banners went out.
  EXPECT_LE(requested().size(), asked + 2);
  for (std::size_t i = asked; i < requested().size(); ++i)
    EXPECT_NE(requested()[i], server.url("/games/getjson"));
}

}  // namespace
