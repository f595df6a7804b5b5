// The hero's pick-up collector beside the HUD of "Quorvale": a grant goes to
// the HUD once, health refills to its cap but never stands a fallen hero up,
// the cash panel pulses, and one amount flies at a time.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_content/bonus.h"
#include "level_content/bonus_pickup.h"
#include "level_content/fruit_energy.h"
#include "tests/level_flow/flow_fixture.h"

namespace {

using engine::Vec3;

// The base fixture supplies the hero, his health and the HUD scene. This one adds the collector
// and builds by hand the bar, label, target and panel it points to, all wired before the first
// frame so that it never runs a frame with them unset.
class Pickups : public vtest::HudSceneTest {
 protected:
  void SetUp() override {
    HudSceneTest::SetUp();
    collector = hero->add<BonusPickup>();
    bar = make("HealthBar")->add<engine::Image>();
    collector->healthBar = bar;
    label = make("EnergyAdded")->add<engine::Text>();
    // The label starts hidden, so finding it active later proves that a grant showed it.
    label->game_object().set_active(false);
    collector->energyAdded = label;
    target = make("CashCounter");
    target->transform().set_local_position({300, 500, 0});
    collector->energyTarget = target;
    collector->upTime = 1;
    panel = make("CashPanel");
    collector->cashPanel = panel;
    frames(1);
  }
  // Each pick-up carries both a Bonus and a FruitEnergy. An energy of 0 makes it cash alone, and
  // type NONE with value 0 makes it energy alone.
  engine::GameObject* pickup(Bonus::BonusType type, int value, float energy) {
    engine::GameObject* g = make("Pickup");
    auto* bonus = g->add<Bonus>();
    bonus->bonusType = type;
    bonus->value = value;
    g->add<FruitEnergy>()->energyValue = energy;
    return g;
  }

  BonusPickup* collector = nullptr;
  engine::Image* bar = nullptr;
  engine::Text* label = nullptr;
  engine::GameObject* target = nullptr;
  engine::GameObject* panel = nullptr;
};

TEST_F(Pickups, CashIsGrantedOnceAndItsAmountFliesWhileThePanelPulses) {
  engine::GameObject* cash = pickup(Bonus::BonusType::CASH, 25, 0);
  collector->giveCash(cash, 0, 1);
  EXPECT_EQ(Constants::cashcollected, 25);
  EXPECT_TRUE(label->game_object().active_self());
  EXPECT_EQ(label->text, "25 +");
  EXPECT_NEAR(panel->transform().local_scale().x, 1.2f, 1e-5f);
  // No frame runs between the two calls, so the refusal cannot come from the pick-up having
  // already gone.
  collector->giveCash(cash, 0, 1);  // reached again in the same frame
  EXPECT_EQ(Constants::cashcollected, 25) << "a granted pick-up never grants again";
  seconds(0.25);
  EXPECT_EQ(panel->transform().local_scale(), Vec3::one());
  EXPECT_EQ(world.find("Pickup"), nullptr) << "the pick-up is gone";
  // Together with the 0.25 s above this passes the flight time of 1 s set through upTime.
  seconds(1);
  EXPECT_FALSE(label->game_object().active_self()) << "put away when the flight ends";
  EXPECT_NEAR(label->transform().local_position().y, -36.8f, 1e-4f);
}

TEST_F(Pickups, HealthRefillsToItsCapAndAFallenHeroStaysDown) {
  struct Case {
    float health, fill, energy;
    float health_after, fill_after;
  };
  // The bar moves by energy / 100. From 90, 30 more would be 120 and stops at 100, with the bar
  // stopping at 1. From 40 it reaches 70 and 0.7. From 0 both stay at 0.
  for (const Case c :
       {Case{90, 0.9f, 30, 100, 1}, Case{40, 0.4f, 30, 70, 0.7f}, Case{0, 0, 30, 0, 0}}) {
    health->health = c.health;
    // Health and bar are set separately, so each case has to give them matching values.
    bar->set_fill_amount(c.fill);
    collector->giveCash(pickup(Bonus::BonusType::NONE, 0, c.energy), 0, 1);
    EXPECT_FLOAT_EQ(health->health, c.health_after) << "from " << c.health;
    EXPECT_NEAR(bar->fill_amount(), c.fill_after, 1e-5f) << "from " << c.health;
    seconds(1.2);  // let the amount land before the next case
  }
}

TEST_F(Pickups, TwoPickupsInARowAreBothGrantedButOnlyTheFirstAmountShows) {
  health->health = 50;
  collector->giveCash(pickup(Bonus::BonusType::CASH, 10, 5), 0, 1);
  // The second pick-up comes 0.1 s into a flight of 1 s. Its cash and energy still count, 10 + 15
  // = 25 and 50 + 5 + 5 = 60, but the label keeps the first amount.
  seconds(0.1);
  collector->giveCash(pickup(Bonus::BonusType::CASH, 15, 5), 0, 1);
  EXPECT_EQ(Constants::cashcollected, 25);
  EXPECT_FLOAT_EQ(health->health, 60);
  EXPECT_EQ(label->text, "10 +");
}

TEST_F(Pickups, TheLockedTextIsPulledTowardItsPointAtMostUpTimeAStep) {
  // A camera is made just when the scene has no main one, so there are never two put forward by
  // this test.
  if (!engine::Camera::main(world)) {
    engine::GameObject* eye = make("Main Camera");
    eye->set_tag("MainCamera");
    eye->add<engine::Camera>();
  }
  collector->Temp_Lock = true;
  collector->upTime = 3;
  label->game_object().set_active(true);
  const Vec3 before = label->transform().position();
  const std::uint64_t steps = world.time().fixed_step_count();
  // Waiting for exactly one more fixed step means the distance measured is that of a single pull,
  // here limited to upTime, 3.
  until([&] { return world.time().fixed_step_count() == steps + 1; }, 1);
  const float moved = engine::distance(label->transform().position(), before);
  EXPECT_NEAR(moved, 3, 1e-3f) << "a far point: one full step";
  // The offsets are 0.66 of a 1920 by 1080 screen: 712.8 in height and 1267.2 in width.
  EXPECT_FLOAT_EQ(collector->heightOff, 0.66f * 1080);
  EXPECT_FLOAT_EQ(collector->widthOff, 0.66f * 1920);

  collector->HideCashText();
  EXPECT_FALSE(collector->Temp_Lock);
  EXPECT_NEAR(label->transform().local_position().y, -273, 1e-4f);
}

}  // namespace
