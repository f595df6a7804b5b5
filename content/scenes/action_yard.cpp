/*
 * Assembles a test yard out of helper functions that place its features, mostly at coordinates
 * from ActionYardLayout. build_action_yard fixes the order: layers first, then the ground and the
 * navigation bake, then the hero and the HUD, and the features last. The ladder and pipe depend on
 * that order, since their volumes are given the HUD's button objects, and the ladder also the
 * hero's animator. If the hero or a button is not found, the yard is built all the same.
 */
#include "content/scenes/action_yard.h"

#include "content/layers.h"
#include "content/scenes/hero_action_buttons.h"
#include "content/scenes/quorvale_hud.h"
#include "content/templates/guard.h"
#include "content/templates/hero.h"
#include "content/templates/locked_door.h"
#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/ladder_centre.h"
#include "level_flow/hud_script_old.h"
#include "level_flow/tavrik_escape.h"
#include "player/detect_climb_player.h"
#include "player/disassamble_sink.h"
#include "player/enable_climb_button.h"
#include "player/enable_climb_down.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using Layout = ActionYardLayout;

// The size is the full extent around the centre: Floor, 0.2 high at y -0.1, has its top at y 0.
GameObject* solid(engine::World& world, GameObject& parent, const char* name, Vec3 centre,
                  Vec3 size) {
  GameObject* g = world.create(name, &parent.transform());
  g->transform().set_position(centre);
  g->add<engine::BoxCollider>()->size = size;
  return g;
}

// A trigger box on the default layer, so the hero's hand meets it too.
GameObject* volume(engine::World& world, GameObject& parent, const char* name, Vec3 centre,
                   Vec3 size) {
  GameObject* g = world.create(name, &parent.transform());
  g->transform().set_position(centre);
  auto* box = g->add<engine::BoxCollider>();
  box->is_trigger = true;
  box->size = size;
  return g;
}

// Pick-ups sit on kPickupLayer, which setup_layers keeps apart from the hero's hands and feet, so
// his own body object is what meets them.
GameObject* pickup(engine::World& world, const char* name, const std::string& tag, Vec3 at) {
  GameObject* g = world.create(name);
  g->set_tag(tag);
  g->set_layer(kPickupLayer);
  g->transform().set_position(at);
  auto* s = g->add<engine::SphereCollider>();
  s->is_trigger = true;
  s->radius = 0.6f;
  // Raised by 0.5 with radius 0.6, the sphere reaches from y -0.1 to 1.1 for a pick-up placed on
  // the floor.
  s->center = {0, 0.5f, 0};
  return g;
}

void buildGround(engine::World& world) {
  GameObject* ground = world.create("Ground");
  GameObject* floors = world.create("Floors", &ground->transform());
  floors->add<engine::NavMeshSource>(true);
  // Centre 7.5 and width 45 give x from -15 to 30, and 4 with 30 gives z from -11 to 19; the four
  // walls stand on these lines, so they must change together.
  solid(world, *floors, "Floor", {7.5f, -0.1f, 4}, {45, 0.2f, 30});
  // The landing's top is walkable; its sides are a wall.
  solid(world, *floors, "Landing", {0, Layout::landingHeight / 2, -3},
        {6, Layout::landingHeight, 6});
  GameObject* walls = world.create("Walls", &ground->transform());
  walls->add<engine::NavMeshSource>(false);
  solid(world, *walls, "NorthWall", {7.5f, 1.5f, -11}, {45, 3, 0.4f});
  solid(world, *walls, "SouthWall", {7.5f, 1.5f, 19}, {45, 3, 0.4f});
  solid(world, *walls, "EastWall", {30, 1.5f, 4}, {0.4f, 3, 30});
  solid(world, *walls, "WestWall", {-15, 1.5f, 4}, {0.4f, 3, 30});
}

