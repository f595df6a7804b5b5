// The escape camera rig: a holder that trails the hero and chooses which of
// its cameras is live. The hero's controller flips `State` every frame, so a
// state-based rig stands still while the hero walks slowly or stands.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class Follow : public engine::Behaviour<Follow> {
 public:
  enum class ObjecState { ENABLED = 0, DISABLED = 1 };

  // The rig's cameras, one active at a time.
  std::vector<engine::Ref<engine::GameObject>> CameraCollection;
  engine::Ref<engine::GameObject> target;
  // Fraction of the remaining distance covered each frame.
  float lerpFactor = 0.1f;
  int old_val = 0, new_val = 0;
  bool is_playing = false;
  // When set, the rig holds while State is DISABLED.
  bool stateBased = false;
  ObjecState State = ObjecState::ENABLED;

  // Deactivates every camera but entry `type`, then activates that one.
  void EnableCambyType(int type);
  void DisableSnowFall(int /*type*/, bool /*flag*/) {}

  void start() override;
  // Late, so the rig sees where root motion put the hero this frame and the
  // state the controller left, whichever object updated first.
  void late_update() override;

  static void register_methods(engine::MethodTable<Follow>& m);
};
