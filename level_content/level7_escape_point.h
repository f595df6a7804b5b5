// Level 7's way out, shown when the scene calls EnableEscapePoint.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class level7EscapePoint : public engine::Behaviour<level7EscapePoint> {
 public:
  engine::Ref<engine::GameObject> EscapePoint;

  void EnableEscapePoint();

  static void register_methods(engine::MethodTable<level7EscapePoint>& m) {
    m.add("EnableEscapePoint", &level7EscapePoint::EnableEscapePoint);
  }
};
