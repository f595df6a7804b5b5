/*
 * Both methods pass their list to set_all, which gives its objects the same state and skips
 * references that resolve to nothing.
 */
#include "level_flow/disbale_button_list.h"

#include "engine/scene/game_object.h"

namespace {
void set_all(const std::vector<engine::Ref<engine::GameObject>>& list, bool state) {
  for (const auto& ref : list)
    if (engine::GameObject* g = ref.get()) g->set_active(state);
}
}  // namespace

void DisbaleButtonList::ButtonsStatus(bool state) {
  set_all(buttonsList, state);
}

void DisbaleButtonList::ClimbButtonsStatus(bool state) {
  set_all(ClimbDisableList, state);
}
