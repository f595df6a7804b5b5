/*
 * Maps key codes to names and back through a single table indexed by the code's numeric value.
 * Both lookups share it, so any name key_name gives for a named key can be turned back into a
 * code.
 */
#include "engine/input/key_code.h"

#include <array>
#include <string>

namespace engine {

namespace {

// Codes not set here keep an empty string, which both lookups treat as having no name.
std::array<std::string, static_cast<std::size_t>(KeyCode::Count)> make_names() {
  std::array<std::string, static_cast<std::size_t>(KeyCode::Count)> n;
  auto set = [&](KeyCode k, std::string s) { n[static_cast<std::size_t>(k)] = std::move(s); };
  set(KeyCode::Backspace, "backspace");
  set(KeyCode::Tab, "tab");
  set(KeyCode::Return, "return");
  set(KeyCode::Escape, "escape");
  set(KeyCode::Space, "space");
  set(KeyCode::Delete, "delete");
  // This loop and the two below need the digits, letters and function keys to be consecutive in
  // KeyCode: Alpha0 + 3 gets "3", F1 + 0 gets "f1".
  for (int i = 0; i <= 9; ++i)
    set(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i), std::to_string(i));
  for (int i = 0; i < 26; ++i)
    set(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i), std::string(1, char('a' + i)));
  set(KeyCode::UpArrow, "up");
  set(KeyCode::DownArrow, "down");
  set(KeyCode::RightArrow, "right");
  set(KeyCode::LeftArrow, "left");
  set(KeyCode::LeftShift, "left shift");
  set(KeyCode::RightShift, "right shift");
  set(KeyCode::LeftControl, "left ctrl");
  set(KeyCode::RightControl, "right ctrl");
  set(KeyCode::LeftAlt, "left alt");
  set(KeyCode::RightAlt, "right alt");
  for (int i = 0; i < 12; ++i)
    set(static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i), "f" + std::to_string(i + 1));
  set(KeyCode::Mouse0, "mouse 0");
  set(KeyCode::Mouse1, "mouse 1");
  set(KeyCode::Mouse2, "mouse 2");
  set(KeyCode::Menu, "menu");
  return n;
}

const auto& names() {
  // Built on first use and kept until the program ends, so pointers from key_name stay valid.
  static const auto n = make_names();
  return n;
}

}  // namespace

const char* key_name(KeyCode key) {
  auto i = static_cast<std::size_t>(key);
  if (i >= names().size() || names()[i].empty()) return "?";
  return names()[i].c_str();
}

std::optional<KeyCode> key_from_name(std::string_view name) {
  // Starts at 1, so code 0 is never returned. The match is exact, case included: "Space" finds
  // nothing.
  for (std::size_t i = 1; i < names().size(); ++i)
    if (!names()[i].empty() && names()[i] == name) return static_cast<KeyCode>(i);
  return std::nullopt;
}

}  // namespace engine
