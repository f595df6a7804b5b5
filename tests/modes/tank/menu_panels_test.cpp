// The tank menu's stat bars, arrow chase and tutorial panels, on a panel
// built as the menu would hold them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/physics/collider.h"
#include "engine/services/analytics.h"
#include "engine/ui/text_mesh.h"
#include "modes/tank/morlun_animator.h"
#include "modes/tank/morlun_tutorials.h"
#include "modes/tank/stats_panel.h"
#include "modes/tank/tank_upgrades_filler_bar.h"
#include "tests/core/core_fixture.h"

namespace {

using engine::GameObject;
using U = STATCONSTANTS::TANK_UPGRADES;

// Builds pieces of the tank menu by hand and checks them without loading the menu. The bars read
// their current value from a text, take their range from the chosen vehicle and turn both into an
// x scale, which the panel refreshes for its whole list. The arrow chase and the two tutorial
// panels are driven by time and by being switched on and off, and what they change in statics,
// colliders or arrows must be put back. Level and gun are shared state, so a case that depends on
// them sets them before it builds a bar.
class TankMenu : public vtest::CoreTest {
 protected:
  TankUpgradesFillerBar* bar(U attribute, const std::string& shown) {
    GameObject* g = make("Bar");
    auto* text = make("Value")->add<engine::TextMesh>();
    text->text = shown;
    auto* b = g->add<TankUpgradesFillerBar>();
    b->attribute = static_cast<int>(attribute);
    b->valueText = text;
    b->defaultScale = 0.05f;
    b->loadValues();  // as when the bar wakes with its fields set
    return b;
  }
};

TEST_F(TankMenu, EachBarSpansItsVehiclesRangeInNineSteps) {
  Constants::Selected_Level = 3;
  PreferenceManager::setSelectedGun(1);
  struct Case {
    U attribute;
    float min, max, step;
  };
  // A step is a ninth of the range: the barrel's (2.8 - 1.75) / 9 is 0.1167. The turret's 101 / 9
  // is 11.22 but is cut to 11.
  const Case cases[] = {
      {U::TURRET, 50, 151, 11},  // whole steps: not 11.22
      {U::BARREL, 1.75f, 2.8f, 0.1167f},
      {U::ARMOR, 143, 234, 10.11f},
      {U::ENGINE, 13, 20, 0.778f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.attribute));
    TankUpgradesFillerBar* b = bar(c.attribute, "0");
    frames(1);
    EXPECT_NEAR(b->min, c.min, 1e-4f);
    EXPECT_NEAR(b->max, c.max, 1e-4f);
    // The range is already known from the plain loadValues in bar; the step is checked after this
    // call with the selected vehicle.
    b->loadValues(PreferenceManager::getSelectedGun());
    EXPECT_NEAR(b->stepCount, c.step, 2e-3f);
  }
}

TEST_F(TankMenu, ABarrelAtItsMaximumShowsTheEmptyScaleAndItsPreviewOneStepBelow) {
  Constants::Selected_Level = 3;
  PreferenceManager::setSelectedGun(1);
  TankUpgradesFillerBar* b = bar(U::BARREL, "2.8");
  GameObject* preview = make("Preview");
  b->UpgradeNextValueBar = preview;
  frames(1);
  b->updateBar(1);
  EXPECT_NEAR(b->transform().local_scale().x, 0.05f, 1e-4f);  // defaultScale
  // At the top there is no next step to preview, so the preview drops to one ninth of the full
  // width.
  EXPECT_NEAR(preview->transform().local_scale().x, 1.0f / 9, 1e-3f);
  // A turret bar halfway previews a ninth further on.
  TankUpgradesFillerBar* t = bar(U::TURRET, "94");
  GameObject* next = make("Next");
  t->UpgradeNextValueBar = next;
  t->updateBar(1);
  // 94 lies 44 above the minimum of 50, in a range of 101. The preview adds the whole step of 11,
  // giving 55 / 101.
  EXPECT_NEAR(t->transform().local_scale().x, 44.0f / 101, 1e-3f);
  EXPECT_NEAR(next->transform().local_scale().x, 55.0f / 101, 1e-3f);
}

TEST_F(TankMenu, AVehiclePastTheTablesLeavesTheBarAsItWas) {
  TankUpgradesFillerBar* b = bar(U::ARMOR, "150");
  // These marks are unlike the armour range in the tables, so a lookup that wrote anything would
  // show.
  b->min = 1;
  b->max = 2;
  b->transform().set_local_scale({0.3f, 1, 1});
  // 27 is beyond the last vehicle: range and scale must both keep their old values.
  b->updateBar(27);
  EXPECT_EQ(b->min, 1);
  EXPECT_EQ(b->max, 2);
  EXPECT_FLOAT_EQ(b->transform().local_scale().x, 0.3f);
}

TEST_F(TankMenu, ThePanelRefreshesEveryBar) {
  Constants::Selected_Level = 3;
  PreferenceManager::setSelectedGun(1);
  GameObject* panel = make("StatsPanel");
  auto* stats = panel->add<StatsPanel>();
  TankUpgradesFillerBar* a = bar(U::ARMOR, "234");
  TankUpgradesFillerBar* e = bar(U::ENGINE, "16.5");
  stats->attributeStatsFiller = {a, e};
  frames(1);
  stats->updateFillerScales(1);
  // 234 is the top of the armour range 143 to 234, so the bar is full; 16.5 is 3.5 into the
  // engine's 7, so half.
  EXPECT_NEAR(a->transform().local_scale().x, 1, 1e-4f);
  EXPECT_NEAR(e->transform().local_scale().x, 0.5f, 1e-4f);
}

