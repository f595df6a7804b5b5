/*
 * Turns queued input events into the state that game code polls during a frame. begin_frame first
 * clears the per-frame parts through roll_frame, then applies the due events in queue order, and
 * apply stamps presses and releases with the current frame number. The stick edge queries compare
 * those stamps with the current frame, so an edge passes without being reset. An axis may be fed
 * by widgets, raw sticks, axis events, keys and the mouse at once, and the value of largest
 * magnitude wins.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/input/joystick.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Ten units of mouse movement in a frame read as 1 on the mouse axes.
constexpr float kMouseAxisScale = 0.1f;

// Shortens only vectors longer than 1, so (3, 4) becomes (0.6, 0.8) while a half-pushed stick
// keeps its value. A non-finite coordinate gives the centre.
Vec2 inside_unit_circle(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return {};
  Vec2 v{x, y};
  float len = v.length();
  return len > 1 ? v / len : v;
}

float finite_or_zero(float v) {
  return std::isfinite(v) ? v : 0.0f;
}

// The whole text must be a number: "2" parses, while "2x", an empty name or an overflowing value
// gives the fallback.
int parse_int(std::string_view s, int fallback) {
  int v = fallback;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size() ? v : fallback;
}

// Keeps the value of larger magnitude (the engine's rule for axes fed twice).
void stronger(float& best, float v) {
  // On a tie the earlier source stays, and a NaN never wins because the comparison is false.
  if (std::fabs(v) > std::fabs(best)) best = v;
}

// Keys and mouse buttons that also answer for a named button; mouse is -1 where there is none.
struct ButtonKeys {
  const char* name;
  KeyCode key;
  int mouse;
};
constexpr ButtonKeys kButtonKeys[] = {
    {"Fire1", KeyCode::LeftControl, 0}, {"Fire2", KeyCode::LeftAlt, 1},
    {"Fire3", KeyCode::LeftShift, 2},   {"Jump", KeyCode::Space, -1},
    {"Submit", KeyCode::Return, -1},    {"Cancel", KeyCode::Escape, -1},
};

}  // namespace

// --- the frame -------------------------------------------------------------

void Input::begin_frame(World& world) {
  std::uint64_t now = world.time().frame_count();
  // A service created during this hook can make the loop call us twice.
  if (now == frame_) return;
  // Set before anything is applied, because the press and release stamps below are taken from it.
  frame_ = now;
  roll_frame();
  std::vector<InputEvent> due;
  std::vector<InputEvent> later;
  // Splitting first keeps the order of the due events, and an event queued while they are being
  // applied lands in pending_ instead of the list being walked.
  for (InputEvent& e : pending_) (e.frame <= frame_ ? due : later).push_back(std::move(e));
  pending_ = std::move(later);
  for (InputEvent& e : due) {
    // History holds the frame an event took effect: one meant for frame 5 but applied in frame 7
    // is recorded as 7.
    e.frame = frame_;
    if (record_history) history_.push_back(e);
    apply(e);
  }
}

void Input::roll_frame() {
  // A finished touch stays in the list for the frame in which it ended, so pollers can see that
  // phase, and goes at the start of the next.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  float dt = world_.time().unscaled_delta_time();
  for (Touch& t : touches_) {
    // Also ends the Began phase after one frame; a move applied later in this frame turns it into
    // Moved.
    t.phase = TouchPhase::Stationary;
    t.delta_position = {};
    t.delta_time = dt;
  }
  // The mouse axes measure movement from this point, so several moves in one frame add up.
  mouse_at_frame_start_ = mouse_;
  scroll_ = 0;
  ui_presses_.clear();
}

void Input::queue(InputEvent e) {
  // Frame 0 stands for the next frame. An explicit frame that has already passed is applied at the
  // next begin_frame too.
  if (e.frame == 0) e.frame = world_.time().frame_count() + 1;
  pending_.push_back(std::move(e));
}

void Input::set_held(Held& h, bool on) {
  // Only a change of state is stamped, so a repeated key-down does not count as a new press. A
  // press and release within one frame stamps both while held ends up false.
  if (on && !h.held) h.down = frame_;
  if (!on && h.held) h.up = frame_;
  h.held = on;
}

void Input::apply(const InputEvent& e) {
  switch (e.kind) {
    case InputKind::KeyDown:
    case InputKind::KeyUp:
      // Names that match no key are ignored.
      if (auto k = key_from_name(e.name))
        set_held(keys_[static_cast<std::size_t>(*k)], e.kind == InputKind::KeyDown);
      break;
    case InputKind::ButtonDown:
    case InputKind::ButtonUp:
      set_held(buttons_[e.name], e.kind == InputKind::ButtonDown);
      break;
    case InputKind::Axis:
      axes_[e.name] = finite_or_zero(e.x);
      break;
    case InputKind::MouseDown:
    case InputKind::MouseUp: {
      int b = parse_int(e.name, -1);
      // Runs before the position is taken, so an event for an unknown button does not move the
      // mouse either.
      if (b < 0 || b > 2) break;
      mouse_ = {finite_or_zero(e.x), finite_or_zero(e.y)};
      set_held(mouse_buttons_[static_cast<std::size_t>(b)], e.kind == InputKind::MouseDown);
      // Mouse buttons are mirrored as keys, which needs the enumerators for buttons 0 to 2 to
      // follow one another from Mouse0.
      set_held(keys_[static_cast<std::size_t>(KeyCode::Mouse0) + static_cast<std::size_t>(b)],
               e.kind == InputKind::MouseDown);
      break;
    }
    case InputKind::MouseMove:
      mouse_ = {finite_or_zero(e.x), finite_or_zero(e.y)};
      break;
    case InputKind::Scroll:
      scroll_ += finite_or_zero(e.x);
      break;
    case InputKind::TouchBegin:
    case InputKind::TouchMove:
    case InputKind::TouchEnd:
    case InputKind::TouchCancel:
      touch(e);
      break;
    case InputKind::Stick: {
      StickState& s = sticks_[e.name];
      // Stamped on the first event of a press only, so moving a held stick is not a new press.
      if (!s.pressed) s.pressed_frame = frame_;
      s.pressed = true;
      s.value = inside_unit_circle(e.x, e.y);
      break;
    }
    case InputKind::StickRelease:
      release_stick_now(e.name);
      break;
    case InputKind::UiPress:
      ui_presses_.push_back(e.name);
      break;
    case InputKind::PointerOverUi:
      pointer_over_ui_ = e.x != 0;
      break;
    case InputKind::AppPause:
      world_.application_pause(true);
      break;
    case InputKind::AppResume:
      world_.application_pause(false);
      break;
    case InputKind::AppAway:
      // The clock moves between pause and resume, so the time away passes while the world is
      // paused. A zero, negative or non-finite duration leaves the clock alone.
      world_.application_pause(true);
      if (e.x > 0 && std::isfinite(e.x)) world_.advance_clock(e.x);
      world_.application_pause(false);
      break;
  }
}

void Input::touch(const InputEvent& e) {
  int id = parse_int(e.name, 0);
  Vec2 pos{finite_or_zero(e.x), finite_or_zero(e.y)};
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [&](const Touch& t) { return t.finger_id == id; });
  if (e.kind == InputKind::TouchBegin) {
    // A second begin for the same finger replaces the old touch, which keeps ids unique in the
    // list.
    if (it != touches_.end()) touches_.erase(it);
    Touch t;
    t.finger_id = id;
    t.position = pos;
    t.delta_time = world_.time().unscaled_delta_time();
    touches_.push_back(t);
    // The first finger down acts as the left mouse button until it lifts; fingers added meanwhile
    // do not move the mouse.
    if (simulate_mouse_with_touches && mouse_touch_ < 0) {
      mouse_touch_ = id;
      mouse_ = pos;
      set_held(mouse_buttons_[0], true);
      set_held(keys_[static_cast<std::size_t>(KeyCode::Mouse0)], true);
    }
    return;
  }
  if (it == touches_.end()) return;  // a move or an end of a finger never put down
  // Accumulates over the frame: moves from 0 to 3 and then to 5 give a delta of 5.
  it->delta_position = it->delta_position + (pos - it->position);
  it->position = pos;
  if (e.kind == InputKind::TouchMove) {
    // A finger that lands and moves in the same frame stays Began, or its start would go unseen.
    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
  } else {
    it->phase = e.kind == InputKind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
  }
  if (id == mouse_touch_) {
    mouse_ = pos;
    // An end and a cancel both release the simulated button, and the next finger put down can then
    // take over the mouse.
    if (e.kind != InputKind::TouchMove) {
      mouse_touch_ = -1;
      set_held(mouse_buttons_[0], false);
      set_held(keys_[static_cast<std::size_t>(KeyCode::Mouse0)], false);
    }
  }
}

// --- axes and buttons ----------------------------------------------------------

float Input::stick_axis(std::string_view axis) const {
  float best = 0;
  bool claimed = false;
  for (const Ref<Joystick>& r : joysticks_) {
    Joystick* j = r.get();
    if (!j) continue;
    if (j->horizontal_axis == axis) {
      claimed = true;
      stronger(best, j->horizontal());
    } else if (j->vertical_axis == axis) {
      claimed = true;
      stronger(best, j->vertical());
    }
  }
  // A widget that names the axis shuts out the raw sticks even while it reads 0.
  if (claimed) return best;
  // No widget in the scene: the two sticks feed their usual axes directly.
  auto direct = [&](const char* stick, bool horizontal) {
    auto it = sticks_.find(stick);
    // A released stick contributes nothing.
    if (it != sticks_.end() && it->second.pressed)
      stronger(best, horizontal ? it->second.value.x : it->second.value.y);
  };
  if (axis == "Horizontal") direct("move", true);
  if (axis == "Vertical") direct("move", false);
  if (axis == "FiringX") direct("fire", true);
  if (axis == "FiringY") direct("fire", false);
  return best;
}

float Input::get_axis(std::string_view name) const {
  float best = stick_axis(name);
  if (auto it = axes_.find(name); it != axes_.end()) stronger(best, it->second);
  auto held = [&](KeyCode k) { return keys_[static_cast<std::size_t>(k)].held ? 1.0f : 0.0f; };
  // Opposite directions cancel to 0, and holding an arrow together with its letter still counts as
  // 1.
  if (name == "Horizontal")
    stronger(best, std::max(held(KeyCode::RightArrow), held(KeyCode::D)) -
                       std::max(held(KeyCode::LeftArrow), held(KeyCode::A)));
  if (name == "Vertical")
    stronger(best, std::max(held(KeyCode::UpArrow), held(KeyCode::W)) -
                       std::max(held(KeyCode::DownArrow), held(KeyCode::S)));
  if (name == "Mouse X") stronger(best, (mouse_.x - mouse_at_frame_start_.x) * kMouseAxisScale);
  if (name == "Mouse Y") stronger(best, (mouse_.y - mouse_at_frame_start_.y) * kMouseAxisScale);
  if (name == "Mouse ScrollWheel") stronger(best, scroll_);
  return best;
}

bool Input::get_button(std::string_view name) const {
  if (auto it = buttons_.find(name); it != buttons_.end() && it->second.held) return true;
  // Keyboard and mouse stand in for the named button: "Fire1" is also held by left control or
  // mouse button 0.
  for (const ButtonKeys& b : kButtonKeys)
    if (name == b.name && (get_key(b.key) || (b.mouse >= 0 && get_mouse_button(b.mouse))))
      return true;
  return false;
}

bool Input::get_button_down(std::string_view name) const {
  if (auto it = buttons_.find(name); it != buttons_.end() && is_down(it->second)) return true;
  // Each source has its own edge, so pressing space reports "Jump" as down even if the button
  // itself was already held.
  for (const ButtonKeys& b : kButtonKeys)
    if (name == b.name && (get_key_down(b.key) || (b.mouse >= 0 && get_mouse_button_down(b.mouse))))
      return true;
  return false;
}

bool Input::get_button_up(std::string_view name) const {
  if (auto it = buttons_.find(name); it != buttons_.end() && is_up(it->second)) return true;
  // Likewise one source lifting reports an up although another may still be holding the button.
  for (const ButtonKeys& b : kButtonKeys)
    if (name == b.name && (get_key_up(b.key) || (b.mouse >= 0 && get_mouse_button_up(b.mouse))))
      return true;
  return false;
}

// --- keys and mouse ------------------------------------------------------------

const Input::Held* Input::key(KeyCode k) const {
  auto i = static_cast<std::size_t>(k);
  // A code outside the table gives null, which the key queries answer with false.
  return i < keys_.size() ? &keys_[i] : nullptr;
}

bool Input::get_key(KeyCode k) const {
  const Held* h = key(k);
  return h && h->held;
}
bool Input::get_key_down(KeyCode k) const {
  const Held* h = key(k);
  return h && is_down(*h);
}
bool Input::get_key_up(KeyCode k) const {
  const Held* h = key(k);
  return h && is_up(*h);
}
bool Input::get_key(std::string_view name) const {
  auto k = key_from_name(name);
  return k && get_key(*k);
}
bool Input::get_key_down(std::string_view name) const {
  auto k = key_from_name(name);
  return k && get_key_down(*k);
}
bool Input::get_key_up(std::string_view name) const {
  auto k = key_from_name(name);
  return k && get_key_up(*k);
}

bool Input::any_key() const {
  // Counts mouse buttons and the simulated touch press too, since both are mirrored into keys_.
  return std::any_of(keys_.begin(), keys_.end(), [](const Held& h) { return h.held; });
}
bool Input::any_key_down() const {
  return std::any_of(keys_.begin(), keys_.end(), [this](const Held& h) { return is_down(h); });
}

bool Input::get_mouse_button(int b) const {
  return b >= 0 && b < 3 && mouse_buttons_[static_cast<std::size_t>(b)].held;
}
bool Input::get_mouse_button_down(int b) const {
  return b >= 0 && b < 3 && is_down(mouse_buttons_[static_cast<std::size_t>(b)]);
}
bool Input::get_mouse_button_up(int b) const {
  return b >= 0 && b < 3 && is_up(mouse_buttons_[static_cast<std::size_t>(b)]);
}

Touch Input::get_touch(int index) const {
  // An index out of range answers a default Touch rather than failing.
  if (index < 0 || index >= touch_count()) return {};
  return touches_[static_cast<std::size_t>(index)];
}

std::vector<std::string> Input::take_ui_presses() {
  std::vector<std::string> out;
  // Taking empties the list, so a second call in the same frame gets only presses added since.
  // What nobody takes is dropped when the next frame starts.
  out.swap(ui_presses_);
  return out;
}

// --- sticks ----------------------------------------------------------------------

StickState Input::stick(std::string_view name) const {
  auto it = sticks_.find(name);
  return it == sticks_.end() ? StickState{} : it->second;
}

bool Input::stick_pressed_this_frame(std::string_view name) const {
  auto it = sticks_.find(name);
  // The stick must still be held, so one pressed and released within a frame shows only as
  // released. Frame 0 answers false whatever the stamps hold.
  return it != sticks_.end() && it->second.pressed && it->second.pressed_frame == frame_ &&
         frame_ != 0;
}

bool Input::stick_released_this_frame(std::string_view name) const {
  auto it = sticks_.find(name);
  return it != sticks_.end() && !it->second.pressed && it->second.released_frame == frame_ &&
         frame_ != 0;
}

void Input::release_stick_now(std::string_view name) {
  auto it = sticks_.find(name);
  // Releasing a stick that is unknown or already up changes nothing, so the frame of the first
  // release stands.
  if (it == sticks_.end() || !it->second.pressed) return;
  it->second.pressed = false;
  it->second.value = {};
  it->second.released_frame = frame_;
}

void Input::register_joystick(Joystick& j) {
  // Drops references to joysticks that are gone, then adds this one unless it is already listed,
  // so registering again is harmless.
  std::erase_if(joysticks_, [](const Ref<Joystick>& r) { return !r; });
  for (const Ref<Joystick>& r : joysticks_)
    if (r.get() == &j) return;
  joysticks_.emplace_back(&j);
}

}  // namespace engine
