// The escape level's goal counter: 0 when a level starts, one more for each
// hint the hero collects. Level scripts compare it with their own targets.
//
// As an ending it waits for `hintTarget` hints, then the hero walks out of
// the picture: the second camera takes over from his own, the arrow and the
// hero go, a path plays, and 2 s later the HUD declares the win.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class HudScript;

class PlayerLevelEndEscape : public engine::Behaviour<PlayerLevelEndEscape> {
 public:
  static inline int HINT_COUNT = 0;

  engine::Ref<engine::GameObject> path, cam, playerCam, arrow, player;
  engine::Ref<HudScript> hudScript;
  engine::Ref<engine::AudioSource> moveSFX;
  int hintTarget = 0;

  void start() override;
  void update() override;
  void PlayerEscape(engine::GameObject* hero);
  void ShowLevelComplete();

  static void register_methods(engine::MethodTable<PlayerLevelEndEscape>& m) {
    m.add("ShowLevelComplete", &PlayerLevelEndEscape::ShowLevelComplete);
  }
};
