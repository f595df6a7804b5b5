/*
 * Builds the yard in one pass. The canvas comes first because the hero's panels and icons are its
 * children; the hero follows with the references of its escape handler filled in, then the guards,
 * the row of triggers and the door. The small helpers create a part and return it, so the
 * handler's fields point straight at the objects and need no lookup by name. The trigger row is
 * driven by the layout's table, whose strings serve as object names and, but for one, as tags.
 */
#include "content/scenes/escape_yard.h"

#include <string>

#include "combat/health_controller.h"
#include "combat/weapon_collision_check.h"
#include "content/layers.h"
#include "enemies/ai_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/text_mesh.h"
#include "level_content/done_laser_blinking.h"
#include "level_content/player_escape.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/hint_desc.h"
#include "level_flow/hints_serial_activation.h"
#include "player/attack_animation_event_reciever.h"

namespace content {

namespace {

using engine::GameObject;

// Created inactive, so the icon stays hidden until something switches it on; the caller keeps the
// returned pointer as its handle to it.
GameObject* hidden_icon(engine::World& world, const char* name, GameObject& canvas) {
  GameObject* icon = world.create(name, &canvas.transform());
  icon->set_active(false);
  return icon;
}

// The slide has two stops, the canvas centre at index 0 and 1200 units above it at index 1. The
// panel is placed at the second stop by hand, so the two values must be changed together or it
// starts off its own path.
AnimateTweenUsingPositionArray* panel(engine::World& world, const char* name, GameObject& canvas) {
  GameObject* p = world.create(name, &canvas.transform());
  auto* slide = p->add<AnimateTweenUsingPositionArray>();
  slide->positionTarget = {{0, 0, 0}, {0, 1200, 0}};
  p->transform().set_local_position({0, 1200, 0});
  return slide;
}

// `at` is the point on the ground: the box is 2 high with its centre raised by 1, so it reaches
// from y 0 to y 2 and meets a hero standing there. With triggers 6 apart and 2 wide, 4 m stay free
// between neighbours, so the hero touches one at a time.
GameObject* trigger(engine::World& world, const std::string& name, const std::string& tag,
                    engine::Vec3 at) {
  GameObject* t = world.create(name);
  t->set_tag(tag);
  t->set_layer(kPickupLayer);
  t->transform().set_position(at);
  auto* box = t->add<engine::BoxCollider>();
  box->is_trigger = true;
  box->size = {2, 2, 2};
  box->center = {0, 1, 0};
  return t;
}

}  // namespace

void build_escape_yard(engine::World& world) {
  // Runs before any object is made, since the hero and the triggers are put on layers below.
  setup_layers(world);
  GameObject* canvas = world.create("HUDCanvas");

  GameObject* hero = world.create("player_character");
  hero->set_tag("Fireman");
  hero->set_layer(kPlayerLayer);
  auto* body = hero->add<engine::CapsuleCollider>();
  body->radius = 0.3f;
  body->height = 1.8f;
  // Half of the 1.8 height, which puts the bottom of the capsule at the hero's origin, level with
  // the ground.
  body->center = {0, 0.9f, 0};
  auto* health = hero->add<HealthController>();
  health->characterType = HealthController::ObjectType::PLAYER;
  health->health = 500;
  auto* sound = hero->add<engine::AudioSource>();
  sound->play_on_awake = false;
  auto* escape = hero->add<PlayerEscape>();

  escape->EquipPanel = panel(world, "EquipPanel", *canvas);
  // The text is a child of the panel, so it slides along with it; the panel therefore has to be
  // assigned first.
  escape->EquipedText =
      world.create("EquipedText", &escape->EquipPanel->transform())->add<engine::TextMesh>();
  escape->PasswordPanel = panel(world, "PasswordPanel", *canvas);
  escape->CardIcon = hidden_icon(world, "CardIcon", *canvas);
  escape->keyicon = hidden_icon(world, "KeyIcon", *canvas);
  escape->Gernadeicon = hidden_icon(world, "GernadeIcon", *canvas);
  escape->GasCylinderIcon = hidden_icon(world, "GasCylinderIcon", *canvas);
  escape->ShoutIcon = hidden_icon(world, "ShoutIcon", *canvas);
  escape->HintIcon = world.create("HintIcon", &canvas->transform());
  escape->ComputerLight = world.create("ComputerLight");
  escape->HolyEffect = world.create_template("HolyEffect");
  escape->CollectSound = engine::make_clip("Collect", 0.5f);
  escape->alarmSound = engine::make_clip("Siren", 3);
  escape->alarmSound2 = engine::make_clip("AlarmShort", 0.5f);
  escape->ComputerOffSound = engine::make_clip("ComputerOff", 1);
  GameObject* hints = world.create("HintSerializer");
  escape->CurrentHint = hints->add<HintsSerialActivation>();

  for (int i = 0; i < 2; ++i) {
    GameObject* guard = world.create("Guard" + std::to_string(i));
    guard->set_tag("EnemyTank");
    // The guards stand at x -10 and -13, z 20, well away from the trigger row that starts at x 6.
    guard->transform().set_position({-10.f - 3.f * static_cast<float>(i), 0, 20});
    auto* brain = guard->add<AIController>();
    brain->set_enabled(false);  // they stand; the handler only writes their fields
    auto* fighter = guard->add<AttackAnimationEventReciever>();
    fighter->set_enabled(false);
    GameObject* rod = world.create("Rod", &guard->transform());
    fighter->weapon = rod->add<WeaponCollisionCheck>();
  }

  for (int i = 0; i < static_cast<int>(std::size(EscapeYardLayout::kTriggers)); ++i) {
    const std::string kind = EscapeYardLayout::kTriggers[i];
    // "ShoutHint" is a kind but not a tag: that object keeps its own name and is tagged "Hint", so
    // both hints enter the branch below and are told apart by `kind`.
    const std::string tag = kind == "ShoutHint" ? "Hint" : kind;
    GameObject* t = trigger(world, kind, tag, EscapeYardLayout::spot(i));
    if (tag == "Hint") {
      auto* desc = t->add<HintDesc>();
      desc->desc = kind == "ShoutHint"
                       ? "Shout for the guard at the gate and run while he looks away."
                       : "The yard gate opens at night; keep to the shadows by the wall.";
      desc->ShoutIconHint = kind == "ShoutHint";
      desc->IsAcTive = true;
    }
    if (tag == "LaserFence") {
      t->add<DoneLaserBlinking>();
      t->add<engine::MeshRenderer>();
      t->add<engine::Light>();
    }
    if (tag == "EscapeCheckPoint") t->add<engine::MeshRenderer>();
  }

  GameObject* door = world.create("SlidingDoor");
  door->set_tag("SlidingDoor");
  door->transform().set_position({0, 0, EscapeYardLayout::kDoorZ});
  // Wide along x and thin along z, so it bars a hero who walks along z. Unlike the row's volumes,
  // it is not marked as a trigger here.
  door->add<engine::BoxCollider>()->size = {3, 3, 0.2f};
}

}  // namespace content
