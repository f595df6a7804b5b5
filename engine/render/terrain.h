// A terrain as the game reads it: its size, its corner (the object's
// position), and the splat map that says how much of each texture layer
// covers each cell. The ground shape is flat; its collider is the physics
// side's TerrainCollider on the same object.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class TerrainData {
 public:
  // `size` in world units (x across, y height, z along); the map has
  // width x height cells, each with one weight per layer.
  TerrainData(Vec3 size, int alphamap_width, int alphamap_height, std::vector<TextureRef> layers);

  Vec3 size() const { return size_; }
  int alphamap_width() const { return width_; }
  int alphamap_height() const { return height_; }
  int alphamap_layers() const { return static_cast<int>(layers_.size()); }
  const std::vector<TextureRef>& layers() const { return layers_; }

  // Cells outside the map are read and written at the nearest edge cell.
  float weight(int x, int y, int layer) const;
  void set_weight(int x, int y, int layer, float w);
  std::vector<float> weights(int x, int y) const;
  // The same weights in every cell.
  void fill(const std::vector<float>& per_layer);

 private:
  std::size_t index(int x, int y, int layer) const;
  Vec3 size_;
  int width_, height_;
  std::vector<TextureRef> layers_;
  std::vector<float> weights_;
};

class Terrain : public Behaviour<Terrain> {
 public:
  std::shared_ptr<TerrainData> data;

  // The corner of the terrain: its object's position.
  Vec3 position() const;
  // The splat-map cell under a world point, truncated towards the corner and
  // held inside the map, so the far edge reads the last cell.
  std::pair<int, int> alphamap_cell(Vec3 world_point) const;
};

}  // namespace engine
