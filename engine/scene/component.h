// Components: the behaviour attached to an object. Game components derive
// from Behaviour<Self> (or Behaviour<Self, Base> to extend another component),
// which gives them copying for templates and their table of methods called by
// name. A class lists those methods once:
//
//   static void register_methods(engine::MethodTable<Hud>& m) {
//     m.add("HudOff", &Hud::HudOff);
//     m.add("ShowPanel", &Hud::ShowPanel);   // a routine: starts it
//   }
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/value.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

class Component {
 public:
  virtual ~Component() = default;

  GameObject& game_object() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool is_active_and_enabled() const;

  // Lifecycle, called by the frame loop.
  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void fixed_update();
  virtual void update();
  virtual void late_update();
  virtual void on_gui();
  virtual void on_disable() {}
  virtual void on_destroy() {}

  // Contacts, reported on the colliders' own objects.
  virtual void on_trigger_enter(Collider&);
  virtual void on_trigger_stay(Collider&);
  virtual void on_trigger_exit(Collider&);
  virtual void on_collision_enter(const Collision&);
  virtual void on_collision_stay(const Collision&);
  virtual void on_collision_exit(const Collision&);

  // The per-frame callbacks and contact reports above, by bit. Most classes
  // override one or two of them; the empty base body marks its bit the first
  // time it runs, and the frame loop and the contact delivery pass a marked
  // callback by from then on.
  enum Callback : std::uint16_t {
    kFixedUpdate = 1 << 0,
    kUpdate = 1 << 1,
    kLateUpdate = 1 << 2,
    kOnGui = 1 << 3,
    kTriggerEnter = 1 << 4,
    kTriggerStay = 1 << 5,
    kTriggerExit = 1 << 6,
    kCollisionEnter = 1 << 7,
    kCollisionStay = 1 << 8,
    kCollisionExit = 1 << 9,
  };
  bool lacks(Callback c) const { return (empty_callbacks_ & c) != 0; }
  // The callbacks the class leaves to the empty base bodies, known from its
  // type alone, so a component that never gets to run one (disabled, on an
  // inactive object, not started yet) is passed by from the start as well.
  virtual std::uint16_t inherited_callbacks() const { return 0; }

  // Application events (focus lost and regained, quit), distinct from the game's own pause.
  virtual void on_application_pause(bool /*paused*/) {}
  virtual void on_application_focus(bool /*focused*/) {}
  virtual void on_application_quit() {}

  // Routines. Starting one runs it at once up to its first wait. A routine
  // started on an inactive object starts nothing.
  RoutineHandle start_routine(Routine routine);
  // Starts the routine registered under `name`; a name the class lacks starts nothing.
  RoutineHandle start_routine(std::string_view name, const Value& arg = {});
  void stop_routine(RoutineHandle handle);
  // Stops the routines this component started by `name`.
  void stop_routine(std::string_view name);
  void stop_all_routines();

  // Delayed and repeated calls of a method by name, on scaled time.
  void invoke(std::string_view method, float delay);
  void invoke_repeating(std::string_view method, float delay, float rate);
  void cancel_invoke();
  void cancel_invoke(std::string_view method);
  bool is_invoking() const;
  bool is_invoking(std::string_view method) const;

  // Calls the method registered under `name`; false when the class has none.
  virtual bool call(std::string_view name, const Value& arg = {});
  virtual bool has_method(std::string_view) const { return false; }
  virtual std::unique_ptr<Component> clone() const = 0;
  virtual const char* type_name() const { return typeid(*this).name(); }

  int slot() const { return slot_; }

 protected:
  Component() = default;
  // A copy is a fresh, unattached component with the same fields.
  Component(const Component& o) : enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;

 private:
  friend class GameObject;
  friend class World;
  friend class ComponentIndex;
  GameObject* owner_ = nullptr;
  int slot_ = -1;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enable_delivered_ = false;  // on_enable called and on_disable not yet
  bool started_ = false;
  bool start_queued_ = false;
  bool destroy_pending_ = false;
  std::uint16_t empty_callbacks_ = 0;  // see Callback
  std::string routine_name_;           // set while a routine is started by name
  RoutineId last_started_ = 0;
};

