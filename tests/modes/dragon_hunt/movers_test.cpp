// The small movers beside the dragons, and the landscape's loader.
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh.h"
#include "modes/dragon_hunt/dragon_delayed_activate.h"
#include "modes/dragon_hunt/game_play_environtment_loader.h"
#include "modes/dragon_hunt/sraight_flyer.h"
#include "tests/modes/dragon_hunt/hunt_fixture.h"

namespace vtest {
namespace {

// Checks three kinds of component around the dragons: a flyer that follows a line, a parent that
// switches its children on in turn, and the loader that adds the landscape. The flyer and flock
// cases build bare objects by hand and step frames so that the components start and their delays
// run. The landscape case loads the whole hunt, because the loader works on a scene of its own.
TEST_F(HuntTest, AStraightFlyerWithoutItsDragonDoesNothingAndKeepsWatching) {
  engine::GameObject* rig = make("Rig");
  engine::GameObject* from = make("From");
  from->transform().set_position({5, 0, 0});
  engine::GameObject* g = world.create("Flyer", &rig->transform());
  auto* line = g->add<SraightFlyer>();
  line->startPos = from;
  // Start and end are one object at x = 5, so the position check does not depend on how far along
  // the line the flyer is.
  line->endPos = from;
  line->startDelay = 0.5f;
  frames(10);  // before its delay runs out it has no dragon to read
  seconds(2);
  EXPECT_FALSE(line->controller.get());
  EXPECT_TRUE(line->enabled());
  EXPECT_EQ(g->transform().position().x, 5);
}

TEST_F(HuntTest, DelayedActivateSwitchesChildrenOnOneByOne) {
  engine::GameObject* parent = make("Flock");
  std::vector<engine::GameObject*> children;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* c = world.create("Member", &parent->transform());
    // Switched off before the flock component exists, so a child found on later was switched on by
    // it.
    c->set_active(false);
    children.push_back(c);
  }
  engine::GameObject* model = make("Model");
  auto* anim = model->add<engine::Animator>();
  auto* flock = parent->add<DragonDelayedActivate>();
  flock->animModels = {anim};
  frames(1);
  EXPECT_EQ(anim->times_triggered("CanAttack"), 1);
  // The first child and the first trigger come with the first frame; the other children each wait
  // for a delay, and never come on together.
  EXPECT_TRUE(children[0]->active_self());
  EXPECT_FALSE(children[1]->active_self());
  ASSERT_TRUE(until([&] { return children[1]->active_self(); }, 3));
  EXPECT_FALSE(children[2]->active_self());
  ASSERT_TRUE(until([&] { return children[2]->active_self(); }, 3));
  // With a single model the random pick can only be index 0, so the checks need no seed. The pick
  // fires CanAttack again, making two.
  flock->RandomSelect();
  EXPECT_EQ(flock->Size, 1);
  EXPECT_EQ(flock->RandomSelectNumber, 0);
  EXPECT_EQ(anim->times_triggered("CanAttack"), 2);
}

TEST_F(HuntTest, DelayedActivateWithoutModelsOnlySwitchesChildren) {
  engine::GameObject* parent = make("Flock");
  engine::GameObject* c = world.create("Member", &parent->transform());
  c->set_active(false);
  auto* flock = parent->add<DragonDelayedActivate>();
  frames(1);
  // An empty model list must give Size 0 and pick nothing, while the child is still switched on.
  flock->RandomSelect();
  EXPECT_EQ(flock->Size, 0);
  EXPECT_TRUE(c->active_self());
}

TEST_F(HuntTest, TheHuntAddsItsLandscapeAndCanPlaceIt) {
  skip_tutorial();
  load();
  engine::GameObject* ground = world.find("Environment");
  ASSERT_TRUE(ground);
  // The ground belongs to the loader's own scene, not to DragonHunt, so it is there only if that
  // second scene was loaded as well.
  EXPECT_EQ(ground->scene(), GamePlayEnvirontmentLoader::EnvironmentScene);
  EXPECT_TRUE(world.service<engine::NavMesh>().has_mesh());
  // A ground dragon has somewhere to walk.
  for (DragonController* d : live_dragons()) {
    // The default seed fixes the draw, so the same dragons are checked on each run.
    auto* agent = d->game_object().get<engine::NavMeshAgent>();
    ASSERT_TRUE(agent);
    EXPECT_TRUE(agent->is_on_nav_mesh()) << d->game_object().name();
  }

  engine::GameObject* loader = world.find("EnvironmentLoader");
  ASSERT_TRUE(loader);
  loader->transform().set_position({3, 0, 4});
  loader->transform().set_local_scale({2, 2, 2});
  // Called by name, this copies the loader's position and scale to the landscape, so the loader
  // has to be moved before the call.
  loader->get<GamePlayEnvirontmentLoader>()->call("setEnvirontment");
  frames(3);
  EXPECT_EQ(ground->transform().position().x, 3);
  EXPECT_EQ(ground->transform().local_scale().y, 2);
}

}  // namespace
}  // namespace vtest
