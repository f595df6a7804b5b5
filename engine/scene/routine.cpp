/*
 * Turns co_await expressions into wait records. The factory functions below fill in a kind with
 * its duration or predicate, and on suspension the awaiter adds the current clock readings and
 * moves the record into the coroutine's promise. Waiting on another routine's handle is passed to
 * the world instead.
 */
#include "engine/scene/routine.h"

#include "engine/scene/world.h"

namespace engine {

// With no current world this is false, so awaiting a handle then goes straight on and
// await_suspend never asks for the world.
bool RoutineHandle::running() const {
  World* w = World::current_or_null();
  return id_ != 0 && w && w->routine_running(id_);
}

void RoutineHandle::await_suspend(Routine::Handle h) const {
  World::current().await_routine(h, id_);
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
  World& w = World::current();
  state.stamp = w.time().frame_count();
  state.fixed_stamp = w.time().fixed_step_count();
  switch (state.kind) {
    case WaitKind::Seconds:
      // The duration becomes a deadline here, at suspension: wait_seconds(2) awaited at time 10
      // waits until 12.
      state.until += w.time().time();
      break;
    case WaitKind::Realtime:
      state.until += w.time().realtime_since_startup();
      break;
    case WaitKind::EndOfFrame:
      // Asked for during the end-of-frame pass itself: the next frame's pass.
      if (w.in_end_of_frame_pass()) state.stamp += 1;
      break;
    default:
      break;
  }
  h.promise().wait = std::move(state);
}

namespace {
detail::WaitAwaiter make(WaitKind k, double until = 0) {
  detail::WaitAwaiter a;
  a.state.kind = k;
  a.state.until = until;
  return a;
}
}  // namespace

detail::WaitAwaiter wait_seconds(double s) {
  return make(WaitKind::Seconds, s);
}
detail::WaitAwaiter wait_realtime(double s) {
  return make(WaitKind::Realtime, s);
}
detail::WaitAwaiter next_frame() {
  return make(WaitKind::Frame);
}
detail::WaitAwaiter end_of_frame() {
  return make(WaitKind::EndOfFrame);
}
detail::WaitAwaiter fixed_step() {
  return make(WaitKind::FixedStep);
}
detail::WaitAwaiter wait_until(std::function<bool()> pred) {
  auto a = make(WaitKind::Predicate);
  a.state.pred = std::move(pred);
  return a;
}
detail::WaitAwaiter wait_while(std::function<bool()> pred) {
  return wait_until([p = std::move(pred)] { return !p(); });
}

}  // namespace engine
