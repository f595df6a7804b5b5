// Particle systems and the older emitters: emission over time, stopping,
// pausing, writing particles back, and self-destruction.
#include <gtest/gtest.h>

#include "engine/render/particle_emitter.h"
#include "engine/render/particle_system.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::ParticleSystem;

class ParticlesTest : public vtest::SceneTest {
 protected:
  // The rate and lifetime are set after the component is added but before time runs, so they hold
  // from the first particle on.
  ParticleSystem* system(float rate, float life) {
    auto* ps = make("Smoke")->add<ParticleSystem>();
    ps->emission.rate_over_time = rate;
    ps->start_lifetime = life;
    return ps;
  }
};

TEST_F(ParticlesTest, EmitsAtItsRateAndLetsParticlesRunOutAfterStop) {
  ParticleSystem* ps = system(30, 0.5f);
  EXPECT_TRUE(ps->is_playing());  // play on awake
  // 30 a second for 0.4 s gives 12, and none has reached its 0.5 s lifetime yet. Later, births and
  // deaths balance at 30 * 0.5 = 15.
  seconds(0.4);
  EXPECT_EQ(ps->particle_count(), 12);
  seconds(1);
  EXPECT_EQ(ps->particle_count(), 15);  // steady: rate x lifetime

  ps->stop();
  EXPECT_FALSE(ps->is_playing());
  EXPECT_FALSE(ps->is_stopped());  // particles still alive
  // One full lifetime after the stop, even the youngest particle has run out.
  seconds(0.5);
  EXPECT_EQ(ps->particle_count(), 0);
  EXPECT_TRUE(ps->is_stopped());

  ps->emission.enabled = false;
  ps->play();
  seconds(1);
  EXPECT_EQ(ps->particle_count(), 0);
  EXPECT_FALSE(ps->is_emitting());
}

TEST_F(ParticlesTest, PauseHoldsParticlesAndGamePauseHoldsScaledSystems) {
  ParticleSystem* ps = system(10, 5);
  seconds(1);
  int n = ps->particle_count();
  ps->pause();
  seconds(1);
  EXPECT_EQ(ps->particle_count(), n);
  EXPECT_TRUE(ps->is_paused());
  // Playing again before the time scale drops to 0 leaves the scale as the one thing that can hold
  // the count.
  ps->play();
  world.time().set_time_scale(0);
  seconds(1);
  EXPECT_EQ(ps->particle_count(), n);
  ps->use_unscaled_time = true;
  seconds(1);
  // The system has run for 2 s in all, less than the 5 s lifetime, so nothing has died and one
  // unscaled second adds exactly 10.
  EXPECT_EQ(ps->particle_count(), n + 10);
}

TEST_F(ParticlesTest, ParticlesWrittenBackWithNoLifeAreGone) {
  ParticleSystem* ps = system(10, 5);
  // With timed emission off, the four particles from emit() are the whole population.
  ps->emission.enabled = false;
  ps->emit(4);
  auto list = ps->particles();
  list[1].remaining_lifetime = 0;
  list[2].color = engine::Color{0.3f, 0.3f, 0.3f, 1};
  ps->set_particles(list);
  ASSERT_EQ(ps->particle_count(), 3);
  // Dropping index 1 moves the recoloured particle from index 2 to 1; the order of the rest is
  // kept.
  EXPECT_EQ(ps->particles()[1].color, (engine::Color{0.3f, 0.3f, 0.3f, 1}));
}

TEST_F(ParticlesTest, NonLoopingSystemStopsAfterItsDurationAndChildrenFollow) {
  ParticleSystem* ps = system(10, 0.5f);
  ps->loop = false;
  ps->duration = 1;
  auto* child = world.create("Sparks", &ps->transform())->add<ParticleSystem>();
  child->play_on_awake = false;
  // A system plays as soon as it is added, so the child is stopped by hand. Its playing below then
  // comes from the parent's play().
  child->stop();
  ps->play();  // also plays the child
  EXPECT_TRUE(child->is_playing());
  // Emission ends at 1 s and the last particles live 0.5 s more, so by 1.6 s the parent is empty
  // as well as finished.
  seconds(1.6);
  EXPECT_FALSE(ps->is_playing());
  EXPECT_TRUE(ps->is_stopped());
  ps->stop(false);
  EXPECT_TRUE(child->is_playing());  // not told
}

TEST_F(ParticlesTest, DeactivationClearsAndActivationStartsAfresh) {
  ParticleSystem* ps = system(10, 5);
  seconds(1);
  ASSERT_GT(ps->particle_count(), 0);
  // The lifetime of 5 s is far from over, so the drop to 0 comes from the deactivation, not from
  // ageing.
  ps->game_object().set_active(false);
  EXPECT_EQ(ps->particle_count(), 0);
  ps->game_object().set_active(true);
  EXPECT_TRUE(ps->is_playing());
  EXPECT_EQ(ps->time(), 0);
}

TEST_F(ParticlesTest, OldEmitterSwitchesOffAndItsAnimatorDestroysTheObject) {
  auto* g = make("Bullet trail");
  auto* em = g->add<engine::ParticleEmitter>();
  em->min_emission = 10;
  em->max_emission = 30;  // 20 a second
  em->min_energy = em->max_energy = 0.5f;
  auto* anim = g->add<engine::ParticleAnimator>();
  anim->autodestruct = true;
  // The object is destroyed during the test, so its end is read through the Ref; g, em and anim
  // must not be used after that.
  engine::Ref<engine::GameObject> ref(g);
  seconds(0.25);
  EXPECT_EQ(em->particle_count(), 5);
  em->emit = false;
  // At 0.45 s the oldest particles are still under their 0.5 s of energy. The last ones, born by
  // 0.25 s, are gone by 0.75 s, before the final check at 0.85 s.
  seconds(0.2);
  EXPECT_TRUE(ref);  // particles still alive
  seconds(0.4);
  EXPECT_FALSE(ref);
}

}  // namespace