TEST_F(TankMenu, ArrowsAppearOneByOneAndHideTogetherAfterTheLast) {
  GameObject* holder = make("Arrows");
  // Kept off while the rate and the arrows are filled in, so that the chase wakes with its fields
  // complete.
  holder->set_active(false);
  auto* chase = holder->add<MorlunAnimator>();
  chase->ArrowsPerSecond = 2;
  std::vector<GameObject*> arrows;
  for (int i = 0; i < 4; ++i) {
    arrows.push_back(make("Arrow" + std::to_string(i)));
    chase->Arrows.emplace_back(arrows.back());
  }
  holder->set_active(true);
  auto shown = [&] {
    int n = 0;
    for (GameObject* a : arrows) n += a->active_self();
    return n;
  };
  // The arrows were made switched on, so none showing means that the chase hid them as it woke.
  EXPECT_EQ(shown(), 0);
  const double begun = now();
  struct Moment {
    double at;
    int shown;
  };
  // Two arrows a second is one tick each 0.5 s, sampled 0.05 s to either side of a tick. The tick
  // at 2.0 s belongs to the fourth arrow and hides them all, so no sample sees four; at 2.5 s the
  // round starts again.
  for (Moment m : {Moment{0.45, 0}, Moment{0.55, 1}, Moment{1.05, 2}, Moment{1.55, 3},
                   Moment{2.05, 0}, Moment{2.55, 1}}) {
    ASSERT_TRUE(until([&] { return now() - begun >= m.at; }, 3));
    EXPECT_EQ(shown(), m.shown) << "at " << m.at << " s";
  }
  // Stopping the chase must leave all the arrows on, whichever were hidden at that moment.
  chase->set_enabled(false);
  EXPECT_EQ(shown(), 4);
}

TEST_F(TankMenu, TheBeforePlayPanelLetsTheScrollThroughAndReportsWelcome) {
  GameObject* panel = make("BeforePlay");
  // Off until the fields are set, because the panel acts on the scroll and the buttons when it is
  // switched on.
  panel->set_active(false);
  auto* tutorial = panel->add<MorlunBeforePlayTutorial>();
  auto* scroll = make("Scroll")->add<engine::BoxCollider>();
  GameObject* option = make("Options");
  GameObject* enforcer = make("PlayEnforcer");
  tutorial->scroll = scroll;
  tutorial->OptionsButtons = {option};
  tutorial->PlayEnforcer = enforcer;
  panel->set_active(true);
  frames(1);
  EXPECT_TRUE(MorlunBeforePlayTutorial::GoToGameplay);
  EXPECT_TRUE(scroll->is_trigger);
  EXPECT_FALSE(option->active_self());
  tutorial->OnPlayPressed();
  tutorial->OnToGamePlayPressed();
  EXPECT_FALSE(enforcer->active_self());
  auto texts = world.service<engine::AnalyticsRecorder>().design_texts();
  // The order counts too: showing the panel reports Welcome, and the press that follows reports
  // Welcome:Play.
  EXPECT_EQ(texts, (std::vector<std::string>{"Welcome", "Welcome:Play"}));
  // GoToGameplay is static, so switching the panel off has to clear it, and the collider must
  // become solid again.
  panel->set_active(false);
  EXPECT_FALSE(MorlunBeforePlayTutorial::GoToGameplay);
  EXPECT_FALSE(scroll->is_trigger);
}

TEST_F(TankMenu, TheAfterFirstMissionPanelTypesItsMessageFromSevenTenthsOfASecond) {
  GameObject* panel = make("AfterFirst");
  auto* tutorial = panel->add<MorlunAfterFirstLevelPlayTutorial>();
  GameObject* enforcer = make("PlayEnforcer");
  enforcer->set_active(false);
  auto* filled = world.create("Title", &enforcer->transform())->add<engine::TextMesh>();
  filled->text = "Captain";
  // Left empty on purpose: the message is typed into this text, while the title, which already has
  // words, is left alone.
  auto* body = world.create("Body", &enforcer->transform())->add<engine::TextMesh>();
  tutorial->PlayEnforcer = enforcer;
  frames(1);
  EXPECT_TRUE(Constants::isBackButtonDisabled);
  seconds(0.65);
  EXPECT_FALSE(enforcer->active_self());
  // One frame, 0.65 s and 0.1 s make about 0.767 s. That is 0.067 s past the start at 0.7, time
  // for one or two characters at 28 a second.
  seconds(0.1);
  EXPECT_TRUE(enforcer->active_self());
  EXPECT_EQ(filled->text, "Captain");
  EXPECT_GE(body->text.size(), 1u);
  EXPECT_LE(body->text.size(), 2u);
  // 28 characters a second at the most: each wait ends on a frame.
  std::size_t before = body->text.size();
  seconds(1);
  // A wait of 1/28 s rounded up to three frames of 1/60 s gives 20 characters a second, hence a
  // lower bound of 18; the upper one is the full rate plus one.
  EXPECT_GE(body->text.size() - before, 18u);
  EXPECT_LE(body->text.size() - before, 29u);
  // The back button is blocked through a static, so it would stay blocked after the panel if
  // disabling did not release it.
  panel->get<MorlunAfterFirstLevelPlayTutorial>()->set_enabled(false);
  EXPECT_FALSE(Constants::isBackButtonDisabled);
}

}  // namespace
