/*
 * Stores splat weights in one flat array and turns world points into its cells. Weight reads and
 * writes share one index function that clamps the cell, while the layer is checked before it is
 * called. Terrain adds the geometry: alphamap_cell gives a pair that fits weight() and weights().
 */
#include "engine/render/terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"

namespace engine {

// Map sizes below 1 become 1, which gives the clamps in index() a valid range.
TerrainData::TerrainData(Vec3 size, int alphamap_width, int alphamap_height,
                         std::vector<TextureRef> layers)
    : size_(size),
      width_(std::max(1, alphamap_width)),
      height_(std::max(1, alphamap_height)),
      layers_(std::move(layers)),
      weights_(
          static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * layers_.size(),
          0.0f) {}

// The layers of one cell lie together, and cells run along x first. In a 4 by 3 map with 2 layers,
// cell (1, 2) layer 1 is (2 * 4 + 1) * 2 + 1 = 19.
std::size_t TerrainData::index(int x, int y, int layer) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
          static_cast<std::size_t>(x)) *
             layers_.size() +
         static_cast<std::size_t>(layer);
}

float TerrainData::weight(int x, int y, int layer) const {
  if (layer < 0 || layer >= alphamap_layers()) return 0;
  return weights_[index(x, y, layer)];
}

void TerrainData::set_weight(int x, int y, int layer, float w) {
  if (layer < 0 || layer >= alphamap_layers()) return;
  weights_[index(x, y, layer)] = w;
}

std::vector<float> TerrainData::weights(int x, int y) const {
  std::vector<float> out(layers_.size());
  for (int l = 0; l < alphamap_layers(); ++l) out[static_cast<std::size_t>(l)] = weight(x, y, l);
  return out;
}

// A short list leaves the remaining layers as they were; extra entries are ignored.
void TerrainData::fill(const std::vector<float>& per_layer) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      for (int l = 0; l < alphamap_layers() && l < static_cast<int>(per_layer.size()); ++l)
        set_weight(x, y, l, per_layer[static_cast<std::size_t>(l)]);
}

Vec3 Terrain::position() const {
  return transform().position();
}

std::pair<int, int> Terrain::alphamap_cell(Vec3 p) const {
  if (!data) return {0, 0};
  const Vec3 rel = p - position();
  const Vec3 size = data->size();
  auto cell = [](float along, float extent, int cells) {
    if (extent <= 0) return 0;
    const float f = along / extent * static_cast<float>(cells);
    // Over an extent of 100 with 64 cells, 25 gives cell 16, while 100 gives 64 and is held to 63.
    return std::clamp(static_cast<int>(std::trunc(f)), 0, cells - 1);
  };
  return {cell(rel.x, size.x, data->alphamap_width()),
          cell(rel.z, size.z, data->alphamap_height())};
}

}  // namespace engine
