// Notifications, leaderboards and the leaderboard rows, through the managers
// that the start-up scene keeps for the whole run.
#include <algorithm>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/services/analytics.h"
#include "engine/services/game_service.h"
#include "engine/services/notifications.h"
#include "engine/ui/text.h"
#include "menus/services/ga_manager.h"
#include "menus/services/leader_board_manager.h"
#include "menus/services/local_push_notification_manager.h"
#include "menus/services/placement_ad_manager.h"
#include "menus/services/play_services_manager.h"
#include "menus/services/rank_data.h"
#include "tests/menus/services/startup_fixture.h"

namespace {

// Loads the real start-up scene and drives its managers through their public calls, then reads the
// results from the engine's recording services: scheduled notifications, submitted scores,
// analytics events and log lines. The leaderboard ids are set before the scene loads and the tests
// look scores up by the same ids. Calls to the game service are answered on later frames, so a few
// frames run between a request and its check. The last tests build their own objects for a
// leaderboard row and for the placement adverts.
class PlatformServices : public vtest::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    consent_given();
    world.settings().set("leaderboardCoins", "board_coins");
    world.settings().set("leaderboardSurvival", "board_survival");
    load("Startup");
  }
  engine::GameService& game_service() { return world.service<engine::GameService>(); }
  engine::Notifications& notes() { return world.service<engine::Notifications>(); }
};

TEST_F(PlatformServices, PausingSchedulesTheFourRemindersAndResumingCancelsThem) {
  Constants::Selected_Level = 7;
  world.application_pause(true);
  ASSERT_EQ(notes().scheduled().size(), 4u);
  struct Expected {
    int id;
    double delay;
    const char* text;
  };
  const char* stuck = "Seems to be stuck at level 7, clear it with fresh mind";
  // The delays are in seconds: ten minutes, one day, two days and seven days. The first text is
  // fixed, and the other three share the one that names the level.
  const Expected expected[] = {{1, 600, "Energy refilled. Come and escape from the airport"},
                               {2, 86400, stuck},
                               {3, 172800, stuck},
                               {4, 604800, stuck}};
  for (const Expected& e : expected) {
    const engine::ScheduledNotification* n = notes().find(e.id);
    // The lookup gives null for an unknown id, so it is asserted before the fields are read.
    ASSERT_TRUE(n) << e.id;
    EXPECT_DOUBLE_EQ(n->delay_s, e.delay);
    EXPECT_EQ(n->title, "Vostrand");
    EXPECT_EQ(n->text, e.text);
  }
  world.application_pause(false);
  EXPECT_TRUE(notes().scheduled().empty());

  // The manager outlives the start-up scene: a later pause schedules again,
  // with the level chosen by then.
  load("Menu");
  // The text is made at the moment of the pause, so it names level 12 and not the 7 of the first
  // pause.
  Constants::Selected_Level = 12;
  world.application_pause(true);
  ASSERT_EQ(notes().scheduled().size(), 4u);
  EXPECT_EQ(notes().find(4)->text, "Seems to be stuck at level 12, clear it with fresh mind");
}

TEST_F(PlatformServices, CoinsAreReportedOnlyWhenSignedIn) {
  LeaderBoardManager::Instance()->OnAddScoreToLeaderBorad(500);
  // A frame is run before checking, so that a late answer would have had the chance to show up.
  frames(1);
  EXPECT_FALSE(game_service().best_score("board_coins"));
  EXPECT_FALSE(logged("LB Update Score"));

  game_service().set_signed_in(true);
  LeaderBoardManager::Instance()->OnAddScoreToLeaderBorad(740);
  frames(1);
  // 740 was sent after signing in. The 500 sent while signed out left neither a score nor a log
  // line.
  EXPECT_EQ(game_service().best_score("board_coins"), 740);
  EXPECT_TRUE(logged("LB Update Score Success: 740"));
  // The login call never signs anyone in.
  seconds(1.1);
  EXPECT_TRUE(logged("LB Login Call"));
}

TEST_F(PlatformServices, SigningInSubmitsOnlyAPositiveSurvivalBest) {
  struct Case {
    int best;
    bool submitted;
  };
  // A best of 0 means there is nothing to submit, while 12 is sent. Zero comes first, so no score
  // from the other case can be mistaken for its own.
  for (const Case& c : {Case{0, false}, Case{12, true}}) {
    // The first pass leaves the player signed in, so the second has to sign out again to go
    // through the whole sign-in. The log is cleared for the same reason, as the check below looks
    // for a message.
    game_service().set_signed_in(false);
    PreferenceManager::setSurvivalMax(c.best);
    world.log().clear();
    PlayServicesManager::SignIn();
    frames(3);
    EXPECT_TRUE(PlayServicesManager::isSignedIN());
    EXPECT_EQ(logged("GPGUI: OnSubmitScore: True"), c.submitted) << c.best;
    if (c.submitted) {
      EXPECT_EQ(game_service().best_score("board_survival"), 12);
    }
  }
}

TEST_F(PlatformServices, AFailedSignInStillSubmitsNothingWhileSignedOut) {
  game_service().set_sign_in_succeeds(false);
  // A best of 30 would be submitted after a good sign-in, so the missing score is due to the
  // failed one.
  PreferenceManager::setSurvivalMax(30);
  PlayServicesManager::SignIn();
  frames(3);
  EXPECT_FALSE(PlayServicesManager::isSignedIN());
  EXPECT_FALSE(game_service().best_score("board_survival"));
  PlayServicesManager::ShowLeaderboard();  // signed out: asks to sign in instead
  const auto& calls = game_service().calls();
  // One sign-in comes from SignIn() and the other from ShowLeaderboard(), which asks again instead
  // of opening the board for a signed-out player.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "sign in"), 2);
  EXPECT_FALSE(game_service().was_called("show leaderboards"));
}

