// The theft props on a test copy of "Quorvale" (no level carries them): the
// goods that raise the alarm, the cash a bystander sees taken, the phone
// snatched from a student, the counter and the customer's trolley, the
// robbery zones and a room with a random share of its cash out.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/layers.h"
#include "enemies/ai_controller.h"
#include "enemies/civilian_ai.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "level_content/cash_in_room_controller.h"
#include "level_content/drop_gifts.h"
#include "level_content/get_cash.h"
#include "level_content/guard_alert.h"
#include "level_content/move_customer_out_from_store.h"
#include "level_content/player_level_end_escape.h"
#include "level_content/player_steal_goods.h"
#include "level_content/start_robbery.h"
#include "level_content/steal_student_mobile.h"
#include "level_flow/tavrik_escape.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class Theft : public vtest::QuorvaleSceneTest {
 protected:
  void SetUp() override {
    QuorvaleSceneTest::SetUp();
    load(14);  // he starts by the east wall of a wide room
    home = hero()->transform().position();
  }
  // A trigger volume of the props' layer, `ahead` metres west of the hero.
  GameObject* volume(const std::string& name, float ahead, const std::string& tag = "") {
    GameObject* o = make(name);
    o->transform().set_position(home + Vec3{-ahead, 0, 0});
    o->set_layer(content::kPickupLayer);
    if (!tag.empty()) o->set_tag(tag);
    auto* box = o->add<engine::BoxCollider>();
    box->is_trigger = true;
    box->size = {0.8f, 2, 0.8f};
    box->center = {0, 1, 0};
    return o;
  }
  void walk_to(GameObject* o) {
    hero()->get<engine::NavMeshAgent>()->warp(o->transform().position());
  }
  void walk_home() { hero()->get<engine::NavMeshAgent>()->warp(home); }
  std::vector<AIController*> brains() { return world.find_objects_of_type<AIController>(); }
  void calm_guards() {
    for (AIController* b : brains()) {
      b->runThreshold = 4;
      b->isNeedToChase = false;
      b->isAlert = false;
    }
  }
  bool every_guard_alerted() {
    for (AIController* b : brains())
      if (b->runThreshold != 100 || !b->isNeedToChase || !b->isAlert) return false;
    return !brains().empty();
  }
  engine::Light* lamp() {
    auto* l = make("StoreLight")->add<engine::Light>();
    l->type = engine::LightType::Directional;
    l->intensity = 0.7f;
    return l;
  }
  Vec3 home;
};

TEST_F(Theft, GoodsCallEveryGuardEachFrameTheirStageOfTheCounterHolds) {
  auto* goods = volume("Goods", 30)->add<PlayerStealGoods>();
  goods->hintTarget = 2;
  PlayerLevelEndEscape::HINT_COUNT = 1;
  calm_guards();
  frames(2);
  EXPECT_FALSE(every_guard_alerted());
  PlayerLevelEndEscape::HINT_COUNT = 2;
  for (int i = 0; i < 3; ++i) {
    frames(1);
    EXPECT_TRUE(every_guard_alerted()) << "frame " << i;
    calm_guards();
  }
  EXPECT_EQ(goods->hintTarget, 2) << "the stage is kept";
  PlayerLevelEndEscape::HINT_COUNT = 3;
  frames(1);
  EXPECT_FALSE(every_guard_alerted()) << "past its stage";
}

TEST_F(Theft, TakenGoodsAreGoneWithTheirSirenAndOneRiseOfTheLight) {
  for (bool effects : {true, false}) {
    SCOPED_TRACE(effects ? "with effects" : "without");
    walk_home();
    frames(2);
    GameObject* o = volume("Goods", 2);
    auto* goods = o->add<PlayerStealGoods>();
    goods->hintTarget = 99;
    goods->allowVisualEffects = effects;
    engine::Light* light = lamp();
    goods->directionalLight = light;
    goods->siren = make("Siren")->add<engine::AudioSource>();
    goods->siren->clip = engine::make_clip("Siren", 3);
    engine::AudioSource* siren = goods->siren.get();
    frames(1);
    walk_to(o);
    ASSERT_TRUE(until([&] { return !world.find("Goods"); }, 1));
    EXPECT_EQ(siren->is_playing(), effects);
    EXPECT_EQ(light->color, effects ? engine::Color::red() : engine::Color::white());
    const float after = light->intensity;
    EXPECT_NEAR(after, effects ? 0.7f + guard_alert::kPulseStep : 0.7f, 1e-5f);
    frames(10);
    EXPECT_FLOAT_EQ(light->intensity, after) << "the pulse ends with the goods";
  }
}

