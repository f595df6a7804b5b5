/*
 * The fire stick's sprite is the record of the current weapon. SwitchGun reads it first, then
 * updates the stick, the button and the controller's flag together so that they agree.
 */
#include "level_flow/switch_firing.h"

#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "player/controller_3d_example.h"

void SwitchFiring::start() {
  if (Constants::Selected_Level > 8)
    if (engine::Image* button = switchButton.get()) button->game_object().set_active(true);
}

void SwitchFiring::SwitchGun() {
  engine::Image* stick = joystickRotator.get();
  if (!stick) return;
  bool flameGun;
  // With gunImage on the stick, a press puts bazookaImage there, gunImage on the button and true
  // in hasFireThrower; the next press reverses these.
  if (stick->sprite == gunImage) {
    flameGun = true;
  } else if (stick->sprite == bazookaImage) {
    flameGun = false;
  } else {
    return;  // a picture of neither weapon: leave everything as it is
  }
  stick->sprite = flameGun ? bazookaImage : gunImage;
  if (engine::Image* button = switchButton.get())
    button->sprite = flameGun ? gunImage : bazookaImage;
  if (Controller3DExample* controller = controller3D.get()) controller->hasFireThrower = flameGun;
  if (engine::AudioSource* sound = changeWeaponSFX.get()) sound->play();
}
