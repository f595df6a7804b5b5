#include "modes/wave/wave_mode_statics.h"

#include "modes/wave/level_data_loader.h"
#include "modes/wave/lmc.h"
#include "modes/wave/player_script_old.h"

void reset_wave_mode_statics() {
  LMC::resetStatics();
  PlayerScript_old::resetStatics();
  LevelDataLoader::Instance = nullptr;
}
