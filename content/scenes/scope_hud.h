// "ScopeHud", a test scene for the in-game HUD's scope-shooter controls: the
// HUD of "Quorvale" with a scope overlay, a head-shot banner, the hit
// counter, four squad buttons with their icons and the enemy-kill bar.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kScopeHudSceneName = "ScopeHud";

void build_scope_hud(engine::World& world);

}  // namespace content
