/*
 * Calls the classes' own resets, then empties two static events and drops the loader pointer, so
 * handlers registered in one run are not called in the next.
 */
#include "modes/wave/wave_mode_statics.h"

#include "modes/wave/enemy_script_old.h"
#include "modes/wave/generic_movement_script.h"
#include "modes/wave/level_complete_fail_script.h"
#include "modes/wave/level_data_loader.h"
#include "modes/wave/lmc.h"
#include "modes/wave/player_script_old.h"

void reset_wave_mode_statics() {
  LMC::resetStatics();
  PlayerScript_old::resetStatics();
  EnemyScript_old::resetStatics();
  GenericMovementScript::OnStartFiring.clear();
  LevelCompleteFailScript::OnContinuePressed.clear();
  LevelDataLoader::Instance = nullptr;
}
