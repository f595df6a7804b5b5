// The key indicator of a key door level: it pulses, shows the keys held, and
// its unlock (bound to the key button) spends a key at the lock the hero
// stands in: the unlocked text shows for 2 s, the locked doors whose key
// pop-up may go are put away, the partner starts to follow, and the
// indicator hides with the last key.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class GameObject;
class TextMesh;
}  // namespace engine

class DoorUnlocking : public engine::Behaviour<DoorUnlocking> {
 public:
  engine::Ref<engine::GameObject> player, PlayerPartner;
  engine::Ref<engine::AudioSource> DoorOpened;
  engine::Ref<engine::TextMesh> DoorUnlockedText, No_of_key;

  void start() override;
  void update() override;

  void OpenTheDoor();
  void HideDoorUnlocked();
  void playSound(const engine::ClipRef& clip);

  static void register_methods(engine::MethodTable<DoorUnlocking>& m);
};
