// Buttons pressed as a player would: by name through the UI system or the
// input driver, acting only when they can, calling their bindings by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::Button;
using engine::UiSystem;

// Stands in for the physics collider a 3D button carries: the gate only
// asks whether a component is on.
struct GateCollider : engine::Behaviour<GateCollider> {};

// Records bound calls in the order they arrive. Level writes its number into the entry, so a test
// can also see that the argument came through.
struct Menu : engine::Behaviour<Menu> {
  std::vector<std::string> calls;
  void Play() { calls.push_back("Play"); }
  void Level(int n) { calls.push_back("Level " + std::to_string(n)); }
  static void register_methods(engine::MethodTable<Menu>& m) {
    m.add("Play", &Menu::Play);
    m.add("Level", &Menu::Level);
  }
};

class ButtonTest : public vtest::SceneTest {
 protected:
  UiSystem& ui() { return world.service<UiSystem>(); }
  // Creates a button, at the root if no parent is given, that logs each click under the name it
  // had at creation. Renaming the object later does not change what is logged.
  Button* button(const std::string& name, engine::GameObject* parent = nullptr) {
    auto* g = world.create(name, parent ? &parent->transform() : nullptr);
    auto* b = g->add<Button>();
    b->on_click.add([this, name] { clicks.push_back(name); });
    return b;
  }
  // A "Back" button on a pause panel and one on a win panel, the pause one
  // unable to act.
  struct TwoBacks {
    engine::GameObject* pause;
    engine::GameObject* win;
    Button* pause_back;
    Button* win_back;
  };
  // The pause button is created first and so comes first among the matches for "Back". Being
  // unable to act, it forces a lookup by plain name to go on to the win button.
  TwoBacks two_backs() {
    TwoBacks t{make("PausePanel"), make("WinPanel"), nullptr, nullptr};
    t.pause_back = button("Back", t.pause);
    t.win_back = button("Back", t.win);
    t.pause_back->interactable = false;
    return t;
  }
  std::vector<std::string> clicks;
};

