/*
 * Completes the HUD's play controls for the hero already in the scene. New buttons are created
 * hidden and bound by method name to the hero, while the climb, punch, kick and super buttons are
 * looked up among the panel's children and may be absent. References then flow the other way: the
 * hero's components receive the buttons they show, hide or lock. The hero must be spawned before
 * this runs, since binding happens once, here.
 */
#include "content/scenes/hero_action_buttons.h"

#include "content/scenes/scene_ui.h"
#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text_mesh.h"
#include "level_content/door_unlocking.h"
#include "level_content/player_escape.h"
#include "level_flow/key_blinking.h"
#include "level_flow/tavrik_escape.h"
#include "player/attack_animation_event_reciever.h"
#include "player/controller_3d_example.h"

namespace content {

namespace {

using engine::GameObject;

// A hidden button bound by name to every component of the hero that has the method.
GameObject* heroButton(engine::World& world, const char* name, GameObject& items, GameObject* hero,
                       std::initializer_list<const char*> methods) {
  GameObject* g = scene_ui::node(world, name, items, false);
  g->add<engine::Image>();
  auto* b = g->add<engine::Button>();
  // Without a hero the button is still made, only unbound, so the callers can use the result
  // without a null check.
  if (hero)
    for (const char* m : methods) b->bind(hero, m);
  return g;
}

// The box under a button that the super move switches off to lock it. It is
// a trigger far below the play area, so nothing in the level ever meets it.
void lockCollider(engine::World& world, GameObject* button) {
  // The attack buttons are looked up by name, so a panel lacking one passes null here.
  if (!button) return;
  GameObject* lock = world.create("Lock", &button->transform());
  // This is a world position set after parenting, so the box ends up at y -1000 wherever the
  // canvas places the button.
  lock->transform().set_position({0, -1000, 0});
  auto* box = lock->add<engine::BoxCollider>();
  box->is_trigger = true;
  box->size = {0.1f, 0.1f, 0.1f};
  if (auto* b = button->get<engine::Button>()) b->set_gate_collider(box);
}

// The keys in hand and their count, shown from the first key; the key button
// spends one at a key lock.
GameObject* keyIndicator(engine::World& world, GameObject& items, GameObject& keyButton) {
  GameObject* g = scene_ui::node(world, "KeyIndicator", items, false);
  auto* unlocking = g->add<DoorUnlocking>();
  unlocking->No_of_key = scene_ui::node(world, "KeyCount", *g)->add<engine::TextMesh>();
  // The notice hangs under the panel's parent, beside the play controls, so hiding the panel or
  // the key count doesn't hide it. If the panel has no parent, the panel itself takes it.
  engine::Transform* canvas = items.transform().parent();
  GameObject* unlocked =
      scene_ui::node(world, "DoorUnlockedText", canvas ? canvas->game_object() : items, false);
  unlocking->DoorUnlockedText = unlocked->add<engine::TextMesh>();
  unlocking->DoorUnlockedText->text = "Door unlocked";
  auto* opened = g->add<engine::AudioSource>();
  opened->play_on_awake = false;
  opened->clip = engine::make_clip("DoorUnlocked", 1);
  unlocking->DoorOpened = opened;
  // Added to the bindings the key button already has for the hero, so one press reaches both the
  // hero's door methods and the key count.
  if (auto* b = keyButton.get<engine::Button>()) b->bind(g, "OpenTheDoor");
  return g;
}

// Gives null for a missing child, which lets callers treat such a button as optional.
GameObject* childNamed(GameObject& items, const char* name) {
  engine::Transform* t = items.transform().find(name);
  return t ? &t->game_object() : nullptr;
}

}  // namespace

HeroActionButtons build_hero_action_buttons(engine::World& world, GameObject& items) {
  GameObject* hero = world.find_with_tag(Constants::MORLUN_TAG_PLAYER);
  // A missing hero is only logged; the buttons are still built and returned, without bindings.
  if (!hero) world.log().info("HUD: no hero to bind the action buttons to");
  HeroActionButtons out;
  out.climb = childNamed(items, "ClimbButton");
  out.climbDown = childNamed(items, "ClimbDownButton");
  // The climb buttons show only where a climbable's volume offers them.
  if (out.climb) out.climb->set_active(false);
  if (out.climbDown) out.climbDown->set_active(false);
  out.ladder = heroButton(world, "LadderButton", items, hero, {"startLadderClimbing"});
  // Two methods on one button: a press calls both on whichever hero components have them.
  out.key = heroButton(world, "KeyButton", items, hero, {"DoorOpenEvent", "DelayDoorOpen"});
  out.key->set_tag("KeyToOpen");
  auto* pulse = out.key->add<KeyBlinking>();
  // The chained assignment gives all three axes the same 1.15.
  pulse->X = pulse->Y = pulse->Z = 1.15f;
  out.hammer = heroButton(world, "HammerButton", items, hero, {"HitWithHammer"});
  out.hammer->set_tag("hammerBtn");
  out.file = heroButton(world, "FileButton", items, hero, {"OnFile"});
  // Comes after the key button, because the indicator adds its own unlock action to it.
  out.keyIndicator = keyIndicator(world, items, *out.key);
  out.extinguisher =
      heroButton(world, "FireExtinguisherButton", items, hero, {"clearFireWithExtinguisher"});
  out.magicMove = heroButton(world, "MagicMoveButton", items, hero, {"startMagic"});
  out.push = heroButton(world, "PushButton", items, hero, {"OnPush"});
  out.pull = heroButton(world, "PullButton", items, hero, {"OnPull"});
  out.liftForward = heroButton(world, "LiftFastForwardButton", items, hero, {"MoveLiftFast"});

  GameObject* punch = childNamed(items, "PunchButton");
  GameObject* kick = childNamed(items, "KickButton");
  GameObject* super = childNamed(items, "SuperMoveButton");
  for (GameObject* b : {punch, kick, super}) lockCollider(world, b);
  // Everything below writes into the hero's components, so without a hero the finished buttons are
  // returned here.
  if (!hero) return out;
  // The older handler's key icon is the indicator with the count, not the key button.
  if (auto* escape = hero->get<PlayerEscape>()) escape->keyicon = out.keyIndicator;
  if (auto* unlocking = out.keyIndicator->get<DoorUnlocking>()) unlocking->player = hero;
  if (auto* escape = hero->get<TavrikEscape>()) {
    // Two separate fields whose names differ only in the first letter; both get the same button,
    // so a change to one needs the other.
    escape->keyButton = out.key;
    escape->KeyButton = out.key;
  }
  // Each component is optional, so a hero without it simply skips its block. The super button may
  // be null here if the panel has none.
  if (auto* receiver = hero->get<AttackAnimationEventReciever>()) {
    receiver->HammerButton = out.hammer;
    receiver->FireExtingusherButton = out.extinguisher;
    receiver->magicMoveButton = out.magicMove;
    receiver->SuperMoveButton = super;
  }
  if (auto* controller = hero->get<Controller3DExample>()) {
    controller->PunchButton = punch;
    controller->ComboButton = kick;
    controller->SuperMoveButton = super;
  }
  return out;
}

}  // namespace content
