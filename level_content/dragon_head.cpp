#include "level_content/dragon_head.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "level_content/hazard_hit.h"

namespace {

constexpr float kBurnStep = 0.2f;
constexpr float kDamageScale = 10;

}  // namespace

void dragon_head::start() {
  is_in_fire = false;
  start_routine("flame_in_out");
}

engine::Routine dragon_head::flame_in_out() {
  while (true) {
    if (auto* flame = game_object().get<engine::Collider>()) flame->set_enabled(true);
    if (auto* fx = game_object().get<engine::ParticleSystem>()) fx->play();
    co_await engine::wait_seconds(flame_in_time);
    if (auto* flame = game_object().get<engine::Collider>()) flame->set_enabled(false);
    if (auto* fx = game_object().get<engine::ParticleSystem>()) fx->stop();
    is_in_fire = false;
    co_await engine::wait_seconds(flame_out_time);
  }
}

void dragon_head::on_trigger_enter(engine::Collider& other) {
  if (!isHero(other.game_object()) || is_in_fire) return;
  is_in_fire = true;
  start_routine(burn());
}

void dragon_head::on_trigger_exit(engine::Collider& other) {
  if (isHero(other.game_object())) is_in_fire = false;
}

engine::Routine dragon_head::burn() {
  while (true) {
    co_await engine::wait_seconds(kBurnStep);
    if (engine::GameObject* hero = world().find_with_tag(Constants::MORLUN_TAG_PLAYER))
      hurtHero(*hero, damage_cost * kDamageScale);
    if (!is_in_fire) co_return;
  }
}
