// The axes the spinning props turn about. UP 0 to BACK 5 are the six unit
// axes; ALL 6 is the diagonal (1, 1, 1). A value outside the list names no
// axis, and the prop stays still.
#pragma once

#include <optional>

#include "engine/core/math.h"

enum class PropDirection { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3, FORWARD = 4, BACK = 5, ALL = 6 };

// `allow_all` false for the props whose list stops at BACK.
std::optional<engine::Vec3> prop_axis(PropDirection direction, bool allow_all = true);

namespace engine {
class Transform;
}
// Local rotation := local rotation x (deg about the axis of `direction`).
void spin_local(engine::Transform& t, PropDirection direction, float deg, bool allow_all = true);
