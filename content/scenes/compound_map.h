// The plain-text map of the Quorvale compound (content/resources/Compound/
// quorvale_map.txt): a grid of 2 m squares, '#' wall, '.' floor, '+' doorway.
// The scene turns it into static box colliders marked for the navigation
// bake: one floor slab per run of squares, walls on top cutting the mesh.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// The main texture of the compound's floor slabs, which the hero's feet tell apart.
inline constexpr const char* kFloorTilesTexture = "Tiles";

struct CompoundMap {
  static constexpr float kCell = 2.0f;
  static constexpr float kWallHeight = 3.0f;
  std::vector<std::string> rows;

  int width() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
  int height() const { return static_cast<int>(rows.size()); }
  // ' ' outside the map.
  char at(int column, int row) const;
  // The square a world point stands on.
  char at(engine::Vec3 p) const;
  bool walkable(engine::Vec3 p) const { return at(p) == '.' || at(p) == '+'; }
};

// Reads the map text; on a fault answers empty and sets `error` (with the line).
std::optional<CompoundMap> parse_compound_map(const std::string& text, std::string& error);
// The map file of this build's content.
std::optional<CompoundMap> load_compound_map(engine::World& world, std::string& error);

// Builds the colliders under a new root object "Compound" and answers it.
engine::GameObject* build_compound(engine::World& world, const CompoundMap& map);

}  // namespace content
