// The immediate-mode pass: what it records each frame and when its buttons
// answer true.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/imgui.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::Gui;
using engine::GuiKind;
using engine::GuiRect;

// Draws an overlay through the static Gui calls in on_gui, then reads back what the UiSystem
// recorded for the last frame. A press is queued by caption on the UiSystem before a frame runs,
// and the button call with that caption returns true in that frame. The tests index the record by
// position, so its indexes follow the order of the calls in on_gui, and reordering those calls
// breaks the checks.
struct DebugOverlay : engine::Behaviour<DebugOverlay> {
  int restarts = 0;
  bool show_box = true;
  void on_gui() override {
    if (show_box) Gui::box({0, 0, 200, 100}, "Debug");
    Gui::label({10, 10, 180, 20}, "FPS 60");
    // The colour holds for the draws after it, so the label above is recorded white and the button
    // below red.
    Gui::set_color(engine::Color::red());
    if (Gui::button({10, 40, 80, 30}, "Restart")) ++restarts;
    Gui::draw_texture({100, 40, 32, 32}, "skull");
  }
};

class GuiTest : public vtest::SceneTest {
 protected:
  engine::UiSystem& ui() { return world.service<engine::UiSystem>(); }
};

TEST_F(GuiTest, EachFrameRecordsWhatWasDrawnInOrder) {
  auto* overlay = make("Overlay")->add<DebugOverlay>();
  frames(1);
  const auto& r = ui().gui_record();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].kind, GuiKind::Box);
  EXPECT_EQ(r[1].kind, GuiKind::Label);
  EXPECT_EQ(r[1].text, "FPS 60");
  EXPECT_EQ(r[1].color, engine::Color::white());
  EXPECT_EQ(r[2].kind, GuiKind::Button);
  EXPECT_EQ(r[2].rect, (GuiRect{10, 40, 80, 30}));
  EXPECT_EQ(r[2].color, engine::Color::red());
  EXPECT_FALSE(r[2].pressed);
  EXPECT_EQ(r[3].kind, GuiKind::Texture);
  EXPECT_EQ(r[3].text, "skull");

  // The record is the last frame's only, and the colour starts plain again.
  overlay->show_box = false;
  // With the box left out the label moves up to index 0, and its white shows that last frame's red
  // did not carry over.
  frames(1);
  ASSERT_EQ(ui().gui_record().size(), 3u);
  EXPECT_EQ(ui().gui_record()[0].color, engine::Color::white());
}

TEST_F(GuiTest, AGuiButtonAnswersTrueInTheOneFrameItWasPressed) {
  auto* overlay = make("Overlay")->add<DebugOverlay>();
  ui().queue_press("Restart");
  frames(1);
  EXPECT_EQ(overlay->restarts, 1);
  EXPECT_TRUE(ui().gui_record()[2].pressed);
  // No press is queued for these two frames, so a count still at 1 shows that the first press was
  // used up.
  frames(2);
  EXPECT_EQ(overlay->restarts, 1);
}

TEST_F(GuiTest, ARetainedButtonTakesItsNameBeforeTheGui) {
  auto* overlay = make("Overlay")->add<DebugOverlay>();
  auto* b = make("Restart")->add<engine::Button>();
  int clicks = 0;
  b->on_click.add([&] { ++clicks; });
  ui().queue_press("Restart");
  frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(overlay->restarts, 0);
  // Once the retained one cannot act, the caption reaches the GUI.
  b->interactable = false;
  ui().queue_press("Restart");
  frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(overlay->restarts, 1);
}

TEST_F(GuiTest, ADisabledGuiDrawsButtonsThatNeverAnswer) {
  struct Locked : engine::Behaviour<Locked> {
    bool pressed = false;
    void on_gui() override {
      Gui::set_enabled(false);
      pressed = Gui::button({0, 0, 10, 10}, "Buy");
    }
  };
  auto* l = make()->add<Locked>();
  ui().queue_press("Buy");
  frames(1);
  EXPECT_FALSE(l->pressed);
  // The disabled button is still recorded, as it is drawn; only its answer is withheld.
  EXPECT_EQ(ui().gui_record().size(), 1u);
  EXPECT_FALSE(ui().gui_record()[0].pressed);
}

}  // namespace
