#include "engine/animation/animation_system.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/legacy_animation.h"
#include "engine/core/prefetch.h"
#include "engine/scene/world.h"

#ifndef VOSTRAND_CONTENT_DIR
#define VOSTRAND_CONTENT_DIR "content"
#endif

namespace engine {

namespace {

std::string default_root() {
  if (const char* env = std::getenv("VOSTRAND_CONTENT_DIR"); env && *env) return env;
  return VOSTRAND_CONTENT_DIR;
}

// Controller names are authored, but a name must still stay inside the
// animation folder.
bool inside_folder(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

AnimationSystem::AnimationSystem(World& world) : world_(world), root_(default_root()) {}

void AnimationSystem::set_content_root(std::string path) {
  root_ = std::move(path);
  cache_.clear();
}

std::shared_ptr<const AnimatorController> AnimationSystem::load(std::string_view path) {
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  std::string file = root_ + "/animation/" + std::string(path);
  std::shared_ptr<AnimatorController> controller;
  std::string error;
  if (!inside_folder(path)) {
    error = "the name leaves the animation folder";
  } else if (std::ifstream in(file, std::ios::binary); !in) {
    error = "cannot be read";
  } else {
    std::stringstream text;
    text << in.rdbuf();
    controller = AnimatorController::parse(text.str(), error);
    if (controller) controller->source = std::string(path);
  }
  if (!controller) world_.log().error(file + ": " + error);
  cache_.emplace(std::string(path), controller);
  return controller;
}

void AnimationSystem::track(Animator& animator) {
  if (animator.tracked_.on) return;
  animator.tracked_.on = true;
  animators_.push_back({&animator, &animator});
}

void AnimationSystem::track(LegacyAnimation& clips) {
  if (clips.tracked_.on) return;
  clips.tracked_.on = true;
  clips_.push_back({&clips, &clips});
}

template <class T, class F>
void AnimationSystem::step_all(std::vector<Listed<T>>& list, F&& step) {
  // Events may enable animators or create objects: only those on the list
  // when the pass began are stepped (enabling appends), then the ones gone
  // or switched off are dropped (enabling puts them back).
  //
  // Each step's first miss is its component, far from the next one's: the
  // front of the one a few ahead is fetched from where it was listed, so
  // the misses overlap. (Finding those ahead through their handles costs
  // more than it saves.)
  constexpr std::size_t kAhead = 4;
  const std::size_t count = list.size();
  const std::size_t ahead = prefetch_bound(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kAhead < ahead) prefetch(list[i + kAhead].at, std::min<std::size_t>(sizeof(T), 192));
    if (T* c = list[i].ref.get(); c && c->is_active_and_enabled()) step(*c);
  }
  std::erase_if(list, [](const Listed<T>& listed) {
    T* c = listed.ref.get();
    if (c && c->is_active_and_enabled()) return false;
    if (c) c->tracked_.on = false;
    return true;
  });
}

void AnimationSystem::after_update(World& world) {
  float dt = world.time().delta_time();
  step_all(animators_, [&](Animator& a) { a.evaluate(dt); });
  step_all(clips_, [&](LegacyAnimation& c) { c.advance(dt); });
}

}  // namespace engine
