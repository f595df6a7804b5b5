// What the game reads of the player's hands this frame: touches, mouse, keys,
// named axes and buttons, and the on-screen sticks. Everything is fed by
// events (see InputDriver) applied at the start of a frame, before any fixed
// step, so "down" and "up" are true for exactly the frame a change applies.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_event.h"
#include "engine/input/key_code.h"
#include "engine/scene/ref.h"
#include "engine/scene/service.h"

namespace engine {

class Joystick;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class CursorLockMode { None, Locked, Confined };

struct Touch {
  int finger_id = 0;
  Vec2 position;
  Vec2 delta_position;  // movement since the last frame
  float delta_time = 0;
  int tap_count = 1;
  TouchPhase phase = TouchPhase::Began;
};

// An on-screen stick as the driver holds it; Joystick components read it.
struct StickState {
  bool pressed = false;
  Vec2 value;  // inside the unit circle
  std::uint64_t pressed_frame = 0, released_frame = 0;
};

class Input final : public Service {
 public:
  explicit Input(World& world) : world_(world) {}
  // First in every frame: this frame's events land before anything reads them.
  int order() const override { return -1000; }
  void begin_frame(World& world) override;

  // --- axes and named buttons ---------------------------------------------
  // The strongest of what feeds the axis: an on-screen stick bound to it, a
  // value the driver set, the arrow and WASD keys ("Horizontal", "Vertical"),
  // the mouse ("Mouse X", "Mouse Y": pixels moved this frame x 0.1;
  // "Mouse ScrollWheel"). Unknown names read 0. No smoothing: the sticks set
  // the axes directly, so the raw and smoothed readings agree.
  float get_axis(std::string_view name) const;
  float get_axis_raw(std::string_view name) const { return get_axis(name); }
  // Named buttons: those the driver presses, and "Fire1" (left ctrl, mouse 0),
  // "Fire2" (left alt, mouse 1), "Fire3" (left shift, mouse 2), "Jump" (space),
  // "Submit" (return), "Cancel" (escape).
  bool get_button(std::string_view name) const;
  bool get_button_down(std::string_view name) const;
  bool get_button_up(std::string_view name) const;

  // --- keys -------------------------------------------------------------------
  bool get_key(KeyCode key) const;
  bool get_key_down(KeyCode key) const;
  bool get_key_up(KeyCode key) const;
  // By name ("space", "escape"); an unknown name reads false.
  bool get_key(std::string_view name) const;
  bool get_key_down(std::string_view name) const;
  bool get_key_up(std::string_view name) const;
  bool any_key() const;
  bool any_key_down() const;

  // --- mouse and touches ------------------------------------------------------
  bool get_mouse_button(int button) const;
  bool get_mouse_button_down(int button) const;
  bool get_mouse_button_up(int button) const;
  Vec3 mouse_position() const { return {mouse_.x, mouse_.y, 0}; }
  Vec2 mouse_scroll_delta() const { return {0, scroll_}; }
  const std::vector<Touch>& touches() const { return touches_; }
  int touch_count() const { return static_cast<int>(touches_.size()); }
  // The index-th touch, or a default one when out of range.
  Touch get_touch(int index) const;
  // Phones report the first finger as mouse button 0 as well.
  bool simulate_mouse_with_touches = true;

  // --- user interface and cursor ----------------------------------------------
  bool is_pointer_over_ui() const { return pointer_over_ui_; }
  void set_pointer_over_ui(bool over) { pointer_over_ui_ = over; }
  bool cursor_visible = true;
  CursorLockMode cursor_lock = CursorLockMode::None;
  // UI buttons pressed by name this frame; the UI system takes and presses them.
  std::vector<std::string> take_ui_presses();

  // --- on-screen sticks -------------------------------------------------------
  // The driver's state of a stick by name ("move", "fire"); released when never touched.
  StickState stick(std::string_view name) const;
  bool stick_pressed_this_frame(std::string_view name) const;
  bool stick_released_this_frame(std::string_view name) const;
  // A stick widget lets go (it was switched off); no event is needed to replay it.
  void release_stick_now(std::string_view name);
  void register_joystick(Joystick& j);

  // --- feeding ----------------------------------------------------------------
  // Applied at the start of the next frame (or of the frame it names, if later).
  void queue(InputEvent e);
  // Every event applied so far, stamped with its frame: a run's replay script.
  const std::vector<InputEvent>& history() const { return history_; }
  bool record_history = true;
  // The frame whose events were applied last.
  std::uint64_t frame() const { return frame_; }

 private:
  struct Held {
    bool held = false;
    std::uint64_t down = 0, up = 0;
  };
  void roll_frame();
  void apply(const InputEvent& e);
  void set_held(Held& h, bool on);
  bool is_down(const Held& h) const { return h.down == frame_ && frame_ != 0; }
  bool is_up(const Held& h) const { return h.up == frame_ && frame_ != 0; }
  void touch(const InputEvent& e);
  float stick_axis(std::string_view axis) const;
  const Held* key(KeyCode k) const;

  World& world_;
  std::uint64_t frame_ = 0;
  std::array<Held, static_cast<std::size_t>(KeyCode::Count)> keys_{};
  std::map<std::string, Held, std::less<>> buttons_;
  std::array<Held, 3> mouse_buttons_{};
  std::map<std::string, float, std::less<>> axes_;
  std::map<std::string, StickState, std::less<>> sticks_;
  std::vector<Ref<Joystick>> joysticks_;
  Vec2 mouse_, mouse_at_frame_start_;
  float scroll_ = 0;
  std::vector<Touch> touches_;
  int mouse_touch_ = -1;  // the finger that drives mouse button 0
  bool pointer_over_ui_ = false;
  std::vector<std::string> ui_presses_;
  std::vector<InputEvent> pending_;
  std::vector<InputEvent> history_;
};

}  // namespace engine
