// Steps every enabled animator and clip player once a frame, after the
// updates, delayed calls and routines (so a trigger set in an update is seen
// the same frame), and loads controller files, each once per world.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/service.h"

namespace engine {

class Animator;
class AnimatorController;
class LegacyAnimation;
class World;

namespace detail {
// Whether a component is on the system's list; a copy (a template's
// instance) starts off the list.
struct Tracked {
  bool on = false;
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
};
}  // namespace detail

class AnimationSystem final : public Service {
 public:
  explicit AnimationSystem(World& world);

  // The folder holding animation/ (the game's content folder by default, or
  // the environment variable VOSTRAND_CONTENT_DIR when set). Clears the cache.
  void set_content_root(std::string path);
  const std::string& content_root() const { return root_; }

  // The controller in content_root/animation/`path`, parsed once; null when
  // the file is missing or malformed, which is logged once as "<file>: <reason>".
  std::shared_ptr<const AnimatorController> load(std::string_view path);

  void after_update(World& world) override;

  // Called by the components when they are enabled.
  void track(Animator& animator);
  void track(LegacyAnimation& clips);

 private:
  // A component on a list, with where it lay when listed: only a hint for
  // fetching it ahead of its step, never read through.
  template <class T>
  struct Listed {
    Ref<T> ref;
    const T* at;
  };
  template <class T, class F>
  static void step_all(std::vector<Listed<T>>& list, F&& step);

  World& world_;
  std::string root_;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache_;
  std::vector<Listed<Animator>> animators_;
  std::vector<Listed<LegacyAnimation>> clips_;
};

}  // namespace engine
