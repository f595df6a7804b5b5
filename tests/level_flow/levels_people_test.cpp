// The people of "Quorvale" built from the level files: the passengers who
// wait for the begin press and then walk their beat, the robbed passenger's
// alarm, the wife who walks after the hero and wins at the safe area, a
// guard posed by its placement, the prisoner alarm, and the heat meter's bar.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <unistd.h>

#include "combat/health_controller.h"
#include "enemies/ai_controller.h"
#include "enemies/civilian.h"
#include "enemies/civilian_ai.h"
#include "enemies/civilian_petrol.h"
#include "enemies/cool_down.h"
#include "enemies/enemy_petrol.h"
#include "enemies/guard_alertby_prisoner_ai.h"
#include "engine/audio/audio_system.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_flow/begin_screen.h"
#include "tests/level_flow/levels_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

using vtest::flat_distance;

// Runs whole levels and watches their people through public fields, animator parameters and world
// positions. A test edits the level file first if it needs to, then builds the level, looks up its
// people and presses begin, since walkers and the wife stay put until that press. After that it
// moves the hero or a guard, or calls the event directly, and lets frames pass until the effect
// shows. Effects that come within the call are checked at once; animator states and movement get
// time to settle.
class LevelPeople : public vtest::LevelSceneTest {
 protected:
  // Waits for the begin button of the mission start and presses it.
  void pressBegin() {
    BeginScreen* begin = world.find_object_of_type<BeginScreen>();
    ASSERT_NE(begin, nullptr);
    // The button is not shown at once, so the wait allows up to 6 seconds, and the null check
    // comes first because the lambda runs from the first frame on. A failed assertion here leaves
    // only this helper, not the calling test.
    ASSERT_TRUE(until([&] { return begin->beginButton && begin->beginButton->active_self(); }, 6));
    ASSERT_TRUE(begin->beginButton->get<engine::Button>()->press());
  }

  std::vector<CivilianAI*> passengers() {
    std::vector<CivilianAI*> out;
    // The tag alone does not make a passenger: tagged objects without a CivilianAI are left out.
    for (GameObject* g : tagged(Constants::MORLUN_TAG_CIVILIAN))
      if (auto* ai = g->get<CivilianAI>()) out.push_back(ai);
    return out;
  }

  GameObject* hero() { return world.find_with_tag(Constants::MORLUN_TAG_PLAYER); }
  // Puts the hero there at once (his agent would otherwise hold him).
  void putHero(Vec3 at) {
    GameObject* h = hero();
    auto* agent = h->get<engine::NavMeshAgent>();
    // Remembers whether the agent was on, so one that was already off is not switched on by the
    // move.
    const bool on = agent && agent->enabled();
    if (on) agent->set_enabled(false);
    h->transform().set_position(at);
    if (on) agent->set_enabled(true);
  }

  // Puts `fields` after the level's n-th guard template index (guards are
  // the only entries with "prefabID": 0 there).
  static void addToGuard(std::string& json, int n, const std::string& fields) {
    std::size_t at = 0;
    // Each pass searches from one past the last match, so n = 0 stops at the first guard and n = 1
    // at the second. The level must hold at least n + 1 guards.
    for (int i = 0; i <= n; ++i) at = json.find("\"prefabID\": 0", at + 1);
    ASSERT_NE(at, std::string::npos);
    // The text lands directly before the matched member, so it must be whole members without a
    // trailing comma; the one added here keeps the JSON valid.
    json.insert(at, fields + ", ");
  }
  void untilAwakeAll(TavrikSpawnManager* b) {
    ASSERT_TRUE(until(
        [&] {
          // A set audio reference is taken as the sign that a guard's controller has started.
          for (auto& g : b->enemyObjects)
            if (!g->get<AIController>()->audio) return false;
          return true;
        },
        3));
  }
};

// --- passengers --------------------------------------------------------------------

