/*
 * Runs a fire that spray weakens and that burns the hero. Entering the trigger sets is_water or
 * is_player_enter and starts putOut() or burn(); leaving clears the flag, which ends that
 * routine's loop after its current wait. When the fire's own emission reaches zero, putOut() sets
 * Constants::isFire and destroys the object.
 */
#include "level_content/fire_collision.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "level_content/hazard_hit.h"

namespace {

constexpr float kSprayStepSeconds = 1;
constexpr float kBurnSeconds = 2;
constexpr float kWindDownSeconds = 0.1f;

}  // namespace

void fire_collision::start() {
  auto* own = game_object().get<engine::ParticleSystem>();
  const float rate = own ? own->emission.rate_over_time : 0;
  // Guards the divisions below; the two derived rates then stay as they were set.
  if (rate <= 0) return;
  // Scales the step so that the sparkles and glow run out together with the fire. With a fire rate
  // of 10, a step of 2 and sparkles at 50, the sparkles lose 50 * 2 / 10 = 10 a step, and both
  // reach 0 after five steps.
  if (engine::ParticleSystem* s = sparkles.get())
    sparkles_decrease_rate = s->emission.rate_over_time * emmision_decrease_rate / rate;
  if (engine::ParticleSystem* g = Glow.get())
    glow_decrease_rate = g->emission.rate_over_time * emmision_decrease_rate / rate;
}

void fire_collision::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& who = other.game_object();
  if (who.compare_tag("waterSpray") && !is_water) {
    is_water = true;
    start_routine(putOut());
  }
  if (isHero(who) && !is_player_enter) {
    is_player_enter = true;
    start_routine(burn());
  }
}

void fire_collision::on_trigger_exit(engine::Collider& other) {
  world().log().info("Collision Exit");
  engine::GameObject& who = other.game_object();
  if (who.compare_tag("waterSpray")) is_water = false;
  if (isHero(who)) is_player_enter = false;
}

engine::Routine fire_collision::putOut() {
  while (is_water) {
    co_await engine::wait_seconds(kSprayStepSeconds);
    // The spray may have left during the wait, and a second it did not complete takes nothing off.
    if (!is_water) break;
    auto* own = game_object().get<engine::ParticleSystem>();
    if (own) own->emission.rate_over_time -= emmision_decrease_rate;
    if (engine::ParticleSystem* g = Glow.get()) g->emission.rate_over_time -= glow_decrease_rate;
    if (engine::ParticleSystem* s = sparkles.get())
      s->emission.rate_over_time -= sparkles_decrease_rate;
    // A fire without a particle system of its own has no rate to run down, so it goes out at the
    // first completed step.
    if (!own || own->emission.rate_over_time <= 0) {
      is_water = false;
      Constants::isFire = true;
      world().destroy(&game_object());
      co_return;
    }
  }
  co_await engine::wait_seconds(kWindDownSeconds);
}

engine::Routine fire_collision::burn() {
  engine::GameObject* hero = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
  while (is_player_enter) {
    // The hit comes before the wait, so entering hurts at once: a stay of 5 s is hit at 0, 2 and 4
    // s.
    if (hero) hurtHero(*hero, set_damage);
    co_await engine::wait_seconds(kBurnSeconds);
  }
  co_await engine::wait_seconds(kWindDownSeconds);
}
