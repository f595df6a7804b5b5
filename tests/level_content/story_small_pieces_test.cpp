// The small story pieces that act where a scene places them, tried in a copy
// of "Quorvale" and on an open yard: the counted walk, the cloth box, the
// bomb left behind, the guard's uniform, the jet ski rider and the boat.
#include <gtest/gtest.h>

#include <string>

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/math.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "level_content/boat_follow.h"
#include "level_content/jetsky_sitting_style.h"
#include "level_content/player_movement.h"
#include "level_content/player_pick_up_cloth_box.h"
#include "level_content/player_place_bomb.h"
#include "level_content/player_texture.h"
#include "player/controller_3d_example.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Each test sets up only as much world as its piece needs: a bare floor baked for walking, level 1
// with its real hero, or just a few loose objects. Components are wired first and then given a
// frame to start, and methods such as playWalkSound or PlaceBomb are run by name through call().
// Sound and trigger counts keep adding up, so some tests note the count first and check the
// difference.
class SmallStoryPieces : public vtest::QuorvaleSceneTest {
 protected:
  // An open floor, so a walker goes straight at its spot.
  void yard() {
    GameObject* floor = make("Yard");
    floor->add<engine::NavMeshSource>();
    floor->add<engine::BoxCollider>()->size = {60, 0.5f, 60};
    // The slab is half a unit thick, so lowering it by 0.25 puts its top at height 0, where the
    // walkers are placed.
    floor->transform().set_position({0, -0.25f, 0});
    // Baking comes last because it works from the floor as it stands; the floor must already have
    // its size, place and source component.
    ASSERT_TRUE(world.service<engine::NavMesh>().bake(world));
  }
  GameObject* at(const char* name, Vec3 p) {
    GameObject* g = make(name);
    g->transform().set_position(p);
    return g;
  }
  int played(const std::string& clip) {
    return world.service<engine::AudioSystem>().play_count(clip);
  }
};

struct Walk {
  const char* why;
  int steps;          // footsteps heard as he sets off
  bool nearSpot;      // he ends within reach of the spot
  bool agentStaysOn;  // the stop near the spot leaves the agent alone
};

class CountedWalk : public SmallStoryPieces, public testing::WithParamInterface<Walk> {};

