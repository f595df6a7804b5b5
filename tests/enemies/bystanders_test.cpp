// The bystanders no level file places, on the compound: the companion who
// walks after the hero, the office worker who panics when he comes near, and
// the prison's draw of inmates.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/templates/bystander.h"
#include "enemies/civilian.h"
#include "enemies/different_idle_anim.h"
#include "enemies/follow_player.h"
#include "enemies/inmate_controller.h"
#include "enemies/inmates.h"
#include "enemies/rando_civillian_movement.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "tests/enemies/compound_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class Bystanders : public vtest::CompoundTest {};

TEST_F(Bystanders, CompanionWalksAtTwoStandsWithinAStepAndNeverPushesTheHero) {
  // The templates are built in code and then placed, so a test can change the copy's fields before
  // its first frame.
  GameObject* tmpl = content::build_companion_template(world);
  GameObject* c = place(*tmpl, kYard + Vec3{-8, 0, 0});
  auto* companion = c->get<follow_player>();
  companion->is_follow_player = true;
  auto* agent = c->get<engine::NavMeshAgent>();
  // The companion looks up the hero by herself; these frames give her time to do so before the
  // target is checked.
  frames(2);
  ASSERT_EQ(companion->target.get(), hero);
  auto& physics = world.service<engine::PhysicsWorld>();
  EXPECT_TRUE(physics.is_ignoring(*c->get<engine::CapsuleCollider>(),
                                  *hero->get<engine::CapsuleCollider>()))
      << "his body and hers pass through each other";

  // The starting point is kept to show at the end that she has not shoved him along.
  const Vec3 heroAt = hero->transform().position();
  bool walked = false, stood = false;
  // The agent moves after the companion has decided, so the path read after
  // a frame is a step shorter than the one it decided on; away from the
  // threshold the two agree.
  until(
      [&] {
        const float d = agent->remaining_distance();
        const bool walking = companion->animator->get_bool("is_walking");
        // Speed and animation must agree in each frame, even close to the threshold, where either
        // state is accepted.
        EXPECT_EQ(agent->speed, walking ? 2 : 0) << "at " << d;
        // At speed 2 and 60 frames a second one step is about 0.03, so a margin of 0.1 leaves room
        // for the one-step lag on both sides.
        if (d > follow_player::kStandWithin + 0.1f) {
          EXPECT_TRUE(walking) << "at " << d;
          walked = true;
        } else if (d < follow_player::kStandWithin - 0.1f) {
          EXPECT_FALSE(walking) << "at " << d;
          stood = true;
        }
        // Having seen both states is not enough: the clock must also pass 6, so if she stops
        // sooner, her standing still is checked over many more frames.
        return stood && walked && now() > 6;
      },
      10);
  EXPECT_TRUE(walked);
  EXPECT_TRUE(stood);
  EXPECT_LT(engine::distance(hero->transform().position(), heroAt), 0.01f);
  EXPECT_LT(engine::distance(c->transform().position(), heroAt), 1.3f);
}

TEST_F(Bystanders, CompanionThatWaitsForATouchFollowsOnceTheHeroTouchesIt) {
  GameObject* tmpl = content::build_companion_template(world);
  GameObject* c = place(*tmpl, kYard + Vec3{-6, 0, 0});
  auto* companion = c->get<follow_player>();
  // With this flag set, the hero's presence alone must not give her a target, even after two
  // seconds.
  companion->CollideAndFollow = true;
  seconds(2);
  EXPECT_FALSE(companion->target);
  // Half a unit from her centre makes the two bodies overlap. The contact is reported by a later
  // physics step, hence the wait of up to a second.
  hero->transform().set_position(kYard + Vec3{-6.5f, 0, 0});
  ASSERT_TRUE(until([&] { return companion->target.get() == hero; }, 1));
}

