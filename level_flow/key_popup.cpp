/*
 * Shows a level's key hint when the player enters the trigger and schedules its own hiding. The
 * label's active flag doubles as the state: while it is on, a further entry is ignored, so the
 * icon's tween and the timed hide are not started a second time.
 */
#include "level_flow/key_popup.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/tween/itween.h"
#include "engine/ui/text_mesh.h"

void keyPopup::start() {
  if (engine::TextMesh* label = keymsg.get()) label->text = msg;
}

// Without a label this is false, so such a popup does not hold back a repeated entry.
bool keyPopup::messageShown() const {
  engine::TextMesh* label = keymsg.get();
  return label && label->game_object().active_self();
}

void keyPopup::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  if (Constants::Selected_Level != msgLevel || messageShown() || Constants::firsttimedoorunlocked)
    return;
  if (engine::GameObject* icon = keyicon.get())
    engine::ITween::scale_to(
        *icon,
        {{"scale", engine::Vec3{0.6f, 0.6f, 0.6f}}, {"time", 0.3f}, {"looptype", "pingPong"}});
  if (engine::TextMesh* label = keymsg.get()) label->game_object().set_active(true);
  if (engine::GameObject* hand = HandAnim.get()) hand->set_active(true);
  invoke("HideKeyAndGernadeMsg", 5);
}

void keyPopup::HideKeyAndGernadeMsg() {
  if (engine::GameObject* icon = keyicon.get()) engine::ITween::stop(*icon);
  if (engine::GameObject* hand = HandAnim.get()) hand->set_active(false);
  if (engine::TextMesh* label = keymsg.get()) label->game_object().set_active(false);
}
