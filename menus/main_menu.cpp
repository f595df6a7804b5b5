#include "menus/main_menu.h"

#include <string>

#include "core/preference_manager.h"
#include "engine/ui/text_mesh.h"

void MainMenu::reloadCash() {
  if (engine::TextMesh* coins = coinCurrency.get())
    coins->text = std::to_string(PreferenceManager::getPlayerCoins());
  if (engine::TextMesh* cash = cashCurrency.get())
    cash->text = std::to_string(PreferenceManager::getPlayerCash());
}
