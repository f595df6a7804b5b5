// Lays a floor out of copies of its own tile: a grid of `duplicates` tiles
// centred on the origin, sunk by a tile where `water` lists a cell (with a
// water tile at the old height and walls closing the step towards dry
// neighbours), every tile then bent over gentle hills in world space. The
// generator removes itself once the floor stands.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CreateFloor : public engine::Behaviour<CreateFloor> {
 public:
  struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
  };

  Cell duplicates{5, 10};
  std::vector<Cell> water;
  engine::Ref<engine::GameObject> waterTile;  // template

  // How far the hills lift a world point.
  static float HillHeight(float x, float z);

  void start() override;

 private:
  bool is_water(Cell c) const;
  engine::GameObject* copy_tile(engine::Vec3 position, engine::Quat rotation);
};
