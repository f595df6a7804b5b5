#include "enemies/inmate_controller.h"

#include <algorithm>

#include "core/methods.h"
#include "enemies/inmates.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void InmateController::start() {
  const int n = static_cast<int>(prisoners.size());
  enabledInmates = isCinematics ? n : world().random().range(1, n);
  // Drawing an index until it lands on a hidden prisoner would never end
  // with fewer hidden ones than asked for; a shuffle of the hidden ones
  // shows as many as there are.
  std::vector<engine::GameObject*> hidden;
  for (auto& p : prisoners)
    if (engine::GameObject* g = p.get(); g && !g->active_self()) hidden.push_back(g);
  Methods::Shuffle(hidden);
  const std::size_t shown =
      std::min(hidden.size(), static_cast<std::size_t>(std::max(0, enabledInmates)));
  for (std::size_t i = 0; i < shown; ++i) {
    hidden[i]->set_active(true);
    if (auto* inmate = hidden[i]->get<Inmates>()) {
      inmate->setAnimation();
      inmate->lockDoor();
    }
  }
}
