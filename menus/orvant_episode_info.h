// The chapters of escape levels shown by the level screen, episode 1 first.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "menus/orvant_level_data.h"

namespace engine {
class World;
}

class OrvantEpisodeInfo : public engine::Behaviour<OrvantEpisodeInfo> {
 public:
  std::vector<OrvantLevelInfo> EpisodeData;

  // The chapter at `index`, or null past either end.
  OrvantLevelInfo* episode(int index);
  const OrvantLevelInfo* episode(int index) const;

  // The chapters of the level records file; none when it is missing or broken (logged).
  static std::vector<OrvantLevelInfo> FromRecords(engine::World& world,
                                                  const std::string& path = level_records::kPath);
};
