/*
 * Each handler turns one choice into a set of visible panel objects: it shows entries by fixed
 * index, in some cases after hiding a whole list, and for some choices slides the pointer to a
 * fixed local x. start runs the attack choice, so the panel opens in that state. The rod choice
 * leaves a lasting mark in hasRod, which the attack choice reads later.
 */
#include "level_flow/try_selection.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/tavrik_escape.h"

namespace {

using List = std::vector<engine::Ref<engine::GameObject>>;

// Empty references are passed over, so a list may hold unfilled entries.
void hideAll(const List& list) {
  for (const auto& r : list)
    if (engine::GameObject* g = r.get()) g->set_active(false);
}

// A slot the panel lacks is skipped.
void showAt(const List& list, std::size_t i) {
  if (i < list.size())
    if (engine::GameObject* g = list[i].get()) g->set_active(true);
}

}  // namespace

void TrySelection::register_methods(engine::MethodTable<TrySelection>& m) {
  m.add("OnAttackSelection", &TrySelection::OnAttackSelection);
  m.add("OnKeySelection", &TrySelection::OnKeySelection);
  m.add("OnHammerSelection", &TrySelection::OnHammerSelection);
  m.add("OnFileSelection", &TrySelection::OnFileSelection);
  m.add("OnRodSelection", &TrySelection::OnRodSelection);
  m.add("OnWrenchSelection", &TrySelection::OnWrenchSelection);
}

void TrySelection::pointTo(float x) {
  if (engine::GameObject* p = Pointer.get()) engine::Tweens::move_local_x(*p, x, 1);
}

void TrySelection::start() {
  OnAttackSelection();
}

void TrySelection::OnAttackSelection() {
  // Hiding comes before showing; in the other order the entry just switched on would go dark
  // again.
  hideAll(Buttons);
  showAt(Buttons, 0);
  hideAll(Weapons);
  // Without the rod every tool stays hidden here.
  if (hasRod) showAt(Weapons, 2);
  pointTo(168);
}

void TrySelection::OnKeySelection() {
  showAt(Buttons, 0);
  hideAll(Weapons);
}

void TrySelection::OnPushSelection() {
  hideAll(Buttons);
  showAt(Buttons, 2);
  hideAll(Weapons);
  pointTo(38.4f);
}

void TrySelection::OnPullSelection() {
  hideAll(Buttons);
  showAt(Buttons, 1);
  hideAll(Weapons);
  pointTo(106);
}

void TrySelection::OnHammerSelection() {
  showAt(Buttons, 1);
  showAt(Weapons, 0);
}

void TrySelection::OnFileSelection() {
  showAt(Buttons, 5);
  hideAll(Weapons);
  showAt(Weapons, 1);
  if (TavrikEscape* p = player.get())
    if (engine::TextMesh* t = p->EquipedText.get())
      t->text = "You can cut the fence \n with the cutter";
}

void TrySelection::OnRodSelection() {
  hideAll(Buttons);
  showAt(Buttons, 4);
  hideAll(Weapons);
  showAt(Weapons, 2);
  // Nothing in this class clears the flag, so from now on OnAttackSelection brings the rod back
  // too.
  hasRod = true;
  showAt(Weaponicons, 2);
  pointTo(172.34f);
}

void TrySelection::OnWrenchSelection() {
  showAt(Buttons, 6);
  hideAll(Weapons);
  showAt(Weapons, 3);
}
