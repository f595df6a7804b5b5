/*
 * Builds the loading screen as a canvas with a text and a video object, then hands both to the
 * scene-switching script, so they are made before its slots are filled.
 */
#include "content/scenes/loading_scene.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "level_flow/switch_screen_script.h"

namespace content {

void build_loading_scene(engine::World& world) {
  engine::GameObject* canvas = world.create("Canvas");
  canvas->add<engine::Canvas>();
  engine::GameObject* label = world.create("LoadingText", &canvas->transform());
  auto* text = label->add<engine::Text>();
  text->text = "Loading.";
  text->font_size = 32;
  engine::GameObject* video = world.create("Video", &canvas->transform());
  // Off at first, so the text shows alone.
  video->set_active(false);

  engine::GameObject* loader = world.create("SwitchScreen");
  auto* script = loader->add<SwitchScreenScript>();
  script->loading = text;
  script->videoObject = video;
}

}  // namespace content
