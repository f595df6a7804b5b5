// Breaks its object's mesh into flying fragments when the object receives the
// message "Explode": the object's renderers are switched off and the fragments
// fly under gravity as plain state until their time runs out.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class MeshBreaker : public Behaviour<MeshBreaker> {
 public:
  struct Fragment {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
  };

  int fragment_count = 12;
  float min_speed = 2;
  float max_speed = 6;
  float fragment_lifetime = 3;
  float gravity = 9.81f;

  // Once per life: a second message while broken changes nothing.
  void Explode();
  // Whole again (a pooled barrel coming back): renderers on, no fragments.
  void reset();

  bool exploded() const { return exploded_; }
  bool mesh_hidden() const { return exploded_; }
  const std::vector<Fragment>& fragments() const { return fragments_; }

  void update() override;

  static void register_methods(MethodTable<MeshBreaker>& m) {
    m.add("Explode", &MeshBreaker::Explode);
  }

 private:
  std::vector<Fragment> fragments_;
  bool exploded_ = false;
};

}  // namespace engine
