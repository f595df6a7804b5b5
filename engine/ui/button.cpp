#include "engine/ui/button.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Button::bind(GameObject* target, std::string method, Value arg) {
  bindings.push_back({Ref<GameObject>(target), {}, std::move(method), std::move(arg)});
}

void Button::bind(Component* target, std::string method, Value arg) {
  bindings.push_back({{}, Ref<Component>(target), std::move(method), std::move(arg)});
}

void Button::set_gate_collider(Component* collider) {
  gate_ = collider;
  gated_ = true;
}

void Button::clear_gate_collider() {
  gate_.reset();
  gated_ = false;
}

bool Button::gate_open() const {
  if (!gated_) return true;
  Component* c = gate_.get();
  return c && c->is_active_and_enabled();
}

void Button::awake() {
  world().service<UiSystem>();
}

bool Button::can_press() const {
  return is_active_and_enabled() && interactable && gate_open();
}

bool Button::press() {
  if (!can_press()) return false;
  world().service<UiSystem>().set_selected(&game_object());
  // A binding may destroy or hide this button, or change its bindings:
  // work from a copy.
  auto calls = bindings;
  for (const Binding& b : calls) {
    if (Component* c = b.component.get()) {
      c->call(b.method, b.arg);
    } else if (GameObject* g = b.object.get()) {
      if (b.method == "SetActive") {
        g->set_active(b.arg.as<bool>());
      } else {
        // A bound call reaches its component even on an inactive object (a
        // button may fill in a panel before showing it), unlike a message.
        std::vector<Ref<Component>> targets;
        for (const auto& c : g->components())
          if (c) targets.emplace_back(c.get());
        for (const auto& t : targets)
          if (Component* c = t.get()) c->call(b.method, b.arg);
      }
    }
  }
  on_click.raise();
  return true;
}

}  // namespace engine
