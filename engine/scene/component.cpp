/*
 * Forwards most of a component's requests to its owner or to the world, which runs the routines
 * and delayed calls. What stays here is the enabled flag, the bits that mark empty callbacks, and
 * the bookkeeping that lets a routine be started and stopped by name. Since the world is reached
 * through the owner, all but a few of these calls need an attached component.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

Transform& Component::transform() const {
  return owner_->transform();
}
World& Component::world() const {
  return owner_->world();
}
const std::string& Component::name() const {
  return owner_->name();
}

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // A component without an owner, such as a fresh clone, only keeps the flag.
  if (owner_) owner_->world().component_enabled_changed(*this);
}

// An override must not call this base body: that would set the bit, and the callback would be
// passed by from then on. The same holds for the callbacks below.
void Component::fixed_update() {
  empty_callbacks_ |= kFixedUpdate;
}
void Component::update() {
  empty_callbacks_ |= kUpdate;
}
void Component::late_update() {
  empty_callbacks_ |= kLateUpdate;
}
void Component::on_gui() {
  empty_callbacks_ |= kOnGui;
}
void Component::on_trigger_enter(Collider&) {
  empty_callbacks_ |= kTriggerEnter;
}
void Component::on_trigger_stay(Collider&) {
  empty_callbacks_ |= kTriggerStay;
}
void Component::on_trigger_exit(Collider&) {
  empty_callbacks_ |= kTriggerExit;
}
void Component::on_collision_enter(const Collision&) {
  empty_callbacks_ |= kCollisionEnter;
}
void Component::on_collision_stay(const Collision&) {
  empty_callbacks_ |= kCollisionStay;
}
void Component::on_collision_exit(const Collision&) {
  empty_callbacks_ |= kCollisionExit;
}

bool Component::is_active_and_enabled() const {
  // Being enabled on an active object is not enough: the answer stays false until on_enable has
  // been delivered.
  return enabled_ && owner_ && owner_->active_in_hierarchy() && enable_delivered_;
}

RoutineHandle Component::start_routine(Routine routine) {
  RoutineHandle h = world().start_routine(*this, std::move(routine), routine_name_);
  // Stored after the world returns, so routines started during the first run cannot leave their id
  // here.
  last_started_ = h.id();
  return h;
}

RoutineHandle Component::start_routine(std::string_view name, const Value& arg) {
  // The method table starts the routine; the name is kept so it can be stopped by name.
  if (!has_method(name)) return {};
  // If the named method is no routine, nothing sets this again and the handle carries id 0.
  last_started_ = 0;
  // Starts by name can nest: when routine "A" starts "B" in its first run, "A" is put back
  // afterwards.
  std::string saved = std::move(routine_name_);
  routine_name_ = std::string(name);
  call(name, arg);
  routine_name_ = std::move(saved);
  return RoutineHandle(last_started_);
}

void Component::stop_routine(RoutineHandle h) {
  world().stop_routine(h.id());
}
void Component::stop_routine(std::string_view name) {
  world().stop_routines_of(*this, name);
}
void Component::stop_all_routines() {
  world().stop_routines_of(*this);
}

void Component::invoke(std::string_view method, float delay) {
  // The rate of -1 stands for a single call without repeats.
  world().invoke(*this, method, delay, -1);
}
void Component::invoke_repeating(std::string_view method, float delay, float rate) {
  world().invoke(*this, method, delay, rate);
}
void Component::cancel_invoke() {
  world().cancel_invoke(*this);
}
void Component::cancel_invoke(std::string_view method) {
  world().cancel_invoke(*this, method);
}
bool Component::is_invoking() const {
  return world().is_invoking(*this);
}
bool Component::is_invoking(std::string_view method) const {
  return world().is_invoking(*this, method);
}

bool Component::call(std::string_view, const Value&) {
  return false;
}

}  // namespace engine
