/*
 * Each update reads the saved escape level, picks one of three ranges and shows the buttons and
 * groups up to it. The range's flag is then cleared, so later frames return early. A level above
 * 30 matches no range and changes nothing.
 */
#include "menus/chapters_button.h"

#include "core/preference_manager.h"

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* g = object.get()) g->set_active(on);
}

// Each open chapter's group stands a little nearer the camera than the last.
void bring_forward(const engine::Ref<engine::GameObject>& group, float z) {
  engine::GameObject* g = group.get();
  if (!g) return;
  // The whole position is read first so that only z changes.
  engine::Vec3 at = g->transform().local_position();
  at.z = z;
  g->transform().set_local_position(at);
}

}  // namespace

void ChaptersButton::update() {
  CurrentLevel = PreferenceManager::getEscapeLevel();
  if (CurrentLevel <= 10) {
    if (!chap1) return;
    show(Chapter_1_DisabledButton, false);
    show(Chapter_1_EnabledButton, true);
    show(Group1, true);
    bring_forward(Group1, -0.1f);
    chap1 = false;
  } else if (CurrentLevel <= 20) {
    // Level 14, for example, fails the first test and lands here: groups 1 and 2 show, and group 2
    // moves to z -0.2.
    if (!chap2) return;
    show(Chapter_1_EnabledButton, true);
    show(Chapter_2_EnabledButton, true);
    show(Chapter_2_DisabledButton, false);
    show(Group1, true);
    show(Group2, true);
    bring_forward(Group2, -0.2f);
    chap2 = false;
  } else if (CurrentLevel <= 30) {
    if (!chap3) return;
    show(Chapter_1_EnabledButton, true);
    show(Chapter_2_EnabledButton, true);
    show(Chapter_3_EnabledButton, true);
    show(Chapter_3_DisabledButton, false);
    show(Group1, true);
    show(Group2, true);
    show(Group3, true);
    bring_forward(Group3, -0.3f);
    // Closes the second range as well, so a saved level that drops back to 11-20 sets nothing
    // again.
    chap2 = false;
    chap3 = false;
  }
}