// The wife's fall: the death trigger must be met four times before the
// fifth fells her; the earlier HUD then ends the level 1.5 s (scaled) later.
TEST_F(Bystanders, WifeFallsOnlyAtTheFifthDeathTriggerAndTheLevelIsLost) {
  GameObject* tmpl = content::build_wife_template(world);
  GameObject* w = place(*tmpl, kYard + Vec3{-3, 0, 0});
  auto* wife = w->get<Civilian>();
  wife->set_enabled(true);
  frames(2);
  // The four spare triggers are set by the time she has started, so this is asserted before the
  // routine begins to use them up.
  ASSERT_EQ(wife->die_count, 4);
  wife->start_routine(wife->family_death());
  for (int i = 0; i < 4; ++i) {
    // The flag is static and acts as a message: the test raises it, and the routine lowers it
    // within one frame and takes one from die_count.
    Constants::family_die = true;
    frames(1);
    EXPECT_FALSE(Constants::family_die);
    // The field reads against its name: it stays true while she stands and turns false when she
    // falls.
    EXPECT_TRUE(wife->killed) << "trigger " << i + 1;
  }
  EXPECT_EQ(wife->die_count, 0);
  // die_count is now 0, so this trigger is the one that fells her. It also slows time to a fifth.
  Constants::family_die = true;
  frames(1);
  EXPECT_FALSE(wife->killed);
  EXPECT_EQ(wife->anim->get_integer("State"), 2);
  EXPECT_FLOAT_EQ(world.time().time_scale(), 0.2f);
  const double fell = now();  // scaled time: the slowed-down fall lasts 1.5 of it
  ASSERT_TRUE(until([&] { return hud->levelOver; }, 10));
  // At a scale of 0.2, 1.5 scaled seconds are 7.5 unscaled ones. The tolerance is two frames.
  EXPECT_NEAR(now() - fell, 1.5, 2.0 / 60);
}

// --- office workers ----------------------------------------------------------------

struct WorkerCase {
  // The name becomes the end of the test's name, so it must be unique and made of letters, digits
  // or underscores.
  const char* name;
  int places;
};

// CompoundTest is already a test class, so the parameter comes in through the interface;
// TestWithParam would bring in a second test base.
class OfficeWorkerPlaces : public vtest::CompoundTest,
                           public ::testing::WithParamInterface<WorkerCase> {};

// The hero comes near; the worker runs to places of its own list only (the
// draws take the remainder by 20, which must not read past a short list), and
// with no place at all it stays.
TEST_P(OfficeWorkerPlaces, PanicsNearTheHeroAndRunsOnlyToItsOwnPlaces) {
  const int n = GetParam().places;
  GameObject* tmpl = content::build_office_worker_template(world);
  GameObject* w = place(*tmpl, kYard + Vec3{10, 0, 0});
  auto* worker = w->get<randoCivillianMovement>();
  std::set<GameObject*> places;
  // Places lie 0.9 radians apart on a circle of radius 6, so seven nearly close it and twenty go
  // round almost three times. The first is 16 units east of the yard's origin.
  for (int i = 0; i < n; ++i) {
    GameObject* p = world.create("Place" + std::to_string(i));
    // A ring of places round the yard's east end.
    p->transform().set_position(kYard +
                                Vec3{10 + 6 * std::cos(i * 0.9f), 0, 6 * std::sin(i * 0.9f)});
    worker->position.emplace_back(p);
    places.insert(p);
  }
  // The list is complete before the test runs its first frame, so the worker never starts with
  // part of it.
  w->get<engine::NavMeshAgent>()->set_enabled(true);
  frames(2);
  const Vec3 start = w->transform().position();
  // Three units is near enough to set off the panic.
  hero->transform().set_position(start + Vec3{-3, 0, 0});
  std::set<GameObject*> visited;
  // This is twenty seconds of frames. The target is read after each one because it changes as the
  // worker runs on.
  for (int i = 0; i < 20 * 60; ++i) {
    frames(1);
    if (GameObject* t = worker->target.get()) visited.insert(t);
  }
  for (GameObject* t : visited) EXPECT_TRUE(places.count(t)) << "a target outside the list";
  // With an empty list the hero's approach must change nothing: no target, no panic and no
  // movement.
  if (n == 0) {
    EXPECT_FALSE(worker->target);
    EXPECT_FALSE(worker->is_panic_situation);
    EXPECT_LT(engine::distance(w->transform().position(), start), 0.05f);
    return;
  }
  EXPECT_TRUE(worker->is_panic_situation);
  EXPECT_EQ(worker->anim->get_integer("State"), 1);
  EXPECT_EQ(worker->anim->get_float("Translate"), 4);
  // Two different targets prove that it does not stop at the first place. The minimum keeps the
  // check fair for a list with a single place.
  EXPECT_GE(visited.size(), std::min<std::size_t>(2, places.size()))
      << "it runs on from place to place";
}

