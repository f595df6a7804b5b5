// What the input driver feeds the game, one event at a time, each applied at
// the start of the frame it names. A run's events written out and read back
// replay it exactly, so the text form keeps every float to the last bit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class InputKind {
  KeyDown,  // name: key name ("space", "a", "escape", "left shift")
  KeyUp,
  ButtonDown,  // name: a named button ("Fire1", "Jump")
  ButtonUp,
  Axis,       // name: axis; x: value, held until set again
  MouseDown,  // name: "0", "1" or "2"; x, y: position
  MouseUp,
  MouseMove,   // x, y: position in pixels
  Scroll,      // x: wheel movement this frame
  TouchBegin,  // name: finger id; x, y: position
  TouchMove,
  TouchEnd,
  TouchCancel,
  Stick,  // name: stick ("move", "fire"); x, y: value
  StickRelease,
  UiPress,        // name: the button object's name or path
  PointerOverUi,  // x: 1 over a UI element, 0 not
  AppPause,       // focus lost
  AppResume,      // focus regained
  AppAway,        // x: seconds of wall clock spent away (pause, clock moves, resume)
};

const char* to_string(InputKind kind);
std::optional<InputKind> input_kind_from_name(std::string_view name);

struct InputEvent {
  std::uint64_t frame = 0;  // 0 in a queued event: the next frame
  InputKind kind = InputKind::Axis;
  std::string name;
  float x = 0, y = 0;
  bool operator==(const InputEvent&) const = default;
};

// A timed list of events, with the line-based text form the command writes
// and reads: "frame kind name x y" per line, "#" starts a comment line.
struct InputScript {
  std::vector<InputEvent> events;

  std::string to_text() const;
  // Answers nothing and sets `error` ("line 3: unknown kind \"jump\"") on bad text.
  static std::optional<InputScript> parse(std::string_view text, std::string* error = nullptr);
  bool save(const std::string& path, std::string* error = nullptr) const;
  static std::optional<InputScript> load(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
