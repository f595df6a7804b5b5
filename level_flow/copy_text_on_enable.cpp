/*
 * Copy serves the enable, the timed routine and ForceUpdateAll, and does nothing unless both texts
 * exist.
 */
#include "level_flow/copy_text_on_enable.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text_mesh.h"

void CopyTextOnEnable::Copy() {
  engine::TextMesh* from = source.get();
  engine::TextMesh* to = destination.get();
  if (from && to) to->text = from->text;
}

void CopyTextOnEnable::ForceUpdateAll(engine::World& world) {
  for (CopyTextOnEnable* c : world.find_objects_of_type<CopyTextOnEnable>())
    if (c->is_active_and_enabled()) c->Copy();
}

void CopyTextOnEnable::on_enable() {
  Copy();
  if (continous) start_routine(KeepCopying());
}

void CopyTextOnEnable::on_disable() {
  // Ends KeepCopying, so that enabling again does not leave two loops running.
  stop_all_routines();
}

engine::Routine CopyTextOnEnable::KeepCopying() {
  while (game_object().active_in_hierarchy()) {
    co_await engine::wait_seconds(0.3);
    // The object may have been hidden during the wait.
    if (!game_object().active_in_hierarchy()) co_return;
    Copy();
  }
}
