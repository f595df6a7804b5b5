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
// The table of live objects, shared by every world of the process.
GameObject* lookup_object(ObjectId id);
Component* lookup_component(ObjectId id, int slot);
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
  Ref(const Ref& o) : id_(detail::remap(o.id_)), slot_(o.slot_) {}
  Ref& operator=(const Ref& o) {
    id_ = detail::remap(o.id_);
    slot_ = o.slot_;
    return *this;
  }
  Ref& operator=(T* target) {
    assign(target);
    return *this;
  }

  T* get() const {
    if (id_.generation == 0) return nullptr;
    if constexpr (kIsObject) {
      return detail::lookup_object(id_);
    } else {
      return static_cast<T*>(detail::lookup_component(id_, slot_));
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
    }
  }
  ObjectId id_;
  int slot_ = -1;
};

}  // namespace engine
