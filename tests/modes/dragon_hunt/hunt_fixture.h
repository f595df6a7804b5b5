// "DragonHunt" built as the game builds it, on a fresh in-memory save with
// the shared statics at their start values, with helpers to reach its
// dragons, sounds and panels and to shoot as the scope does.
#pragma once

#include <string>
#include <vector>

#include "app/play.h"
#include "content/persistent_objects.h"
#include "content/scenes.h"
#include "core/constants.h"
#include "core/methods.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_driver.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "modes/dragon_hunt/dragon_controller.h"
#include "modes/dragon_hunt/dragons_scene_behaviour.h"
#include "tests/core/core_fixture.h"

namespace vtest {

class HuntTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    app::reset_game_statics();
    prefs().use_memory();
    content::register_scenes(world);
    content::create_persistent_objects(world);
  }
  // The tutorial is left out unless a case asks for it.
  void skip_tutorial() {
    prefs().set_int("GameTutorial", 1);
    prefs().set_int("Level3Tutorial", 1);
    prefs().set_int("Level5Tutorial", 1);
  }
  // Loads the hunt with the save, seed and run state the case set first.
  void load(std::uint64_t seed = 1) {
    world.random().reseed(seed);
    world.load_scene("DragonHunt");
    frames(3);  // switched at the end of the first frame, started in the next
  }
  DragonsSceneBehaviour* hunt() { return world.find_object_of_type<DragonsSceneBehaviour>(); }
  DragonController* dragon(const std::string& name) {
    engine::GameObject* g = world.find(name);
    return g ? g->get<DragonController>() : nullptr;
  }
  // Switches a dragon on outside the contract, as a draw would, and lets it start.
  DragonController* bring(const std::string& name) {
    for (DragonController* d : world.find_objects_of_type<DragonController>(true))
      if (d->game_object().name() == name) {
        for (engine::Transform* t = &d->transform(); t; t = t->parent())
          t->game_object().set_active(true);
        frames(1);
        // One put away and brought back has started before: it registers again.
        DragonsSceneBehaviour* scene = hunt();
        bool known = false;
        for (const auto& r : scene->dragons) known |= r.get() == d;
        if (!known) scene->RegisterDragon(d);
        return d;
      }
    return nullptr;
  }
  std::vector<DragonController*> live_dragons() {
    std::vector<DragonController*> out;
    for (DragonController* d : world.find_objects_of_type<DragonController>())
      if (!d->isDead) out.push_back(d);
    return out;
  }
  engine::AudioSource* sound(const std::string& name) {
    return Constants::getAudioFromContainer(name);
  }
  bool playing(const std::string& name) {
    engine::AudioSource* s = sound(name);
    return s && s->is_playing();
  }
  engine::Animator* own(DragonController& d) { return d.game_object().get<engine::Animator>(); }
  int triggered(DragonController& d, const char* name) {
    return d.anim.get() ? d.anim.get()->times_triggered(name) : 0;
  }
  bool active(const std::string& name) {
    engine::GameObject* g = world.find(name);
    return g && g->active_in_hierarchy();
  }
  int log_count(const std::string& fragment) {
    int n = 0;
    for (const auto& l : world.log().lines()) n += l.text.find(fragment) != std::string::npos;
    return n;
  }
  engine::InputDriver& hands() { return world.service<engine::InputDriver>(); }
  // Puts a ground dragon `distance` units in front of the gunner, its agent on
  // the mesh there.
  void place(DragonController& d, float distance) {
    const engine::Vec3 at{0, 0, distance};
    if (auto* agent = d.game_object().get<engine::NavMeshAgent>()) {
      agent->reset_path();
      agent->warp(at);
    }
    d.transform().set_position(at);
    d.lastPos = at;
  }
  // Kills every live dragon as the scope's third hit would.
  void kill_all() {
    for (DragonController* d : live_dragons()) d->game_object().send_message("PlayDeathAnim");
    frames(1);
  }
};

}  // namespace vtest
