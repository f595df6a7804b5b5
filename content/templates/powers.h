// The HUD's powers as the editor would author them, each on its own object
// with its button: the time bomb ("TimeBomb") with its explosion, the gas
// cylinder ("GasCylinder"), the air strike ("AirStrike") with its jet and
// pooled bombs, the mine ring ("PowerMines") with its pooled mines; and the
// things they act on: the vaults and the two kinds of barrel.
//
// Blasts and mines carry a frozen, gravity-free body on the blast layer: the
// guards' bodies are kinematic and meet only simulated ones, and the layer
// keeps the hero from being shoved by them.
#pragma once

#include "engine/core/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

struct PowerObjects {
  engine::GameObject* timeBomb = nullptr;
  engine::GameObject* gas = nullptr;
  engine::GameObject* airStrike = nullptr;
  engine::GameObject* jet = nullptr;
  engine::GameObject* mines = nullptr;
};

// The four powers bound to buttons under `hud`, acting around `hero`; the jet
// starts `jetBehind` behind the hero along z, 15 up.
PowerObjects add_powers(engine::World& world, engine::GameObject& hud, engine::GameObject& hero,
                        float jetBehind);
// A vault tagged "Vault", with a physics body or without one.
engine::GameObject* add_vault(engine::World& world, const char* name, engine::Vec3 at, bool body);
// The bullet-triggered barrel (ExplodeBarrels) and the layer-24 one (BarrelBlasts).
engine::GameObject* add_exploding_barrel(engine::World& world, const char* name, engine::Vec3 at);
engine::GameObject* add_blast_barrel(engine::World& world, const char* name, engine::Vec3 at);

// The pooled short-lived effects ("PoolHandler": blood splats, spinning
// shells, fire jets) and the hero's slow health drain ("HealthDrain", not
// started: nothing in the game starts it).
void add_effect_pools(engine::World& world, engine::GameObject& hud, engine::GameObject& hero);

}  // namespace content
