// "PromoOffer": a scene that holds the promotional offer screen with its
// countdown button, the upgrade price tables and the two pop-ups no menu of
// the game opens (the upgrade suggestion and the account server's news), so
// each can be played and tested as a player would see it.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kOfferSceneName = "PromoOffer";

void build_offer_scene(engine::World& world);

}  // namespace content
