/*
 * Puts the mode's static state back in one call. Clearing the static events also drops their
 * subscribers, so it has to run before the next scene's components subscribe. The schemes return
 * to keyboard and `isSingleJoystick` to true.
 */
#include "modes/tank/tank_mode_statics.h"

#include "modes/tank/camera_effects.h"
#include "modes/tank/morlun_encounter.h"
#include "modes/tank/morlun_turret_rotation_monitor.h"
#include "modes/tank/morlun_tutorials.h"
#include "modes/tank/player_attributes_loader.h"
#include "modes/tank/single_joy_stick_controller.h"
#include "modes/tank/temp_event.h"
#include "modes/tank/tmp_joy_control.h"
#include "modes/tank/turret_aim_script.h"

void reset_tank_mode_statics() {
  TmpJoyControl::resetStatics();
  PlayerAttributesLoader::isSingleJoystick = true;
  TurretAimScript::resetStatics();
  SingleJoyStickController::resetStatics();
  tempEvent::resetStatics();
  CameraEffects::resetStatics();
  MorlunEncounter::resetStatics();
  MorlunTurretRotationMonitor::resetStatics();
  MorlunBeforePlayTutorial::GoToGameplay = false;
}
