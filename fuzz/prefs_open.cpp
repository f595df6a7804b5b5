// The preference store opening whatever lies at its save path: it must read
// it, refuse it or move it aside, and then work as a store either way.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  static const fs::path dir =
      fs::temp_directory_path() / ("vostrand-fuzz-prefs-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  const std::string path = (dir / "save.db").string();
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  {
    engine::Log log;
    engine::Prefs prefs;
    prefs.open_file(path, log);
    for (const auto& [key, value] : prefs.all()) (void)engine::to_string(value);
    (void)prefs.get_int("PlayerCoins", 24);
    (void)prefs.get_float("adrenalineValue", 1);
    prefs.set_int("PlayerCoins", 25);
    prefs.remove("EscapeLevel");
  }
  fs::remove_all(dir, ec);
  return 0;
}
