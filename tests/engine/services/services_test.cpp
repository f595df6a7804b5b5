// The local outside services: each records what the game asked, in order,
// answers through callbacks on the next frame, and behaves as the settings or
// the test choose.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/services/adverts.h"
#include "engine/services/analytics.h"
#include "engine/services/game_service.h"
#include "engine/services/mobile_services.h"
#include "engine/services/movie_player.h"
#include "engine/services/notifications.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::AdResult;
using Calls = std::vector<std::string>;

// Drives each service as game code would, through a reference fetched from a world, then checks
// the state it reports and, in several tests, its whole call log against literal strings, so a
// reworded, extra or reordered entry fails. Callbacks write into locals captured by reference, and
// reading those before and after a frame tells an answer given inside the call from one held for
// the frame. Tests share the fixture's world, except the table of video results, which builds one
// per row.
class ServicesTest : public vtest::SceneTest {};

TEST_F(ServicesTest, AdvertsRecordAShortSessionInOrder) {
  auto& ads = world.service<engine::Adverts>();
  // Asking is logged as well as showing, so this line accounts for two entries, "interstitial
  // ready: yes" and "interstitial show". One more is_ready() call anywhere in the test would break
  // the list below.
  if (ads.is_ready()) ads.show();
  std::optional<AdResult> result;
  if (ads.is_ready("rewardedVideo")) ads.show("rewardedVideo", [&](AdResult r) { result = r; });
  EXPECT_FALSE(result);  // the video ends on the next frame, not inside show
  frames(1);
  EXPECT_EQ(result, AdResult::Finished);
  ads.set_interstitial_ready(false);
  // The check fails now, so show() is skipped and only "interstitial ready: no" is logged; the
  // refused entry comes from the next call.
  if (ads.is_ready()) ads.show();
  ads.show();  // shown without asking: nothing to show

  EXPECT_EQ(ads.calls(), (Calls{"interstitial ready: yes", "interstitial show",
                                "rewarded ready rewardedVideo: yes", "rewarded show rewardedVideo",
                                "rewarded result rewardedVideo: finished", "interstitial ready: no",
                                "interstitial show: not ready"}));
  // Two interstitial shows reached the service, but the refused one is logged without being
  // counted.
  EXPECT_EQ(ads.interstitials_shown(), 1);
  EXPECT_EQ(ads.videos_shown(), 1);
}

TEST_F(ServicesTest, TheVideoResultFollowsTheSettingOrTheTest) {
  struct Case {
    const char* setting;
    // Left empty, the row lets the setting decide; a value is passed to set_rewarded_result().
    std::optional<AdResult> chosen;
    const char* ready;
    AdResult expected;
  };
  const Case cases[] = {
      {"", std::nullopt, "", AdResult::Finished},
      {"skipped", std::nullopt, "", AdResult::Skipped},
      {"failed", std::nullopt, "", AdResult::Failed},
      {"skipped", AdResult::Finished, "", AdResult::Finished},  // the test's choice wins
      {"finished", std::nullopt, "false", AdResult::Failed},    // nothing ready: fails
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    // A fresh world per row keeps one row's settings and chosen result out of the next. Both
    // settings are written before the service is first fetched.
    engine::World w;
    w.settings().set("adsRewardedResult", c.setting);
    w.settings().set("adsRewardedReady", c.ready);
    auto& ads = w.service<engine::Adverts>();
    if (c.chosen) ads.set_rewarded_result(*c.chosen);
    std::optional<AdResult> got;
    // Called without asking is_ready(), so the "false" row shows that an unready video still
    // answers its callback, with Failed.
    ads.show("rewardedVideo", [&](AdResult r) { got = r; });
    w.step();
    EXPECT_EQ(got, c.expected);
  }
}

TEST_F(ServicesTest, TheRuntimeInitialisesOnceAndAnswersItsDialogs) {
  auto& rt = world.service<engine::MobileServices>();
  std::optional<bool> early;
  rt.show_consent_dialog([&](bool a) { early = a; });  // before initialisation
  if (!rt.is_initialized()) rt.initialize();
  if (!rt.is_initialized()) rt.initialize();
  // Deliberately unguarded: the check above already skipped its initialize(), so this call alone
  // produces "initialize: already initialized".
  rt.initialize();
  rt.set_consent_answer(false);
  std::optional<bool> answer;
  rt.show_consent_dialog([&](bool a) { answer = a; });
  rt.show_rating_dialog();
  frames(1);

  // An empty optional is not equal to false, so this also proves that the dialog refused before
  // initialisation called back.
  EXPECT_EQ(early, false);
  EXPECT_EQ(answer, false);
  EXPECT_EQ(rt.consent(), false);
  EXPECT_EQ(rt.calls(),
            (Calls{"consent dialog: not initialized", "is initialized: no", "initialize",
                   "is initialized: yes", "initialize: already initialized", "consent dialog",
                   "rating dialog", "consent answer: declined"}));
}

