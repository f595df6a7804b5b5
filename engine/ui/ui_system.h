// The screen's user-interface state: the selected element, presses queued
// by the input driver (buttons pressed by name, as a player would tap them)
// and the record of what the immediate-mode GUI drew this frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/service.h"

namespace engine {

class Button;
class GameObject;

struct GuiRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const GuiRect&) const = default;
};

enum class GuiKind { Label, Box, Button, Texture };

struct GuiCommand {
  GuiKind kind;
  GuiRect rect;
  std::string text;  // the label, the caption or the texture's name
  Color color;
  bool pressed = false;  // buttons: the driver pressed it this frame
};

class UiSystem final : public Service {
 public:
  explicit UiSystem(World& world) : world_(world) {}
  // After the input driver, which queues this frame's presses.
  int order() const override { return 10; }
  void begin_frame(World& world) override;
  void before_gui(World& world) override;
  void end_frame(World& world) override;

  GameObject* selected() const { return selected_.get(); }
  void set_selected(GameObject* object) { selected_ = object; }

  // Presses the first active button, in creation order, that matches
  // `name_or_path` and can act: an object name, or a path of names ending at
  // the button ("Pause/Resume" is a "Resume" under a "Pause"). Answers
  // whether a button acted.
  bool press(std::string_view name_or_path);
  // The matching active buttons, in creation order, whether or not they can act.
  std::vector<Button*> find_buttons(std::string_view name_or_path) const;
  // Whether one of them can act now (asked by whoever taps the screen each
  // frame, so nothing is gathered).
  bool can_press(std::string_view name_or_path) const;

  // Queued presses, with those the input driver queued, act at the start of
  // the next frame. A name that no retained button takes is offered to the
  // GUI pass of that frame as the caption of an immediate-mode button.
  void queue_press(std::string name);

  // --- immediate-mode GUI -------------------------------------------------
  const std::vector<GuiCommand>& gui_record() const { return record_; }
  void record(GuiCommand command) { record_.push_back(std::move(command)); }
  bool gui_pressed(std::string_view caption) const;
  // Colour and enabled state applied to what the GUI draws next.
  Color gui_color = Color::white();
  bool gui_enabled = true;

 private:
  template <class F>
  bool each_button(std::string_view name_or_path, F&& f) const;
  World& world_;
  Ref<GameObject> selected_;
  std::vector<std::string> queued_;
  std::vector<std::string> gui_presses_;
  std::vector<GuiCommand> record_;
};

}  // namespace engine
