// Scene objects: a name, a tag, a layer, an active flag, a transform and
// the components attached to it. Objects belong to the world; create and
// destroy them through it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace engine {

class World;

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void set_name(std::string name);
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag);
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer);

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }
  ObjectId id() const { return id_; }
  bool is_template() const { return template_; }
  bool is_persistent() const;
  // True from the call to destroy until the object is gone at the end of the frame.
  bool is_destroying() const { return destroy_pending_; }
  const std::string& scene() const { return scene_; }

  // Attaches a new component. On an active object outside a scene build its
  // awake and enable run at once; start runs before its first update.
  template <class T, class... Args>
  T* add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }

  // The first component that is a T, in slot order.
  template <class T>
  T* get() const {
    const std::type_info* type = &typeid(T);
    for (const Lookup& l : lookups_)
      if (l.type == type && (!l.component || !l.component->destroy_pending_))
        return static_cast<T*>(l.found);
    for (const auto& c : components_)
      if (c && !c->destroy_pending_)
        if (auto* t = dynamic_cast<T*>(c.get())) {
          remember(type, c.get(), t, false);
          return t;
        }
    remember(type, nullptr, nullptr, true);
    return nullptr;
  }
  // Every component that is a T, in slot order.
  template <class T>
  std::vector<T*> get_all() const {
    std::vector<T*> out;
    const std::type_info* type = &typeid(T);
    for (const Lookup& l : lookups_)
      if (l.type == type && l.single && (!l.component || !l.component->destroy_pending_)) {
        if (l.found) out.push_back(static_cast<T*>(l.found));
        return out;
      }
    Component* first = nullptr;
    for (const auto& c : components_)
      if (c && !c->destroy_pending_)
        if (auto* t = dynamic_cast<T*>(c.get())) {
          if (out.empty()) first = c.get();
          out.push_back(t);
        }
    remember(type, first, out.empty() ? nullptr : out.front(), out.size() <= 1);
    return out;
  }
  // This object first, then its descendants depth first.
  template <class T>
  T* get_in_children(bool include_inactive = false) const {
    T* found = nullptr;
    visit_tree(include_inactive, [&](const GameObject& g) {
      if (!found) found = g.get<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> get_all_in_children(bool include_inactive = false) const {
    std::vector<T*> out;
    visit_tree(include_inactive, [&](const GameObject& g) {
      for (T* t : g.get_all<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* get_in_parent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->game_object().get<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* component_at(int slot) const;

  // Calls the named method on every component of this active object that has it.
  void send_message(std::string_view method, const Value& arg = {});
  // The same on this object and every active descendant.
  void broadcast_message(std::string_view method, const Value& arg = {});

 private:
  friend class World;
  friend class Component;
  friend class ComponentIndex;
  friend class Transform;
  GameObject(World& world, std::string name);
  void attach(std::unique_ptr<Component> c);
  template <class F>
  void visit_tree(bool include_inactive, F&& f) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    if (!f(*this)) return;
    for (Transform* c : transform_.children()) c->game_object().visit_tree(include_inactive, f);
  }

  // Answers of get<T>(), which scripts ask for every frame and which would
  // otherwise cast every component each time. Components are only ever
  // appended, so an answer holds until a component is attached, or until the
  // one it found is being destroyed; whoever frees components forgets them.
  struct Lookup {
    const std::type_info* type;
    Component* component;  // the one found, or null for none
    void* found;           // the same, as the type asked for
    bool single;           // known to be the only one (or none), so get_all needs no walk
  };
  void remember(const std::type_info* type, Component* component, void* found, bool single) const;
  void forget_lookups() const { lookups_.clear(); }
  mutable std::vector<Lookup> lookups_;

  // With the lookups above, what the frame passes read of every object sits
  // in its first cache line, and the transform, which the frame moves and
  // reads, follows it at once; the names, read by searches, come last.
  World* world_;
  ObjectId id_;
  std::uint64_t creation_ = 0;
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool template_ = false;
  bool persistent_ = false;
  bool destroy_pending_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::string scene_;
};

}  // namespace engine