TEST_F(Theft, TakenCashIsSeenByTheNearestBystander) {
  struct Case {
    const char* name;
    std::vector<float> bystanders;  // metres west of the cash
    int told;                       // which one cries out, -1 for none
  };
  const Case cases[] = {
      {"nobody about", {}, -1},
      {"the nearer one", {6, 3}, 1},
      {"the first of two as near", {4, -4}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    walk_home();
    frames(2);
    calm_guards();
    GameObject* cash = make("CashBundle");
    cash->transform().set_position(home + Vec3{-2, 0, 0});
    GameObject* spot = volume("CashSpot", 2);
    spot->add<GetCash>()->parent = cash;
    std::vector<engine::Animator*> watchers;
    for (float x : c.bystanders) {
      GameObject* b = make("Bystander");
      b->set_tag("Civilian");
      b->transform().set_position(home + Vec3{-2 - x, 0, 0});
      auto* ai = b->add<CivilianAI>();
      ai->Anim = b->add<engine::Animator>();
      watchers.push_back(ai->Anim.get());
    }
    frames(1);
    walk_to(spot);
    ASSERT_TRUE(until([&] { return !spot->get<engine::BoxCollider>()->enabled(); }, 1));
    frames(1);
    EXPECT_FALSE(world.find("CashBundle")) << "the cash is gone";
    for (std::size_t i = 0; i < watchers.size(); ++i)
      EXPECT_EQ(watchers[i]->times_triggered("luggageIsGone"),
                static_cast<int>(i) == c.told ? 1 : 0)
          << "bystander " << i;
    for (AIController* b : brains()) EXPECT_EQ(b->runThreshold, c.told >= 0 ? 100 : 4);
    for (GameObject* b : world.find_all_with_tag("Civilian")) world.destroy(b);
    world.destroy(spot);
  }
}

TEST_F(Theft, ASnatchedPhoneShowsInTheHerosHand) {
  auto* snatch = hero()->add<StealStudentMobile>();
  snatch->playerMobile = make("HeroPhone");
  snatch->playerMobile->set_active(false);
  GameObject* book = volume("Book", 2, "Untagged");
  GameObject* phone = volume("StudentPhone", 4, "mobile");
  frames(1);
  walk_to(book);
  frames(5);
  EXPECT_FALSE(snatch->playerMobile->active_self()) << "only a phone is snatched";
  walk_to(phone);
  ASSERT_TRUE(until([&] { return !world.find("StudentPhone"); }, 1));
  EXPECT_TRUE(snatch->playerMobile->active_self());
  EXPECT_EQ(hero()->get<engine::Animator>()->times_triggered("stealMobile"), 1);
  EXPECT_TRUE(world.find("Book"));
}

TEST_F(Theft, GoodsPutOnTheCounterLetTheCustomerWheelHisTrolleyOut) {
  GameObject* goods = make("StolenGoods");
  hero()->get<TavrikEscape>()->stolenGoods = goods;
  GameObject* counter = make("Counter");
  counter->transform().set_position(home + Vec3{0, 0, 0.6f});
  auto* top = counter->add<engine::BoxCollider>();
  top->size = {1, 1.2f, 0.5f};
  top->center = {0, 0.6f, 0};
  auto* drop = counter->add<DropGifts>();
  drop->gift = make("GiftOnCounter");
  drop->gift->set_active(false);

  GameObject* customer = make("Customer");
  customer->transform().set_position(home + Vec3{-3, 0, 0});
  auto* trolley = customer->add<MoveCustomerOutFromStore>();
  trolley->animator = customer->add<engine::Animator>();
  trolley->agent = customer->add<engine::NavMeshAgent>();
  GameObject* out = make("customerPos");
  out->transform().set_position(home + Vec3{-7, 0, 0});
  trolley->targetCollider = make("StoreDoor");
  auto* door = trolley->targetCollider->add<engine::BoxCollider>();
  door->set_enabled(false);
  MoveCustomerOutFromStore::isAllowToGetOut = true;  // left over from somewhere else
  frames(1);
  EXPECT_FALSE(MoveCustomerOutFromStore::isAllowToGetOut) << "cleared as the customer starts";
  EXPECT_EQ(trolley->target.get(), out);

  hero()->get<engine::NavMeshAgent>()->warp(home + Vec3{0, 0, 0.3f});
  ASSERT_TRUE(until([&] { return !top->enabled(); }, 1));
  const double put = now();
  EXPECT_EQ(hero()->get<engine::Animator>()->times_triggered("playerPutSomething"), 1);
  EXPECT_EQ(drop->playerGift.get(), goods);
  ASSERT_TRUE(until([&] { return drop->gift->active_self(); }, 2));
  EXPECT_NEAR(now() - put, DropGifts::kPutDown, 0.03);
  EXPECT_FALSE(goods->active_self());
  EXPECT_TRUE(MoveCustomerOutFromStore::isAllowToGetOut);
  frames(1);
  EXPECT_GE(trolley->animator->times_triggered("walkWithTrolley"), 1);

  ASSERT_TRUE(until([&] { return !MoveCustomerOutFromStore::isAllowToGetOut; }, 10));
  EXPECT_LT(engine::distance(customer->transform().position(), out->transform().position()), 1.1f);
  EXPECT_TRUE(door->enabled());
  EXPECT_EQ(trolley->animator->times_triggered("idle"), 1);
}

TEST_F(Theft, TheRobberyButtonShowsOnlyInsideARobberyZone) {
  auto* robbery = hero()->add<StartRobbery>();
  robbery->robberyButton = make("RobberyButton");
  robbery->robberyButton->set_active(false);
  GameObject* zone = volume("RobberyZone", 3, "startRobbery");
  frames(1);
  walk_to(zone);
  ASSERT_TRUE(until([&] { return robbery->robberyButton->active_self(); }, 1));
  EXPECT_EQ(robbery->triggerCol.get(), zone->get<engine::Collider>());
  walk_home();
  ASSERT_TRUE(until([&] { return !robbery->robberyButton->active_self(); }, 1));
}

TEST_F(Theft, TheCashRoomShowsARandomShareOfWhatIsStillHidden) {
  struct Case {
    const char* name;
    int bundles;
    int alreadyOut;
    bool cinematic;
    int least, most;  // how many it shows
  };
  const Case cases[] = {
      {"four bundles", 4, 0, false, 1, 3},
      {"four for a cinematic", 4, 0, true, 4, 4},
      {"a single bundle", 1, 0, false, 1, 1},
      {"an empty room", 0, 0, false, 0, 0},
      // More already out than are left to draw: it shows what it can and ends.
      {"three of four already out, for a cinematic", 4, 3, true, 1, 1},
  };
  std::set<int> counts;
  for (const Case& c : cases) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      world.random().reseed(seed);
      auto* room = make("CashRoom")->add<CashInRoomController>();
      room->isCinematics = c.cinematic;
      std::vector<GameObject*> cash;
      for (int i = 0; i < c.bundles; ++i) {
        cash.push_back(make("Cash" + std::to_string(i)));
        cash.back()->set_active(i < c.alreadyOut);
        room->cashinRoom.emplace_back(cash.back());
      }
      frames(1);
      int shown = 0;
      for (GameObject* o : cash) shown += o->active_self() ? 1 : 0;
      shown -= c.alreadyOut;
      EXPECT_GE(shown, c.least);
      EXPECT_LE(shown, c.most);
      if (c.cinematic) {
        EXPECT_EQ(room->enabledInmates, c.bundles);
      }
      EXPECT_EQ(shown, std::min(room->enabledInmates, c.bundles - c.alreadyOut));
      counts.insert(shown);
    }
    if (c.least < c.most) {
      EXPECT_GT(counts.size(), 1u) << "the share is drawn";
    }
    counts.clear();
  }
}

}  // namespace