// Twenty places match the divisor of the draw, three are fewer than it can yield, and none leaves
// nothing to choose.
INSTANTIATE_TEST_SUITE_P(Cases, OfficeWorkerPlaces,
                         ::testing::Values(WorkerCase{"Twenty", 20}, WorkerCase{"Three", 3},
                                           WorkerCase{"None", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bystanders, OfficeWorkerShotBeforeTheHeroComesNearDiesWithoutPanicking) {
  GameObject* tmpl = content::build_office_worker_template(world);
  GameObject* w = place(*tmpl, kYard + Vec3{10, 0, 0});
  auto* worker = w->get<randoCivillianMovement>();
  // The worker gets a full list of places, so if it stays put later, that is not for want of
  // somewhere to run.
  for (int i = 0; i < 20; ++i) {
    GameObject* p = world.create("Place");
    p->transform().set_position(kYard + Vec3{14, 0, static_cast<float>(i % 5) - 2});
    worker->position.emplace_back(p);
  }
  w->get<engine::NavMeshAgent>()->set_enabled(true);
  frames(2);
  worker->die();
  EXPECT_EQ(worker->anim->get_integer("State"), 2);
  EXPECT_FALSE(w->get<engine::NavMeshAgent>()->enabled());
  EXPECT_TRUE(world.service<engine::AudioSystem>().was_played("WorkerDeath"));
  // The hero now stands closer than the three units that cause panic in the test above. State must
  // remain 2, the death pose, and not go to 1.
  hero->transform().set_position(w->transform().position() + Vec3{-1, 0, 0});
  seconds(3);
  EXPECT_FALSE(worker->is_panic_situation);
  EXPECT_EQ(worker->anim->get_integer("State"), 2);
  EXPECT_NE(worker->anim->get_float("Translate"), 4);
}

// Thirty people are enough for all three idles to turn up: with an even draw, one would be missing
// about once in 64,000 runs.
TEST_F(Bystanders, StandingPeoplePickOneOfThreeIdlesAfterTwoSeconds) {
  std::set<float> picked;
  for (int i = 0; i < 30; ++i) {
    GameObject* p = make("Standing");
    auto* anim = p->add<engine::Animator>();
    anim->set_controller("bystander.json");
    // The value -1 is none of the three idles, so it shows that nothing has been picked yet.
    anim->set_float("Translate", -1);
    p->add<DifferentIdleAnim>();
    seconds(1.9);
    EXPECT_EQ(anim->get_float("Translate"), -1) << "it keeps its pose for two seconds";
    seconds(0.2);
    const float t = anim->get_float("Translate");
    EXPECT_TRUE(t == 0 || t == 1 || t == 2) << t;
    picked.insert(t);
  }
  EXPECT_EQ(picked, (std::set<float>{0, 1, 2}));
}

// --- inmates ---------------------------------------------------------------------

class Prison : public vtest::CompoundTest {
 protected:
  // `count` cells in a row, `shownAlready` of their inmates already out.
  InmateController* prison(int count, int shownAlready, bool cinematic) {
    // The template is built on first use and kept, because one test calls this helper 300 times.
    if (!cellTemplate) cellTemplate = content::build_inmate_cell_template(world);
    GameObject* root = world.create("Prison");
    auto* controller = root->add<InmateController>();
    controller->isCinematics = cinematic;
    // The controller stays disabled until its list is full, so that it does not start its draw on
    // an empty or partly filled one.
    controller->set_enabled(false);
    for (int i = 0; i < count; ++i) {
      // Cells stand three units apart from -6 on, so five of them reach from -6 to 6.
      GameObject* cell = place(*cellTemplate, kYard + Vec3{static_cast<float>(i) * 3 - 6, 0, 6});
      cells.push_back(cell);
      // The inmate is a child of the cell and must exist under this name, since the result is used
      // unchecked.
      GameObject* inmate = &cell->transform().find("Inmate")->game_object();
      if (i < shownAlready) inmate->set_active(true);
      controller->prisoners.emplace_back(inmate);
    }
    controller->set_enabled(true);
    return controller;
  }
  int shown(InmateController* c) {
    int n = 0;
    for (auto& p : c->prisoners) n += p->active_self();
    return n;
  }
  // This removes the cells but not the controller, which the caller destroys. The list is emptied
  // as well, so that the next round does not destroy the same cells again.
  void clear() {
    for (GameObject* c : cells) world.destroy(c);
    cells.clear();
  }
  GameObject* cellTemplate = nullptr;
  std::vector<GameObject*> cells;
};

TEST_F(Prison, FiveHiddenInmatesShowOneToFourAndEveryCountTurnsUp) {
  std::set<int> counts;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    // Seeding before the prison is built makes a failing round repeatable from the seed in its
    // message.
    world.random().reseed(seed);
    InmateController* c = prison(5, 0, false);
    frames(1);
    const int n = shown(c);
    EXPECT_GE(n, 1) << "seed " << seed;
    EXPECT_LE(n, 4) << "seed " << seed;
    // The controller's own count must match the inmates that are really active.
    EXPECT_EQ(n, c->enabledInmates) << "seed " << seed;
    counts.insert(n);
    for (auto& p : c->prisoners) {
      if (!p->active_self()) continue;
      auto* inmate = p->get<Inmates>();
      EXPECT_TRUE(inmate->x == 1 || inmate->x == 2);
      EXPECT_EQ(p->get<engine::Animator>()->get_integer("State"), inmate->x);
      EXPECT_EQ(inmate->door->get<engine::Rigidbody>()->constraints, 126) << "its cell is locked";
    }
    // The frame after both removals lets them take effect before the next prison is built on the
    // same spot.
    world.destroy(&c->game_object());
    clear();
    frames(1);
  }
  // Comparing the whole set proves both limits at once: no count outside one to four, and none of
  // the four missing.
  EXPECT_EQ(counts, (std::set<int>{1, 2, 3, 4}));
}

struct DrawCase {
  const char* name;
  // The first shownAlready inmates of the row are active before the draw begins.
  int count, shownAlready;
  bool cinematic;
  // This total includes those who were already out: with two out and one hidden, it is 3.
  int shownAfter;
};

class PrisonDraw : public Prison, public ::testing::WithParamInterface<DrawCase> {};

// However few hidden inmates there are, the draw ends within the first frame.
TEST_P(PrisonDraw, EndsInTheFirstFrameWithWhatIsHidden) {
  const DrawCase& c = GetParam();
  InmateController* controller = prison(c.count, c.shownAlready, c.cinematic);
  frames(1);
  EXPECT_EQ(shown(controller), c.shownAfter);
}

// No case sets a seed, so the numbers are chosen to give one result whatever is drawn: a single
// hidden inmate is shown whether one or more are asked for.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrisonDraw,
    ::testing::Values(DrawCase{"CinematicShowsAllFive", 5, 0, true, 5},
                      DrawCase{"OnePrisoner", 1, 0, false, 1},
                      DrawCase{"NoPrisoner", 0, 0, false, 0},
                      // One or two asked for, and only one of three still hidden.
                      DrawCase{"ThreeWithTwoOut", 3, 2, false, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
