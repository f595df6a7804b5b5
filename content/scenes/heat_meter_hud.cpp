/*
 * Builds the meter's panel and fills in the meter's references as each part is made, so the meter
 * works on these objects without searching for them. The overlay, bar and texts are hidden as
 * whole objects, whereas the blocks are hidden through their images alone. Showing a block thus
 * takes two things: an active bar and that block's image enabled.
 */
#include "content/scenes/heat_meter_hud.h"

#include <string>

#include "content/scenes/scene_ui.h"
#include "enemies/cool_down.h"
#include "enemies/cool_down_message.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace content {

namespace {

using engine::GameObject;
using scene_ui::node;

// A row of blocks, each switched off until the bar lights it.
std::vector<engine::Ref<engine::Image>> blocks(engine::World& world, GameObject& bar,
                                               const char* prefix, engine::Color colour) {
  // The index in the returned list is also the place in the row: block i sits at x 24 * i, so ten
  // blocks run from 0 to 216.
  std::vector<engine::Ref<engine::Image>> out;
  for (int i = 0; i < kHeatMeterBlocks; ++i) {
    GameObject* g = node(world, (prefix + std::to_string(i)).c_str(), bar);
    g->transform().set_local_position({static_cast<float>(i) * 24.f, 0, 0});
    auto* image = g->add<engine::Image>();
    image->color = colour;
    image->raycast_target = false;
    image->set_enabled(false);
    out.emplace_back(image);
  }
  return out;
}

// The object starts inactive but the text component is returned, so showing the message means
// activating the object that owns it.
engine::Text* message(engine::World& world, GameObject& parent, const char* name,
                      const char* shown) {
  GameObject* g = node(world, name, parent, false);
  auto* t = g->add<engine::Text>();
  t->text = shown;
  return t;
}

}  // namespace

GameObject* build_heat_meter_hud(engine::World& world, GameObject& canvas, CoolDown& meter) {
  GameObject* panel = node(world, "HeatMeter", canvas);

  GameObject* red = node(world, "RedScreen", *panel, false);
  auto* overlay = red->add<engine::Image>();
  overlay->color = {1, 0, 0, 0.35f};
  // The overlay must not catch touches, or the buttons beneath it could not be pressed while it
  // shows.
  overlay->raycast_target = false;
  meter.RedScreen = red;

  GameObject* bar = node(world, "BGBar", *panel, false);
  bar->add<engine::Image>()->raycast_target = false;
  meter.BGBar = bar;
  // Both rows use the same offsets under the same bar, so cool block i lies exactly over heat
  // block i.
  meter.HeatBlocks = blocks(world, *bar, "HeatBlock", {1, 0.2f, 0.1f, 1});
  meter.CoolBlocks = blocks(world, *bar, "CoolBlock", {0.2f, 0.6f, 1, 1});

  meter.BustedMessage = message(world, *panel, "BustedMessage", "BUSTED!");
  engine::Text* cooling = message(world, *panel, "CoolDownMessage", "Cooling down...");
  cooling->game_object().add<CoolDownMessage>();
  meter.CoolDownMessage = cooling;
  return panel;
}

}  // namespace content
