// A drag-to-turn turntable: a horizontal drag turns the object about its up
// axis, scaled by the frame time and the sensitivity.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class DragRecognizer;
class GameObject;
struct DragGesture;
}  // namespace engine

class WorkshopTouchHandler : public engine::Behaviour<WorkshopTouchHandler> {
 public:
  bool isMovementDisabled = false;
  engine::Ref<engine::DragRecognizer> drag;
  float currentSensitivity = 7;
  float tempX = 0, tempY = 0;
  float rotationX = 0;  // degrees about the up axis
  engine::Ref<engine::GameObject> workShopCam;

  void on_enable() override;
  void on_disable() override;
  void enableTouchHandler();
  void disableTouchHandler();
  void OnDrag(const engine::DragGesture& gesture);

  static void register_methods(engine::MethodTable<WorkshopTouchHandler>& m) {
    m.add("enableTouchHandler", &WorkshopTouchHandler::enableTouchHandler);
    m.add("disableTouchHandler", &WorkshopTouchHandler::disableTouchHandler);
  }

 private:
  engine::Ref<engine::DragRecognizer> subscribed_;
  engine::EventToken token_ = 0;
};
