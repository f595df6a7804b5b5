// The HUD buttons of the hero's actions beyond punching and kicking: the
// ladder button, the key button (tagged "KeyToOpen") with the key count it
// spends, the tool buttons a pick-up shows (the hammer's tagged "hammerBtn"),
// the crate's push and pull, the lift's fast-forward, and the colliders that
// let the super move lock the attack buttons. They are bound to the hero
// already placed in the scene.
#pragma once

#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

struct HeroActionButtons {
  engine::Ref<engine::GameObject> ladder, climb, climbDown, key, hammer, extinguisher, magicMove;
  // The file button (hidden until a level offers the file) and the key count
  // that the key button's unlock spends.
  engine::Ref<engine::GameObject> file, keyIndicator;
  // Shown by the levels that have crates or a lift.
  engine::Ref<engine::GameObject> push, pull, liftForward;
};

// `items` is the HUD's play-controls panel holding the climb, punch and super buttons.
HeroActionButtons build_hero_action_buttons(engine::World& world, engine::GameObject& items);

}  // namespace content
