/*
 * Schedules StartRain by its registered name, then activates the storm if the selected level is
 * listed. An unset storm or an unlisted level changes nothing.
 */
#include "combat/enable_rain.h"

#include <algorithm>

#include "core/constants.h"
#include "engine/scene/game_object.h"

void EnableRain::register_methods(engine::MethodTable<EnableRain>& m) {
  m.add("StartRain", &EnableRain::StartRain);
}

void EnableRain::start() {
  invoke("StartRain", 1);
}

void EnableRain::StartRain() {
  const bool rains = std::find(RainLevels.begin(), RainLevels.end(), Constants::Selected_Level) !=
                     RainLevels.end();
  if (engine::GameObject* storm = RainStrom.get(); storm && rains) storm->set_active(true);
}
