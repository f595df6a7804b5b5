/*
 * Keeps one sorted list of components per requested type. make fills a list by walking the
 * objects, and attached and freeing then update each list the component belongs to, found through
 * lists_of. The binary searches rely on entries staying ordered by creation, then slot. freeing
 * must run while the component is still whole and has its owner, because it reads both.
 */
#include "engine/scene/component_index.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace engine {

namespace {
bool before(const ComponentIndex::Entry& e, std::uint64_t creation, int slot) {
  return e.creation < creation || (e.creation == creation && e.slot < slot);
}
}  // namespace

ComponentIndex::List& ComponentIndex::make(
    std::size_t id, Cast cast, const std::vector<std::unique_ptr<GameObject>>& objects) {
  if (id >= lists_.size()) lists_.resize(id + 1);
  // Each list has its own allocation, so growing lists_ leaves the pointers in made_ and member_of
  // valid.
  auto list = std::make_unique<List>();
  list->cast = cast;
  for (const auto& g : objects)
    for (const auto& c : g->components_)
      if (c)
        if (void* t = cast(c.get())) list->entries.push_back({g->creation_, c->slot_, c.get(), t});
  made_.push_back(list.get());
  lists_[id] = std::move(list);
  return *lists_[id];
}

ComponentIndex::ClassLists& ComponentIndex::lists_of(Component& c) {
  ClassLists& cl = classes_[&typeid(c)];
  // Only lists made since the last visit are tried: with three lists and checked at 1, the casts
  // run for the second and third.
  for (; cl.checked < made_.size(); ++cl.checked)
    if (made_[cl.checked]->cast(&c)) cl.member_of.push_back(made_[cl.checked]);
  return cl;
}

void ComponentIndex::attached(Component& c) {
  // Nothing to update yet; a list made later finds the component by its own walk.
  if (made_.empty()) return;
  const std::uint64_t creation = c.owner_->creation_;
  const int slot = c.slot_;
  for (List* list : lists_of(c).member_of) {
    auto& entries = list->entries;
    Entry e{creation, slot, &c, list->cast(&c)};
    // Usually the newest object's newest component: it goes last.
    if (entries.empty() || before(entries.back(), creation, slot)) {
      entries.push_back(e);
      continue;
    }
    auto at = std::lower_bound(
        entries.begin(), entries.end(), e,
        [](const Entry& a, const Entry& b) { return before(a, b.creation, b.slot); });
    // Reached when an older object gains a component: creation 4, slot 2 goes after (4, 1) and
    // before (5, 0). Inserting can move the entries, so readers must not hold iterators across an
    // attach.
    entries.insert(at, e);
  }
}

void ComponentIndex::freeing(Component& c) {
  if (made_.empty()) return;
  const std::uint64_t creation = c.owner_->creation_;
  const int slot = c.slot_;
  for (List* list : lists_of(c).member_of) {
    auto& entries = list->entries;
    auto at = std::lower_bound(entries.begin(), entries.end(), 0,
                               [&](const Entry& a, int) { return before(a, creation, slot); });
    if (at == entries.end() || at->component != &c) continue;
    // A scene switch frees thousands at once: leave a hole, and close the
    // holes once they are half the list, so each free costs little.
    at->component = nullptr;
    at->as_type = nullptr;
    // In a list of 10 the fifth hole stays, as 10 is not above 10; the sixth triggers the
    // compaction and leaves 4 entries.
    if (++list->holes * 2 > entries.size()) compact(*list);
  }
}

void ComponentIndex::compact(List& list) {
  list.entries.erase(std::remove_if(list.entries.begin(), list.entries.end(),
                                    [](const Entry& e) { return e.component == nullptr; }),
                     list.entries.end());
  list.holes = 0;
}

// made_ and the class lists point into lists_, so all three must go together.
void ComponentIndex::clear() {
  lists_.clear();
  made_.clear();
  classes_.clear();
}

}  // namespace engine
