#include "level_content/enable_button.h"

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "player/controller_3d_example.h"

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->set_active(on);
}

}  // namespace

void EnableButton::register_methods(engine::MethodTable<EnableButton>& m) {
  m.add("AxeTutorial", &EnableButton::AxeTutorial);
  m.add("StartHammer", &EnableButton::StartHammer);
}

void EnableButton::start() {
  if (goForAxeTutorial && Constants::Selected_Level == Constants::AxeTutorial &&
      PreferenceManager::getAxeTutorial() != 1)
    start_routine(AxeTutorial());
}

void EnableButton::on_trigger_enter(engine::Collider& other) {
  if (axe && other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) show(axeButton, true);
}

void EnableButton::on_trigger_exit(engine::Collider& other) {
  if (axe && other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) show(axeButton, false);
}

engine::GameObject* EnableButton::hero() {
  return world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
}

void EnableButton::faceTree(engine::GameObject& who) {
  if (!TutorialTree) return;
  engine::Vec3 at = TutorialTree->transform().position();
  at.y = who.transform().position().y;
  who.transform().look_at(at);
}

void EnableButton::jam(bool on) {
  if (engine::GameObject* h = hero())
    if (auto* c = h->get<Controller3DExample>()) c->JamJoystick = on;
}

engine::Routine EnableButton::AxeTutorial() {
  Constants::AxeTutorialInc = 0;
  show(AxeTutorialColliders, true);
  co_await engine::wait_seconds(3);
  engine::GameObject* who = hero();

  while (Constants::AxeTutorialInc < hintWait) co_await engine::wait_seconds(1);
  show(AxeTutorialHand, true);
  jam(true);
  for (auto& b : AxeTutorialDisableButtonList) show(b, false);

  for (int i = 0; i < 20; ++i) {
    if (who) faceTree(*who);
    co_await engine::next_frame();
  }

  while (Constants::AxeTutorialInc < buttonWait) co_await engine::wait_seconds(1);
  if (who) {
    faceTree(*who);
    if (auto* anim = who->get<engine::Animator>()) anim->set_trigger("hammer");
  }
  start_routine(StartHammer());
  show(AxeTutorialColliders, false);
  for (auto& b : AxeTutorialDisableButtonList) show(b, true);
  show(AxeTutorialHand, false);
  PreferenceManager::setAxeTutorial();
}

engine::Routine EnableButton::StartHammer() {
  co_await engine::wait_seconds(1.5);
  engine::GameObject* who = hero();
  for (int i = 0; i < 30; ++i) {
    if (who) faceTree(*who);
    co_await engine::next_frame();
  }
  if (who)
    if (auto* anim = who->get<engine::Animator>()) anim->set_trigger("hammerOff");
  show(treeUpperPortion, false);
  if (engine::GameObject* s = spear.get()) {
    s->set_active(true);
    s->transform().set_parent(nullptr, true);
  }
  jam(false);
}
