// What the level stories of "Quorvale" are built with: named objects placed
// in the world under a story's root, trigger volumes on the pick-up layer,
// sounds that wait to be played and the story's people, who walk where
// their navigation agents send them.
#pragma once

#include <string>

#include "content/layers.h"
#include "content/templates/template_parts.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "player/follow.h"

namespace engine {
class Text;
}

namespace content::story_kit {

struct Story {
  engine::World& world;
  engine::GameObject& hero;
  engine::Text* message;

  engine::GameObject* at(engine::GameObject& parent, const std::string& name, engine::Vec3 position,
                         bool on = true) {
    engine::GameObject* o = world.create(name, &parent.transform());
    o->transform().set_position(position);
    o->set_active(on);
    return o;
  }
  engine::BoxCollider* volume(engine::GameObject& o, engine::Vec3 size) {
    o.set_layer(kPickupLayer);
    auto* box = o.add<engine::BoxCollider>();
    box->is_trigger = true;
    box->size = size;
    box->center = {0, size.y / 2, 0};
    return box;
  }
  engine::AudioSource* sound(engine::GameObject& parent, const std::string& clip, float length,
                             bool on = true) {
    auto* s = at(parent, clip, parent.transform().position(), on)->add<engine::AudioSource>();
    s->clip = engine::make_clip(clip, length);
    s->play_on_awake = false;
    return s;
  }
  // The camera of the hero's follow rig (the first rig built), if there is one.
  engine::Camera* player_camera() const {
    auto* rig = world.find_object_of_type<Follow>();
    return rig ? rig->game_object().get_in_children<engine::Camera>() : nullptr;
  }
  // Someone of the story who walks where it sends them.
  engine::GameObject* person(engine::GameObject& parent, const std::string& name,
                             engine::Vec3 position) {
    engine::GameObject* p = at(parent, name, position);
    p->add<engine::Animator>()->set_controller("story_people.json");
    add_standing_agent(*p, 0.35f);
    return p;
  }
};

}  // namespace content::story_kit
