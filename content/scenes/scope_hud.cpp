/*
 * Extends the HUD from build_quorvale_hud with one subtree under "ScopeControls" and hands the
 * controls to the HudScript on that HUD's object. The HUD must be built first and carry that
 * script, because it is both where the references are kept and what the squad buttons call.
 */
#include "content/scenes/scope_hud.h"

#include <string>

#include "content/scenes/quorvale_hud.h"
#include "content/scenes/scene_ui.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_flow/hud_script.h"

namespace content {

using scene_ui::button;
using scene_ui::node;

void build_scope_hud(engine::World& world) {
  engine::GameObject* hudObject = build_quorvale_hud(world);
  auto* hud = hudObject->get<HudScript>();
  engine::GameObject* scope = node(world, "ScopeControls", *hudObject);
  hud->zoomScope = node(world, "ZoomScope", *scope);
  // The banner and the hit panel start switched off; the HitCount text is itself active, so
  // switching its panel on is enough to show it.
  hud->headShot = node(world, "HeadShot", *scope, false);
  engine::GameObject* hits = node(world, "HitCountPanel", *scope, false);
  hud->HitCountParent = hits;
  hud->HitCount = node(world, "HitCount", *hits)->add<engine::Text>();
  // Fills the slot only when it is empty, so a lose sound set by the base HUD is kept.
  if (!hud->playerLoose) {
    auto* lose = node(world, "LoseSound", *scope)->add<engine::AudioSource>();
    lose->clip = engine::make_clip("PlayerLose", 1.5f);
    lose->play_on_awake = false;
    hud->playerLoose = lose;
  }
  hud->enemiesKilledBar = node(world, "EnemiesKilledBar", *scope)->add<engine::Image>();
  const char* toggles[] = {"ToggleToSquadMember1", "ToggleToSquadMember2", "ToggleToSquadMember3",
                           "ToggleToSquadMember4"};
  // Names count from 1 while the index counts from 0: i = 2 makes SquadButton3 and SquadIcon3 and
  // binds ToggleToSquadMember3.
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    hud->_squadButtons.emplace_back(
        button(world, ("SquadButton" + n).c_str(), *scope, hud, toggles[i]));
    hud->_squadIcons.emplace_back(node(world, ("SquadIcon" + n).c_str(), *scope));
  }
  // Rank, Name and Score repeat under each row, so these names are unique only within their row.
  for (int i = 0; i < 3; ++i) {
    LeaderBoardRow row;
    engine::GameObject* r = node(world, ("Row" + std::to_string(i + 1)).c_str(), *scope);
    row.rank = node(world, "Rank", *r)->add<engine::Text>();
    row.name = node(world, "Name", *r)->add<engine::Text>();
    row.score = node(world, "Score", *r)->add<engine::Text>();
    hud->LBData.rows.push_back(row);
  }
}

}  // namespace content
