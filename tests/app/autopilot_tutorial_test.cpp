// The tutorial run played unattended from the menu on a fresh save: Play,
// then Next through levels 1 to 5, each lesson followed as its hands and
// messages show, with level 1's messages in their order and every lesson's
// flag saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/play.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace {

bool changed_to_one(const app::PlayReport& r, const std::string& key) {
  return std::find(r.changed.begin(), r.changed.end(), key + ": (none) -> 1") != r.changed.end();
}

TEST(AutopilotTutorial, WinsTheTutorialRunFromTheMenuFollowingEveryLesson) {
  app::PlayOptions o;
  o.save_path = ":memory:";
  o.scene = "Menu";
  o.autopilot = true;
  o.levels = 5;
  o.quiet_log = true;
  std::ostringstream out, err;
  app::PlayRun run(o, out, err);
  ASSERT_TRUE(run.start()) << err.str();
  // What the lesson's message said, each new text once, while level 1 plays.
  std::vector<std::string> levelOneTexts;
  while (run.step()) {
    if (!run.report().results.empty()) continue;
    engine::GameObject* msg = run.world().find("TutorialMsg");
    auto* text = msg ? msg->get<engine::Text>() : nullptr;
    if (text && (levelOneTexts.empty() || levelOneTexts.back() != text->text))
      levelOneTexts.push_back(text->text);
  }
  app::PlayReport r = run.finish();
  ASSERT_EQ(r.results.size(), 5u) << r.ending;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(r.results[i].level, i + 1);
    EXPECT_TRUE(r.results[i].won) << r.results[i].note;
  }
  EXPECT_EQ(levelOneTexts, (std::vector<std::string>{"Use JoyStick to move forward.",
                                                     "Move JoyStick left to move left side.",
                                                     "Just move towards escape point."}));
  for (const char* flag :
       {"MovementTutorial", "FightTutorial", "SuperMoveTutorial", "tutorialPlayer"})
    EXPECT_TRUE(changed_to_one(r, flag)) << flag;
  std::vector<std::string> steps;
  for (const std::string& e : r.events)
    if (e.rfind("Tutorial:Step", 0) == 0) steps.push_back(e);
  EXPECT_EQ(steps, (std::vector<std::string>{"Tutorial:Step1", "Tutorial:Step2", "Tutorial:Step3",
                                             "Tutorial:Step4"}));
}

}  // namespace
