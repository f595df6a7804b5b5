// Level 4's door sequence. Until his second hint the hero is kept back by
// one wall, then by another until he holds the key; stepping into this
// volume holds his stick and tells him to shoot the door open and take the
// key from the prisoner, and the shot gives the stick back. The objectives
// count his hints and the key here, the gun door reports the shot.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}
class Controller3DExample;

class StopPlayerToOpenDoor : public engine::Behaviour<StopPlayerToOpenDoor> {
 public:
  static constexpr int kLevel = 4;
  static constexpr int kSwapAtHint = 2;
  static constexpr const char* kOrder = "Shoot at door to OPEN and Kill prisoner to get door Key";
  static constexpr const char* kKeyOrder = "Get key from prisoner";

  static inline int hintCount = 0;
  static inline bool isPlayerHasKey = false;
  static inline bool isPlayerShoot = false;

  engine::Ref<engine::Text> msg;
  engine::Ref<engine::GameObject> forceCollider, forceCollider2;
  engine::Ref<Controller3DExample> playerController;

  void start() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;
};
