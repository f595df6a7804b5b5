// An input script; what reads back must write out and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/input/input_event.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto script = engine::InputScript::parse(text);
  if (!script) return 0;
  auto again = engine::InputScript::parse(script->to_text());
  if (!again || again->events != script->events) std::abort();
  return 0;
}
