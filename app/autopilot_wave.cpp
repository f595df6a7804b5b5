// The autopilot in the wave level. It watches the intro flight; once the
// gunner stands at his post it presses his fire button four times a second
// for as long as a unit tagged "enemy" is about (the gun homes on one).
#include "app/autopilot.h"
#include "content/scenes/wave_level.h"
#include "engine/input/input_driver.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "modes/wave/level_switch_handler.h"
#include "modes/wave/player_script_old.h"

namespace app {

namespace {

constexpr double kFireEvery = 0.25;  // seconds between presses

PlayerScript_old* gunner(engine::World& world) {
  return world.find_object_of_type<PlayerScript_old>();
}

}  // namespace

// The level's handler marks a wave level; other modes have the gunner too.
// Only the wave scene builds the handler; the name is asked first so that other
// scenes' frames do not walk every object looking for it.
bool Autopilot::wave_in_charge() const {
  return world_.active_scene() == content::kWaveLevelSceneName &&
         world_.find_object_of_type<LevelSwitchHandler>() != nullptr;
}

void Autopilot::play_wave() {
  PlayerScript_old* p = gunner(world_);
  if (!p || !p->game_object().active_in_hierarchy()) {
    doing_ = "watching the helicopter drop the gunner off";
    return;
  }
  if (!world_.find_with_tag("enemy")) {
    doing_ = "waiting for the next wave";
    return;
  }
  doing_ = "firing at the wave";
  if (now() - wave_fired_at_ < kFireEvery - 1e-6) return;
  input_.press_ui_button("WaveFireButton");
  wave_fired_at_ = now();
}

}  // namespace app
