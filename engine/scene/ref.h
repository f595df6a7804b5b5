// Weak handles to objects and components. A handle reads as empty once its
// target has been destroyed; it never dangles. Game code keeps handles, never
// raw pointers, in fields that outlive a frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

class GameObject;
class Component;

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  bool operator==(const ObjectId&) const = default;
  std::uint64_t key() const { return (std::uint64_t(generation) << 32) | index; }
};

namespace detail {
// The table of live objects, shared by every world of the process. A slot
// holds its object while the generations match, and counts the components
// freed from that object, so a handle may keep the component it found for
// as long as the count stands still.
struct ObjectSlot {
  GameObject* object = nullptr;
  std::uint32_t generation = 1;
  std::uint32_t frees = 0;
};
extern const ObjectSlot* g_slots;
extern std::uint32_t g_slot_count;
// The slot of a live object, or null.
inline const ObjectSlot* live_slot(ObjectId id) {
  if (id.index >= g_slot_count) return nullptr;
  const ObjectSlot* s = g_slots + id.index;
  return s->generation == id.generation && s->object ? s : nullptr;
}
GameObject* lookup_object(ObjectId id);
Component* lookup_component(ObjectId id, int slot);
// Whoever frees a component of a live object calls this just before, so the
// handles stop answering what they kept and look again (a destructor that
// reads one then finds the slot already empty, as it always did).
void components_freed(ObjectId id);
ObjectId id_of(const GameObject* object);
ObjectId id_of_owner(const Component* component, int* slot);
// While a template is being copied, handles into the copied tree are moved
// onto the copy (see World::instantiate).
ObjectId remap(ObjectId id);
}  // namespace detail

template <class T>
class Ref {
  static constexpr bool kIsObject = std::is_same_v<std::remove_const_t<T>, GameObject>;

 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { assign(target); }
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other) {
    assign(static_cast<T*>(other.get()));
  }
  // A handle moved onto a copied tree finds its component afresh.
  Ref(const Ref& o)
      : id_(detail::remap(o.id_)),
        slot_(o.slot_),
        frees_(o.frees_),
        found_(id_ == o.id_ ? o.found_ : nullptr) {}
  Ref& operator=(const Ref& o) {
    id_ = detail::remap(o.id_);
    slot_ = o.slot_;
    frees_ = o.frees_;
    found_ = id_ == o.id_ ? o.found_ : nullptr;
    return *this;
  }
  Ref& operator=(T* target) {
    assign(target);
    return *this;
  }

  T* get() const {
    if constexpr (kIsObject) {
      if (id_.generation == 0) return nullptr;
      return detail::lookup_object(id_);
    } else {
      // The component found last still stands while its object lives and
      // has freed none of its components since: then only the object's
      // slot is read.
      const detail::ObjectSlot* s = detail::live_slot(id_);
      if (!s) return nullptr;
      if (found_ && s->frees == frees_) return found_;
      found_ = static_cast<T*>(detail::lookup_component(id_, slot_));
      frees_ = s->frees;
      return found_;
    }
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { id_ = {}; }
  ObjectId object_id() const { return id_; }

 private:
  void assign(T* target) {
    if (!target) {
      id_ = {};
      return;
    }
    if constexpr (kIsObject) {
      id_ = detail::id_of(target);
    } else {
      id_ = detail::id_of_owner(target, &slot_);
      found_ = nullptr;  // looked up on the first read, against the slot's count
    }
  }
  ObjectId id_;
  int slot_ = -1;
  mutable std::uint32_t frees_ = 0;
  mutable T* found_ = nullptr;
};

}  // namespace engine
