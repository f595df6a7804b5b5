// The autopilot on the levels whose way is shut by a door or prop that wants
// a key, a file, a hammer, a card or a code: each is won on a fresh save with
// the prop worked as a player works it, and the recording of that run
// replays it.
#include <gtest/gtest.h>

#include <string>

#include "app/play.h"
#include "app/run_record.h"
#include "core/constants.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/door_breakwith_hammerhit.h"
#include "level_content/locker_break.h"
#include "level_content/wallbreak.h"
#include "tests/app/escape_tries.h"

namespace {

using vtest::in_level;
using vtest::play_level;
using vtest::Seen;
using vtest::Watched;

// True only when the named object exists, has a rigidbody and that body has no constraints left. A
// missing object or body gives false, so a wrong name fails the test instead of passing it.
bool freed(engine::World& world, const char* name) {
  engine::GameObject* g = world.find(name);
  auto* body = g ? g->get<engine::Rigidbody>() : nullptr;
  return body && body->constraints == engine::RigidbodyConstraints::None;
}

// One level and the proof that its prop was worked. The predicate goes to play_level with the
// level's options, and the tests read its outcome from the result's seen flag.
struct Wing {
  int level;
  const char* what;
  Seen seen;
};

const Wing kWings[] = {
    {6, "the glass door broken with the hammer and the card door passed with the card",
     [](engine::World& world) {
       // The condition needs the door both found and inactive, so the search has to return
       // switched-off objects too. The size check comes first and keeps doors[0] valid.
       auto doors = world.find_objects_of_type<DoorBreakwithHammerhit>(true);
       engine::GameObject* hero = world.find_with_tag("Fireman");
       return doors.size() == 1 && doors[0]->Count == doors[0]->HitCount &&
              !doors[0]->game_object().active_self() && Constants::CardEquiped && hero &&
              hero->transform().position().x > 134;
     }},
    {17, "the fence cut with the file",
     [](engine::World& world) { return freed(world, "Fence") && Constants::FileCutRemains == 2; }},
    {19, "the keypad locker opened, the gem locker and the wall broken, the gems taken",
     [](engine::World& world) {
       auto* locker = world.find_object_of_type<LockerBreak>();
       auto* wall = world.find_object_of_type<Wallbreak>();
       // An empty gem list proves little alone, since a world with no gems yet would also give it;
       // the broken locker and wall must hold in the same call.
       return freed(world, "KeypadLockerDoor") && locker && locker->broken() && wall &&
              wall->broken() && world.find_all_with_tag("Gems").empty();
     }},
    {21, "the key door unlocked with the key",
     [](engine::World& world) {
       return freed(world, "KeyDoor") && Constants::DoorOpened && Constants::NoOfKeys == 0;
     }},
};

TEST(AutopilotDoors, WinsEachLevelWithItsDoorsWorked) {
  for (const Wing& wing : kWings) {
    SCOPED_TRACE("level " + std::to_string(wing.level) + ": " + wing.what);
    Watched w = play_level(in_level(wing.level), wing.seen);
    // Asserted because front() on an empty list is undefined. A failed assertion leaves the whole
    // test, so the levels after this one are not tried.
    ASSERT_EQ(w.report.results.size(), 1u) << w.report.ending;
    EXPECT_TRUE(w.report.results.front().won) << w.report.results.front().note;
    EXPECT_TRUE(w.seen);
  }
}

TEST(AutopilotDoors, ADoorLevelsRecordingReplaysItsDoors) {
  for (const Wing& wing : kWings) {
    SCOPED_TRACE(wing.level);
    Watched played = play_level(in_level(wing.level), wing.seen);
    ASSERT_TRUE(played.seen);
    ASSERT_EQ(played.report.results.size(), 1u) << played.report.ending;
    std::string why;
    // The recording goes through its text form and back, so the replay also depends on writing and
    // parsing keeping the run intact.
    auto back = app::RunRecord::parse(played.report.recording.to_text(), &why);
    ASSERT_TRUE(back) << why;
    app::PlayOptions r = in_level(wing.level);
    // With the autopilot off, the recorded run is what works the doors.
    r.autopilot = false;
    r.replay = *back;
    Watched replayed = play_level(r, wing.seen);
    EXPECT_TRUE(replayed.seen);
    ASSERT_EQ(replayed.report.results.size(), 1u) << replayed.report.ending;
    EXPECT_EQ(replayed.report.results.front(), played.report.results.front());
    EXPECT_EQ(replayed.report.frames, played.report.frames);
  }
}

}  // namespace