void buildLadder(engine::World& world, const HeroActionButtons& buttons, engine::Animator* anim) {
  GameObject* ladder = world.create("Ladder");
  ladder->set_tag(Constants::LadderTag);
  // The landing ends at z 0, so the ladder stands 0.05 in front of its south face. The parent is
  // placed before its children, which are then set by world position.
  ladder->transform().set_position({0, Layout::landingHeight / 2, 0.05f});
  GameObject* base = world.create("baseChild", &ladder->transform());
  base->transform().set_position(Layout::ladderFoot);
  GameObject* top = world.create("baseChildTop", &ladder->transform());
  top->transform().set_position(Layout::ladderTop);

  auto climbVolume = [&](const char* name, Vec3 centre, bool atTop) {
    GameObject* v = volume(world, *ladder, name, centre, {1.6f, 0.6f, 1.2f});
    auto* b = v->add<EnableClimbButton>();
    b->HudButton = buttons.ladder;
    b->climbDown = buttons.climbDown;
    b->is_Ladder = true;
    b->is_onLadderTop = atTop;
  };
  // The foot volume is low, so a climb coming down lets go just above the floor.
  climbVolume("LadderFoot", {0, 0.3f, 0.8f}, false);
  // Its box spans y 3.0 to 3.6 and z -1.4 to -0.2, wholly above the landing, so it is met by a
  // hero standing up there, not by one at the foot.
  climbVolume("LadderTop", {0, Layout::landingHeight + 0.3f, -0.8f}, true);
  volume(world, *ladder, "LadderCentre", {0, 2.2f, 0.3f}, {1.2f, 1.0f, 1.0f})->add<LadderCentre>();
  // This box spans z -0.2 to 0.8 and so straddles the landing's edge, where a climber comes over
  // the top.
  GameObject* detect = volume(world, *ladder, "LadderTopDetect",
                              {0, Layout::landingHeight + 0.6f, 0.3f}, {1.2f, 0.6f, 1.0f});
  auto* d = detect->add<DetectClimbPlayer>();
  d->anim = anim;
  d->is_ladder = true;
}

void buildPipe(engine::World& world, const HeroActionButtons& buttons) {
  GameObject* pipe = world.create("Pipe");
  pipe->set_tag(Constants::PipeTag);
  pipe->transform().set_position({Layout::pipeFoot.x, 2, 0.05f});
  // The first child holds the hang offsets and offers the climb-down button.
  // High up, so a hero climbing up meets it and is offered the way down.
  GameObject* hold =
      volume(world, *pipe, "PipeHold", {Layout::pipeFoot.x, 3.0f, 0.5f}, {1.0f, 1.0f, 1.0f});
  auto* offsets = hold->add<EnableClimbDown>();
  // The distance from the pipe's own z to the foot position: 0.55 - 0.05 = 0.5.
  offsets->Z_offset = Layout::pipeFoot.z - 0.05f;
  offsets->climbDown = buttons.climbDown;
  // Created after PipeHold, which has to stay the pipe's first child.
  GameObject* foot =
      volume(world, *pipe, "PipeFoot", {Layout::pipeFoot.x, 0.3f, 0.8f}, {1.6f, 0.6f, 1.2f});
  auto* b = foot->add<EnableClimbButton>();
  b->HudButton = buttons.climb;
  b->climbDown = buttons.climbDown;
  b->is_Ladder = false;
}

void buildSink(engine::World& world) {
  GameObject* bracket = world.create("SinkBracket");
  bracket->transform().set_position({Layout::sink.x, 0.8f, 0});
  GameObject* sink = world.create("Sink", &bracket->transform());
  sink->transform().set_position({Layout::sink.x, 0.8f, 0.2f});
  auto* box = sink->add<engine::BoxCollider>();
  box->is_trigger = true;
  box->size = {0.8f, 0.5f, 1.0f};
  auto* body = sink->add<engine::Rigidbody>();
  // The collider is a trigger and holds nothing up, so with gravity the body would fall away from
  // the bracket.
  body->use_gravity = false;
  sink->add<Disassamble_Sink>();
  GameObject* sound = world.create("PullPushSound");
  sound->set_tag("PullPushSound");
  auto* src = sound->add<engine::AudioSource>();
  src->clip = engine::make_clip("SinkPull", 1.0f);
  src->play_on_awake = false;
}

void buildDoorAndKey(engine::World& world) {
  build_locked_door(world)->transform().set_position(Layout::door);
  pickup(world, "Key", "Key", Layout::key);
}

