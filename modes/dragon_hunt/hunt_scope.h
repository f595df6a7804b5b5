// The gunner's scope and the hunt's hit reporting. The look turns with the
// axes "Mouse X" and "Mouse Y"; the fire button casts a ray from the centre
// of the screen, and a live dragon it meets is told GotHit, or PlayDeathAnim
// on the shot that takes its last hit point (hitsToKill shots in all). The
// zoom button narrows and widens the view. Both buttons also tell the
// tutorial they were used.
#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}
class DragonController;

class HuntScope : public engine::Behaviour<HuntScope> {
 public:
  engine::Ref<engine::Camera> view;
  float degreesPerUnit = 3;  // of turn per unit of axis, each frame
  float minPitch = -40, maxPitch = 60;
  float wideView = 60, zoomedView = 20;
  int hitsToKill = 3;
  float range = 2000;

  float yaw = 0, pitch = 0;
  bool zoomed = false;
  int shotsFired = 0;

  void Fire();
  void Zoom();
  // The dragon at the centre of the screen, alive or not; none when the ray meets nothing.
  DragonController* aimedAt() const;
  int hitsOn(const DragonController& dragon) const;

  void start() override;
  void update() override;

  static void register_methods(engine::MethodTable<HuntScope>& m);

 private:
  void apply();
  std::map<std::uint64_t, int> hits_;  // by the dragon object's id
};
