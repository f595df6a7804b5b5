// The small widgets: value ranges, change events and scroll axes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/support/scene_fixture.h"

namespace {

// Sets values on single widgets and checks what they keep and which events they raise. The slider
// and toggle listeners collect each reported value in a vector, so both the number of events and
// their order are compared.
class WidgetsTest : public vtest::SceneTest {};

TEST_F(WidgetsTest, SliderKeepsItsRangeAndReportsOnlyChanges) {
  auto* s = make()->add<engine::Slider>();
  s->min_value = 0;
  s->max_value = 10;
  s->whole_numbers = true;
  std::vector<float> seen;
  s->on_value_changed.add([&](float v) { seen.push_back(v); });
  s->set_value(3.6f);
  s->set_value(4.2f);  // still 4
  s->set_value(42);
  s->set_value(-1);
  // 3.6 becomes 4, 4.2 also becomes 4 and reports nothing, 42 is held to 10 and -1 to 0, so four
  // calls give three events.
  EXPECT_EQ(seen, (std::vector<float>{4, 10, 0}));
  s->set_value(5);
  // In the range 0 to 10 a value of 5 lies at (5 - 0) / (10 - 0) = 0.5.
  EXPECT_FLOAT_EQ(s->normalized_value(), 0.5f);
}

TEST_F(WidgetsTest, TogglePressFlipsOnlyWhenItCanAct) {
  auto* t = make()->add<engine::Toggle>();
  std::vector<bool> seen;
  t->on_value_changed.add([&](bool on) { seen.push_back(on); });
  EXPECT_TRUE(t->press());
  t->interactable = false;
  EXPECT_FALSE(t->press());
  t->interactable = true;
  t->game_object().set_active(false);
  EXPECT_FALSE(t->press());
  // The toggle is still on from the first press, as the refused presses left it alone.
  t->set_is_on(true);  // no change, no event
  EXPECT_EQ(seen, (std::vector<bool>{true}));
}

TEST_F(WidgetsTest, ImageFillStaysWithinZeroAndOne) {
  auto* img = make()->add<engine::Image>();
  img->set_fill_amount(1.7f);
  EXPECT_EQ(img->fill_amount(), 1);
  img->set_fill_amount(-0.2f);
  EXPECT_EQ(img->fill_amount(), 0);
}

TEST_F(WidgetsTest, AVerticalListScrollsOnlyVertically) {
  auto* view = make("LevelsView");
  auto* content = world.create("Content", &view->transform());
  content->transform().set_local_position({5, 0, 0});
  auto* scroll = view->add<engine::ScrollRect>();
  EXPECT_EQ(scroll->content_position(), engine::Vec3::zero());  // no content yet
  scroll->set_content_position({1, 1, 1});
  scroll->content = content;
  scroll->horizontal = false;
  scroll->set_content_position({100, 270.4f, 0});
  // The x of 5 is the content's own, kept because horizontal is off; only y takes the new value.
  EXPECT_EQ(scroll->content_position(), (engine::Vec3{5, 270.4f, 0}));
}

}  // namespace
