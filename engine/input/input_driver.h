// The hands of a headless player. Tests and the command call it directly
// (each call becomes an event applied at the start of the next frame) or give
// it a script of timed events, applied at the start of the frames they name.
// Whatever was applied can be read back as a script that replays the run.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/math.h"
#include "engine/input/input_event.h"
#include "engine/input/key_code.h"
#include "engine/scene/service.h"

namespace engine {

class Input;

class InputDriver final : public Service {
 public:
  explicit InputDriver(World& world);
  // Just before Input, which applies what this hands it.
  int order() const override { return -1001; }
  void begin_frame(World& world) override;

  // --- immediate calls (they apply at the start of the next frame) ------------
  void set_axis(const std::string& name, float value);
  void press_key(KeyCode key);
  void release_key(KeyCode key);
  void press_key(const std::string& name);
  void release_key(const std::string& name);
  void press_button(const std::string& name);
  void release_button(const std::string& name);
  void mouse_down(int button, Vec2 position);
  void mouse_up(int button, Vec2 position);
  void mouse_move(Vec2 position);
  void scroll(float amount);
  void touch_begin(int finger, Vec2 position);
  void touch_move(int finger, Vec2 position);
  void touch_end(int finger, Vec2 position);
  void touch_cancel(int finger);
  // Presses (or moves) an on-screen stick by name ("move", "fire").
  void stick(const std::string& name, Vec2 value);
  void release_stick(const std::string& name);
  // A UI button pressed by object name or path, as a finger would.
  void press_ui_button(const std::string& name);
  void set_pointer_over_ui(bool over);
  // The player leaves the game for `seconds` of wall clock and comes back.
  void application_pause(double seconds);
  void application_focus_lost();
  void application_focus_regained();
  void send(InputEvent e);

  // --- scripts --------------------------------------------------------------
  // Events are applied in frame order (stable), each in the frame it names;
  // an event naming a frame already run applies in the next one.
  void play(InputScript script);
  bool script_finished() const { return next_ >= script_.events.size(); }
  std::size_t script_remaining() const { return script_.events.size() - next_; }
  // Everything applied so far, each event stamped with its frame.
  InputScript recorded() const;

 private:
  Input& input_;
  InputScript script_;
  std::size_t next_ = 0;
};

}  // namespace engine