TEST_F(ButtonTest, PressActsOnlyWhenActiveEnabledInteractableAndGateOpen) {
  struct Case {
    const char* what;
    // A plain function pointer suffices because the lambdas capture nothing: each can change only
    // the button and collider it is handed.
    void (*setup)(Button&, GateCollider&);
    bool acts;
  };
  const Case cases[] = {
      {"plain", [](Button&, GateCollider&) {}, true},
      {"gate on", [](Button& b, GateCollider& c) { b.set_gate_collider(&c); }, true},
      {"object inactive", [](Button& b, GateCollider&) { b.game_object().set_active(false); },
       false},
      {"parent inactive",
       [](Button& b, GateCollider&) { b.transform().parent()->game_object().set_active(false); },
       false},
      {"component disabled", [](Button& b, GateCollider&) { b.set_enabled(false); }, false},
      {"not interactable", [](Button& b, GateCollider&) { b.interactable = false; }, false},
      {"gate collider off",
       [](Button& b, GateCollider& c) {
         b.set_gate_collider(&c);
         c.set_enabled(false);
       },
       false},
      {"gate collider's object off",
       [](Button& b, GateCollider& c) {
         b.set_gate_collider(&c);
         c.game_object().set_active(false);
       },
       false},
      {"gate cleared again",
       [](Button& b, GateCollider& c) {
         b.set_gate_collider(&c);
         c.set_enabled(false);
         // The collider is still off here. The button acts because the gate is gone, not because
         // it opened again.
         b.clear_gate_collider();
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* panel = make("Panel");
    Button* b = button("Go", panel);
    auto* collider = make("Collider")->add<GateCollider>();
    c.setup(*b, *collider);
    // Clicks are shared by the whole fixture, so they are emptied for each case. The return value
    // and the listener must then agree on whether the press acted.
    clicks.clear();
    EXPECT_EQ(b->press(), c.acts);
    EXPECT_EQ(clicks.size(), c.acts ? 1u : 0u);
    world.destroy(panel);
    world.destroy(&collider->game_object());
    // Lets the destruction finish, so the next case starts without this one's objects.
    frames(1);
  }
}

TEST_F(ButtonTest, ADestroyedGateColliderKeepsTheButtonShut) {
  Button* b = button("Level3");
  auto* collider = make("Collider")->add<GateCollider>();
  b->set_gate_collider(collider);
  world.destroy(collider);
  frames(1);
  // A gate that was set and then destroyed counts as closed. Only clear_gate_collider takes the
  // condition away, so losing the collider cannot unlock the button.
  EXPECT_FALSE(b->press());
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, BindingsCallMethodsByNameThenCodeListenersRun) {
  auto* menu_obj = make("MenuManager");
  auto* menu = menu_obj->add<Menu>();
  auto* other = make("Other")->add<Menu>();
  auto* popup = make("Popup");
  Button* b = button("Play");
  // A binding's target may be an object or a component, and the method name is resolved when the
  // button is pressed. "SetActive" works on the popup although the test gives it no component, and
  // the unknown name is passed over without a log entry or harm to the others.
  b->bind(menu_obj, "Play");
  b->bind(other, "Level", 3);
  b->bind(popup, "SetActive", false);
  b->bind(menu_obj, "NoSuchMethod");
  b->on_click.add([&] { menu->calls.push_back("listener"); });

  // A bound call reaches a component whose object is hidden.
  menu_obj->set_active(false);
  EXPECT_TRUE(b->press());
  // Play comes before the listener, since bindings run ahead of listeners added in code.
  EXPECT_EQ(menu->calls, (std::vector<std::string>{"Play", "listener"}));
  EXPECT_EQ(other->calls, (std::vector<std::string>{"Level 3"}));
  EXPECT_FALSE(popup->active_self());
  // A press that acts also makes the button's object the selected one.
  EXPECT_EQ(ui().selected(), &b->game_object());
  EXPECT_FALSE(logged("NoSuchMethod"));

  world.destroy(&other->game_object());
  frames(1);
  EXPECT_TRUE(b->press());  // the dead target is skipped
  // The second press adds "Play" and "listener" to the two earlier entries, so one dead target
  // does not stop the rest.
  EXPECT_EQ(menu->calls.size(), 4u);
}

TEST_F(ButtonTest, PressByNameOrPathFindsTheButtonThatCanAct) {
  auto [pause, win, pause_back, win_back] = two_backs();

  EXPECT_TRUE(ui().press("Back"));  // the pause one cannot act: the win one does
  EXPECT_EQ(clicks, (std::vector<std::string>{"Back"}));
  EXPECT_EQ(ui().selected(), &win_back->game_object());
  // The path leaves only the pause button as a match, and there is no falling back to the win one.
  EXPECT_FALSE(ui().press("PausePanel/Back"));
  pause_back->interactable = true;
  EXPECT_TRUE(ui().press("PausePanel/Back"));
  EXPECT_EQ(ui().selected(), &pause_back->game_object());

  win->set_active(false);
  pause->set_active(false);
  EXPECT_FALSE(ui().press("Back"));
  EXPECT_FALSE(ui().press("Nowhere"));
  EXPECT_FALSE(ui().press(""));
  // Buttons under an inactive panel are not found at all, even by their full path.
  EXPECT_EQ(ui().find_buttons("WinPanel/Back").size(), 0u);
  // Only the two successful presses left a click.
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ButtonTest, CanPressAnswersWhetherAMatchingButtonWouldActWithoutPressingIt) {
  auto [pause, win, pause_back, win_back] = two_backs();

  EXPECT_TRUE(ui().can_press("Back"));  // the win one could
  EXPECT_FALSE(ui().can_press("PausePanel/Back"));
  EXPECT_TRUE(ui().can_press("WinPanel/Back"));
  win_back->interactable = false;
  EXPECT_FALSE(ui().can_press("Back"));
  pause_back->interactable = true;
  // The pause button is now interactable but its parent is hidden, so neither button could act
  // until the panel is shown again.
  pause->set_active(false);
  EXPECT_FALSE(ui().can_press("Back"));
  pause->set_active(true);
  EXPECT_TRUE(ui().can_press("Back"));
  world.destroy(pause);
  frames(1);
  // The win button still exists but was made non-interactable above, so no match can act.
  EXPECT_FALSE(ui().can_press("Back"));
  EXPECT_FALSE(ui().can_press("Nowhere"));
  EXPECT_FALSE(ui().can_press(""));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, ButtonsAreFoundByTheirNameAsItIsNowAndNotOnceDestroyed) {
  auto* panel = make("Result");
  Button* next = button("Next", panel);
  Button* later = button("Next", panel);  // created later: found second
  EXPECT_EQ(ui().find_buttons("Next"), (std::vector<Button*>{next, later}));
  next->game_object().set_name("Continue");
  EXPECT_EQ(ui().find_buttons("Next"), (std::vector<Button*>{later}));
  EXPECT_EQ(ui().find_buttons("Result/Continue"), (std::vector<Button*>{next}));
  next->game_object().set_name("Next");
  // After getting its old name back the button is first again: the order follows creation, not the
  // latest renaming.
  EXPECT_EQ(ui().find_buttons("Result/Next"), (std::vector<Button*>{next, later}));
  world.destroy(&later->game_object());
  // A destroyed button disappears from the results at once, before a frame has run, and must stay
  // away afterwards.
  EXPECT_EQ(ui().find_buttons("Next"), (std::vector<Button*>{next}));
  frames(1);
  EXPECT_EQ(ui().find_buttons("Next"), (std::vector<Button*>{next}));
  EXPECT_TRUE(ui().press("Next"));
}

TEST_F(ButtonTest, TheInputDriversPressesActAtTheStartOfTheNextFrame) {
  struct Watcher : engine::Behaviour<Watcher> {
    std::vector<std::string>* clicks;
    std::size_t seen_in_update = 0;
    void update() override { seen_in_update = clicks->size(); }
  };
  auto* hud = make("Hud");
  button("Pause", hud);
  auto* w = make("Watcher")->add<Watcher>();
  // This must be set before the first frame, because update reads through the pointer.
  w->clicks = &clicks;
  auto& input = world.service<engine::Input>();
  // Queuing only stores the press, so nothing is clicked until a frame runs.
  input.queue({0, engine::InputKind::UiPress, "Hud/Pause"});
  EXPECT_TRUE(clicks.empty());
  frames(1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Pause"}));
  EXPECT_EQ(w->seen_in_update, 1u);  // before the frame's update
  frames(1);
  // The queued press was used up by the first frame and does not repeat.
  EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
