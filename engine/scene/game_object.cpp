/*
 * Holds the table that turns object ids into pointers, and the parts of GameObject that keep the
 * world informed of its changes. An id pairs a table index with a generation; freeing an object
 * raises the generation, so old ids find nothing even after the index is reused. Objects register
 * in their constructor and unregister in their destructor. Changes of name, tag, activity and
 * components are passed on to the world, while messages go straight to the components' method
 * tables.
 */
#include "engine/scene/game_object.h"

#include <unordered_map>

#include "engine/scene/world.h"

namespace engine {

namespace detail {
// The table as lookups read it: every handle read goes through here, and
// these plain words need no check that the table below has been made yet.
// Both are set again whenever the table grows.
const ObjectSlot* g_slots = nullptr;
std::uint32_t g_slot_count = 0;

namespace {
std::vector<ObjectSlot>& table() {
  static std::vector<ObjectSlot> t(1);  // index 0 is never used
  return t;
}
std::vector<std::uint32_t>& free_slots() {
  static std::vector<std::uint32_t> f;
  return f;
}
// Borrowed, not owned, and separate for each thread.
thread_local const std::unordered_map<std::uint64_t, ObjectId>* g_remap = nullptr;
}  // namespace

ObjectId register_object(GameObject* g) {
  auto& t = table();
  std::uint32_t index;
  if (!free_slots().empty()) {
    index = free_slots().back();
    free_slots().pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.size());
    t.push_back({});
    // Growing may move the storage, so the lookup pointer and count must be refreshed before the
    // next read.
    g_slots = t.data();
    g_slot_count = static_cast<std::uint32_t>(t.size());
  }
  t[index].object = g;
  return {index, t[index].generation};
}

void unregister_object(ObjectId id) {
  auto& t = table();
  // A stale id is ignored, so unregistering twice cannot put one index on the free list twice.
  if (id.index >= t.size() || t[id.index].generation != id.generation) return;
  t[id.index].object = nullptr;
  // After id {5, 3} is freed, slot 5 moves to generation 4 and the old id no longer matches. On
  // wrap-around 0 is skipped, because remap takes generation 0 as no object.
  if (++t[id.index].generation == 0) t[id.index].generation = 1;
  free_slots().push_back(id.index);
}

GameObject* lookup_object(ObjectId id) {
  // Before the first object is registered the count is 0, so the null g_slots is never read.
  if (id.index == 0 || id.index >= g_slot_count) return nullptr;
  const ObjectSlot& s = g_slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

Component* lookup_component(ObjectId id, int slot) {
  GameObject* g = lookup_object(id);
  return g ? g->component_at(slot) : nullptr;
}

void components_freed(ObjectId id) {
  auto& t = table();
  // Only the count of frees moves; the generation stays, so ids of the object itself remain good.
  if (id.index < t.size() && t[id.index].generation == id.generation) ++t[id.index].frees;
}

ObjectId id_of(const GameObject* g) {
  return g->id();
}

ObjectId id_of_owner(const Component* c, int* slot) {
  *slot = c->slot();
  return c->game_object().id();
}

ObjectId remap(ObjectId id) {
  if (!g_remap || id.generation == 0) return id;
  auto it = g_remap->find(id.key());
  // An id the map does not list comes back unchanged.
  return it == g_remap->end() ? id : it->second;
}

// The map must stay alive until this is called again with another map or null.
void set_remap(const std::unordered_map<std::uint64_t, ObjectId>* m) {
  g_remap = m;
}
}  // namespace detail

GameObject::GameObject(World& world, std::string name)
    : world_(&world), transform_(*this), name_(std::move(name)) {
  id_ = detail::register_object(this);
}

GameObject::~GameObject() {
  detail::unregister_object(id_);
}

bool GameObject::is_persistent() const {
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  // The root's flag decides for the whole tree; a child's own flag has no effect.
  return t->game_object().persistent_;
}

Component* GameObject::component_at(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(components_.size())) return nullptr;
  return components_[slot].get();
}

// Keeps at most one entry per type, overwriting the earlier answer in place.
void GameObject::remember(const std::type_info* type, Component* component, void* found,
                          bool single) const {
  for (Lookup& l : lookups_)
    if (l.type == type) {
      l = {type, component, found, single};
      return;
    }
  lookups_.push_back({type, component, found, single});
}

void GameObject::attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  // The slot is the index in components_. Freed components leave a null there, which is why
  // readers check for it.
  c->slot_ = static_cast<int>(components_.size());
  c->empty_callbacks_ |= c->inherited_callbacks();
  Component& ref = *c;
  components_.push_back(std::move(c));
  // A new component can change the answer to an earlier search by type.
  forget_lookups();
  world_->component_attached(ref);
}

// The world's lookups by name and tag are kept in step with every change.
void GameObject::set_name(std::string name) {
  if (name == name_) return;
  // Told before name_ changes, so the world gets both the old and the new name.
  if (world_) world_->object_renamed(*this, name_, name);
  name_ = std::move(name);
}

void GameObject::set_tag(std::string tag) {
  if (tag == tag_) return;
  if (world_) world_->object_retagged(*this, tag_, tag);
  tag_ = std::move(tag);
}

void GameObject::set_layer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  // The physics filters colliders by their object's layer.
  transform_.list_watch();
}

void GameObject::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  world_->object_active_changed(*this);
}

void GameObject::send_message(std::string_view method, const Value& arg) {
  if (!active_in_hierarchy_) return;
  // Walks by index and reads the size afresh, because a called method may attach components and
  // move the vector. Those added on the way get the message too.
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (Component* c = components_[i].get()) c->call(method, arg);
}

void GameObject::broadcast_message(std::string_view method, const Value& arg) {
  if (!active_in_hierarchy_) return;
  send_message(method, arg);
  auto children = transform_.children();
  // Parents hear the message before their children. An inactive child returns at once, which also
  // leaves out everything below it.
  for (Transform* t : children) t->game_object().broadcast_message(method, arg);
}

}  // namespace engine
