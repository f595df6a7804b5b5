#include "combat/play_bg_music.h"

#include "core/constants.h"

void PlayBgMusic::start() {
  // Only records that the music was started once in this process.
  if (!Constants::isBGPlay) Constants::isBGPlay = true;
}
