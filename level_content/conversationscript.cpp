/*
 * Types out a message and later walks the hero off, holding the move stick from the start of the
 * typing to the end of the walk. AnimateConversation() switches the stick off, ResumeGame() starts
 * the walk as a tween, and the tween's completion calls enablePlayerMovement() to hand control
 * back.
 */
#include "level_content/conversationscript.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/input/joystick.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "player/controller_3d_example.h"

void conversationscript::start() {
  player = world().find_with_tag(Constants::TAG_PLAYER_POSITION);
}

void conversationscript::moveStick(bool on) {
  engine::GameObject* stick = Joystick.get();
  if (!stick) return;
  // Switching the widget off also lets go of a finger still on it.
  if (auto* widget = stick->get<engine::Joystick>()) widget->set_enabled(on);
}

engine::Routine conversationscript::AnimateConversation() {
  moveStick(false);
  const std::string message = Message ? Message->text : std::string();
  engine::TextMesh* shown = textmesh.get();
  // Leaves before the division below, which would otherwise be by zero.
  if (message.empty()) {
    if (shown) shown->text.clear();
    co_return;
  }
  // Longer messages type faster: 50 characters take 0.1 s apiece, 100 take 0.05.
  const float step = kTypingTime / static_cast<float>(message.size());
  for (std::size_t n = 1; n <= message.size(); ++n) {
    // Looked up anew at each step, as the text object may go away during a wait.
    if (engine::TextMesh* t = textmesh.get()) t->text = message.substr(0, n);
    co_await engine::wait_seconds(step);
  }
}

void conversationscript::ResumeGame() {
  // Frees the door's body so that physics can move it again.
  if (engine::GameObject* door = world().find_with_tag("LockedDoor"))
    if (auto* body = door->get<engine::Rigidbody>())
      body->constraints = engine::RigidbodyConstraints::None;
  if (auto* panel = game_object().get<AnimateTweenUsingPositionArray>()) panel->MoveToPostion(1);
  engine::GameObject* walker = player.get();
  if (!walker) return;
  // The controller is off during the walk so that it does not drive the hero against the tween.
  if (auto* controller = walker->get_in_children<Controller3DExample>())
    controller->set_enabled(false);
  if (auto* anim = walker->get_in_children<engine::Animator>())
    anim->set_float("Translate", kWalkOffPace);
  // The completion holds a Ref rather than `this`, because the panel may be gone when the two
  // seconds are up.
  engine::Ref<conversationscript> self = this;
  engine::Tweens::move_local_x(*walker, kWalkOffX, kWalkOffTime).set_on_complete([self] {
    if (conversationscript* c = self.get()) c->enablePlayerMovement();
  });
}

void conversationscript::enablePlayerMovement() {
  if (engine::GameObject* walker = player.get())
    if (auto* controller = walker->get_in_children<Controller3DExample>())
      controller->set_enabled(true);
  moveStick(true);
}
