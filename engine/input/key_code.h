// Keyboard keys (and the mouse buttons as keys), with the lower-case names
// the game and input scripts use: "a", "1", "space", "escape", "left shift".
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class KeyCode {
  None,
  Backspace, Tab, Return, Escape, Space, Delete,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  UpArrow, DownArrow, RightArrow, LeftArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Mouse0, Mouse1, Mouse2,
  Menu,
  Count
};
// clang-format on

// "?" for a code with no name.
const char* key_name(KeyCode key);
std::optional<KeyCode> key_from_name(std::string_view name);

}  // namespace engine
