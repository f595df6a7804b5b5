// The value-tween library on a running world: timing, loops, time scale,
// delays, cancelling and objects that go away mid-tween.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::Ease;
using engine::Tweens;
using engine::Vec3;

// Exercises tweens that are started by a typed call and configured by chaining setters on what it
// returns, with a callable as completion. Each test starts tweens on fixture objects, steps the
// world at 60 frames a second and checks values at chosen moments, through this helper where
// rounding is expected. The tests pin down when a tween reads its start, how loops and the time
// scale change its clock, and what ends it: completion, cancelling or the loss of its object. Only
// completion may call the callback, so several tests run on past the end to catch a late call.
void expect_near(Vec3 a, Vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

class TweensTest : public vtest::SceneTest {};

TEST_F(TweensTest, PingPongScaleGoesThereAndBackForItsRoundTripsThenCompletesOnce) {
  auto* icon = make("icon");
  int done = 0;
  // The count is in round trips. Each leg takes 0.5 s, so two trips last 2 s and the completion
  // comes once at the very end, not after each trip.
  Tweens::scale(*icon, Vec3{2, 2, 2}, 0.5f).set_loop_ping_pong(2).set_on_complete([&] { ++done; });
  seconds(0.25);
  expect_near(icon->transform().local_scale(), {1.5f, 1.5f, 1.5f});
  seconds(0.25);
  expect_near(icon->transform().local_scale(), {2, 2, 2});
  seconds(0.25);  // on the way back
  expect_near(icon->transform().local_scale(), {1.5f, 1.5f, 1.5f});
  // This brings the clock to 1.5 s: the first trip ended at 1 s and the second has just reached
  // its far end.
  seconds(0.75);  // home and out again
  expect_near(icon->transform().local_scale(), {2, 2, 2});
  seconds(0.25);
  expect_near(icon->transform().local_scale(), {1.5f, 1.5f, 1.5f});
  EXPECT_TRUE(Tweens::is_tweening(*icon));
  EXPECT_EQ(done, 0);
  seconds(0.25);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(icon->transform().local_scale(), Vec3::one());
  EXPECT_FALSE(Tweens::is_tweening(*icon));
  seconds(1);
  EXPECT_EQ(done, 1);
}

TEST_F(TweensTest, EndlessPingPongNeverCompletes) {
  auto* g = make();
  bool done = false;
  Tweens::move_local_x(*g, 1, 0.2f).set_loop_ping_pong().set_on_complete([&] { done = true; });
  // A round trip takes 0.4 s, so 5.1 s is twelve trips and 0.3 s more: out for 0.2 s and halfway
  // back, at 0.5.
  seconds(5.1);
  EXPECT_FALSE(done);
  EXPECT_NEAR(g->transform().local_position().x, 0.5f, 1e-3);
}

TEST_F(TweensTest, RestartLoopsJumpBackToTheStartEachTime) {
  auto* g = make();
  int done = 0;
  Tweens::rotate_z(*g, 5, 1).set_loop_count(3).set_on_complete([&] { ++done; });
  // Halfway through the second pass the angle is again 2.5, as each pass starts over from 0
  // instead of adding to the last.
  seconds(1.5);
  EXPECT_NEAR(g->transform().local_euler_angles().z, 2.5f, 1e-2);
  seconds(1.5);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(g->transform().local_euler_angles().z, 5, 1e-2);
}

TEST_F(TweensTest, UnscaledTweenRunsWhilePausedAndScaledOneHolds) {
  auto* scaled = make("scaled");
  auto* unscaled = make("unscaled");
  Tweens::move(*scaled, {10, 0, 0}, 1);
  Tweens::move(*unscaled, {10, 0, 0}, 1).set_ignore_time_scale();
  world.time().set_time_scale(0);
  seconds(0.5);
  expect_near(unscaled->transform().position(), {5, 0, 0});
  EXPECT_EQ(scaled->transform().position(), Vec3::zero());
  seconds(0.5);
  expect_near(unscaled->transform().position(), {10, 0, 0});
  EXPECT_FALSE(Tweens::is_tweening(*unscaled));
  // The scaled tween has not advanced at all, which is why 0.5 s of its own time later puts it at
  // exactly half.
  EXPECT_TRUE(Tweens::is_tweening(*scaled));
  world.time().set_time_scale(2);  // fast forward: 0.25 s of frames is 0.5 s of tween
  seconds(0.25);
  expect_near(scaled->transform().position(), {5, 0, 0});
}

TEST_F(TweensTest, DelayedTweenReadsItsStartWhenTheDelayEnds) {
  auto* g = make();
  Tweens::move_local(*g, {0, 10, 0}, 1).set_delay(0.5f);
  seconds(0.25);
  EXPECT_EQ(g->transform().local_position(), Vec3::zero());
  g->transform().set_local_position({0, 6, 0});  // moved by someone else meanwhile
  // The first 0.25 s ends the delay and the next 0.5 s is half the move. From 6 towards 10 that
  // gives 8, whereas a start read when the tween was created would give 5.
  seconds(0.25 + 0.5);
  expect_near(g->transform().local_position(), {0, 8, 0});
}

TEST_F(TweensTest, DurationCountsFromTheFrameThatStartedIt) {
  // A component starting a tween in its update sees it end exactly `time`
  // later, as a routine waiting the same time would.
  struct Starter : engine::Behaviour<Starter> {
    double started = -1, ended = -1;
    void update() override {
      // Later updates must not start a second tween, which would overwrite the recorded times.
      if (started >= 0) return;
      started = world().time().time();
      Tweens::move_x(game_object(), 3, 0.5f).set_on_complete([this] {
        ended = world().time().time();
      });
    }
  };
  auto* s = make()->add<Starter>();
  frames(3);
  seconds(1);
  ASSERT_GE(s->ended, 0);
  EXPECT_NEAR(s->ended - s->started, 0.5, 1e-6);
}

TEST_F(TweensTest, EaseShapesTheWay) {
  auto* g = make();
  Tweens::move_x(*g, 1, 1).set_ease(Ease::InQuad);
  seconds(0.5);
  EXPECT_NEAR(g->transform().position().x, 0.25f, 1e-3);
}

TEST_F(TweensTest, RotateTurnsTheShorterWayRound) {
  auto* g = make();
  g->transform().set_euler_angles({0, 350, 0});
  Tweens::rotate(*g, {0, 10, 0}, 1);
  seconds(0.5);
  EXPECT_NEAR(g->transform().euler_angles().y, 0, 1e-2);  // through 0, not through 180
  seconds(0.5);
  EXPECT_NEAR(g->transform().euler_angles().y, 10, 1e-2);
}

TEST_F(TweensTest, ValueTweensHandTheirValuesToTheStepFunction) {
  auto* owner = make();
  std::vector<float> seen;
  engine::Color last;
  Tweens::value(*owner, 0.0f, 100.0f, 0.5f, [&](float v) { seen.push_back(v); });
  Tweens::value(*owner, engine::Color::white(), engine::Color::clear(), 0.5f,
                [&](engine::Color c) { last = c; });
  seconds(0.5);
  // The step function is called once a frame and not when the tween is created, so 0.5 s gives 30
  // calls. Index 14 is the 15th call, at 0.25 s, hence the value 50.
  ASSERT_EQ(seen.size(), 30u);
  EXPECT_NEAR(seen[14], 50, 1e-3);
  // The last step hands over the exact end value, with no rounding left from the interpolation.
  EXPECT_EQ(seen.back(), 100);
  EXPECT_EQ(last, engine::Color::clear());
}

TEST_F(TweensTest, CancelStopsWhereItStandsWithoutCompletion) {
  auto* g = make();
  bool done = false;
  Tweens::move_x(*g, 10, 1).set_on_complete([&] { done = true; });
  // The handle is kept to show that cancelling by object also ends a second tween on it, and that
  // the handle reports this.
  auto other = Tweens::scale_x(*g, 3, 1);
  seconds(0.5);
  Tweens::cancel(*g);
  EXPECT_FALSE(Tweens::is_tweening(*g));
  EXPECT_FALSE(other.running());
  seconds(1);
  EXPECT_FALSE(done);
  EXPECT_NEAR(g->transform().position().x, 5, 1e-3);
}

TEST_F(TweensTest, AnObjectDestroyedMidTweenEndsItsTweensQuietly) {
  auto* g = make();
  auto* owner = make("owner");
  bool done = false, stepped_after = false;
  Tweens::move_x(*g, 10, 1).set_on_complete([&] { done = true; });
  bool gone = false;
  // Remembers whether any step ran after the flag was raised. The flag goes up only after the
  // frame that follows the destroy calls, so steps up to then are not counted as late.
  Tweens::value(*owner, 0.0f, 1.0f, 1, [&](float) { stepped_after = gone; });
  seconds(0.5);
  world.destroy(g);
  world.destroy(owner);
  frames(1);
  gone = true;
  seconds(1);
  EXPECT_FALSE(done);
  EXPECT_FALSE(stepped_after);
  // Looks at the system itself, because tweens of dead objects could otherwise linger there
  // unseen.
  EXPECT_EQ(world.service<engine::TweenSystem>().running(), 0u);
}

TEST_F(TweensTest, ACompletionMayChainTheNextTweenAndAFailingOneIsLogged) {
  auto* g = make("chained");
  // The move ends at 0.5 s and its completion sends the object back, so at 0.75 s it is at 0.5
  // again and at 1 s at 0.
  Tweens::move_x(*g, 1, 0.5f).set_on_complete([g] { Tweens::move_x(*g, 0, 0.5f); });
  // The exception must stay inside the tween system: it is logged with the object's name, and the
  // move on the same object goes on.
  Tweens::scale_x(*g, 2, 0.25f).set_on_complete([] { throw std::runtime_error("boom"); });
  seconds(0.75);
  EXPECT_NEAR(g->transform().position().x, 0.5f, 1e-3);
  EXPECT_TRUE(logged("chained: tween completion failed: boom"));
  seconds(0.25);
  EXPECT_NEAR(g->transform().position().x, 0, 1e-3);
}

TEST_F(TweensTest, CurvedPathMoveEndsOnTheTargetFacingAlongThePath) {
  // The takedown: from the hero to the kill position through two offsets.
  auto* hero = make("hero");
  const Vec3 start{0, 0, 0}, kill{4, 0, 2};
  std::vector<Vec3> path{start, start + Vec3{0.2f, 0, 0.2f}, kill + Vec3{-0.2f, 0, 0.2f}, kill};
  Tweens::move(*hero, path, 2).set_orient_to_path().set_ease(Ease::OutQuad);
  Vec3 before = hero->transform().position();
  float worst = 0;
  for (int i = 0; i < 100; ++i) {  // the first 1.67 s, while it still moves clearly
    frames(1);
    Vec3 now = hero->transform().position();
    Vec3 step = now - before;
    // A very short step has no dependable direction, so it is left out of the comparison with the
    // facing.
    if (step.length() > 1e-3f)
      worst = std::max(worst, engine::angle_between(hero->transform().forward(), step));
    before = now;
  }
  EXPECT_LT(worst, 20);
  // The 100 frames above and these 24 make 124, just past the 120 that the 2 s move needs.
  seconds(0.4);
  expect_near(hero->transform().position(), kill);
  EXPECT_FALSE(Tweens::is_tweening(*hero));
}

TEST_F(TweensTest, ColourTweensTintOnlyTheirOwnRenderersMaterial) {
  auto shared = engine::Material::create("Guard");
  shared->set_color({1, 0, 0, 1});
  auto* a = make("a");
  auto* b = make("b");
  // Both renderers begin with the same material, so a tween that wrote to it directly would tint
  // the other object as well.
  for (auto* g : {a, b}) g->add<engine::MeshRenderer>()->set_shared_material(shared);
  Tweens::color(*a, {0, 0, 1, 1}, 1);
  Tweens::alpha(*b, 0, 1);
  Tweens::color(*make("no renderer"), {0, 0, 1, 1}, 1);  // nothing to tint, nothing breaks
  seconds(0.5);
  EXPECT_EQ(a->get<engine::Renderer>()->material()->color(), (engine::Color{0.5f, 0, 0.5f, 1}));
  // The alpha tween changes only the fourth component, 1 to 0 and so 0.5 at half time, and leaves
  // the red as it was.
  EXPECT_EQ(b->get<engine::Renderer>()->material()->color(), (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(shared->color(), (engine::Color{1, 0, 0, 1}));
}

}  // namespace
