/*
 * Turns the object by adding each drag's horizontal move to the angle kept in rotationX.
 * on_enable() subscribes to the recogniser and on_disable() unsubscribes; the touch switch leaves
 * the subscription alone and sets a flag that OnDrag() checks.
 */
#include "menus/workshop_touch_handler.h"

#include "core/methods.h"
#include "engine/input/drag_recognizer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void WorkshopTouchHandler::on_enable() {
  engine::DragRecognizer* recogniser = drag.get();
  if (!recogniser) return;
  engine::Ref<WorkshopTouchHandler> self = this;
  token_ = recogniser->on_drag.add([self](const engine::DragGesture& g) {
    if (WorkshopTouchHandler* handler = self.get()) handler->OnDrag(g);
  });
  // Remembered separately, so the token goes back to the recogniser that issued it even if `drag`
  // has changed.
  subscribed_ = recogniser;
}

void WorkshopTouchHandler::on_disable() {
  if (engine::DragRecognizer* recogniser = subscribed_.get()) recogniser->on_drag.remove(token_);
  subscribed_ = nullptr;
}

void WorkshopTouchHandler::enableTouchHandler() {
  isMovementDisabled = false;
  if (engine::GameObject* cam = workShopCam.get()) cam->set_active(true);
}

void WorkshopTouchHandler::disableTouchHandler() {
  isMovementDisabled = true;
  if (engine::GameObject* cam = workShopCam.get()) cam->set_active(false);
}

void WorkshopTouchHandler::OnDrag(const engine::DragGesture& gesture) {
  if (Methods::isPaused() || isMovementDisabled) return;
  // A move of 10 in a 0.02 s frame at sensitivity 7 turns it 1.4 degrees.
  const float dx = gesture.delta_move.x * world().time().delta_time() * currentSensitivity;
  tempX = dx;
  rotationX += dx;
  const engine::Vec3 now = transform().local_euler_angles();
  transform().set_local_euler_angles({now.x, rotationX, 0});
}