TEST_F(PlatformServices, RowsShowRankNameAndScoreAndMarkThePlayer) {
  engine::GameObject* row = make("Row");
  auto* rank = row->add<RankData>();
  auto* number = make("Rank")->add<engine::Text>();
  auto* name = make("Name")->add<engine::Text>();
  auto* score = make("Score")->add<engine::Text>();
  // The row does not find its texts by name in this test, so the three fields are joined by hand
  // before the first SetRankData.
  rank->RankNumber = number;
  rank->Name = name;
  rank->Score = score;

  rank->SetRankData(3, "Mira", 420, false);
  EXPECT_EQ(number->text, "3.");
  EXPECT_EQ(score->text, "420");
  EXPECT_EQ(name->color, engine::Color::white());
  // A rank of -1 marks an empty row: the number and the score are both blank, so the score of 0
  // passed in is not shown.
  rank->SetRankData(-1, "", 0, false);
  EXPECT_EQ(number->text, "");
  EXPECT_EQ(score->text, "");
  rank->SetRankData(9, "Me", 10, true);
  // The last argument marks the player's own row, which is coloured on the name and the score.
  // Other rows have a white name, as checked above.
  EXPECT_EQ(name->color, RankData::kPlayerColor);
  EXPECT_EQ(score->color, RankData::kPlayerColor);

  // Without a result screen the player's row has nowhere to go.
  LeaderBoardManager::Instance()->getPlayerScoreFromID();
  EXPECT_TRUE(logged("LB No Hudscript found Player"));
}

TEST_F(PlatformServices, APurchaseEventKeepsItsItemButNeverItsReceipt) {
  auto& analytics = world.service<engine::AnalyticsRecorder>();
  // Loading the start-up scene may already have recorded events. Clearing them makes the single
  // event below the purchase.
  analytics.clear();
  GAManager::Instance()->LogBusinessEvent(1.99f, "gold", "pack_small", "receipt-token-123",
                                          "sig-456");
  ASSERT_EQ(analytics.events().size(), 1u);
  const engine::AnalyticsEvent& event = analytics.events().front();
  EXPECT_EQ(event.kind, engine::AnalyticsKind::Business);
  // The text joins price, item type and item id with colons. The last two arguments, the receipt
  // and its signature, are left out of it.
  EXPECT_EQ(event.text, "1.99:gold:pack_small");
  EXPECT_EQ(event.text.find("receipt-token"), std::string::npos);
  EXPECT_EQ(event.text.find("sig-456"), std::string::npos);
}

// The placement advert manager only notes each request in the debug log:
// nothing on pause, nothing per frame, its platform tokens never shown, and
// it lives on through every scene that follows.
TEST_F(PlatformServices, PlacementRequestsOnlyWriteADebugLineAndTheManagerOutlivesEveryScene) {
  // The manager is made here by hand, so its tokens can be given known values to search the log
  // for.
  engine::GameObject* o = world.create("PlacementAdManager");
  auto* ads = o->add<PlacementAdManager>();
  ads->androidAppToken = "android-token-1";
  ads->androidAppSecret = "android-secret-2";
  ads->iosAppToken = "ios-token-3";
  ads->iosAppSecret = "ios-secret-4";
  frames(1);
  // Counts the log lines that contain the text, not its occurrences: a line naming it twice still
  // adds one.
  auto mentions = [&](const std::string& what) {
    std::size_t n = 0;
    for (const engine::LogLine& l : world.log().lines())
      n += l.text.find(what) != std::string::npos;
    return n;
  };
  world.application_pause(true);
  world.application_pause(false);
  seconds(2);
  // Pause, resume and two seconds of frames must leave no line, so the two counted further down
  // can come only from the two requests.
  EXPECT_EQ(mentions("PlacementAdManager"), 0u);

  for (const char* placement : {"level_end", "main menu"}) {
    ads->SendContentRequest(placement);
    // The line is written during the call, so the newest one belongs to this request. It is
    // fetched anew on each pass because the log has grown.
    const engine::LogLine& line = world.log().lines().back();
    EXPECT_EQ(line.level, engine::LogLevel::Debug);
    const std::string name = placement;
    // On a line shorter than the name the subtraction below would wrap round to a huge position
    // and substr would throw, so the length is asserted first.
    ASSERT_GE(line.text.size(), name.size());
    EXPECT_EQ(line.text.substr(line.text.size() - name.size()), name) << line.text;
  }
  EXPECT_EQ(mentions("PlacementAdManager"), 2u);
  for (const char* secret : {"android-token-1", "android-secret-2", "ios-token-3", "ios-secret-4"})
    EXPECT_EQ(mentions(secret), 0u) << secret;

  // This scene holds nothing but one plain object, so the manager can be found there only if it
  // was carried over.
  world.register_scene("Elsewhere", 90, [](engine::World& w) { w.create("Nothing"); });
  for (const char* scene : {"Menu", "Elsewhere", "Menu"}) {
    SCOPED_TRACE(scene);
    load(scene);
    ASSERT_TRUE(until([&] { return world.active_scene() == scene; }, 5));
    // Comparing pointers shows that it is the same object throughout, not a new manager made by
    // the scene that was loaded.
    EXPECT_EQ(world.find_object_of_type<PlacementAdManager>(), ads);
  }
}

}  // namespace
