#include "engine/render/render_system.h"

#include <algorithm>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
constexpr const char* kWillRender = "OnWillRenderObject";
}

void RenderSystem::before_gui(World& world) {
  std::erase_if(renderers_, [](const Ref<Renderer>& r) { return !r; });
  Camera* cam = Camera::main(world);
  // The camera's view is taken once for the pass, as it stands before any
  // handler runs.
  std::optional<Camera::View> view;
  if (cam) view = cam->view();
  visible_ = 0;
  // A handler may add renderers: they are drawn from the next pass. The list
  // may move as it grows, so it is read by place.
  const std::size_t count = renderers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Renderer* r = renderers_[i].get();
    if (!r) continue;
    GameObject& g = r->game_object();
    r->visible_ = view && r->is_active_and_enabled() && view->sees(g.transform().position());
    if (!r->visible_) continue;
    ++visible_;
    // Asking every component by name each frame is costly; only ask again when
    // the object's components changed.
    if (g.components().size() != r->seen_components_) {
      r->seen_components_ = g.components().size();
      r->will_render_listener_ = std::any_of(
          g.components().begin(), g.components().end(),
          [](const std::unique_ptr<Component>& c) { return c && c->has_method(kWillRender); });
    }
    if (r->will_render_listener_) g.send_message(kWillRender);
  }
}

}  // namespace engine
