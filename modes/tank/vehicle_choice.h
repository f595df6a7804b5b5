// What both tank-level loaders do with the saved selection: choose the
// vehicle and give it its stats.
#pragma once

namespace engine {
class World;
}
class ShipController;

namespace vehicle_choice {

// The vehicle index the save selects (the promotional vehicle on its retry);
// a selection outside the `count` vehicles of the scene is logged and gives 0.
int selected_index(engine::World& world, int count);
// Gives the vehicle its armour (health), fire speed (the HUD's rate of fire)
// and engine (added torque) from the stats at `index`, and logs the four stats.
void apply_stats(engine::World& world, ShipController& vehicle, int index);

}  // namespace vehicle_choice
