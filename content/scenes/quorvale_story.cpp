#include "content/scenes/quorvale_story.h"

#include <string>

#include "combat/agent_firing.h"
#include "content/layers.h"
#include "content/templates/template_parts.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "level_content/escape_idea.h"
#include "level_content/level3_cinematics.h"
#include "level_content/stop_player.h"
#include "player/controller_3d_example.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

struct Story {
  engine::World& world;
  GameObject& hero;
  engine::Text* message;

  GameObject* at(GameObject& parent, const std::string& name, Vec3 position, bool on = true) {
    GameObject* o = world.create(name, &parent.transform());
    o->transform().set_position(position);
    o->set_active(on);
    return o;
  }
  engine::BoxCollider* volume(GameObject& o, Vec3 size) {
    o.set_layer(kPickupLayer);
    auto* box = o.add<engine::BoxCollider>();
    box->is_trigger = true;
    box->size = size;
    box->center = {0, size.y / 2, 0};
    return box;
  }
  engine::AudioSource* sound(GameObject& parent, const std::string& clip, float length,
                             bool on = true) {
    auto* s = at(parent, clip, parent.transform().position(), on)->add<engine::AudioSource>();
    s->clip = engine::make_clip(clip, length);
    s->play_on_awake = false;
    return s;
  }
  // Someone of the story who walks where it sends them.
  GameObject* person(GameObject& parent, const std::string& name, Vec3 position) {
    GameObject* p = at(parent, name, position);
    p->add<engine::Animator>()->set_controller("story_people.json");
    add_standing_agent(*p, 0.35f);
    return p;
  }
};

void level3(Story& k, GameObject& root) {
  GameObject* stage = k.at(root, "Level3Story", {51, 0, 13});
  // He wakes in the west corridor of the wing; its one doorway is the cell door.
  auto* stop = k.at(*stage, "StopPlayer", {51, 0, 13})->add<StopPlayer>();
  k.volume(stop->game_object(), {2, 2, 2});
  GameObject* sign = k.at(*stage, "EscapeIdea", {52, 2.5f, 12}, false);
  sign->add<EscapeIdea>();
  stop->obj = sign;

  GameObject* door = k.at(*stage, "CellDoor", {57, 0, 16});
  auto* panel = k.at(*door, "CellDoorPanel", {57, 0, 17})->add<engine::BoxCollider>();
  panel->size = {0.2f, 3, 2};
  panel->center = {0, 1.5f, 0};
  auto* body = door->add<engine::Rigidbody>();
  body->use_gravity = false;
  body->is_kinematic = true;
  body->constraints = engine::RigidbodyConstraints::FreezeAll;

  GameObject* gun = k.world.create_template("GuardGun");
  gun->set_tag("Gun");
  k.volume(*gun, {0.8f, 1, 0.8f});

  auto* cine = k.at(*stage, "Level3Cinematics", {57, 0, 17})->add<Level3Cinematics>();
  cine->msg = k.message;
  cine->cellDoor = door;
  cine->doorOpen = k.sound(*door, "CellDoorOpen", 1.5f, false);
  cine->hitSound = k.sound(cine->game_object(), "Punch", 0.4f);
  GameObject* her = k.person(*stage, "GirlFriend", {61, 0, 19});
  GameObject* him = k.person(*stage, "VisitGuard", {62, 0, 18});
  cine->girlFriend = her;
  cine->guard = him;
  cine->girlFrindAnimator = her->get<engine::Animator>();
  cine->guardAnimator = him->get<engine::Animator>();
  cine->girlFrindAgent = her->get<engine::NavMeshAgent>();
  cine->guardAgent = him->get<engine::NavMeshAgent>();
  cine->girlFriendTarget = k.at(*stage, "GirlFriendTarget", {53, 0, 15});
  cine->guardTarget = k.at(*stage, "VisitGuardTarget", {54, 0, 17});
  cine->girlFriendHideTarget = k.at(*stage, "GirlFriendHideTarget", {61, 0, 19});
  cine->Gun = gun;
  cine->playerController = k.hero.get<Controller3DExample>();
}

}  // namespace

GameObject* build_quorvale_story(engine::World& world, GameObject& hero) {
  GameObject* root = world.create("LevelStories");
  engine::Text* message = nullptr;
  if (GameObject* canvas = world.find("HUDCanvas")) {
    GameObject* line = world.create("StoryMessage", &canvas->transform());
    message = line->add<engine::Text>();
    line->set_active(false);
  }
  // The guard's gun of level 3 is picked up in the hero's hands.
  if (!hero.get<AgentFiring>()) hero.add<AgentFiring>();
  Story k{world, hero, message};
  level3(k, *root);
  return root;
}

}  // namespace content
