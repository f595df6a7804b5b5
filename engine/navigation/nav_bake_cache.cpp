/*
 * Stores one bake per file, as a fixed header followed by the raw navigation bytes. write() fills
 * the header from the result and read() checks the same fields before it hands the bytes back, so
 * the two must change together. Both get the file name from path(), and no bake is held in memory
 * between calls.
 */
#include "engine/navigation/nav_bake_cache.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace engine {

namespace {

// Bumped whenever the bake or this layout changes, so older files read as stale.
constexpr char kMagic[8] = {'V', 'N', 'A', 'V', 'B', 'K', '0', '1'};

// Goes to and from disk as raw memory, so field order and the machine's byte order are part of the
// format. The two 32-bit fields at the end fill one 8-byte slot, which makes 40 bytes without
// padding.
struct Header {
  char magic[8];
  std::uint64_t key;
  std::uint64_t size;
  std::uint64_t checksum;
  std::int32_t polygons;
  std::int32_t spare;
};

std::uint64_t checksum(const std::uint8_t* p, std::size_t n) {
  std::uint64_t h = 1469598103934665603ull;
  for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

}  // namespace

std::string NavBakeCache::path(std::uint64_t key) const {
  if (folder_.empty()) return {};
  // Sixteen hex digits, the eight characters of the extension and the final zero take 25 bytes.
  // Key 0x2a gives 000000000000002a.navbake.
  char name[40];
  std::snprintf(name, sizeof name, "%016llx.navbake", static_cast<unsigned long long>(key));
  return (fs::path(folder_) / name).string();
}

std::optional<NavBakeResult> NavBakeCache::read(std::uint64_t key, std::string* why) const {
  auto fail = [why](const char* reason) -> std::optional<NavBakeResult> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (folder_.empty()) return fail("missing");
  std::error_code ec;
  const fs::path p = path(key);
  if (!fs::is_regular_file(p, ec)) return fail("missing");
  std::ifstream in(p, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) return fail("corrupt: unreadable");
  Header h;
  if (bytes.size() < sizeof h) return fail("corrupt: cut short");
  std::memcpy(&h, bytes.data(), sizeof h);
  // Comes before the other fields because their layout holds only for this format.
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) return fail("stale: another format");
  if (h.key != key) return fail("stale: another geometry or settings");
  // The length test above keeps this subtraction from wrapping. A 100-byte file must have a size
  // of 60 in its header.
  if (h.size != bytes.size() - sizeof h || h.size == 0) return fail("corrupt: wrong length");
  const std::uint8_t* data = bytes.data() + sizeof h;
  if (checksum(data, h.size) != h.checksum) return fail("corrupt: checksum differs");
  if (h.polygons <= 0) return fail("corrupt: no polygons");
  NavBakeResult r;
  r.data.assign(data, data + h.size);
  r.polygons = h.polygons;
  return r;
}

bool NavBakeCache::write(std::uint64_t key, const NavBakeResult& result) const {
  if (folder_.empty() || result.data.empty()) return false;
  std::error_code ec;
  // An error here is not looked at: without the folder the stream below fails to open and the
  // write returns false.
  fs::create_directories(folder_, ec);
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.key = key;
  h.size = result.data.size();
  h.checksum = checksum(result.data.data(), result.data.size());
  h.polygons = result.polygons;
  const fs::path final_path = path(key);
  // One temporary name per process: processes baking the same level at once never mix.
  const fs::path tmp = final_path.string() + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(reinterpret_cast<const char*>(result.data.data()),
              static_cast<std::streamsize>(result.data.size()));
    if (!out) {
      fs::remove(tmp, ec);
      return false;
    }
  }
  // The temporary file lies in the same folder, so the rename stays within one file system.
  fs::rename(tmp, final_path, ec);
  if (ec) fs::remove(tmp, ec);
  return !ec;
}

}  // namespace engine
