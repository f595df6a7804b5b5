/*
 * The source is tested for being set first, so without one the call does nothing.
 */
#include "combat/water_chock.h"

#include "engine/audio/audio_source.h"

void WaterChock::PlayWaterSFX() {
  if (waterChockSFX && !waterChockSFX->is_playing()) waterChockSFX->play();
}
