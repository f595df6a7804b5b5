/*
 * Walks the transform tree depth first and returns the lines as data, drawing nothing itself.
 */
#include "core/debug_skeleton.h"

#include "engine/scene/transform.h"

namespace {

void bones(const engine::Transform& t, int depth, const std::vector<engine::Color>& colors,
           std::vector<GizmoLine>& out) {
  for (int i = 0; i < t.child_count(); ++i) {
    const engine::Transform& c = *t.child(i);
    // With two colours, depths 0, 1 and 2 take entries 0, 1 and 0; the modulo needs a non-empty
    // list, which gizmo_lines() checks beforehand.
    out.push_back(
        {t.position(), c.position(), colors[static_cast<std::size_t>(depth) % colors.size()]});
    bones(c, depth + 1, colors, out);
  }
}

}  // namespace

std::vector<GizmoLine> DebugSkeleton::gizmo_lines() const {
  std::vector<GizmoLine> out;
  if (!colors.empty()) bones(transform(), 0, colors, out);
  return out;
}
