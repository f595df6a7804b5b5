// Servers that own heavy state (physics, navigation, audio, input, tweens,
// the preference store, the web). A world creates each on first use and calls
// its hooks at fixed points of the frame (see World::step).
#pragma once

namespace engine {

class World;
class GameObject;

class Service {
 public:
  virtual ~Service() = default;
  // Smaller runs first within each hook.
  virtual int order() const { return 0; }
  // Start of the frame, before any fixed step (the input driver applies this frame's events).
  virtual void begin_frame(World&) {}
  // After the fixed updates of one fixed step.
  virtual void physics_step(World&, float /*dt*/) {}
  // After update, delayed calls and routines; before late update.
  virtual void after_update(World&) {}
  // After late update, before the GUI pass.
  virtual void before_gui(World&) {}
  // After the end-of-frame routines, before deferred destroys.
  virtual void end_frame(World&) {}
  // An object is about to go (its components have had on_destroy).
  virtual void object_destroyed(World&, GameObject&) {}
  // The loaded scenes were unloaded by a single-scene load.
  virtual void scene_unloaded(World&) {}
};

}  // namespace engine
