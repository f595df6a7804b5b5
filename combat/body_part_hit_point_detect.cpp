/*
 * Scans a table of bones for the one nearest to a hit and returns its multiplier, or 1 when no
 * entry qualifies. Each distance measured and the final choice go to the debug log.
 */
#include "combat/body_part_hit_point_detect.h"

#include <cstdio>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

std::string text(engine::Vec3 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return buf;
}

}  // namespace

float BodyPartHitPointDetect::GetDamageMultiplierToClosestBodyPart(
    engine::Vec3 hitPosition, const engine::GameObject* hitObject) const {
  const engine::Animator* animator = hitObject ? hitObject->get<engine::Animator>() : nullptr;
  if (!animator) return 1;
  // Starting from the limit makes a separate range check needless: with the strict comparison
  // below, a bone at exactly 100 is not chosen.
  float bestDistance = kFarthest;
  const BodyPartMultiplier* best = nullptr;
  for (const BodyPartMultiplier& entry : m_BodyPartMultiplier) {
    const engine::Transform* bone = animator->bone_transform(entry.BodyPartHitPoint());
    // A skeleton without the listed bone has nothing there to be hit.
    if (!bone) continue;
    const float distance = (bone->position() - hitPosition).length();
    const char* name = engine::Animator::bone_name(entry.BodyPartHitPoint());
    world().log().debug("Hit position: " + text(hitPosition) +
                        ", Bone position: " + text(bone->position()) + ", Bone name: " + name +
                        ", Distance: " + std::to_string(distance));
    // For distances 0.4, 0.2 and 0.2 the second entry wins, as the third is not strictly nearer.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = &entry;
    }
  }
  if (!best) return 1;
  world().log().debug("Closest bone is " + std::to_string(bestDistance) +
                      " away from hit point, bone name " +
                      engine::Animator::bone_name(best->BodyPartHitPoint()));
  return best->BodyPartHitMultiplier();
}
