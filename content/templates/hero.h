// The hero and the escape camera rig as the editor would author them. Each
// builder makes a template (outside every scene) that a level instantiates.
//
// Hero: a root tagged "PlayerPosition"; under it "player_character", tagged
// "Fireman", with the controller, the action receiver, the sneak switch, the
// animator on "hero.json", a body, an agent and a capsule that is also his
// pick-up volume (the only collider on the layer that meets pick-ups);
// children for the takedown range, the hand ("PlayerHand") with the hand
// items, the left hand and the leg hit boxes, the centre ("PlayerCentre"),
// the feet, the gun, the flame gun, the bat and the torch.
//
// Rig: a holder with `Follow`, a "CameraPivot" under it and the cameras
// (tagged "MainCamera") under the pivot; one camera is live at a time.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// Values that make the hero playable with a stick that never leaves the unit circle.
struct HeroTuning {
  static constexpr float runThreshold = 0.7f;  // strictly above: a firm push runs
  static constexpr float health = 100;
  static constexpr float takedownRadius = 1.5f;
  static constexpr float punchDamage = 10;
};

engine::GameObject* build_hero_template(engine::World& world);
engine::GameObject* build_camera_rig_template(engine::World& world);

// Places the rig and the hero from their templates and points the rig, the
// controller and the facing at each other, as the level builder does.
// Answers the hero's "player_character".
engine::GameObject* spawn_hero_with_rig(engine::World& world, const engine::GameObject& hero,
                                        const engine::GameObject& rig);

}  // namespace content
