// The compound of "Quorvale" (its walls and baked navigation mesh) with a
// minimal hero in the open yard and the earlier HUD on "Hud": the ground the
// special enemies and the other bystanders are tried on, since no scene of
// the game places them yet.
#pragma once

#include <string>

#include "content/scenes/compound_map.h"
#include "core/constants.h"
#include "engine/navigation/nav_mesh.h"
#include "level_flow/hud_script_old.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/test_hero.h"

namespace vtest {

class CompoundTest : public SceneTest {
 protected:
  // The middle of the yard (wings 22 to 24): open floor all round.
  static constexpr engine::Vec3 kYard{150, 0, 50};

  void SetUp() override {
    Constants::reset_for_tests();
    Constants::isGameOver = true;
    std::string error;
    std::optional<content::CompoundMap> map = content::load_compound_map(world, error);
    ASSERT_TRUE(map) << error;
    content::build_compound(world, *map);
    ASSERT_TRUE(world.service<engine::NavMesh>().bake(world));
    TestHero h = build_test_hero(world, kYard);
    hero = h.object;
    heroHealth = h.health;
    engine::GameObject* hudObject = world.create("Hud");
    hudObject->set_tag(Constants::T_HUD);
    hud = hudObject->add<HudScript_old>();
    frames(1);
    Constants::isContinuePressed = true;
  }

  engine::GameObject* place(engine::GameObject& tmpl, engine::Vec3 at, float yaw = 0) {
    return world.instantiate(tmpl, at, engine::Quat::euler(0, yaw, 0));
  }

  engine::GameObject* hero = nullptr;
  HealthController* heroHealth = nullptr;
  HudScript_old* hud = nullptr;
};

}  // namespace vtest
