#include "level_content/cash_in_room_controller.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void CashInRoomController::start() {
  const int n = static_cast<int>(cashinRoom.size());
  enabledInmates = isCinematics ? n : (n > 1 ? world().random().range(1, n) : 1);
  // Only bundles still out of sight are drawn, so one the scene left showing
  // is never drawn again and the drawing ends, even on an empty list.
  std::vector<engine::GameObject*> hidden;
  for (const auto& r : cashinRoom)
    if (engine::GameObject* o = r.get(); o && !o->active_self()) hidden.push_back(o);
  int shown = 0;
  while (shown < enabledInmates && !hidden.empty()) {
    const auto i =
        static_cast<std::size_t>(world().random().range(0, static_cast<int>(hidden.size())));
    hidden[i]->set_active(true);
    hidden.erase(hidden.begin() + static_cast<std::ptrdiff_t>(i));
    ++shown;
  }
}