void buildPickups(engine::World& world) {
  // The pick-ups stand 2 m apart in x and 3 m in z, more than the 1.2 m diameter of their spheres,
  // so no two overlap.
  GameObject* hammer = pickup(world, "HammerProp", Constants::MORLUN_TAG_HAMMER_Prop, {-4, 0, 8});
  auto* clank = hammer->add<engine::AudioSource>();
  clank->clip = engine::make_clip("HammerPick", 0.5f);
  clank->play_on_awake = false;
  pickup(world, "FireExtinguisher", Constants::MORLUN_Fire_Extingusher, {-6, 0, 8});
  pickup(world, "WaterHose", Constants::MORLUN_Water_Hose, {-8, 0, 8});
  pickup(world, "CandyStick", Constants::MORLUN_CandyStick, {-4, 0, 11});
  pickup(world, "MagicMove", Constants::MORLUN_magicMove, {-6, 0, 11});
  GameObject* partner = pickup(world, "Partner", Constants::MORLUN_TAG_FAMILY, {-8, 0, 11});
  GameObject* body = world.create("PartnerBody", &partner->transform());
  body->add<engine::Animator>();
}

void buildCrate(engine::World& world) {
  GameObject* crate = world.create("Crate");
  // The layout height of 0.4 is half the crate's 0.8, so it starts resting on the floor.
  crate->transform().set_position(Layout::crate);
  crate->add<engine::BoxCollider>()->size = {0.8f, 0.8f, 0.8f};
  crate->add<engine::Rigidbody>()->mass = 5;
}

void buildGuards(engine::World& world) {
  GameObject* guard = build_guard_template(world);
  for (float d : Layout::guardDistances) {
    // Distances 10, 20 and 25 from the start at x 0 put the guards at those x values, all at z 4.
    // The turn of -90 degrees points their +z axis back toward the hero.
    Vec3 at = Layout::heroStart + Vec3(d, 0, 0);
    world.instantiate(*guard, at, engine::Quat::euler(0, -90, 0));
  }
}

}  // namespace

void build_action_yard(engine::World& world) {
  setup_layers(world);
  buildGround(world);
  // Baked while only the ground exists, so the ladder, crate, door and guards leave no mark on the
  // mesh.
  world.service<engine::NavMesh>().bake(world);

  GameObject* heroTemplate = build_hero_template(world);
  GameObject* rigTemplate = build_camera_rig_template(world);
  GameObject* hero = spawn_hero_with_rig(world, *heroTemplate, *rigTemplate);
  if (hero) {
    // Parent first: moving it afterwards would carry the hero away from his start.
    hero->transform().parent()->set_position(Layout::heroStart);
    hero->transform().set_position(Layout::heroStart);
  }
  GameObject* hudObject = build_quorvale_hud(world);
  // The earlier HUD would hide the play controls until a mission start that
  // never comes here; the yard shows them at once.
  if (auto* old = hudObject ? hudObject->get<HudScript_old>() : nullptr) old->set_enabled(false);
  // The lookup needs the HUD built above; a button whose name is not found under HudItems is
  // passed on as null.
  HeroActionButtons buttons;
  GameObject* canvas = world.find("HUDCanvas");
  if (engine::Transform* items = canvas ? canvas->transform().find("HudItems") : nullptr) {
    items->game_object().set_active(true);
    auto named = [&](const char* name) -> GameObject* {
      engine::Transform* t = items->find(name);
      return t ? &t->game_object() : nullptr;
    };
    buttons.ladder = named("LadderButton");
    buttons.climb = named("ClimbButton");
    buttons.climbDown = named("ClimbDownButton");
  }
  engine::Animator* anim = hero ? hero->get<engine::Animator>() : nullptr;
  if (auto* escape = hero ? hero->get<TavrikEscape>() : nullptr)
    escape->HolyEffect = world.create_template("HolyEffect");
  buildLadder(world, buttons, anim);
  buildPipe(world, buttons);
  buildSink(world);
  buildDoorAndKey(world);
  buildPickups(world);
  buildCrate(world);
  buildGuards(world);
}

}  // namespace content
