/*
 * Button handlers reach the rest of the scene by tag or name, and update runs the two reload
 * timers. A shot clears its armed flag and sets its timer to zero; update counts the timer up and
 * sets the flag again, so presses in between do nothing. The plain and the guided shot re-arm
 * independently.
 */
#include "modes/tank/temp_event.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "modes/tank/camera_effects.h"
#include "modes/tank/ship_controller.h"

void tempEvent::register_methods(engine::MethodTable<tempEvent>& m) {
  m.add("fireButton", &tempEvent::fireButton);
  m.add("fireGuidedButton", &tempEvent::fireGuidedButton);
  m.add("OnClick", &tempEvent::OnClick);
  m.add("reset", &tempEvent::reset);
  m.add("zoom", &tempEvent::zoom);
}

void tempEvent::fireButton() {
  if (!canFire) return;
  canFire = false;
  reloadTime = 0;
  if (reloadBar) reloadBar->set_fill_amount(0);
  // Every object with the tag fires, not just the first one found.
  for (engine::GameObject* g : world().find_all_with_tag("PlayerTank"))
    if (auto* ship = g->get<ShipController>()) ship->fireRocket();
}

void tempEvent::fireGuidedButton() {
  if (!canFireGuided) return;
  canFireGuided = false;
  reloadTimeGuided = 0;
  if (reloadBar) reloadBar->set_fill_amount(0);
  for (engine::GameObject* g : world().find_all_with_tag("PlayerTank"))
    if (auto* ship = g->get<ShipController>()) ship->fireGuidedRocket();
  OnGuidedFire.raise();
}

void tempEvent::OnClick() {
  if (engine::GameObject* hud = world().find("HUDCamera")) hud->send_message("OnPausePressed");
}

void tempEvent::reset() {
  world().load_scene("Quorvale");
}

void tempEvent::zoom() {
  if (engine::GameObject* holder = world().find_with_tag("cameraholder"))
    if (auto* fx = holder->get<CameraEffects>()) fx->changeZoom();
}

void tempEvent::update() {
  const float dt = world().time().delta_time();
  if (!canFire) {
    reloadTime += dt;
    // A rate of zero would divide by zero; the shot then simply re-arms on this update.
    if (reloadBar && rateOfFire > 0)
      reloadBar->set_fill_amount(std::min(reloadTime / rateOfFire, 1.0f));
    // Summed frame times can end a hair below the full time, and the small tolerance saves waiting
    // one more frame.
    if (reloadTime >= rateOfFire - 1e-6f) {
      canFire = true;
      if (reloadBar) reloadBar->set_fill_amount(1);
    }
  }
  if (!canFireGuided) {
    reloadTimeGuided += dt;
    // `reloadTimeGuided` is the running count and `guidedRearm` the wait.
    if (reloadTimeGuided >= guidedRearm - 1e-6f) canFireGuided = true;
  }
}
