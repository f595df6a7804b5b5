// A screen button. Scenes bind its click to methods by name on other
// objects (or components); code adds callbacks to `on_click`. A press acts
// only while the button's object is active, the component enabled, the
// button interactable and, when it has a gate collider, that collider on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/value.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class Button : public Behaviour<Button> {
 public:
  // A by-name call made on click. With a component target the method is
  // called on that component only; with an object target it is called on
  // every component of that object that has it. The object-target name "SetActive" switches the
  // object itself, as scenes bind "hide this panel" buttons.
  struct Binding {
    Ref<GameObject> object;
    Ref<Component> component;
    std::string method;
    Value arg;
  };

  bool interactable = true;
  std::vector<Binding> bindings;
  // Code listeners, called after the bindings.
  Event<> on_click;

  void bind(GameObject* target, std::string method, Value arg = {});
  void bind(Component* target, std::string method, Value arg = {});

  // The collider that must be on for presses to act (a 3D button's own
  // collider). Once set, a destroyed collider keeps the gate shut.
  void set_gate_collider(Component* collider);
  void clear_gate_collider();
  bool gate_open() const;

  // Makes sure the UI system is there to take the driver's presses.
  void awake() override;

  bool can_press() const;
  // Acts as a tap would; answers whether the button acted.
  bool press();

  // Buttons can also be pressed by an animation event or another button.
  static void register_methods(MethodTable<Button>& m) { m.add("Press", &Button::press_by_name); }

 private:
  void press_by_name() { press(); }
  Ref<Component> gate_;
  bool gated_ = false;
};

}  // namespace engine
