// "ArmsYard": a walled yard to try every weapon in. The hero stands at the
// middle facing +z; ahead of him a thin wall ("Wall", 10 cm) to the left and
// a door ("Door", tagged "door") to the right; the guards "GuardA", "GuardB"
// and the firing "Gunner" stand asleep (their brains wake when asked), an
// office worker ("Worker", tagged "Civilian") beside them. The powers of the
// HUD (time bomb, gas, air strike, mines) are buttons on "ArmsHud"; the jet
// waits 31 behind the hero, 15 up. Two vaults ("Vault" with a body,
// "VaultBodiless") and two barrels ("ExplodingBarrel" for bullets by tag,
// "BlastBarrel" for the bullets' layer) stand along the walls. Behind the
// hero lie two guns ("GunPickup", "SpareGunPickup") and a flame thrower
// ("FlameThrowerPickup"); "PoolHandler" keeps the pooled effects. In a far
// corner stands "PracticeFigure", bones only, with its body parts' damage
// table (head 2, chest 1.25, hips 1).
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kArmsYardSceneName = "ArmsYard";

void build_arms_yard(engine::World& world);

}  // namespace content
