// What the theft and luggage props do when they are found out: every guard
// drops what he is doing and runs for the hero, and an alarm light pulses.
#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Light;
class World;
}  // namespace engine

namespace guard_alert {

// Every guard brain of the scene goes for the hero, wherever he is.
void alert_every_guard(engine::World& world);

// Raises the light by 0.01 a frame up to 1, holds a frame, lowers it to 0.5
// and rises again, for as long as the component that started it lives.
engine::Routine alarm_light_pulse(engine::Ref<engine::Light> light);
inline constexpr float kPulseStep = 0.01f, kPulseTop = 1, kPulseBottom = 0.5f;

}  // namespace guard_alert
