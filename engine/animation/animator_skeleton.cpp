/*
 * Finds a figure's bones by searching the objects below the animator by name. Each lookup walks
 * the hierarchy anew and stores nothing, so it follows objects that are added, renamed or
 * destroyed, at the cost of a search per call.
 */
#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

// Tests a child before its descendants, and those before the next sibling; `t` itself is not
// tested. An object being destroyed is skipped with everything below it.
Transform* find_below(Transform& t, std::string_view name) {
  for (Transform* c : t.children()) {
    if (c->game_object().is_destroying()) continue;
    if (c->game_object().name() == name) return c;
    if (Transform* deeper = find_below(*c, name)) return deeper;
  }
  return nullptr;
}

}  // namespace

const char* Animator::bone_name(HumanBone bone) {
  switch (bone) {
    case HumanBone::Hips:
      return "Hips";
    case HumanBone::Spine:
      return "Spine";
    case HumanBone::Chest:
      return "Chest";
    case HumanBone::Head:
      return "Head";
    case HumanBone::LeftHand:
      return "LeftHand";
    case HumanBone::RightHand:
      return "RightHand";
    case HumanBone::LeftFoot:
      return "LeftFoot";
    case HumanBone::RightFoot:
      return "RightFoot";
  }
  return "";
}

Transform* Animator::bone_transform(HumanBone bone) const {
  return bone_transform(bone_name(bone));
}

Transform* Animator::bone_transform(std::string_view name) const {
  if (name.empty()) return nullptr;
  return find_below(transform(), name);
}

Vec3 Animator::body_position() const {
  if (Transform* hips = bone_transform(HumanBone::Hips)) return hips->position();
  // With a body height of 1.8 this is 0.9 above the object.
  return transform().position() + Vec3(0, body_.height * 0.5f, 0);
}

}  // namespace engine
