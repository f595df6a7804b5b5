/*
 * Both trigger callbacks react to the hero alone and ask lockerOpen first, so an opened locker
 * leaves the keypad untouched on the way in and out.
 */
#include "level_content/keypad_spot.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "level_content/enter_locker_code.h"

// Open is read from the door's rigidbody: any constraints but FreezeAll count as open. A missing
// pad, door or body counts as still shut.
bool KeypadSpot::lockerOpen() const {
  EnterLockerCode* pad = keypad.get();
  engine::GameObject* door = pad ? pad->door.get() : nullptr;
  auto* body = door ? door->get<engine::Rigidbody>() : nullptr;
  return body && body->constraints != engine::RigidbodyConstraints::FreezeAll;
}

void KeypadSpot::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  EnterLockerCode* pad = keypad.get();
  if (!pad || lockerOpen()) return;
  if (engine::GameObject* panel = pad->codeEnterUI.get()) panel->set_active(true);
}

void KeypadSpot::on_trigger_exit(engine::Collider& other) {
  if (!other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  EnterLockerCode* pad = keypad.get();
  if (pad && !lockerOpen()) pad->CloseUI();
}
