// The bribe button on a test copy of "Quorvale" (no level carries it yet):
// too little cash only warns; enough buys off the first guard, whether or
// not there is one, and the button goes.
#include <gtest/gtest.h>

#include "core/preference_manager.h"
#include "enemies/ai_controller.h"
#include "enemies/enemy_petrol.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "level_content/shout_script.h"
#include "level_flow/tavrik_spawn_manager.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;

class Bribe : public vtest::QuorvaleSceneTest {
 protected:
  // The level as it plays: past its mission screen, the guards on their rounds.
  void play(int level) {
    load(level);
    world.find_object_of_type<TavrikSpawnManager>()->EnableEnemiesAndKids();
    frames(1);
  }
  shoutScript* button() {
    GameObject* b = make("BribeButton");
    auto* s = b->add<shoutScript>();
    s->ShoutSprite = make("BribeIcon");
    s->BribeText = make("BribeText");
    s->BribeText->set_active(false);
    s->Position = make("BribePost");
    s->Position->transform().set_position(hero()->transform().position() + engine::Vec3{2, 0, 0});
    frames(1);
    return s;
  }
};

TEST_F(Bribe, TooLittleCashOnlyWarnsForTwoSeconds) {
  play(11);
  PreferenceManager::setPlayerCash(30);
  shoutScript* s = button();
  s->OnShoutPressed();
  EXPECT_TRUE(s->BribeText->active_self());
  seconds(1.95);
  EXPECT_TRUE(s->BribeText->active_self());
  seconds(0.1);
  EXPECT_FALSE(s->BribeText->active_self());
  EXPECT_EQ(PreferenceManager::getPlayerCash(), 30);
  EXPECT_TRUE(s->game_object().active_self());
  for (AIController* brain : world.find_objects_of_type<AIController>())
    EXPECT_TRUE(brain->enabled());
}

TEST_F(Bribe, EnoughCashBuysOffTheFirstGuardOrIsSpentOnNone) {
  for (bool guards : {true, false}) {
    SCOPED_TRACE(guards ? "a guard" : "no guard");
    play(11);
    PreferenceManager::setPlayerCash(1200);
    seconds(1);
    if (!guards)
      for (GameObject* g : world.find_all_with_tag("EnemyTank")) world.destroy(g);
    frames(1);
    GameObject* first = world.find_with_tag("EnemyTank");
    EXPECT_EQ(first != nullptr, guards);
    EXPECT_EQ(PreferenceManager::getPlayerCash(), 1200);
    shoutScript* s = button();
    s->OnShoutPressed();
    EXPECT_EQ(PreferenceManager::getPlayerCash(), 1150);
    EXPECT_FALSE(s->game_object().active_self()) << "the button is gone";
    EXPECT_FALSE(s->BribeText->active_self());
    if (!guards) {
      EXPECT_FALSE(s->BribedSoldier.get());
      continue;
    }
    EXPECT_EQ(s->BribedSoldier.get(), first);
    EXPECT_FALSE(first->get<AIController>()->enabled());
    auto* patrol = first->get<EnemyPetrol>();
    ASSERT_TRUE(patrol);
    EXPECT_FALSE(patrol->enabled());
    EXPECT_FLOAT_EQ(first->get_in_children<engine::Animator>(true)->get_float("Translate"), 0.01f);
    auto* agent = first->get<engine::NavMeshAgent>();
    ASSERT_TRUE(agent);
    EXPECT_LT(engine::distance(agent->destination(), s->Position->transform().position()), 0.5f);
    // The others keep hunting.
    int on = 0;
    for (AIController* brain : world.find_objects_of_type<AIController>()) on += brain->enabled();
    EXPECT_GT(on, 0);
  }
}

}  // namespace
