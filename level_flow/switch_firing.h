// The weapon switch button beside the fire stick (shown above level 8): each
// press swaps the fire stick's picture between the gun and the flame gun, the
// button showing the other one, and tells the hero's controller which fires.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine
class Controller3DExample;

class SwitchFiring : public engine::Behaviour<SwitchFiring> {
 public:
  // Sprite names; pictures are told apart by name.
  std::string gunImage, bazookaImage;
  engine::Ref<engine::Image> switchButton;
  engine::Ref<engine::Image> joystickRotator;  // the fire stick's picture: the current weapon
  engine::Ref<Controller3DExample> controller3D;
  engine::Ref<engine::AudioSource> changeWeaponSFX;

  void start() override;
  void SwitchGun();

  static void register_methods(engine::MethodTable<SwitchFiring>& m) {
    m.add("SwitchGun", &SwitchFiring::SwitchGun);
  }
};
