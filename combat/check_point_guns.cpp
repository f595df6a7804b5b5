/*
 * Reads the selected gun and switches five models to match, skipping unset ones.
 */
#include "combat/check_point_guns.h"

#include "core/preference_manager.h"
#include "engine/scene/game_object.h"

void CheckPointGuns::on_enable() {
  CurrentGun = PreferenceManager::getSelectedGun();
  engine::GameObject* models[] = {Gun1.get(), Gun2.get(), Gun3.get(), Gun4.get(), Gun5.get()};
  if (CurrentGun < 1 || CurrentGun > 5) return;
  for (int i = 0; i < 5; ++i) {
    if (!models[i]) continue;
    // Ids count from 1 and the array from 0: id 3 selects models[2], Gun3.
    const bool chosen = i + 1 == CurrentGun;
    models[i]->set_active(chosen);
    if (chosen) CurrentGunObj = models[i];
  }
}
