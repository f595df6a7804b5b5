/*
 * Listens for energy updates while enabled and scales each fraction to the bar's units.
 */
#include "menus/energy_bar.h"

#include "menus/energy_manager.h"

void EnergyBar::on_enable() {
  // The listener keeps a Ref instead of a bare pointer, so a bar that is gone is skipped.
  engine::Ref<EnergyBar> self = this;
  token_ = EnergyManager::onEnergyUpdate.add([self](float fraction) {
    if (EnergyBar* bar = self.get()) bar->updateBar(fraction * EnergyManager::EnergyValueMax());
  });
  updateBar(EnergyManager::EnergyValue());
}

void EnergyBar::on_disable() {
  EnergyManager::onEnergyUpdate.remove(token_);
  token_ = 0;
}
