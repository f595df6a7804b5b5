// An L-shaped corridor for navigation tests: a leg 20 m along +X and a leg
// 20 m along +Z, both 4 m wide, meeting at the far end of the first.
//
//   z=20 +----+
//        |    |
//        |    |
//   z=4  +----+----------------+ <- inner corner at (16, 4)
//        .    |                |
//   z=0  .    +----------------+
//           x=0     ...      x=20   (the second leg spans x 16..20)
#pragma once

#include "engine/core/math.h"
#include "engine/navigation/nav_geometry.h"

namespace vtest {

struct LCorridor {
  static constexpr float kWidth = 4.0f;
  static constexpr float kLength = 20.0f;
  static constexpr engine::Vec3 kStart{2, 0, 2};
  static constexpr engine::Vec3 kEnd{18, 0, 18};

  // True when a point lies over the floor of either leg (shrunk by `margin`).
  static bool over_floor(engine::Vec3 p, float margin = 0) {
    bool first =
        p.x >= margin && p.x <= kLength - margin && p.z >= margin && p.z <= kWidth - margin;
    bool second = p.x >= kLength - kWidth + margin && p.x <= kLength - margin && p.z >= margin &&
                  p.z <= kLength - margin;
    return first || second;
  }

  // Floors (walkable, top at y = 0) and the walls round them (not walkable).
  static engine::NavGeometry geometry() {
    using engine::Vec3;
    engine::NavGeometry g;
    g.add_box({10, -0.25f, 2}, {10, 0.25f, 2}, true);
    g.add_box({18, -0.25f, 12}, {2, 0.25f, 8}, true);
    const float h = 1.5f, t = 0.25f;
    g.add_box({10, h, -t}, {10 + 2 * t, h, t}, false);      // south wall of the first leg
    g.add_box({8, h, 4 + t}, {8, h, t}, false);             // north wall up to the corner
    g.add_box({-t, h, 2}, {t, h, 2}, false);                // west end
    g.add_box({20 + t, h, 10}, {t, h, 10 + 2 * t}, false);  // east wall of both legs
    g.add_box({16 - t, h, 12}, {t, h, 8}, false);           // west wall of the second leg
    g.add_box({18, h, 20 + t}, {2, h, t}, false);           // north end
    return g;
  }
};

}  // namespace vtest
