#include "modes/dragon_hunt/dragons_contract_controller.h"

#include <algorithm>
#include <string>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "modes/dragon_hunt/dragons_scene_behaviour.h"

void DragonsContractController::init(DragonsSceneBehaviour& controller) {
  level = PreferenceManager::getRandomLevelNumber() - 1;
  spawn(controller);
  Constants::Selected_Level = -1;
}

void DragonsContractController::spawn(DragonsSceneBehaviour& controller) {
  engine::World& w = world();
  const int typeCount = static_cast<int>(dragons.size());
  active_.assign(dragons.size(), 0);
  const int types = std::clamp(level / 2, 0, typeCount);
  // Fewer types than levels per extra draw would divide by zero; such a
  // contract gets one more draw each level.
  const int levelsPerDraw = std::max(1, levelWithHomogeniousProb / std::max(1, maxTypesAtOnce));
  const int draws = std::max(0, level) / levelsPerDraw + 1;

  int total = 0;
  int reward = 0;
  for (int d = 0; d < draws && typeCount > 0; ++d) {
    const int type = std::min(w.random().range(0, types + 1), typeCount - 1);
    DragonDefination& kind = dragons[static_cast<std::size_t>(type)];
    const int objects = static_cast<int>(kind.typeObjects.size());
    const int n = std::min(w.random().range(kind.minSpawn, objects), objects);
    w.log().debug("Spawning " + std::to_string(n) + " of type " + std::to_string(type));
    // The first n of the type are wanted; those already on from an earlier
    // draw are not counted again.
    int& on = active_[static_cast<std::size_t>(type)];
    for (int i = on; i < n; ++i) {
      if (engine::GameObject* g = kind.typeObjects[static_cast<std::size_t>(i)].get())
        g->set_active(true);
      reward += static_cast<int>(kind.value);
    }
    if (n > on) {
      total += n - on;
      on = n;
    }
  }
  w.log().debug("Total Spawned " + std::to_string(total));

  controller.TotalDragonCount = total;
  Constants::Level_Message = "Kill " + std::to_string(total) + " Dragons.";
  Constants::CashReward = reward;
  Constants::Level_XP = static_cast<int>(static_cast<float>(reward) * 0.005f);
}
