/*
 * Collects pick-ups for the hero. A trigger contact with a Bonus leads to giveCash, which plays
 * the sound, pulses the cash panel, has the value granted, refills health and then sends the
 * amount label flying. The label's active state doubles as the busy mark: giveCash switches it on,
 * and hideText switches it off and puts it back when the tween completes.
 */
#include "level_content/bonus_pickup.h"

#include <algorithm>
#include <string>

#include "combat/health_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_content/bonus.h"
#include "level_content/fruit_energy.h"
#include "level_flow/hud_script.h"

void BonusPickup::start() {
  if (!hud) hud = world().find_object_of_type<HudScript>();
  if (!playerHealth) playerHealth = game_object().get<HealthController>();
}

void BonusPickup::fixed_update() {
  if (!Temp_Lock) return;
  engine::Text* label = energyAdded.get();
  engine::GameObject* target = energyTarget.get();
  engine::Camera* camera = engine::Camera::main(world());
  if (!label || !target || !camera) return;
  const auto& screen = world().service<engine::Screen>();
  heightOff = 0.66f * static_cast<float>(screen.height);
  widthOff = 0.66f * static_cast<float>(screen.width);
  engine::Vec3 point =
      camera->screen_to_world_point(target->transform().position() + engine::Vec3{10, 12, 5});
  point += engine::Vec3{heightOff, widthOff, 0};
  // Here upTime is the largest distance moved in one physics step, while giveCash passes the same
  // field to the tween as its duration.
  label->transform().set_position(
      engine::move_towards(label->transform().position(), point, upTime));
}

void BonusPickup::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& object = other.game_object();
  if (!object.get<Bonus>()) return;
  giveCash(&object, 0, 1);
}

void BonusPickup::giveCash(engine::GameObject* hit, int val, int isValueFromCoin) {
  if (!hit) return;
  playSound(CollectSound);
  start_routine(CashPanelScaleUpDown());
  int amount = val;
  if (isValueFromCoin == 1) {
    // giveBonus asks the world to destroy the object, yet its value is read next and RefillEnergy
    // still uses it, so both rely on the object lasting until this call is over.
    hit->send_message("giveBonus");
    if (Bonus* bonus = hit->get<Bonus>()) amount = bonus->value;
  } else if (HudScript* h = hud.get()) {
    h->onCashPicked(val);
  }
  RefillEnergy(hit);

  engine::Text* label = energyAdded.get();
  // A label still in flight is left alone: a second pick-up in that time is granted in full, but
  // the first amount stays on show.
  if (!label || label->game_object().active_self()) return;
  label->game_object().set_active(true);
  label->text = std::to_string(amount) + " +";
  engine::Vec3 to = energyTarget ? energyTarget->transform().local_position() : engine::Vec3{};
  // The completion handler is found by name, so the string must match the one in register_methods;
  // without that call the label would stay active and block later amounts.
  engine::ITween::move_to(label->game_object(), {{"position", to},
                                                 {"time", upTime},
                                                 {"islocal", true},
                                                 {"oncomplete", "HideCashTextStopTweet"},
                                                 {"oncompletetarget", &game_object()}});
}

void BonusPickup::RefillEnergy(engine::GameObject* hit) {
  FruitEnergy* fruit = hit ? hit->get<FruitEnergy>() : nullptr;
  if (!fruit) return;
  HealthController* health = playerHealth.get();
  // A touch in the frame of the hero's death must not stand him up again.
  if (health && health->health <= 0) return;
  // With health at 95 and an energy of 10 the sum of 105 is cut to 100.
  if (health) health->health = std::min(health->health + fruit->energyValue, 100.0f);
  if (engine::Image* bar = healthBar.get())
    bar->set_fill_amount(bar->fill_amount() + fruit->energyValue / 100);
}

void BonusPickup::playSound(const engine::ClipRef& clip) {
  if (!clip) return;
  if (auto* source = game_object().get<engine::AudioSource>()) source->play_one_shot(clip);
}

engine::Routine BonusPickup::CashPanelScaleUpDown() {
  engine::GameObject* panel = cashPanel.get();
  if (!panel) co_return;
  panel->transform().set_local_scale(panel->transform().local_scale() +
                                     engine::Vec3{0.2f, 0.2f, 0.2f});
  co_await engine::wait_seconds(0.1);
  // The panel is fetched again after each wait because it may have been destroyed meanwhile.
  if ((panel = cashPanel.get()))
    panel->transform().set_local_scale(panel->transform().local_scale() -
                                       engine::Vec3{0.2f, 0.2f, 0.2f});
  co_await engine::wait_seconds(0.1);
  // Pulses can overlap when pick-ups come quickly, so the last step sets the scale to one outright
  // instead of trusting the sums to cancel out.
  if ((panel = cashPanel.get())) panel->transform().set_local_scale(engine::Vec3::one());
}

void BonusPickup::hideText(float y) {
  if (engine::Text* label = energyAdded.get()) {
    // The tween is stopped before the label is moved back, or it could go on and overwrite the
    // resting position.
    engine::ITween::stop(label->game_object());
    label->game_object().set_active(false);
    label->transform().set_local_position({0, y, 0});
  }
  Temp_Lock = false;
}

void BonusPickup::HideCashTextStopTweet() {
  hideText(-36.8f);
}

void BonusPickup::HideCashText() {
  hideText(-273);
}
