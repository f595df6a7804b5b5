// The people of a level who are not guards, as the editor would author them.
//
// Bystander: a root tagged "Civilian" with CivilianAI, its beat
// (CivilianPetrol, switched off until CivilianAI hands it over), health, an
// agent (off until the builder places the copy), the animator on
// "bystander.json", an audio source for the cry for help and a capsule.
//
// Wife: a root tagged "Family" with Civilian (off until the mission start),
// an agent, a kinematic body, a capsule and the same animator.
//
// Companion (follow_player, with the trigger the hero touches), office
// worker (randoCivillianMovement with its hit and death clips) and an
// inmate's cell (a door with a rigid body and the hidden inmate) are placed
// by no level file; scenes that want them place them.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

struct BystanderTuning {
  static constexpr float bodyRadius = 0.4f;
  // A passenger strolls; the animator's "Translate" only picks the clip.
  static constexpr float walkSpeed = 1.0f;
  static constexpr float health = 50;
  // Keeps her a step behind the hero rather than in his capsule.
  static constexpr float wifeStoppingDistance = 0.9f;
  static constexpr float wifeSpeed = 2.2f;
  // An office worker in a panic runs ("Translate" 4).
  static constexpr float panicSpeed = 3.5f;
};

engine::GameObject* build_bystander_template(engine::World& world);
engine::GameObject* build_wife_template(engine::World& world);
engine::GameObject* build_companion_template(engine::World& world);
engine::GameObject* build_office_worker_template(engine::World& world);
engine::GameObject* build_inmate_cell_template(engine::World& world);

}  // namespace content
