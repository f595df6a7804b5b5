#include "level_content/locked_door_placement.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_flow/tavrik_spawn_manager.h"

void LockedDoorPlacement::start() {
  start_routine(place());
}

engine::Routine LockedDoorPlacement::place() {
  // The builder reads the level in its own start; by the next frame it is in.
  co_await engine::next_frame();
  auto* builder = world().find_object_of_type<TavrikSpawnManager>();
  if (!builder || !builder->defLoaded || builder->def.Doors.empty()) co_return;
  engine::GameObject* d = door.get();
  if (!d) {
    world().log().info(game_object().name() + ": the level asks for a door the scene lacks");
    co_return;
  }
  const auto& pose = builder->def.Doors.front();
  d->transform().set_position(pose.position);
  d->transform().set_rotation(pose.rotation);
  d->set_active(true);
}
