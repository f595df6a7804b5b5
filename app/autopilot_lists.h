// The level's props of one kind (lifts, ladders, crates, locks, traps), as
// the autopilot looks for them every frame. World::find_objects_of_type walks
// every object of the world; a level holds a few thousand and its props of a
// kind a handful, so the objects that carry one are gathered once and only
// those are looked at again each frame. The list is gathered anew whenever
// the world's object count moves (a prop spawned, a level switched) and when
// a new level's hero shows up.
#pragma once

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"

namespace app {

class LevelLists {
 public:
  explicit LevelLists(engine::World& world) : world_(world) {}

  // What world.find_objects_of_type<T>() answers now: the components of
  // active objects that are not being destroyed, in creation order. The list
  // is valid until the next call for the same type.
  template <class T>
  const std::vector<T*>& of_type() {
    auto& slot = lists_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<List<T>>();
    auto& list = static_cast<List<T>&>(*slot);
    if (list.object_count != world_.object_count() || list.epoch != epoch_) {
      list.holders.clear();
      for (T* t : world_.find_objects_of_type<T>(true))
        if (list.holders.empty() || list.holders.back().get() != &t->game_object())
          list.holders.emplace_back(&t->game_object());
      list.object_count = world_.object_count();
      list.epoch = epoch_;
    }
    list.found.clear();
    for (const engine::Ref<engine::GameObject>& holder : list.holders) {
      engine::GameObject* g = holder.get();
      if (!g || g->is_destroying() || !g->active_in_hierarchy() || !g->get<T>()) continue;
      for (T* t : g->get_all<T>()) list.found.push_back(t);
    }
    return list.found;
  }

  // A new level: every list is gathered again at its next use.
  void forget() { ++epoch_; }

 private:
  struct Holders {
    virtual ~Holders() = default;
    std::vector<engine::Ref<engine::GameObject>> holders;  // in creation order
    std::size_t object_count = 0;
    unsigned epoch = 0;
  };
  template <class T>
  struct List : Holders {
    std::vector<T*> found;
  };

  engine::World& world_;
  unsigned epoch_ = 1;
  std::unordered_map<std::type_index, std::unique_ptr<Holders>> lists_;
};

}  // namespace app