TEST_F(LevelPeople, Level5PassengersWaitForTheBeginPressThenTheWalkerWalksItsBeat) {
  build(5);
  std::vector<CivilianAI*> people = passengers();
  ASSERT_EQ(people.size(), 2u);
  // The order of the tagged objects is not relied on, so the two roles are told apart by state.
  CivilianAI* walker = people[0]->State_ == CivilianState::Petrolings ? people[0] : people[1];
  CivilianAI* talker = walker == people[0] ? people[1] : people[0];
  ASSERT_EQ(talker->State_, CivilianState::TalkingStandPose);
  ASSERT_EQ(walker->points.size(), 2u);
  const Vec3 a = walker->points[0]->transform().position();
  const Vec3 b = walker->points[1]->transform().position();
  const Vec3 walkerStart = walker->transform().position();
  const Vec3 talkerStart = talker->transform().position();
  auto* beat = walker->game_object().get<CivilianPetrol>();
  ASSERT_NE(beat, nullptr);

  seconds(4);
  EXPECT_LT(flat_distance(walker->transform().position(), walkerStart), 0.05f)
      << "nobody walks before the begin press";
  EXPECT_FALSE(beat->enabled());
  pressBegin();

  // "Translate" frame by frame while the walker goes to B and back to A.
  auto translate = [&] { return walker->Anim->get_float("Translate"); };
  bool reachedB = false, backAtA = false;
  double backAt = 0;
  std::vector<std::pair<double, float>> timeline;
  // Until the stop back at A is over (its 3 s and a little).
  until(
      [&] {
        // The condition doubles as the recorder: each time it is evaluated it stores one sample of
        // the walk.
        timeline.emplace_back(now(), translate());
        const Vec3 p = walker->transform().position();
        if (flat_distance(p, b) < 1.6f) reachedB = true;
        // Being near A counts only after B was reached, otherwise a walker that starts close to A
        // would seem to be back at once.
        if (reachedB && !backAtA && flat_distance(p, a) < 1.6f) {
          backAtA = true;
          backAt = now();
        }
        return backAtA && now() > backAt + 4;
      },
      40);
  // The result of the wait is not checked; these two flags tell which leg of the walk failed.
  ASSERT_TRUE(reachedB);
  ASSERT_TRUE(backAtA);
  EXPECT_TRUE(beat->enabled());
  EXPECT_FLOAT_EQ(walker->Anim->get_float("isSkeleton"), 1);

  // Every stop after a walk: 2 s (turningStay) at 0, then 1 s at half pace,
  // then walking again. (The first stop also holds the wait for the start.)
  struct Run {
    float value;
    double from, to;
  };
  std::vector<Run> runs;
  // Joins equal neighbouring samples into runs: 0, 0, 0.25 becomes two runs, the first ending at
  // its second sample. Exact comparison works because the pace takes only the fixed values checked
  // further down.
  for (const auto& [t, v] : timeline) {
    if (runs.empty() || runs.back().value != v)
      runs.push_back({v, t, t});
    else
      runs.back().to = t;
  }
  int stops = 0;
  // The pattern reads one run back and two ahead, hence the bounds. Standing still before the
  // first walk has no run of 0.5 before it and is not counted as a stop.
  for (std::size_t i = 1; i + 2 < runs.size(); ++i) {
    if (runs[i - 1].value != 0.5f || runs[i].value != 0 || runs[i + 1].value != 0.25f ||
        runs[i + 2].value != 0.5f)
      continue;
    ++stops;
    // Durations are measured from the start of one run to the start of the next. The tolerance,
    // about 0.042 s, allows for sampling in whole frames.
    EXPECT_NEAR(runs[i + 1].from - runs[i].from, 2.0, 2.5 / 60) << "stop " << stops;
    EXPECT_NEAR(runs[i + 2].from - runs[i + 1].from, 1.0, 2.5 / 60) << "stop " << stops;
  }
  EXPECT_EQ(stops, 2) << "one at B and one back at A";
  for (const Run& r : runs)
    EXPECT_TRUE(r.value == 0 || r.value == 0.25f || r.value == 0.5f) << r.value;

  EXPECT_LT(flat_distance(talker->transform().position(), talkerStart), 0.05f)
      << "a passenger in a talking pose never walks";
  EXPECT_FALSE(talker->game_object().get<CivilianPetrol>()->enabled());
}

TEST_F(LevelPeople, StolenLuggageAlertsEveryGuardAndTheOwnerCriesForHelp) {
  build(9);
  pressBegin();
  std::vector<CivilianAI*> people = passengers();
  ASSERT_FALSE(people.empty());
  std::vector<GameObject*> guards = tagged(Constants::MORLUN_TAG_ENEMY);
  ASSERT_FALSE(guards.empty());
  // Starting below 100 is what makes the later check for exactly 100 prove a change.
  for (GameObject* g : guards) ASSERT_LT(g->get<AIController>()->runThreshold, 100);
  auto& audio = world.service<engine::AudioSystem>();
  const int cries = audio.play_count("HelpCry");

  people[0]->SomeThingIsStolen();
  for (GameObject* g : guards) EXPECT_EQ(g->get<AIController>()->runThreshold, 100);
  // One cry for the whole alarm, however many guards it alerts, counted from the number taken just
  // before.
  EXPECT_EQ(audio.play_count("HelpCry"), cries + 1);
  EXPECT_EQ(people[0]->Anim->times_triggered("luggageIsGone"), 1);
  // The trigger is counted at once, but the animator needs frames to enter the state.
  frames(2);
  EXPECT_TRUE(people[0]->Anim->is_in_state("CryForHelp"));
}

// --- the wife ------------------------------------------------------------------------

