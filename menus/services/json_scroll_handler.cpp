/*
 * Builds one banner button per background-image link in the shared catalogue and opens a game's
 * link when its banner is clicked. The catalogue must already be made when start runs, since the
 * routine checks it once and ends otherwise. Each banner's name holds its index, and the click
 * handler reads it back from the object selected in the UI system.
 */
#include "menus/services/json_scroll_handler.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/net/url_opener.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "menus/services/call_for_data.h"

void JsonScrollHandler::start() {
  start_routine("LoadScrollView");
}

engine::Routine JsonScrollHandler::LoadScrollView() {
  const CallForData::Catalogue& store = CallForData::parseJSON;
  if (!store.made) co_return;
  engine::World& w = world();
  for (std::size_t i = 0; i < store.BackImageLink.size(); ++i) {
    // Both references are looked up again on each pass, because a frame goes by between banners
    // and either object may be gone by then.
    const engine::GameObject* original = Button_instantiate.get();
    engine::GameObject* content = ScrollViewContent.get();
    if (!original) co_return;
    engine::GameObject* banner =
        w.instantiate(*original, content ? &content->transform() : nullptr);
    banner->set_name(std::to_string(i));
    banner->set_active(true);
    engine::Ref<engine::GameObject> made = banner;

    // The buttons come one a frame; the banner's picture was fetched with the
    // catalogue and is not asked for again.
    co_await engine::next_frame();
    engine::GameObject* shown = made.get();
    // A banner destroyed during the awaited frame is skipped, and the remaining ones are still
    // built.
    if (!shown) continue;
    if (i < store.BackImages.size())
      if (auto* image = shown->get<engine::Image>()) image->sprite = store.BackImages[i].name;
    if (auto* button = shown->get<engine::Button>()) {
      // The handler checks this reference at click time, so a button that outlives the list does
      // nothing.
      engine::Ref<JsonScrollHandler> self = this;
      button->on_click.add([self] {
        if (JsonScrollHandler* list = self.get()) list->ClickOnScrollView();
      });
    }
  }
}

void JsonScrollHandler::ClickOnScrollView() {
  engine::World& w = world();
  engine::GameObject* selected = w.service<engine::UiSystem>().selected();
  if (!selected) return;
  const std::string& name = selected->name();
  std::int16_t index = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
  // The whole name must be a number that fits 16 bits: "12" gives 12, while "12a", "-1" and
  // "40000" are ignored.
  if (ec != std::errc() || end != name.data() + name.size() || index < 0) return;
  const auto& links = CallForData::parseJSON.link;
  if (static_cast<std::size_t>(index) < links.size())
    w.service<engine::UrlOpener>().open(links[static_cast<std::size_t>(index)]);
}
