/*
 * Keeps the tweens in one list and advances them once per frame in after_update: count down the
 * delay, read the start values, step, then complete. The other methods append entries, mark them
 * dead or look them up; entries are erased only at the end of after_update, so callbacks may start
 * and cancel tweens during the walk. Exceptions from callbacks are logged, and the walk goes on.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <exception>

#include "engine/scene/world.h"

namespace engine {

namespace {
// Frame sums of 1/60 land a hair either side of a round duration.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

struct TweenSystem::Entry {
  TweenId id = 0;
  TweenDesc desc;
  std::uint64_t born_frame = 0;
  double delay_left = 0;
  double pos = 0;  // seconds into the current leg
  int leg = 0;
  bool begun = false;
  bool dead = false;
  // The delay is copied at the first counted update, not in start, so a delay set right after
  // launching still applies.
  bool delay_read = false;

  // Number of one-way passes, or -1 for endless. PingPong with 3 loops gives 6 legs; a count of 0
  // plays as 1.
  int total_legs() const {
    if (desc.loop == LoopType::None) return 1;
    if (desc.loops < 0) return -1;
    int n = std::max(1, desc.loops);
    return desc.loop == LoopType::PingPong ? 2 * n : n;
  }
  bool backwards() const { return desc.loop == LoopType::PingPong && leg % 2 == 1; }
};

TweenSystem::TweenSystem(World& world) : world_(world) {}
TweenSystem::~TweenSystem() = default;

TweenId TweenSystem::start(TweenDesc desc) {
  auto e = std::make_unique<Entry>();
  e->id = next_++;
  e->desc = std::move(desc);
  e->born_frame = world_.time().frame_count();
  TweenId id = e->id;
  entries_.push_back(std::move(e));
  return id;
}

// Look the pointer up anew for each use: it dangles once the entry is erased. Growth of the list
// does not move it, as each entry has its own allocation.
TweenDesc* TweenSystem::find(TweenId id) {
  for (auto& e : entries_)
    if (e->id == id && !e->dead) return &e->desc;
  return nullptr;
}

// Also true while the delay runs or the tween is paused; false once the target is gone, even
// before the entry is marked dead.
bool TweenSystem::is_running(TweenId id) const {
  for (const auto& e : entries_)
    if (e->id == id) return !e->dead && e->desc.target.get() != nullptr;
  return false;
}

void TweenSystem::cancel(TweenId id) {
  for (auto& e : entries_)
    if (e->id == id) e->dead = true;
}

int TweenSystem::cancel(const GameObject& object, TweenLibrary library) {
  int n = 0;
  for (auto& e : entries_)
    if (!e->dead && e->desc.library == library && e->desc.target.get() == &object) {
      e->dead = true;
      ++n;
    }
  return n;
}

bool TweenSystem::is_tweening(const GameObject& object, TweenLibrary library) const {
  for (const auto& e : entries_)
    if (!e->dead && e->desc.library == library && e->desc.target.get() == &object) return true;
  return false;
}

int TweenSystem::count(const GameObject& object, TweenLibrary library) const {
  int n = 0;
  for (const auto& e : entries_)
    if (!e->dead && e->desc.library == library && e->desc.target.get() == &object) ++n;
  return n;
}

std::size_t TweenSystem::running() const {
  std::size_t n = 0;
  for (const auto& e : entries_)
    if (!e->dead && e->desc.target.get()) ++n;
  return n;
}

void TweenSystem::object_destroyed(World&, GameObject& object) {
  for (auto& e : entries_)
    if (e->desc.target.get() == &object) e->dead = true;
}

void TweenSystem::after_update(World& world) {
  const std::uint64_t frame = world.time().frame_count();
  // A callback may start tweens (appended, first moved next frame) or cancel
  // them (marked dead): walk by index over the ones that were here.
  const std::size_t count = entries_.size();
  auto guarded = [&](Entry& e, const char* what, const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& ex) {
      GameObject* g = e.desc.target.get();
      world.log().error(std::string(g ? g->name() : "?") + ": tween " + what +
                        " failed: " + ex.what());
    } catch (...) {
      world.log().error(std::string("tween ") + what + " failed");
    }
  };

  for (std::size_t i = 0; i < count; ++i) {
    // The reference survives a callback that starts a tween and makes the list reallocate, since
    // the list holds only pointers to entries.
    Entry& e = *entries_[i];
    if (e.dead || e.born_frame == frame) continue;
    GameObject* obj = e.desc.target.get();
    if (!obj) {
      e.dead = true;
      continue;
    }
    // Checked before the countdown, so the delay holds as well.
    if (e.desc.pause_while_inactive && !obj->active_in_hierarchy()) continue;
    double dt =
        e.desc.ignore_time_scale ? world.time().unscaled_delta_time() : world.time().delta_time();
    if (!e.begun) {
      if (!e.delay_read) {
        e.delay_left = e.desc.delay;
        e.delay_read = true;
      }
      e.delay_left -= dt;
      if (e.delay_left > kTimeEpsilon) continue;
      // Time past the end of the delay goes into the first step. With a delay of 0.1 and frames of
      // 0.04, the third leaves -0.02, so the tween begins 0.02 s in.
      dt = std::max(0.0, -e.delay_left);
      e.begun = true;
      if (e.desc.begin) guarded(e, "start", [&] { e.desc.begin(*obj); });
      if (!e.desc.start_message.empty()) {
        GameObject* m = e.desc.start_target.get();
        if (!m) m = e.desc.target.get();
        if (m) guarded(e, "start message", [&] { m->send_message(e.desc.start_message); });
      }
      // The start callbacks may have cancelled the tween or destroyed its object, so both are
      // checked again before stepping.
      obj = e.desc.target.get();
      if (e.dead || !obj) {
        e.dead = true;
        continue;
      }
    }

    // Without a positive duration the tween ends in the update it begins in, even with endless
    // loops, and skips the leg loop and the division below.
    bool finished = e.desc.duration <= 0;
    if (!finished) {
      e.pos += dt;
      const int legs = e.total_legs();
      while (e.pos + kTimeEpsilon >= e.desc.duration) {
        if (legs >= 0 && e.leg + 1 >= legs) {
          finished = true;
          break;
        }
        // Carries the remainder into the next leg: 1.2 s into a 1 s leg becomes 0.2 s. The max
        // covers a leg that the epsilon ended a hair early.
        e.pos = std::max(0.0, e.pos - e.desc.duration);
        ++e.leg;
      }
    }

    if (!finished) {
      float t = static_cast<float>(e.pos / e.desc.duration);
      // Reversed before easing, so the way back retraces the way out: a quarter into a return leg
      // gives raw 0.75.
      float raw = e.backwards() ? 1 - t : t;
      if (e.desc.apply)
        guarded(e, "step", [&] { e.desc.apply(*obj, e.desc, ease(e.desc.ease, raw), raw); });
      continue;
    }

    // The last step lands exactly on the end value, whatever the curve.
    float end = e.backwards() ? 0.0f : 1.0f;
    if (e.desc.apply) guarded(e, "step", [&] { e.desc.apply(*obj, e.desc, end, end); });
    // Marked dead before the completion calls, so inside them is_running is already false and find
    // gives null.
    e.dead = true;
    auto on_complete = std::move(e.desc.on_complete);
    std::string message = std::move(e.desc.complete_message);
    Ref<GameObject> message_target = e.desc.message_target ? e.desc.message_target : e.desc.target;
    Value arg = e.desc.message_arg;
    if (on_complete) guarded(e, "completion", on_complete);
    // The target is resolved here, after on_complete has run, since that call may have destroyed
    // it.
    if (!message.empty())
      if (GameObject* m = message_target.get())
        guarded(e, "completion message", [&] { m->send_message(message, arg); });
  }

  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const std::unique_ptr<Entry>& e) { return e->dead; }),
                 entries_.end());
}

}  // namespace engine