TEST_F(LevelPeople, WifeFollowsTheHeroAfterTheBeginPressAndWinsAtTheSafeArea) {
  // The edit must come before build, because the builder reads the level file as it places the
  // level.
  serve_edited_level(5, [](std::string& d) {
    add_top_level(d, R"("wifePosition": {"position": [103, 0, 17], "rotation": [0, 0, 0]})");
  });
  TavrikSpawnManager* b = build(5);
  ASSERT_TRUE(b && b->defLoaded);
  ASSERT_EQ(b->WifeObjects.size(), 1u);
  GameObject* wifeObject = b->WifeObjects[0].get();
  auto* wife = wifeObject->get<Civilian>();
  EXPECT_TRUE(wife->isEscapeLevel);
  // She follows the object with this tag, so distances are measured to it and not to the hero
  // object.
  GameObject* follow = world.find_with_tag("PlayerTank");
  ASSERT_NE(follow, nullptr);

  const Vec3 start = wifeObject->transform().position();
  seconds(3);
  EXPECT_FALSE(wife->enabled()) << "she waits for the mission start";
  EXPECT_LT(flat_distance(wifeObject->transform().position(), start), 0.05f);
  pressBegin();
  frames(2);
  EXPECT_EQ(wife->target.get(), follow);

  // The hero steps away along the wing: she walks after him.
  putHero({105, 0, 5});
  // State 1 is walking and 0 is standing. The hero now stands about 12.2 m from where she was
  // placed: 2 m across and 12 m along.
  ASSERT_TRUE(until([&] { return wife->anim->get_integer("State") == 1; }, 1));
  ASSERT_TRUE(until(
      [&] {
        return flat_distance(wifeObject->transform().position(), follow->transform().position()) <
               1.0f;
      },
      15));
  // Standing within a step of him she stands still.
  ASSERT_TRUE(until([&] { return wife->anim->get_integer("State") == 0; }, 1));
  // A second look a second later shows that she stays still and did not just pause for a frame.
  seconds(1);
  EXPECT_EQ(wife->anim->get_integer("State"), 0);

  wife->reachSafeArea();
  wife->reachSafeArea();  // a second arrival must not win again
  EXPECT_TRUE(wife->checkPointReached);
  seconds(4);
  int wins = 0;
  // The comparison adds 1 per matching event, so a second win would make the count 2.
  for (const std::string& t : design()) wins += t == "Mission5:Success";
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(Constants::isLevelComplete);
}

// --- posed guards and the prisoner alarm ------------------------------------------------

TEST_F(LevelPeople, Level7DancerWaitsToBeAttackedThenCriesForHelpAndAlertsTheOthers) {
  TavrikSpawnManager* b = build(7);
  ASSERT_TRUE(b && b->defLoaded);
  ASSERT_EQ(b->enemyObjects.size(), 4u);
  // The dancer is the last of the four guards; the loop at the end covers the other three, 0 to 2.
  GameObject* dancerObject = b->enemyObjects[3].get();
  auto* dancer = dancerObject->get<AIController>();
  pressBegin();
  frames(2);
  EXPECT_FALSE(dancer->lineofsight->active_self());
  EXPECT_TRUE(dancer->WaitForAttack);
  EXPECT_TRUE(dancer->alertAll);
  EXPECT_FALSE(dancer->isAttackingEnemy);
  EXPECT_TRUE(dancer->Anim->is_in_state("Dancing"));

  // The hero in plain view, two metres ahead: the dancer pays no heed.
  untilAwakeAll(b);
  // Turning the local offset by the dancer's rotation puts the spot two metres in front of its
  // face, whichever way it was placed.
  const Vec3 ahead =
      dancerObject->transform().position() + dancerObject->transform().rotation() * Vec3{0, 0, 2};
  putHero(ahead);
  frames(1);
  // If the hero had been moved off the spot, being ignored would prove nothing.
  ASSERT_LT(flat_distance(hero()->transform().position(), ahead), 0.3f);
  seconds(3);
  EXPECT_FALSE(dancer->isAlert);
  EXPECT_FALSE(dancer->isNeedToChase);
  EXPECT_TRUE(dancer->Anim->is_in_state("Dancing"));

  dancerObject->get<HealthController>()->getHitWithDamage(5, 1, 1);
  // The victim cries and does not get the GoToIdle trigger, which goes to the other guards, once
  // each.
  EXPECT_EQ(dancer->Anim->times_triggered("CryForHelp"), 1);
  EXPECT_EQ(dancer->Anim->times_triggered("GoToIdle"), 0);
  for (std::size_t i = 0; i < 3; ++i) {
    auto* other = b->enemyObjects[i]->get<AIController>();
    EXPECT_EQ(other->Anim->times_triggered("GoToIdle"), 1) << "guard " << i;
    EXPECT_EQ(other->runThreshold, 100) << "guard " << i;
  }
}

