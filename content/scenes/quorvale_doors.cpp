#include "content/scenes/quorvale_doors.h"

#include <string>

#include "content/layers.h"
#include "content/scenes/prop_panels.h"
#include "content/scenes/scene_ui.h"
#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "level_content/bonus.h"
#include "level_content/door_breakwith_hammerhit.h"
#include "level_content/enter_locker_code.h"
#include "level_content/fence_cut.h"
#include "level_content/key_and_lock_pick.h"
#include "level_content/keypad_spot.h"
#include "level_content/locker_break.h"
#include "level_content/sliding_door.h"
#include "level_content/start_key_blinking.h"
#include "level_content/wallbreak.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

struct Wing {
  engine::World& world;
  GameObject& root;

  GameObject* at(GameObject& parent, const std::string& name, Vec3 position) {
    GameObject* o = world.create(name, &parent.transform());
    o->transform().set_position(position);
    return o;
  }
  engine::BoxCollider* box(GameObject& o, Vec3 size, Vec3 centre, bool trigger) {
    auto* b = o.add<engine::BoxCollider>();
    b->size = size;
    b->center = centre;
    b->is_trigger = trigger;
    return b;
  }
  // Held where it stands until a prop lets it go.
  engine::Rigidbody* held(GameObject& o) {
    auto* body = o.add<engine::Rigidbody>();
    body->use_gravity = false;
    body->constraints = engine::RigidbodyConstraints::FreezeAll;
    return body;
  }
  GameObject* soundObject(const char* tag, int sources) {
    GameObject* g = at(root, tag, root.transform().position());
    g->set_tag(tag);
    for (int i = 0; i < sources; ++i) scene_ui::sound(*g, tag, 0.5f);
    return g;
  }
  GameObject* hudControl(const char* name) {
    // The play controls stay hidden until the mission begins.
    GameObject* canvas = world.find("HUDCanvas");
    engine::Transform* t =
        canvas ? canvas->transform().find(std::string("HudItems/") + name) : nullptr;
    return t ? &t->game_object() : nullptr;
  }
};

// The doorways run across x (a wall along z) or across z (a wall along x);
// each door's volume lies on the side the hero comes from.
void level6(Wing& k) {
  // The doorway out of the first hall (z 10 to 12): a glass door that cracks
  // at the first and second hits and is gone at the third.
  GameObject* door = k.at(k.root, "GlassDoor", {129, 0, 11});
  door->set_tag(Constants::GlassDoor);
  k.box(*door, {2, 2.2f, 1.6f}, {0, 1.1f, -0.9f}, true);
  k.held(*door);
  k.box(*k.at(*door, "GlassDoorPane", {129, 0, 11}), {2, 2.2f, 0.2f}, {0, 1.1f, 0}, false);
  auto* breaker = door->add<DoorBreakwithHammerhit>();
  breaker->HitCount = 3;
  breaker->audi = engine::make_clip("GlassHit", 0.4f);
  for (const char* crack : {"Crack1", "Crack2"}) {
    GameObject* c = k.at(*door, crack, {129, 1.1f, 11});
    c->set_active(false);
    (crack[5] == '1' ? breaker->CrackedEffect1 : breaker->CrackedEffect2) = c;
  }
  GameObject* near = k.at(k.root, "GlassDoorBlink", {129, 0, 8});
  k.box(*near, {2, 2, 2}, {0, 1, 0}, true);
  near->add<StartKeyBlinking>()->is_hammer = true;

  // The doorway into the last hall (x 132 to 134): a sliding door that waits
  // for the card. Its frame is twice the size, so its one unit of slide
  // clears the whole doorway; the volume is long enough to stay round the
  // doorway as the door slides.
  GameObject* frame = k.at(k.root, "CardDoorFrame", {133, 0, 17});
  frame->transform().set_local_scale({2, 2, 2});
  GameObject* sliding = k.at(*frame, "CardDoor", {133, 0, 17});
  k.box(*sliding, {0.1f, 1.1f, 1}, {0, 0.55f, 0}, false);
  k.box(*sliding, {2, 1.1f, 3.5f}, {0, 0.55f, 0}, true);
  sliding->add<SlidingDoor>();
}

