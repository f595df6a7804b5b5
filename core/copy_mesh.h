// Keeps a reference to its own mesh and, every frame, points it at
// `otherMesh`'s instead; what the object draws stays its own.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine

class CopyMesh : public engine::Behaviour<CopyMesh> {
 public:
  engine::Ref<engine::MeshFilter> otherMesh;

  void start() override;
  void update() override;
  const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }

 private:
  std::shared_ptr<engine::Mesh> mesh_;
};
