/*
 * Checks how engine::Resources turns an extensionless path into a typed value, plain JSON or an
 * object template, and what it logs when it cannot. The fixture points the world's own Resources
 * service at the test data folder, so the tests read real files through it and then look in the
 * world's log. load<Level> fills the structs below through the read overloads, while load_json
 * hands back the same file untyped. Templates take another path: a builder registered under a name
 * runs at the first load, and its result is kept for later ones.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include "tests/support/scene_fixture.h"

namespace {

using engine::JsonReader;
using engine::Vec3;

struct Guard {
  std::string name;
  int health = 100;
  Vec3 spawn;
};

struct Level {
  bool isEscapeLevel = false;
  float timeLimit = 120;
  std::vector<Guard> guards;
};

void read(JsonReader& r, Guard& g) {
  r.field("name", g.name).optional("health", g.health).field("spawn", g.spawn);
}

void read(JsonReader& r, Level& l) {
  r.field("isEscapeLevel", l.isEscapeLevel).optional("timeLimit", l.timeLimit);
  r.field("guards", l.guards);
}

class ResourcesTest : public vtest::SceneTest {
 protected:
  // The reference can be bound here because the SceneTest base, and world with it, is constructed
  // before this class's members.
  ResourcesTest() : resources(world.service<engine::Resources>()) {
    resources.set_root(VOSTRAND_TEST_DATA "/resources");
  }
  engine::Resources& resources;
};

TEST_F(ResourcesTest, LoadsATypedAssetByPathWithoutExtension) {
  auto level = resources.load<Level>("Levels/Good");
  // The text after << is evaluated only on failure, so back() is not called on the empty log that
  // a good load leaves.
  ASSERT_TRUE(level.has_value()) << world.log().lines().back().text;
  EXPECT_TRUE(level->isEscapeLevel);
  EXPECT_FLOAT_EQ(level->timeLimit, 95.5f);
  ASSERT_EQ(level->guards.size(), 2u);
  EXPECT_EQ(level->guards[0].health, 150);
  EXPECT_EQ(level->guards[1].spawn, Vec3(-3, 1, 8));
  EXPECT_TRUE(resources.exists("Levels/Good"));

  auto json = resources.load_json("Levels/Good");
  ASSERT_TRUE(json.has_value());
  // Guard has no field for "drop", yet the typed load above succeeded and logged nothing: extra
  // keys in a file are passed over.
  EXPECT_EQ((*json)["guards"][0]["drop"].as_string(), "TIME");
  EXPECT_TRUE(world.log().lines().empty());
}

TEST_F(ResourcesTest, AMissingAssetAnswersEmptyAndLogsItsPath) {
  EXPECT_FALSE(resources.load_json("LevelDetails_Harlune/Lvl99").has_value());
  EXPECT_TRUE(logged("Resource not found: LevelDetails_Harlune/Lvl99"));
  EXPECT_FALSE(resources.load<Level>("Levels/Nope").has_value());
  EXPECT_TRUE(logged("Resource not found: Levels/Nope"));
  EXPECT_FALSE(resources.exists("Levels/Nope"));
}

TEST_F(ResourcesTest, AMalformedAssetLogsTheFileAndLine) {
  EXPECT_FALSE(resources.load<Level>("Levels/Malformed").has_value());
  // The missing comma is noticed at the next key, on line 5.
  EXPECT_TRUE(logged(VOSTRAND_TEST_DATA "/resources/Levels/Malformed.json:5:"))
      << world.log().lines().back().text;
}

TEST_F(ResourcesTest, AFieldOfTheWrongTypeLogsTheFieldPath) {
  EXPECT_FALSE(resources.load<Level>("Levels/WrongType").has_value());
  EXPECT_TRUE(logged("Levels/WrongType: guards[1].health: expected a number, found a string"));
  // The same file still reads as plain JSON.
  EXPECT_TRUE(resources.load_json("Levels/WrongType").has_value());
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefused) {
  for (const char* path : {"/etc/passwd", "../resources/Levels/Good", "Levels/../Levels/Good",
                           "./Levels/Good", "", "Levels/", "Levels\\Good"}) {
    // Cleared on each round, so that a refusal logged for an earlier path cannot satisfy the check
    // for this one.
    world.log().clear();
    EXPECT_FALSE(resources.load_json(path).has_value()) << path;
    EXPECT_FALSE(resources.file_for(path).has_value()) << path;
    EXPECT_TRUE(logged(std::string("Resource path refused: ") + path)) << path;
  }
  EXPECT_EQ(resources.file_for("LevelDetails/SurvivalLevel"),
            VOSTRAND_TEST_DATA "/resources/LevelDetails/SurvivalLevel.json");
}

TEST_F(ResourcesTest, TheDefaultRootIsTheContentResourcesFolder) {
  // A separate instance, because the fixture has already moved the root of the world's own
  // service.
  engine::Resources fresh(world);
  EXPECT_EQ(fresh.root(), engine::Resources::default_root());
  EXPECT_TRUE(fresh.root().ends_with("/content/resources")) << fresh.root();
}

}  // namespace

namespace {

TEST_F(ResourcesTest, TemplatesByPathAreBuiltOnceAndUnknownPathsAnswerEmpty) {
  int builds = 0;
  resources.register_template("BarrelBlasts/BarrelBlasts", [&](engine::World& w) {
    ++builds;
    engine::GameObject* t = w.create_template("BarrelBlasts");
    w.create("Debris", &t->transform());
    return t;
  });
  // This builder returns an ordinary object from create, not create_template, so loading it must
  // answer null with its own message, distinct from the one for an unknown path.
  resources.register_template("NotATemplate", [](engine::World& w) { return w.create("Loose"); });

  engine::GameObject* first = resources.load_template("BarrelBlasts/BarrelBlasts");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->is_template());
  EXPECT_EQ(resources.load_template("BarrelBlasts/BarrelBlasts"), first);
  EXPECT_EQ(builds, 1);
  // A copy is an ordinary scene object with the template's children.
  engine::GameObject* copy = world.instantiate(*first);
  EXPECT_FALSE(copy->is_template());
  EXPECT_NE(copy->transform().find("Debris"), nullptr);

  EXPECT_EQ(resources.load_template("BulletImpact"), nullptr);
  EXPECT_TRUE(logged("Resource not found: BulletImpact"));
  EXPECT_EQ(resources.load_template("NotATemplate"), nullptr);
  EXPECT_TRUE(logged("Resource is not a template: NotATemplate"));
}

}  // namespace
