/*
 * Edits and reads the line's point list, treating a negative count as 0 and checking each index
 * before it is cast to an unsigned one.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

namespace engine {

void LineRenderer::set_position_count(int n) {
  points_.resize(static_cast<std::size_t>(std::max(n, 0)));
}

void LineRenderer::set_position(int index, Vec3 p) {
  if (index >= 0 && index < position_count()) points_[static_cast<std::size_t>(index)] = p;
}

Vec3 LineRenderer::get_position(int index) const {
  if (index < 0 || index >= position_count()) return {};
  return points_[static_cast<std::size_t>(index)];
}

}  // namespace engine
