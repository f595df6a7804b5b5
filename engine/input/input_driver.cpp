/*
 * Turns direct calls and scripted events into InputEvents on Input's queue. Each call packs its
 * arguments into the name, x and y of one event and passes it to send, while begin_frame hands
 * over script events as they fall due. Both paths end in Input::queue, so nothing here changes
 * input state directly.
 */
#include "engine/input/input_driver.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace engine {

InputDriver::InputDriver(World& world) : input_(world.service<Input>()) {}

void InputDriver::begin_frame(World& world) {
  std::uint64_t frame = world.time().frame_count();
  // Relies on play having sorted the events: the loop can stop at the first one that names a later
  // frame.
  while (next_ < script_.events.size() && script_.events[next_].frame <= frame) {
    InputEvent e = script_.events[next_++];
    // A late event is restamped with the current frame, so one naming frame 3 but met in frame 5
    // is queued as 5.
    e.frame = frame;
    input_.queue(std::move(e));
  }
}

void InputDriver::send(InputEvent e) {
  // Overwrites any frame the caller filled in, so an event for a chosen later frame has to go
  // through play.
  e.frame = 0;
  input_.queue(std::move(e));
}

void InputDriver::set_axis(const std::string& name, float value) {
  send({0, InputKind::Axis, name, value, 0});
}
void InputDriver::press_key(KeyCode key) {
  send({0, InputKind::KeyDown, key_name(key), 0, 0});
}
void InputDriver::release_key(KeyCode key) {
  send({0, InputKind::KeyUp, key_name(key), 0, 0});
}
void InputDriver::press_key(const std::string& name) {
  send({0, InputKind::KeyDown, name, 0, 0});
}
void InputDriver::release_key(const std::string& name) {
  send({0, InputKind::KeyUp, name, 0, 0});
}
void InputDriver::press_button(const std::string& name) {
  send({0, InputKind::ButtonDown, name, 0, 0});
}
void InputDriver::release_button(const std::string& name) {
  send({0, InputKind::ButtonUp, name, 0, 0});
}
// The button number travels as text in the name, since x and y are taken by the position; touches
// carry their finger id the same way.
void InputDriver::mouse_down(int button, Vec2 p) {
  send({0, InputKind::MouseDown, std::to_string(button), p.x, p.y});
}
void InputDriver::mouse_up(int button, Vec2 p) {
  send({0, InputKind::MouseUp, std::to_string(button), p.x, p.y});
}
void InputDriver::mouse_move(Vec2 p) {
  send({0, InputKind::MouseMove, "", p.x, p.y});
}
void InputDriver::scroll(float amount) {
  send({0, InputKind::Scroll, "", amount, 0});
}
void InputDriver::touch_begin(int finger, Vec2 p) {
  send({0, InputKind::TouchBegin, std::to_string(finger), p.x, p.y});
}
void InputDriver::touch_move(int finger, Vec2 p) {
  send({0, InputKind::TouchMove, std::to_string(finger), p.x, p.y});
}
void InputDriver::touch_end(int finger, Vec2 p) {
  send({0, InputKind::TouchEnd, std::to_string(finger), p.x, p.y});
}
// Cancels at the finger's last applied position, looked up in Input. A touch_begin still waiting
// in the queue is not found there, and the position is then that of a default Touch.
void InputDriver::touch_cancel(int finger) {
  Touch t;
  for (const Touch& c : input_.touches())
    if (c.finger_id == finger) t = c;
  send({0, InputKind::TouchCancel, std::to_string(finger), t.position.x, t.position.y});
}
void InputDriver::stick(const std::string& name, Vec2 v) {
  send({0, InputKind::Stick, name, v.x, v.y});
}
void InputDriver::release_stick(const std::string& name) {
  send({0, InputKind::StickRelease, name, 0, 0});
}
void InputDriver::press_ui_button(const std::string& name) {
  send({0, InputKind::UiPress, name, 0, 0});
}
void InputDriver::set_pointer_over_ui(bool over) {
  send({0, InputKind::PointerOverUi, "", over ? 1.0f : 0.0f, 0});
}
void InputDriver::application_pause(double seconds) {
  send({0, InputKind::AppAway, "", static_cast<float>(seconds), 0});
}
void InputDriver::application_focus_lost() {
  send({0, InputKind::AppPause, "", 0, 0});
}
void InputDriver::application_focus_regained() {
  send({0, InputKind::AppResume, "", 0, 0});
}

void InputDriver::play(InputScript script) {
  // A stable sort keeps events of one frame in their written order, so a key_down followed by a
  // key_up in that frame stays that way round.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
  script_ = std::move(script);
  // Starting over at 0 also drops whatever was left of a script already playing.
  next_ = 0;
}

InputScript InputDriver::recorded() const {
  return InputScript{input_.history()};
}

}  // namespace engine
