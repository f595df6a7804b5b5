/*
 * Builds the visible parts under one canvas first, then creates the controller and hands it the
 * objects it works with. At the start the loading panel and the picture are active, while the Play
 * button, the promotion button and the banner list are created inactive. The controller holds
 * direct references to these parts, so they must all exist before its slots are filled.
 */
#include "content/scenes/menu1.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "menus/services/call_for_data.h"
#include "menus/services/json_convert.h"
#include "menus/services/json_scroll_handler.h"
#include "menus/services/load_image.h"

namespace content {

namespace {

// The parent must not be null. The flag is applied before the caller adds any component, so a
// hidden part receives its components while it is already inactive.
engine::GameObject* panel(engine::World& world, const char* name, engine::GameObject* parent,
                          bool active) {
  engine::GameObject* object = world.create(name, &parent->transform());
  object->set_active(active);
  return object;
}

}  // namespace

void build_menu1_scene(engine::World& world) {
  engine::GameObject* canvas = world.create("Canvas");
  canvas->add<engine::Canvas>();

  // The promotional picture behind everything else.
  engine::GameObject* promo = panel(world, "PromoImage", canvas, true);
  promo->add<engine::Image>();
  promo->add<LoadImage>();

  engine::GameObject* loading = panel(world, "LoadingPanel", canvas, true);
  panel(world, "LoadingText", loading, true)->add<engine::Text>()->text = "Loading...";

  engine::GameObject* play = panel(world, "PlayBtn", canvas, false);
  play->add<engine::Text>()->text = "Play";
  // Kept in a variable because its target, the controller, does not exist yet; the binding is the
  // last step of the build.
  auto* play_button = play->add<engine::Button>();

  engine::GameObject* cp_short = panel(world, "CPShort", canvas, false);
  auto* cycler = cp_short->add<JsonConvert>();
  engine::GameObject* cp_button = panel(world, "CPButton", cp_short, true);
  cp_button->set_tag(JsonConvert::kButtonTag);
  cp_button->add<engine::Image>();
  // The click goes to the component on the parent object, not to one on the button itself.
  cp_button->add<engine::Button>()->bind(cycler, "CrossPromotionClick");

  engine::GameObject* scroller = panel(world, "CrossPromotionScroller", canvas, false);
  auto* scroll = scroller->add<engine::ScrollRect>();
  scroll->horizontal = false;
  engine::GameObject* content = panel(world, "Content", scroller, true);
  scroll->content = content;
  // Copied once per kept game; it stays hidden itself.
  engine::GameObject* banner = panel(world, "BannerTemplate", scroller, false);
  banner->add<engine::Image>();
  banner->add<engine::Button>();
  engine::GameObject* handler = panel(world, "JSONHandler", scroller, true);
  auto* list = handler->add<JsonScrollHandler>();
  list->ScrollViewContent = content;
  list->Button_instantiate = banner;
  list->set_enabled(false);  // enabled once the banners are in

  engine::GameObject* controller = world.create("CallForData");
  auto* screen = controller->add<CallForData>();
  screen->LoadingPanel = loading;
  screen->PlayBtn = play;
  screen->CPShort = cp_short;
  screen->CrossPromotionScroller = scroller;
  screen->JSONHandler = handler;
  play_button->bind(screen, "PlayBn");
}

}  // namespace content
