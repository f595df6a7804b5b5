// The navigation bake kept on disk, so a later process that builds the same
// level reads it instead of baking again. Each file is named by a hash of the
// source geometry and the bake settings and carries that key, its size and a
// checksum; a file that is missing, from another format, cut short or
// altered is never trusted: the caller bakes afresh and writes it again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/navigation/nav_bake.h"

namespace engine {

class NavBakeCache {
 public:
  // `folder` empty: no disk cache (reads find nothing, writes do nothing).
  explicit NavBakeCache(std::string folder = {}) : folder_(std::move(folder)) {}

  bool enabled() const { return !folder_.empty(); }
  std::string path(std::uint64_t key) const;

  // The stored bake; otherwise nothing, with the reason in `why` ("missing",
  // "stale", "corrupt: ...").
  std::optional<NavBakeResult> read(std::uint64_t key, std::string* why) const;
  // Written to a temporary file first, then renamed, so a reader never sees half a file.
  bool write(std::uint64_t key, const NavBakeResult& result) const;

 private:
  std::string folder_;
};

}  // namespace engine