TEST_P(CountedWalk, StopsNearTheSpotOrAfterEnoughStepsAndTakesItsFacing) {
  const Walk w = GetParam();
  yard();
  GameObject* spot = at("Spot", {0, 0, 20});
  // The walk runs straight along z, so a facing of 135 degrees cannot come from walking and must
  // be taken from the spot.
  spot->transform().set_local_euler_angles({0, 135, 0});
  GameObject* walker = at("Walker", {0, 0, 0});
  auto* anim = walker->add<engine::Animator>();
  walker->add<engine::AudioSource>();
  auto* agent = walker->add<engine::NavMeshAgent>();
  agent->set_enabled(false);  // the walk switches it on
  auto* walk = walker->add<PlayerMovement>();
  walk->target = spot;
  frames(1);
  EXPECT_TRUE(agent->enabled());
  EXPECT_TRUE(anim->get_bool("DoWalk"));
  EXPECT_EQ(anim->times_triggered("Idle"), 1);
  // The footsteps are reported all at once just after he sets off, so a stop caused by them
  // happens while he is still almost 20 units away.
  for (int i = 0; i < w.steps; ++i) walk->call("playWalkSound");

  EXPECT_TRUE(until([&] { return !anim->get_bool("DoWalk"); }, 30)) << w.why;
  const float left = (spot->transform().position() - walker->transform().position()).length();
  // Comparing two booleans tests both directions: he must be close in the first two cases and must
  // not be close in the third.
  EXPECT_EQ(left < PlayerMovement::kNearSpot + 0.5f, w.nearSpot) << w.why << " " << left;
  EXPECT_EQ(agent->enabled(), w.agentStaysOn) << w.why;
  EXPECT_FALSE(walk->onlyOnce);
  if (w.agentStaysOn) {
    // The stop near the spot is made once; his agent still brings him onto it.
    EXPECT_TRUE(until([&] { return agent->remaining_distance() < 0.2f; }, 10)) << w.why;
    EXPECT_FALSE(anim->get_bool("DoWalk"));
    return;
  }
  // Stopped by his steps he keeps the spot's facing, even over a turn away.
  EXPECT_NEAR(walker->transform().local_euler_angles().y, 135, 0.5f) << w.why;
  // He is turned away by hand after the stop. Being back at 135 two frames later shows that the
  // facing is applied again and not just once.
  walker->transform().set_local_euler_angles({0, 0, 0});
  frames(2);
  EXPECT_FALSE(anim->get_bool("DoWalk"));
  EXPECT_NEAR(walker->transform().local_euler_angles().y, 135, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, CountedWalk,
    testing::Values(Walk{"no steps counted: he walks to the spot", 0, true, true},
                    Walk{"seven steps are not enough", 7, true, true},
                    Walk{"eight steps stop him far from the spot", 8, false, false}));

TEST_F(SmallStoryPieces, TheNinthFootstepStillSoundsAndTheTenthDoesNot) {
  GameObject* walker = make("Walker");
  walker->add<engine::AudioSource>();
  // There is no target, agent or animator here, so the footstep sound has to work without them.
  auto* walk = walker->add<PlayerMovement>();
  walk->snowWalk = engine::make_clip("snowWalk", 0.2f);
  frames(1);
  const int before = played("snowWalk");
  for (int step = 1; step <= 10; ++step) {
    walk->call("playWalkSound");
    frames(1);
    // The expected total rises with each step and stays at 9: after step 8 it is 8, after steps 9
    // and 10 it is 9.
    EXPECT_EQ(played("snowWalk") - before, std::min(step, 9)) << "footstep " << step;
  }
  // The tenth call is not counted either, so the counter rests at 9.
  EXPECT_EQ(walk->count, 9);
}

TEST_F(SmallStoryPieces, TheHeroTakesTheClothBoxFromTheTableOnce) {
  load(1);
  // The local variable hides the fixture's method of the same name, hence the explicit this->.
  GameObject* hero = this->hero();
  ASSERT_TRUE(hero);
  auto* controller = hero->get<Controller3DExample>();
  auto* anim = hero->get<engine::Animator>();
  ASSERT_TRUE(controller && anim);
  const Vec3 here = hero->transform().position();
  // The box lies straight along +x from the hero, so turning to face it gives the 90 degrees
  // checked at the end.
  GameObject* box = at("ClothBoxOnTable", here + Vec3{3, 0, 0});
  GameObject* hand = make("ClothBoxInHand");
  hand->set_active(false);

  // A guard walking through is not the hero.
  GameObject* volume = at("ClothBoxTable", here + Vec3{0, 0, 30});
  volume->add<engine::BoxCollider>()->is_trigger = true;
  auto* table = volume->add<PlayerPickUpClothBox>();
  table->playerController = controller;
  table->clothBoxOnTable = box;
  table->playerhand = hand;
  GameObject* guard = at("Guard", volume->transform().position());
  guard->set_tag(Constants::MORLUN_TAG_ENEMY);
  guard->add<engine::BoxCollider>();
  frames(3);
  EXPECT_TRUE(box->active_self());
  EXPECT_FALSE(hand->active_self());

  // The hero's animator comes from the level, so the trigger is compared with its count before the
  // pick-up.
  const int before = anim->times_triggered("playerPutSomething");
  // The table is brought to the hero instead of moving him, which keeps his position and the
  // direction to the box as they were.
  volume->transform().set_position(here);
  frames(3);
  EXPECT_FALSE(box->active_self());
  EXPECT_TRUE(hand->active_self());
  EXPECT_EQ(anim->times_triggered("playerPutSomething"), before + 1);
  // The collider is switched off after the pick-up, so entering again cannot repeat it.
  EXPECT_FALSE(volume->get<engine::Collider>()->enabled());
  EXPECT_TRUE(Constants::enableControls) << "the controls come back at once";
  EXPECT_FALSE(controller->JamJoystick);
  EXPECT_NEAR(hero->transform().euler_angles().y, 90, 1) << "he turned to the box";
}

TEST_F(SmallStoryPieces, ALeftBombStaysWhereItWasLeft) {
  load(1);
  GameObject* hero = this->hero();
  GameObject* bomb = make("Bomb");
  // The bomb begins as the hero's child and would follow him wherever he goes.
  bomb->transform().set_parent(&hero->transform(), false);
  bomb->transform().set_local_position({0, 1, 0.5f});
  auto* placing = hero->add<PlayerPlaceBomb>();
  placing->bomb = bomb;
  frames(1);
  const Vec3 left = bomb->transform().position();
  EXPECT_TRUE(placing->call("PlaceBomb"));
  EXPECT_EQ(bomb->transform().parent(), nullptr);
  // Had the bomb kept its parent, this jump would carry it 2 units along; it may move less than
  // 0.0001.
  hero->get<engine::NavMeshAgent>()->warp(hero->transform().position() + Vec3{2, 0, 0});
  frames(2);
  EXPECT_LT((bomb->transform().position() - left).length(), 1e-4f);
}

TEST_F(SmallStoryPieces, TheHeroPutsOnTheGuardsUniform) {
  GameObject* hero = make("Hero");
  auto* uniform = hero->add<PlayerTexture>();
  uniform->playerMaterial = engine::Material::create("Hero");
  // The first texture is kept so that the check after one frame can show that starting the
  // component does not change his clothes; only the call does.
  const auto own = engine::make_texture("HeroShirt");
  uniform->playerMaterial->set_main_texture(own);
  uniform->guardTexture = engine::make_texture("GuardUniform");
  frames(1);
  EXPECT_EQ(uniform->playerMaterial->main_texture(), own);
  EXPECT_TRUE(uniform->call("GetGuardTexture"));
  EXPECT_EQ(uniform->playerMaterial->main_texture(), uniform->guardTexture);
}

TEST_F(SmallStoryPieces, TheRiderSitsOnTheJetSkiAndTheBoatKeepsAfterItsTarget) {
  yard();
  GameObject* rider = make("Rider");
  auto* anim = rider->add<engine::Animator>();
  rider->add<jetsky_sitting_style>();
  // Nothing has run since the component was added, so the flag is still off; the first frame below
  // sets it.
  EXPECT_FALSE(anim->get_bool("JetSky"));

  GameObject* leader = at("Leader", {0, 0, 10});
  GameObject* boat = at("Boat", {0, 0, 0});
  boat->add<engine::NavMeshAgent>();
  // The follower's agent field is not filled in here. It finds the agent itself, so the boat needs
  // one by the first frame.
  auto* follow = boat->add<boatFollow>();
  follow->target = leader;
  frames(1);
  EXPECT_TRUE(anim->get_bool("JetSky"));
  // The target jumps three times and the destination must match one frame after each jump, so it
  // has to be renewed as the boat goes and not just set at the start.
  for (const Vec3 p : {Vec3{0, 0, 10}, Vec3{12, 0, 5}, Vec3{-8, 0, -6}}) {
    leader->transform().set_position(p);
    frames(1);
    EXPECT_LT((follow->agent->destination() - p).length(), 0.3f) << p.x << "," << p.z;
  }
  // The last spot is about 10 units from where the boat started (8 across and 6 back), and the
  // boat must really arrive, not merely aim for it.
  EXPECT_TRUE(until(
      [&] { return (boat->transform().position() - leader->transform().position()).length() < 1; },
      20));
}

}  // namespace
