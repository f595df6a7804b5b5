#include "level_content/door_unlock.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

void DoorUnlock::start() {
  start_routine(apply());
}

engine::Routine DoorUnlock::apply() {
  co_await engine::wait_seconds(1);
  for (int level : levels) {
    if (level == Constants::Selected_Level) {
      if (auto* body = game_object().get<engine::Rigidbody>())
        body->constraints = engine::RigidbodyConstraints::FreezeAll;
    } else {
      for (engine::BoxCollider* box : game_object().get_all<engine::BoxCollider>())
        if (box->is_trigger) box->set_enabled(false);
    }
  }
}
