// Resumable routines: C++20 coroutines owned by the component that starts
// them and resumed by the frame loop. A routine body returns `Routine` and
// waits with `co_await`:
//   co_await wait_seconds(2);      scaled seconds (held while paused)
//   co_await wait_realtime(1);     real seconds (go on while paused)
//   co_await next_frame();         one frame
//   co_await end_of_frame();       after this frame's GUI pass
//   co_await fixed_step();         after the next physics step
//   co_await wait_until(pred);     checked once a frame
//   co_await handle;               until another routine ends
// Name a predicate before awaiting it: GCC 12 destroys a lambda with captures
// twice when the lambda is written inside the co_await expression itself.
//   auto done = [req] { return req->is_done(); };
//   co_await wait_until(done);
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

enum class WaitKind { None, Frame, Seconds, Realtime, EndOfFrame, FixedStep, Predicate, Routine };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0;               // Seconds / Realtime
  std::uint64_t stamp = 0;        // the frame at which the wait began
  std::uint64_t fixed_stamp = 0;  // the fixed step at which the wait began
  std::function<bool()> pred;     // Predicate
  RoutineId other = 0;            // Routine
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    std::exception_ptr error;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  // Hands the coroutine over to the scheduler.
  Handle release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return bool(h_); }

 private:
  Handle h_;
};

// Names a started routine. Reads as not running once it has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RoutineId id) : id_(id) {}
  RoutineId id() const { return id_; }
  bool running() const;
  explicit operator bool() const { return id_ != 0; }

  // Waiting on a handle resumes in the frame the other routine ends, right after it.
  bool await_ready() const { return !running(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const {}

 private:
  RoutineId id_ = 0;
};

namespace detail {
struct WaitAwaiter {
  WaitState state;
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const {}
};
}  // namespace detail

detail::WaitAwaiter wait_seconds(double seconds);
detail::WaitAwaiter wait_realtime(double seconds);
detail::WaitAwaiter next_frame();
detail::WaitAwaiter end_of_frame();
detail::WaitAwaiter fixed_step();
detail::WaitAwaiter wait_until(std::function<bool()> pred);
detail::WaitAwaiter wait_while(std::function<bool()> pred);

}  // namespace engine
