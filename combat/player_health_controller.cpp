/*
 * Each run waits one period, takes its toll and starts its own successor, so a second outside
 * start would double the drain.
 */
#include "combat/player_health_controller.h"

#include "combat/health_controller.h"
#include "engine/ui/image.h"

engine::Routine PlayerHealthController::DecreaseHealth() {
  co_await engine::wait_seconds(kPeriod);
  if (HealthController* h = playerHealth.get()) h->health -= 1;
  if (engine::Image* bar = playerHealthBar.get()) bar->set_fill_amount(bar->fill_amount() - 0.01f);
  start_routine(DecreaseHealth());
}
