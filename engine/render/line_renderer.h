// A line drawn through points (the game uses two: a gun's laser and its
// shot trace). State only: points, widths, colours, enabled.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Behaviour<LineRenderer, Renderer> {
 public:
  bool use_world_space = true;
  float start_width = 1, end_width = 1;
  Color start_color = Color::white(), end_color = Color::white();

  int position_count() const { return static_cast<int>(points_.size()); }
  // Growing adds points at the origin; shrinking drops the last ones.
  void set_position_count(int n);
  // An index out of range is ignored (reads the origin).
  void set_position(int index, Vec3 p);
  Vec3 get_position(int index) const;
  const std::vector<Vec3>& positions() const { return points_; }
  void set_width(float start, float end) {
    start_width = start;
    end_width = end;
  }
  void set_colors(Color start, Color end) {
    start_color = start;
    end_color = end;
  }

 private:
  std::vector<Vec3> points_ = std::vector<Vec3>(2);
};

}  // namespace engine
