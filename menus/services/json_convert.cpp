/*
 * Cycles a button's sprite through the icons of the shared CallForData catalogue and opens
 * catalogue links on a click, with count as the state that the icon routine advances and the click
 * reads.
 */
#include "menus/services/json_convert.h"

#include "engine/net/url_opener.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "menus/services/call_for_data.h"

void JsonConvert::start() {
  start_routine("LoadOthers");
}

engine::Routine JsonConvert::LoadOthers() {
  const CallForData::Catalogue& store = CallForData::parseJSON;
  for (;;) {
    // The wait comes first, so the first icon appears two seconds after the routine starts.
    co_await engine::wait_seconds(2);
    const int icons = static_cast<int>(store.icon.size());
    // No catalogue, or an icon not downloaded yet: the cycle ends.
    if (count >= icons || count >= static_cast<int>(store.IconImages.size())) co_return;
    if (engine::GameObject* button = world().find_with_tag(kButtonTag))
      if (auto* image = button->get<engine::Image>())
        image->sprite = store.IconImages[static_cast<std::size_t>(count)].name;
    count = count == icons - 1 ? 0 : count + 1;
  }
}

void JsonConvert::CrossPromotionClick() {
  const auto& links = CallForData::parseJSON.link;
  // count moved on right after the icon was shown, hence the step back: with five icons, showing
  // icon 2 leaves count at 3, and a click opens link 2.
  const std::size_t index = count == 0 ? 0 : static_cast<std::size_t>(count - 1);
  if (index < links.size()) world().service<engine::UrlOpener>().open(links[index]);
}

void JsonConvert::NAVIG(std::string scene) {
  world().load_scene(scene);
}
