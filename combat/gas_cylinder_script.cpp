/*
 * Runs one use of the gas: UseCylinder swaps the icon for the time panel, starts the countdown and
 * places the cylinder. When the shared countdown ends, the guards are hit, and the props and this
 * object are switched off.
 */
#include "combat/gas_cylinder_script.h"

#include "combat/gernade_script.h"

#include "combat/health_controller.h"
#include "core/constants.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text_mesh.h"

void gasCylinderScript::UseCylinder() {
  if (CylinderSprite) CylinderSprite->set_active(false);
  if (timePanel) timePanel->set_active(true);
  start_routine(countdown());
  if (GasCylinder && Player) {
    engine::Vec3 at = Player->transform().position() + engine::Vec3{0, 0.2f, 0};
    obj = world().instantiate(*GasCylinder, at, engine::Quat::identity());
  }
}

engine::Routine gasCylinderScript::countdown() {
  // Timer is lowered in place and ends at -1, so a second use would have no countdown.
  co_await start_routine(power_countdown(*this, Timer, Remtime.get(), ClockTick));
  KillAllEnimies();
  if (timePanel) timePanel->set_active(false);
  if (obj) obj->set_active(false);
  game_object().set_active(false);
}

void gasCylinderScript::KillAllEnimies() {
  // The normal damage entry is used, so a guard with noEffect is only alerted and a frozen one is
  // left alone.
  for (engine::GameObject* g : world().find_all_with_tag(Constants::MORLUN_TAG_ENEMY))
    if (auto* health = g->get<HealthController>()) health->getHitWithDamage(kGasDamage, 1, 1);
}

void gasCylinderScript::ShowLaserFences() {
  if (!Player) return;
  const engine::Vec3 here = Player->transform().position();
  for (engine::GameObject* g : world().find_all_with_tag("LaserFence"))
    if (engine::distance(g->transform().position(), here) <= 10)
      if (auto* mesh = g->get<engine::MeshRenderer>()) mesh->set_enabled(true);
}
