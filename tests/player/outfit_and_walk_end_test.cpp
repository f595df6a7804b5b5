// The hero's second outfit from level 11 on, and the volume that ends the
// escape walk when his centre arrives.
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "hero_fixture.h"
#include "player/detect_player.h"

namespace {

using vtest::HeroTest;

// Checks the hero's clothes on both sides of the level limit and the trigger volume that clears
// startWalking. Each test calls spawn itself, as the level has to be set before the hero is built.
TEST_F(HeroTest, TheHeroWearsThePolicemansClothesFromLevelElevenOn) {
  struct Case {
    int level;
    const char* clothes;
  };
  for (Case c : {Case{10, "PrisonerClothes"}, Case{11, "PolicemanClothes"}}) {
    SCOPED_TRACE(c.level);
    // Each pass places another hero in the same world, and the fixture's pointers then refer to
    // the newest.
    spawn(c.level);
    engine::Transform* body = hero->transform().find("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->game_object().get<engine::SkinnedMeshRenderer>()->shared_material()->name,
              c.clothes);
  }
}

TEST_F(HeroTest, TheWalkEndsWhenTheHerosCentreReachesTheEndVolume) {
  spawn();
  auto* end = world.create("WalkEnd");
  end->transform().set_position({0, 1, 3});
  auto* box = end->add<engine::BoxCollider>();
  box->is_trigger = true;
  // One metre deep around z 3, so it covers z 2.5 to 3.5.
  box->size = {4, 2, 1};
  end->add<detectPlayer>();
  Constants::startWalking = true;
  frames(3);
  EXPECT_TRUE(Constants::startWalking) << "not there yet";
  hero->transform().set_position({0, 0, 3});
  frames(3);
  EXPECT_FALSE(Constants::startWalking);
}

}  // namespace