TEST_F(ServicesTest, ScoresReachABoardOnlyAfterSignIn) {
  auto& gs = world.service<engine::GameService>();
  std::vector<std::string> outcomes;
  auto note = [&](const char* what) {
    // The label is captured by value because the parameter is gone by the time the callback runs
    // on a later frame; outcomes is held by reference and outlives the frames.
    return [&, what](bool ok) { outcomes.push_back(std::string(what) + (ok ? " ok" : " failed")); };
  };

  gs.report_score("coins", 1500, note("coins"));  // signed out: refused
  gs.show_leaderboard("coins");
  gs.sign_in(note("sign in"));
  // signed_in() reads the state without a log entry, while is_signed_in() below adds "is signed
  // in: yes".
  EXPECT_FALSE(gs.signed_in());  // signed in when the platform answers
  frames(1);
  ASSERT_TRUE(gs.is_signed_in());
  gs.report_score("survival", 12, note("survival"));
  // A lower score still reports ok: success means the report was accepted, not that it became the
  // best, which stays 12.
  gs.report_score("survival", 7, note("survival"));
  gs.unlock_achievement("A_FIRST_HUNT", note("achievement"));
  gs.show_leaderboard();
  frames(1);

  EXPECT_EQ(outcomes,
            (Calls{"coins failed", "sign in ok", "survival ok", "survival ok", "achievement ok"}));
  EXPECT_FALSE(gs.best_score("coins"));
  EXPECT_EQ(gs.best_score("survival"), 12);  // a board keeps the best
  EXPECT_TRUE(gs.achievements().count("A_FIRST_HUNT"));
  // Requests are logged when made and results when the frame answers, so the second frame gives
  // three requests, the leaderboard entry, then three results in the order asked.
  EXPECT_EQ(gs.calls(),
            (Calls{"report score coins 1500", "show leaderboard coins: not signed in", "sign in",
                   "report score coins 1500: failure", "sign in: success", "is signed in: yes",
                   "report score survival 12", "report score survival 7",
                   "unlock achievement A_FIRST_HUNT", "show leaderboards",
                   "report score survival 12: success", "report score survival 7: success",
                   "unlock achievement A_FIRST_HUNT: success"}));
}

TEST_F(ServicesTest, ASignInRefusedBySettingLeavesTheUserSignedOut) {
  world.settings().set("gameServiceSignIn", "false");
  auto& gs = world.service<engine::GameService>();
  std::optional<bool> ok;
  gs.sign_in([&](bool b) { ok = b; });
  frames(1);
  EXPECT_EQ(ok, false);
  EXPECT_FALSE(gs.is_signed_in());
  gs.unlock_achievement("A_FIRST_HUNT");
  // Gives the unlock its frame to be answered, so the empty set below is not merely a result still
  // pending.
  frames(1);
  EXPECT_TRUE(gs.achievements().empty());
}

TEST_F(ServicesTest, NotificationsAreScheduledReplacedAndCancelledById) {
  auto& n = world.service<engine::Notifications>();
  const std::string stuck = "Seems to be stuck at level 7, clear it with fresh mind";
  n.schedule(1, 600, "Vostrand", "Energy refilled. Come and escape from the airport");
  n.schedule(2, 86400, "Vostrand", stuck);
  n.schedule(1, 600, "Vostrand", "again");  // same id: replaces
  n.schedule(3, 1.5, "Vostrand", stuck);
  ASSERT_EQ(n.scheduled().size(), 3u);
  EXPECT_EQ(n.find(1)->text, "again");
  EXPECT_EQ(n.find(3)->delay_s, 1.5);
  // Id 4 was never scheduled; cancelling it changes nothing but is still logged.
  for (int id = 1; id <= 4; ++id) n.cancel(id);
  EXPECT_TRUE(n.scheduled().empty());
  EXPECT_EQ(n.find(2), nullptr);
  EXPECT_EQ(
      n.calls(),
      (Calls{"schedule 1 600 Vostrand Energy refilled. Come and escape from the airport",
             "schedule 2 86400 Vostrand " + stuck, "schedule 1 600 Vostrand again",
             "schedule 3 1.5 Vostrand " + stuck, "cancel 1", "cancel 2", "cancel 3", "cancel 4"}));
}

TEST_F(ServicesTest, AMoviePlaysForNoTimeAndReportsFinishedNextFrame) {
  auto& movies = world.service<engine::MoviePlayer>();
  int finished = 0;
  movies.play("intro.mp4", {}, [&] { ++finished; });
  EXPECT_TRUE(movies.is_playing());
  EXPECT_EQ(finished, 0);
  frames(1);
  EXPECT_FALSE(movies.is_playing());
  EXPECT_EQ(finished, 1);
  // Further frames would expose a finished callback that fires more than once.
  frames(2);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(movies.calls(), (Calls{"play intro.mp4", "finished intro.mp4"}));
}

TEST_F(ServicesTest, AnalyticsKeepsEveryTextInOrderAndHandsEachOn) {
  auto& a = world.service<engine::AnalyticsRecorder>();
  std::vector<std::string> printed;
  // Set before the first record(), since events are handed on inside that call: the test runs no
  // frame, yet all three arrive, the Business one included.
  a.on_event = [&](const engine::AnalyticsEvent& e) { printed.push_back("event: " + e.text); };
  a.record(engine::AnalyticsKind::Design, "Escape:Mission3:Start");
  a.record(engine::AnalyticsKind::Business, "gold pack");
  a.record(engine::AnalyticsKind::Design, "Tutorial:Step1");
  EXPECT_EQ(a.design_texts(), (Calls{"Escape:Mission3:Start", "Tutorial:Step1"}));
  EXPECT_EQ(printed,
            (Calls{"event: Escape:Mission3:Start", "event: gold pack", "event: Tutorial:Step1"}));
  EXPECT_TRUE(a.contains("Tutorial:Step1"));
  // Only a whole text matches; the start of a recorded one does not.
  EXPECT_FALSE(a.contains("Tutorial"));
}

}  // namespace
