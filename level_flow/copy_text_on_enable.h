// A 3D text that mirrors another: copied on every enable and, when
// continuous, again every 0.3 s while its object stays active.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class TextMesh;
class World;
}  // namespace engine

class CopyTextOnEnable : public engine::Behaviour<CopyTextOnEnable> {
 public:
  engine::Ref<engine::TextMesh> source, destination;
  bool continous = false;

  // Copies every active one in the loaded scenes at once.
  static void ForceUpdateAll(engine::World& world);
  void on_enable() override;
  void on_disable() override;
  void Copy();

 private:
  engine::Routine KeepCopying();
};
