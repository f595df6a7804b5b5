/*
 * Shows the model that matches the saved equipped number and hides the rest; a number below 1
 * changes nothing.
 */
#include "menus/controller3d_example1.h"

#include "core/preference_manager.h"

void Controller3DExample1::awake() {
  const int equipped = PreferenceManager::getItemEquipped();
  if (equipped < 1) return;
  for (std::size_t i = 0; i < weapons.size(); ++i)
    if (engine::GameObject* w = weapons[i].get())
      w->set_active(static_cast<int>(i) + 1 == equipped);
}