TEST_F(LevelPeople, PrisonerAlarmIsHookedOnceAndFindsTheAlarmsItNames) {
  // Guard 0 gets id 3 and names id 4, which guard 1 gets, so the ids differ from the places in the
  // list.
  serve_edited_level(5, [](std::string& d) {
    addToGuard(d, 0,
               R"("hasAlertAI": true, "canReportToGuards": true, "aiID": 3, "guardsIDs": [4])");
    addToGuard(d, 1, R"("hasAlertAI": true, "aiID": 4)");
  });
  TavrikSpawnManager* b = build(5);
  ASSERT_TRUE(b && b->defLoaded);
  GameObject* reporter = b->enemyObjects[0].get();
  auto* alarm = reporter->get<GuardAlertbyPrisonerAI>();
  ASSERT_NE(alarm, nullptr);
  EXPECT_EQ(alarm->id, 3);
  EXPECT_EQ(alarm->guardIDs, std::vector<int>{4});
  EXPECT_TRUE(alarm->shouldReportGuard);
  EXPECT_FALSE(alarm->firsthit);
  auto* health = reporter->get<HealthController>();
  EXPECT_EQ(health->onHit.size(), 1u);
  alarm->SetupHitCallBack(*health);
  EXPECT_EQ(health->onHit.size(), 1u) << "hooked once";

  health->getHitWithDamage(5, 1, 1);
  ASSERT_EQ(alarm->reported.size(), 1u);
  // The alarm is found by its id, and the next check shows that id 4 belongs to the guard at index
  // 1.
  EXPECT_EQ(alarm->reported[0]->id, 4);
  EXPECT_EQ(&alarm->reported[0]->game_object(), b->enemyObjects[1].get());
}

// --- the heat meter's bar -----------------------------------------------------------------

TEST_F(LevelPeople, HeatBarLightsABlockPerTenthAndHidesWhenCool) {
  TavrikSpawnManager* b = build(5);
  pressBegin();
  auto* meter = world.find_object_of_type<CoolDown>();
  ASSERT_NE(meter, nullptr);
  ASSERT_EQ(meter->HeatBlocks.size(), 10u);
  ASSERT_EQ(meter->CoolBlocks.size(), 10u);
  ASSERT_TRUE(meter->RedScreen && meter->BGBar && meter->BustedMessage && meter->CoolDownMessage);
  auto lit = [](const std::vector<engine::Ref<engine::Image>>& bar) {
    int n = 0;
    // A block counts only if its image is enabled and every object above it is active, so blocks
    // under a hidden bar count as unlit.
    for (const auto& i : bar) n += i->enabled() && i->game_object().active_in_hierarchy();
    return n;
  };
  EXPECT_FALSE(meter->BGBar->active_self());
  EXPECT_FALSE(meter->RedScreen->active_self());
  EXPECT_EQ(lit(meter->HeatBlocks), 0);

  // A guard of the level, alert, standing by the hero.
  GameObject* guard = b->enemyObjects[0].get();
  guard->get<AIController>()->isAlert = true;
  // With the controller, patrol and agent off, the guard neither drops its alert nor walks away,
  // so its distance alone drives the meter.
  guard->get<AIController>()->set_enabled(false);
  if (auto* patrol = guard->get<EnemyPetrol>()) patrol->set_enabled(false);
  if (auto* agent = guard->get<engine::NavMeshAgent>()) agent->set_enabled(false);
  const Vec3 at = hero()->transform().position();
  guard->transform().set_position(at + Vec3{2, 0, 0});
  // Stops the moment the level is exactly 60, which at one block per ten lights 6 of the 10.
  ASSERT_TRUE(until([&] { return meter->CurrentHeatLevel == 60; }, 4));
  EXPECT_EQ(lit(meter->HeatBlocks), 6);
  EXPECT_EQ(lit(meter->CoolBlocks), 0);
  EXPECT_TRUE(meter->RedScreen->active_self());
  EXPECT_TRUE(meter->BGBar->active_self());
  EXPECT_TRUE(meter->BustedMessage->game_object().active_self());

  guard->transform().set_position(at + Vec3{0, 0, 12});
  // Waits for the cooling to end as well as for level 0, since the bar and messages are checked
  // right after.
  ASSERT_TRUE(until([&] { return meter->CurrentHeatLevel == 0 && !meter->isTempDownWorking; }, 8));
  EXPECT_EQ(lit(meter->HeatBlocks), 0);
  EXPECT_EQ(lit(meter->CoolBlocks), 0);
  EXPECT_FALSE(meter->RedScreen->active_self());
  EXPECT_FALSE(meter->BGBar->active_self());
  EXPECT_FALSE(meter->BustedMessage->game_object().active_self());
  EXPECT_FALSE(meter->CoolDownMessage->game_object().active_self());
}

}  // namespace
