// The settings file, all or nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/settings_file.h"
#include "engine/scene/settings.h"

// Loads the bytes as settings text into a fresh Settings and Log each time, so no settings carry
// over between inputs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Settings settings;
  engine::Log log;
  engine::load_settings_text(std::string(reinterpret_cast<const char*>(data), size), "settings",
                             settings, log);
  return 0;
}
