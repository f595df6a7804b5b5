// The autopilot's per-level lists of props answer what a search of the whole
// world answers, in the same order, as level 15's crate and ladder are
// switched off and on, copied, destroyed and stripped of their script.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/autopilot_lists.h"
#include "app/play.h"
#include "content/scenes/quorvale_rides.h"
#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/ladder_up_down.h"
#include "level_content/push_objects.h"

namespace {

// Text for failure messages. The slot is added because two scripts on one object share its name.
template <class T>
std::string names(const std::vector<T*>& list) {
  std::string out;
  for (T* t : list) out += t->game_object().name() + "#" + std::to_string(t->slot()) + " ";
  return out;
}

// Keeps a running level 15 for the test to change by hand. The autopilot is not switched on, so
// the changes come from the test and from the level's own stepping.
class LevelListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::PlayOptions o;
    o.save_path = ":memory:";
    o.level = content::QuorvaleRides::kLadderLevel;
    o.seconds = 600;
    o.quiet_log = true;
    run_ = std::make_unique<app::PlayRun>(o, out_, err_);
    ASSERT_TRUE(run_->start()) << err_.str();
    // Steps until the hero exists, for 600 frames at most, so a level that never loads fails here
    // instead of hanging.
    for (int i = 0; i < 600 && !world().find_with_tag(Constants::MORLUN_TAG_PLAYER); ++i)
      ASSERT_TRUE(run_->step());
    ASSERT_NE(world().find_with_tag(Constants::MORLUN_TAG_PLAYER), nullptr);
    // Without a crate and a ladder the comparisons would pass on two empty lists, and the test's
    // front() calls would be undefined.
    ASSERT_FALSE(world().find_objects_of_type<PushObjects>().empty());
    ASSERT_FALSE(world().find_objects_of_type<LadderUpDown>().empty());
  }

  engine::World& world() { return run_->world(); }

  // Compares the pointers themselves, so a missing, extra, stale or reordered entry fails.
  template <class T>
  void expect_same(app::LevelLists& lists, const std::string& when) {
    const std::vector<T*> searched = world().find_objects_of_type<T>();
    const std::vector<T*>& kept = lists.of_type<T>();
    EXPECT_EQ(kept, searched) << when << ": kept " << names(kept) << "; searched "
                              << names(searched);
  }
  void expect_both(app::LevelLists& lists, const std::string& when) {
    expect_same<PushObjects>(lists, when);
    expect_same<LadderUpDown>(lists, when);
  }

  // Declared before run_, which is given both streams, so they are destroyed after it.
  std::ostringstream out_, err_;
  std::unique_ptr<app::PlayRun> run_;
};

TEST_F(LevelListsTest, AnswersAsTheWorldSearchThroughChangesOfTheLevel) {
  // One object lives through all the changes, so it has to notice each of them without being told.
  app::LevelLists lists(world());
  expect_both(lists, "at the start");

  engine::GameObject& first = world().find_objects_of_type<PushObjects>().front()->game_object();
  engine::GameObject& ladder = world().find_objects_of_type<LadderUpDown>().front()->game_object();
  // The ladder goes with the room that holds it.
  engine::Transform* parent = ladder.transform().parent();
  engine::GameObject& ladder_holder = parent ? parent->game_object() : ladder;
  // Null until the copying step runs; the later steps capture it by reference and so see the copy.
  engine::GameObject* copy = nullptr;
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The order matters: the copy is made while the first crate exists, gains a second script, loses
  // one and is destroyed, and the first crate goes last because earlier steps use it.
  const std::vector<Change> changes = {
      {"a crate switched off", [&] { first.set_active(false); }},
      {"the crate on again", [&] { first.set_active(true); }},
      {"the ladder's parent switched off", [&] { ladder_holder.set_active(false); }},
      {"the ladder back", [&] { ladder_holder.set_active(true); }},
      {"a crate copied in", [&] { copy = world().instantiate(first); }},
      {"a second script on the copy", [&] { copy->add<PushObjects>(); }},
      {"the copy's first script destroyed", [&] { world().destroy(copy->get<PushObjects>()); }},
      {"the copy destroyed", [&] { world().destroy(copy); }},
      {"the first crate destroyed", [&] { world().destroy(&first); }},
  };
  for (const Change& c : changes) {
    c.apply();
    // Checked before and after a step, so the lists must agree with the search both at once and
    // after the world has moved on a frame.
    expect_both(lists, std::string(c.what) + ", the same frame");
    world().step();
    expect_both(lists, std::string(c.what) + ", the next frame");
  }

  // A new level's lists are gathered again.
  lists.forget();
  expect_both(lists, "after forget");
}

}  // namespace
