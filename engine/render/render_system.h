// The draw pass stand-in. After late update it marks each renderer that the
// main camera sees as visible and tells the components on its object that
// handle "OnWillRenderObject" (a broken screen jumps its texture then).
#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/service.h"

namespace engine {

class Renderer;

class RenderSystem final : public Service {
 public:
  void before_gui(World& world) override;
  void add(Renderer& r) { renderers_.emplace_back(&r); }
  // Renderers drawn in the last pass.
  int visible_count() const { return visible_; }

 private:
  std::vector<Ref<Renderer>> renderers_;
  int visible_ = 0;
};

}  // namespace engine
