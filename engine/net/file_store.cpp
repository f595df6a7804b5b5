/*
 * Turns a folder and file name into a path under one root, and reads or writes whole files there.
 * The root is picked at construction from the settings or the environment. Lookups, reads and
 * writes pass both names through the same logged check before touching the disk, and failures come
 * back as false or an empty optional. A write fills a temporary file that replaces the target only
 * after its bytes are flushed.
 */
#include "engine/net/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/scene/world.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

std::string default_root() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return (fs::path(xdg) / "vostrand").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local" / "share" / "vostrand").string();
  return (fs::current_path() / "vostrand-data").string();
}

// One write call may take only part of the bytes, so the loop resumes at the offset reached: if 4
// of 10 bytes are taken, the next call offers 6 from offset 4. An interrupted call is retried,
// while a zero result counts as failure because looping on it might never end.
bool write_all(int fd, const Bytes& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

}  // namespace

FileStore::FileStore(World& world) : world_(world) {
  std::string configured = world.settings().get("dataFolder");
  root_ = configured.empty() ? default_root() : configured;
}

bool FileStore::is_valid_name(const std::string& name) {
  if (name.empty() || name == ".") return false;
  if (name.find("..") != std::string::npos) return false;
  // The explicit length 3 keeps the NUL in the set; built from the bare literal, the string would
  // stop before it.
  return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool FileStore::check(const std::string& folder, const std::string& name, const char* what) const {
  if (is_valid_name(folder) && is_valid_name(name)) return true;
  world_.log().warning(std::string("FileStore: refused ") + what + " of \"" + folder + "\" / \"" +
                       name + "\"");
  return false;
}

std::string FileStore::path(const std::string& folder, const std::string& name) const {
  if (!is_valid_name(folder) || !is_valid_name(name)) return {};
  return (fs::path(root_) / folder / name).string();
}

bool FileStore::exists(const std::string& folder, const std::string& name) const {
  if (!check(folder, name, "lookup")) return false;
  std::error_code ec;
  return fs::is_regular_file(fs::path(root_) / folder / name, ec);
}

std::optional<Bytes> FileStore::read(const std::string& folder, const std::string& name) const {
  if (!check(folder, name, "read")) return std::nullopt;
  fs::path p = fs::path(root_) / folder / name;
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  Bytes out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return out;
}

bool FileStore::write(const std::string& folder, const std::string& name, const Bytes& bytes) {
  if (!check(folder, name, "write")) return false;
  fs::path dir = fs::path(root_) / folder;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    world_.log().error("FileStore: cannot create " + dir.string() + ": " + ec.message());
    return false;
  }
  fs::path target = dir / name;
  // Same folder, so the rename stays on one file system and is atomic.
  fs::path temp = dir / ("." + name + ".tmp" + std::to_string(::getpid()) + "-" +
                         std::to_string(temp_counter_++));
  // O_EXCL makes the open fail if the temporary name already exists, so another writer's
  // unfinished file is not overwritten.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    world_.log().error("FileStore: cannot write " + target.string() + ": " + std::strerror(errno));
    return false;
  }
  bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
  // The close stands first so that it runs even after a failed write; with the operands swapped,
  // the short circuit would leak the descriptor.
  ok = (::close(fd) == 0) && ok;
  if (ok) {
    fs::rename(temp, target, ec);
    ok = !ec;
  }
  if (!ok) {
    world_.log().error("FileStore: cannot write " + target.string());
    fs::remove(temp, ec);
  }
  return ok;
}

}  // namespace engine