void level17(Wing& k) {
  // The doorway into the generator hall (x 10 to 12).
  k.soundObject("FileCutSound", 1);
  GameObject* fence = k.at(k.root, "Fence", {11, 0, 53});
  k.box(*fence, {0.2f, 2.2f, 2}, {0, 1.1f, 0}, false);
  k.box(*fence, {1.6f, 2.2f, 2}, {-0.9f, 1.1f, 0}, true);
  k.held(*fence);
  fence->add<FenceCut>();
  if (GameObject* file = k.hudControl("FileButton")) file->set_active(true);
}

void level19(Wing& k) {
  // The locker against the first hall's west wall; the code is on the wall beside it.
  GameObject* canvas = k.world.find("HUDCanvas");
  if (!canvas) {
    k.world.log().error("Quorvale: no HUD canvas for the locker keypad");
    return;
  }
  EnterLockerCode* pad = build_keypad_panel(k.world, *canvas);
  GameObject* locker = k.at(k.root, "KeypadLocker", {50.2f, 0, 52});
  k.box(*locker, {0.2f, 2, 1}, {0, 1, 0}, false);
  GameObject* lockerDoor = k.at(k.root, "KeypadLockerDoor", {51.15f, 0, 52});
  k.box(*lockerDoor, {0.1f, 2, 1}, {0, 1, 0}, false);
  k.held(*lockerDoor);
  pad->door = lockerDoor;
  GameObject* spot = k.at(k.root, "KeypadSpot", {52.2f, 0, 52});
  k.box(*spot, {1.6f, 2, 1.6f}, {0, 1, 0}, true);
  spot->add<KeypadSpot>()->keypad = pad;

  // In the same hall: a locker full of gems, and a wall across the doorway
  // into the middle hall (z 54 to 56).
  k.soundObject("LockBreakSound", 2);
  k.soundObject("WallBreakSound", 1);
  GameObject* gems = k.world.create_template("Gems");
  gems->set_tag("Gems");
  gems->set_layer(kPickupLayer);
  auto* ball = gems->add<engine::SphereCollider>();
  ball->is_trigger = true;
  ball->radius = 0.5f;
  ball->center = {0, 0.5f, 0};
  auto* value = gems->add<Bonus>();
  value->bonusType = Bonus::BonusType::CASH;
  value->value = 100;
  GameObject* strongbox = k.at(k.root, "GemLocker", {54.5f, 0, 58.5f});
  k.box(*strongbox, {1, 2, 1}, {0, 1, 0}, false);
  k.held(*strongbox);
  strongbox->add<LockerBreak>()->gems = gems;

  GameObject* wall = k.at(k.root, "BreakWall", {57, 0, 55});
  k.box(*wall, {0.3f, 2.2f, 2}, {0, 1.1f, 0}, false);
  auto* body = wall->add<engine::Rigidbody>();
  body->is_kinematic = true;
  wall->add<Wallbreak>();
}

void level21(Wing& k) {
  // The doorway into the gate hall (x 108 to 110). The door hangs on its
  // south post, so the unlock's swing turns it back along the wall.
  GameObject* door = k.at(k.root, "KeyDoor", {109, 0, 54.25f});
  k.box(*door, {1.6f, 2.2f, 1.5f}, {-0.9f, 1.1f, 0.75f}, true);
  k.held(*door);
  scene_ui::sound(*door, "DoorCreak", 1.5f);
  door->add<KeyAndLockPick>();
  k.box(*k.at(*door, "KeyDoorLeaf", {109, 0, 54.25f}), {0.2f, 2.2f, 1.5f}, {0, 1.1f, 0.75f}, false);
  GameObject* near = k.at(k.root, "KeyDoorBlink", {106, 0, 55});
  k.box(*near, {2, 2, 2}, {0, 1, 0}, true);
  near->add<StartKeyBlinking>();
}

}  // namespace

GameObject* build_quorvale_doors(engine::World& world) {
  void (*wing)(Wing&) = nullptr;
  switch (Constants::Selected_Level) {
    case 6:
      wing = level6;
      break;
    case 17:
      wing = level17;
      break;
    case 19:
      wing = level19;
      break;
    case 21:
      wing = level21;
      break;
    default:
      return nullptr;
  }
  GameObject* root = world.create("LevelDoors");
  Wing k{world, *root};
  wing(k);
  return root;
}

}  // namespace content