namespace detail {
// True when T's `member` is still Component's own, so T does not override it.
// An override T keeps out of reach answers false: the callback is then
// called, and its bit set the first time it turns out empty.
template <class T, class M>
constexpr bool keeps(M Component::* /*base*/, M T::* /*member*/) {
  return false;
}
template <class T, class M>
constexpr bool keeps(M Component::* /*base*/, M Component::* /*member*/) {
  return true;
}
template <class T>
constexpr std::uint16_t inherited_callbacks() {
  std::uint16_t m = 0;
  if constexpr (requires { requires keeps<T, void()>(&Component::fixed_update, &T::fixed_update); })
    m |= Component::kFixedUpdate;
  if constexpr (requires { requires keeps<T, void()>(&Component::update, &T::update); })
    m |= Component::kUpdate;
  if constexpr (requires { requires keeps<T, void()>(&Component::late_update, &T::late_update); })
    m |= Component::kLateUpdate;
  if constexpr (requires { requires keeps<T, void()>(&Component::on_gui, &T::on_gui); })
    m |= Component::kOnGui;
  if constexpr (requires {
                  requires keeps<T, void(Collider&)>(&Component::on_trigger_enter,
                                                     &T::on_trigger_enter);
                })
    m |= Component::kTriggerEnter;
  if constexpr (requires {
                  requires keeps<T, void(Collider&)>(&Component::on_trigger_stay,
                                                     &T::on_trigger_stay);
                })
    m |= Component::kTriggerStay;
  if constexpr (requires {
                  requires keeps<T, void(Collider&)>(&Component::on_trigger_exit,
                                                     &T::on_trigger_exit);
                })
    m |= Component::kTriggerExit;
  if constexpr (requires {
                  requires keeps<T, void(const Collision&)>(&Component::on_collision_enter,
                                                            &T::on_collision_enter);
                })
    m |= Component::kCollisionEnter;
  if constexpr (requires {
                  requires keeps<T, void(const Collision&)>(&Component::on_collision_stay,
                                                            &T::on_collision_stay);
                })
    m |= Component::kCollisionStay;
  if constexpr (requires {
                  requires keeps<T, void(const Collision&)>(&Component::on_collision_exit,
                                                            &T::on_collision_exit);
                })
    m |= Component::kCollisionExit;
  return m;
}

template <class T>
struct ArgOf;
template <class C, class R>
struct ArgOf<R (C::*)()> {
  using type = void;
  using result = R;
};
template <class C, class R, class A>
struct ArgOf<R (C::*)(A)> {
  using type = A;
  using result = R;
};
}  // namespace detail

template <class T>
class MethodTable {
 public:
  using Fn = bool (*)(T&, const Value&, void* member);

  template <class M>
  void add(std::string name, M member) {
    auto stored = std::make_shared<M>(member);
    entries_[std::move(name)] = [stored](T& self, const Value& arg) {
      using Info = detail::ArgOf<M>;
      if constexpr (std::is_same_v<typename Info::result, Routine>) {
        if constexpr (std::is_void_v<typename Info::type>) {
          self.start_routine((self.*(*stored))());
        } else {
          self.start_routine((self.*(*stored))(arg.template as<typename Info::type>()));
        }
      } else {
        if constexpr (std::is_void_v<typename Info::type>) {
          (self.*(*stored))();
        } else {
          (self.*(*stored))(arg.template as<typename Info::type>());
        }
      }
    };
  }

  bool call(T& self, std::string_view name, const Value& arg) const {
    auto it = entries_.find(std::string(name));
    if (it == entries_.end()) return false;
    it->second(self, arg);
    return true;
  }
  bool has(std::string_view name) const { return entries_.count(std::string(name)) != 0; }

 private:
  std::unordered_map<std::string, std::function<void(T&, const Value&)>> entries_;
};

template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  using Base::Base;

  bool call(std::string_view name, const Value& arg = {}) override {
    if (table().call(static_cast<Derived&>(*this), name, arg)) return true;
    if constexpr (std::is_same_v<Base, Component>) {
      return false;
    } else {
      return Base::call(name, arg);
    }
  }
  bool has_method(std::string_view name) const override {
    if (table().has(name)) return true;
    if constexpr (std::is_same_v<Base, Component>) {
      return false;
    } else {
      return Base::has_method(name);
    }
  }
  std::uint16_t inherited_callbacks() const override {
    // A subclass that skipped its own Behaviour may override what Derived
    // does not: nothing is known of it from here.
    return typeid(*this) == typeid(Derived) ? detail::inherited_callbacks<Derived>() : 0;
  }
  std::unique_ptr<Component> clone() const override {
    if constexpr (std::is_abstract_v<Derived>) {
      return nullptr;
    } else {
      return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
  }

 private:
  static const MethodTable<Derived>& table() {
    static const MethodTable<Derived> t = [] {
      MethodTable<Derived> m;
      if constexpr (requires { Derived::register_methods(m); }) Derived::register_methods(m);
      return m;
    }();
    return t;
  }
};

}  // namespace engine
