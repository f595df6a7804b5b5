// A tunnel mouth: the hero steps in, the screen fades, his whole rig (his
// parent) is carried by `end_position_offset` to the far end, and 0.3 s later
// he is put back where he stood inside the rig with his agent on again.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class AudioSource;
}

class tunnelpassgae : public engine::Behaviour<tunnelpassgae> {
 public:
  engine::Vec3 end_position_offset;
  engine::Ref<engine::GameObject> fadeIn;
  engine::Ref<engine::AudioSource> fadeInSound;
  engine::Vec3 playertransform;  // the hero's local position as he stepped in

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;
  void tempfunction();
  void ResetFade();

  static void register_methods(engine::MethodTable<tunnelpassgae>& m) {
    m.add("tempfunction", &tunnelpassgae::tempfunction);
    m.add("ResetFade", &tunnelpassgae::ResetFade);
  }

 private:
  engine::Routine settle(engine::Ref<engine::GameObject> hero);
};
