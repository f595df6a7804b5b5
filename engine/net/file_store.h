// Files under the persistent data folder, in sub-folders the game names
// ("cache", ...). Names are made by the game itself; a name that could leave
// its folder (a separator, "..", NUL) or is empty is refused and logged.
// Writes are atomic: a reader sees the old file or the whole new one.
#pragma once

#include <optional>
#include <string>

#include "engine/net/bytes.h"
#include "engine/scene/service.h"

namespace engine {

class FileStore final : public Service {
 public:
  // The root is the setting "dataFolder" when set, else $XDG_DATA_HOME/vostrand,
  // else ~/.local/share/vostrand.
  explicit FileStore(World& world);

  const std::string& root() const { return root_; }
  void set_root(std::string root) { root_ = std::move(root); }

  // True for a regular file only (a folder of that name does not count).
  bool exists(const std::string& folder, const std::string& name) const;
  // Writes a temporary file beside the target, flushes it, then renames it over the target.
  bool write(const std::string& folder, const std::string& name, const Bytes& bytes);
  std::optional<Bytes> read(const std::string& folder, const std::string& name) const;
  // The file's full path, or empty for a refused name (for the debug log).
  std::string path(const std::string& folder, const std::string& name) const;

  // A folder or file name the store accepts.
  static bool is_valid_name(const std::string& name);

 private:
  bool check(const std::string& folder, const std::string& name, const char* what) const;

  World& world_;
  std::string root_;
  unsigned temp_counter_ = 0;
};

}  // namespace engine
