// The clock both tween libraries run on. A tween is a duration, an ease and
// a loop rule around an apply step; the libraries fill in what it moves.
// Tweens advance after the frame's update and routines, and a tween started
// during a frame first moves in the next one, so its duration counts from
// the frame that asked for it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/scene/ref.h"
#include "engine/scene/service.h"
#include "engine/tween/ease.h"

namespace engine {

using TweenId = std::uint64_t;

enum class LoopType { None, Restart, PingPong };
// Which library started a tween: each cancels and reports only its own.
enum class TweenLibrary { Value, Table };

struct TweenDesc {
  TweenLibrary library = TweenLibrary::Value;
  Ref<GameObject> target;  // the tween ends, silently, when this object goes
  double duration = 1;
  double delay = 0;
  Ease ease = Ease::Linear;
  LoopType loop = LoopType::None;
  // Restart: plays in all; PingPong: round trips. Negative: without end.
  int loops = 1;
  bool ignore_time_scale = false;
  // Holds while the target is inactive in the hierarchy.
  bool pause_while_inactive = false;
  // Path moves turn the object to face along the path.
  bool orient_to_path = false;

  // Called once, when the delay has run out: reads the start values.
  std::function<void(GameObject&)> begin;
  // eased: the eased fraction (may overshoot); raw: the linear fraction.
  std::function<void(GameObject&, const TweenDesc&, float eased, float raw)> apply;
  // Called after the last step has been applied.
  std::function<void()> on_complete;
  // A method called by name when the tween ends, on `message_target` (the
  // tweened object when empty) through send_message.
  std::string complete_message;
  Ref<GameObject> message_target;
  Value message_arg;
  // Called by name when the delay has run out, the same way.
  std::string start_message;
  Ref<GameObject> start_target;
};

class TweenSystem final : public Service {
 public:
  explicit TweenSystem(World& world);
  ~TweenSystem() override;

  int order() const override { return 100; }
  void after_update(World& world) override;
  void object_destroyed(World& world, GameObject& object) override;

  TweenId start(TweenDesc desc);
  // The description of a running tween, to change options right after starting it
  // (delay, ease, loops); null once it has ended.
  TweenDesc* find(TweenId id);
  bool is_running(TweenId id) const;
  void cancel(TweenId id);
  // Stops every tween of `library` on the object; answers how many.
  int cancel(const GameObject& object, TweenLibrary library);
  bool is_tweening(const GameObject& object, TweenLibrary library) const;
  int count(const GameObject& object, TweenLibrary library) const;
  std::size_t running() const;

 private:
  struct Entry;
  World& world_;
  std::vector<std::unique_ptr<Entry>> entries_;
  TweenId next_ = 1;
};

}  // namespace engine
