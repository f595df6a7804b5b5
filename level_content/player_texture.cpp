/*
 * Replaces the material's main texture with the guard's; without a material nothing happens.
 */
#include "level_content/player_texture.h"

void PlayerTexture::GetGuardTexture() {
  if (playerMaterial) playerMaterial->set_main_texture(guardTexture);
}
