/*
 * Constructs a local level 50 manager on start, discarded on return.
 */
#include "modes/wave/temp_script.h"

#include "modes/wave/as_level_manager.h"

void TempScript::start() {
  AsLevelManager manager(50);
  for (int i = 0; i < manager.getTotalEnemies(); ++i) {
  }
}
