// Base of the components that exist once and survive scene loads. The
// instance is the registered one, else the first T in the loaded scenes, else
// a new hidden object carrying a T. A second copy that wakes while another is
// registered destroys its own object.
//
//   class GAManager : public SingeltonBase<GAManager> { ... };
//   SingeltonBase<GAManager>::Instance()->LogDesignEvent("Mission1:Start");
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

template <class T>
class SingeltonBase : public engine::Behaviour<T> {
 public:
  // Never empty: a T is found or made.
  static T* Instance() {
    if (T* registered = _instance.get()) return registered;
    engine::World& world = engine::World::current();
    if (T* found = world.find_object_of_type<T>()) {
      _instance = found;
      return found;
    }
    engine::GameObject* holder = world.create(object_name());
    world.dont_destroy_on_load(holder);
    T* made = holder->add<T>();
    _instance = made;
    return made;
  }

  // The registered instance without finding or making one.
  static T* existing() { return _instance.get(); }

  // The creation call. A lookup may have registered this very component
  // before it woke; that one stays.
  void awake() override {
    engine::GameObject& self = this->game_object();
    this->world().dont_destroy_on_load(&self);
    T* registered = _instance.get();
    if (registered && registered != static_cast<T*>(this)) {
      this->world().destroy(&self);
      return;
    }
    _instance = static_cast<T*>(this);
  }

 protected:
  SingeltonBase() = default;
  SingeltonBase(const SingeltonBase& o) : engine::Behaviour<T>(o) {}

 private:
  static std::string object_name() {
    if constexpr (requires { T::kSingletonObjectName; }) {
      return T::kSingletonObjectName;
    } else {
      return "Singleton";
    }
  }

  static inline engine::Ref<T> _instance;
};

// The earlier base, with the same behaviour; nothing derives from it.
template <class T>
using SingeltonBase_old = SingeltonBase<T>;
