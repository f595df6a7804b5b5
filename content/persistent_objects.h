// The objects the start-up scene and the menu leave running for the rest of
// the process: the start-up root with the settings, the sound manager, the
// background music tagged "BackGroundMusic", the energy store and the
// scene-name service. A run that starts straight in a level (and every test
// that builds one) creates them first, so the level behaves as one reached
// from the menu.
#pragma once

namespace engine {
class World;
}

namespace content {

void create_persistent_objects(engine::World& world);

}  // namespace content
