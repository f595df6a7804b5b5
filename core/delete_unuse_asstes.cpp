/*
 * start() schedules DeleteMe by name, so the string given to invoke() must match the one
 * registered in the method table.
 */
#include "core/delete_unuse_asstes.h"

#include "engine/scene/world.h"

void DeleteUnUseAsstes::register_methods(engine::MethodTable<DeleteUnUseAsstes>& m) {
  m.add("DeleteMe", &DeleteUnUseAsstes::DeleteMe);
}

void DeleteUnUseAsstes::start() {
  invoke("DeleteMe", kDelay);
}

void DeleteUnUseAsstes::DeleteMe() {
  world().destroy(&game_object());
}
