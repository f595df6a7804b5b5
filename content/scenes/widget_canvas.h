// "WidgetCanvas", a test scene for the decorative screen components and the
// small panels: a stepping pop-up, a fading quad, a floating text, a glowing
// image, the error dialog, the mode buttons' dialog (hidden until shown), a
// mirrored text, the button lists and the tool panel.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kWidgetCanvasSceneName = "WidgetCanvas";

void build_widget_canvas(engine::World& world);

}  // namespace content
