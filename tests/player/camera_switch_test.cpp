// The rig's camera switch volume, walked into by the hero.
#include "content/layers.h"
#include "engine/physics/collider.h"
#include "hero_fixture.h"
#include "player/camera_switching_on_hint_collect.h"

namespace {

using vtest::HeroTest;

// Counts the hero's contacts with the volume it sits on.
class ContactProbe : public engine::Behaviour<ContactProbe> {
 public:
  // Entries since the last reset; the case zeroes it before the second walk.
  int enters = 0;
  double firstAt = -1;
  void on_trigger_enter(engine::Collider& other) override {
    if (!other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
    if (enters++ == 0) firstAt = world().time().time();
  }
};

TEST_F(HeroTest, CameraSwitchVolumeChangesTheRigHalfASecondAfterEachEntry) {
  spawn();
  auto* volume = world.create("CameraSwitch");
  volume->set_layer(content::kPickupLayer);
  volume->transform().set_position({0, 1, 4});
  auto* box = volume->add<engine::BoxCollider>();
  box->is_trigger = true;
  // One unit deep around z = 4, so the near face is at 3.5 and the hero starts well outside it.
  box->size = {4, 2, 1};
  volume->add<CameraSwitchingOnHintCollect>()->CameraType = 1;
  auto* probe = volume->add<ContactProbe>();

  driver().stick("move", {0, 1});
  ASSERT_TRUE(until([&] { return probe->enters > 0; }, 3));
  EXPECT_TRUE(rig->CameraCollection[0]->active_self());
  // 0.45 s and then 0.1 s more bracket the half second: the old camera must still be live at the
  // first check and the new one at 0.55 s.
  seconds(0.45);
  EXPECT_EQ(probe->enters, 1) << "one touch of the hero is one contact";
  EXPECT_TRUE(rig->CameraCollection[0]->active_self());
  seconds(0.1);
  EXPECT_TRUE(rig->CameraCollection[1]->active_self());
  EXPECT_FALSE(rig->CameraCollection[0]->active_self());

  // Switched back by hand; walking through again switches again.
  rig->EnableCambyType(0);
  driver().stick("move", {0, 0});
  frames(2);
  // Back at the origin he is out of the volume, so walking forward makes a new entry. The count is
  // zeroed after the move, otherwise the wait below would end at once on the first contact.
  hero->transform().set_position({0, 0, 0});
  probe->enters = 0;
  driver().stick("move", {0, 1});
  ASSERT_TRUE(until([&] { return probe->enters > 0; }, 3));
  seconds(0.55);
  EXPECT_TRUE(rig->CameraCollection[1]->active_self());
}

}  // namespace
