// The world's components by type, so a search by type costs in proportion to
// the components of that type instead of a walk of every object. A type's
// list is made the first time it is asked for and from then on kept exact as
// components are attached and freed. Lists hold every attached component of
// a scene object in creation order of the objects, then slot order, which is
// the order a walk of the objects would meet them; whether a component is
// active, enabled or being destroyed is left to the reader, since those
// change far more often than what is attached.
#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/type_id.h"

namespace engine {

class Component;
class GameObject;

class ComponentIndex {
 public:
  struct Entry {
    std::uint64_t creation;  // of the owner, with the slot the entry's place in the list
    int slot;
    Component* component;  // null once freed, until the list is compacted
    void* as_type;         // the same component, cast to the list's type
  };
  using Cast = void* (*)(Component*);

  // The list for T over `objects` (the world's scene objects, in creation order).
  template <class T>
  const std::vector<Entry>& of(const std::vector<std::unique_ptr<GameObject>>& objects) {
    const std::size_t id = detail::type_id<T>();
    if (id < lists_.size() && lists_[id]) return lists_[id]->entries;
    return make(
               id, [](Component* c) -> void* { return dynamic_cast<T*>(c); }, objects)
        .entries;
  }

  // A component was attached to a scene object, or is about to be freed.
  void attached(Component& c);
  void freeing(Component& c);
  void clear();

 private:
  struct List {
    Cast cast;
    std::vector<Entry> entries;
    std::size_t holes = 0;
  };
  // The lists every component of one class belongs to, found by casting the
  // first component of the class met once per list.
  struct ClassLists {
    std::size_t checked = 0;  // lists made so far that were tried
    std::vector<List*> member_of;
  };
  List& make(std::size_t id, Cast cast, const std::vector<std::unique_ptr<GameObject>>& objects);
  ClassLists& lists_of(Component& c);
  static void compact(List& list);

  std::vector<std::unique_ptr<List>> lists_;  // by type id; null where never asked for
  std::vector<List*> made_;                   // in the order they were made
  std::unordered_map<const std::type_info*, ClassLists> classes_;
};

}  // namespace engine
