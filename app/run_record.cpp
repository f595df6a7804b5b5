#include "app/run_record.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace app {

namespace {
constexpr const char* kMagic = "# vostrand run 1";
constexpr const char* kInputs = "inputs:";
}  // namespace

const char* program_version() {
  return "vostrand 0.1";
}

std::string RunRecord::to_text() const {
  std::ostringstream s;
  s << kMagic << "\n";
  s << "seed " << header.seed << "\n";
  s << "settings " << header.settings << "\n";
  s << "clock " << header.clock_start << "\n";
  s << "save " << header.save_hash << "\n";
  s << "version " << header.version << "\n";
  s << "start " << header.start << "\n";
  s << "frames " << frames << "\n";
  s << kInputs << "\n" << inputs.to_text();
  return s.str();
}

std::optional<RunRecord> RunRecord::parse(const std::string& text, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<RunRecord> {
    if (error) *error = why;
    return std::nullopt;
  };
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kMagic) return fail("not a recorded run (first line)");
  RunRecord r;
  int n = 1;
  bool inputs = false;
  while (!inputs && std::getline(in, line)) {
    ++n;
    if (line == kInputs) {
      inputs = true;
      break;
    }
    auto sp = line.find(' ');
    std::string key = line.substr(0, sp);
    std::string value = sp == std::string::npos ? "" : line.substr(sp + 1);
    if (key == "seed") {
      try {
        r.header.seed = std::stoull(value);
      } catch (...) {
        return fail("line " + std::to_string(n) + ": bad seed");
      }
    } else if (key == "settings") {
      r.header.settings = value;
    } else if (key == "clock") {
      r.header.clock_start = value;
    } else if (key == "save") {
      r.header.save_hash = value;
    } else if (key == "version") {
      r.header.version = value;
    } else if (key == "start") {
      r.header.start = value;
    } else if (key == "frames") {
      try {
        r.frames = std::stoull(value);
      } catch (...) {
        return fail("line " + std::to_string(n) + ": bad frame count");
      }
    } else {
      return fail("line " + std::to_string(n) + ": unknown header '" + key + "'");
    }
  }
  if (!inputs) return fail("no inputs section");
  std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string why;
  auto script = engine::InputScript::parse(rest, &why);
  if (!script) return fail("inputs: " + why);
  r.inputs = std::move(*script);
  return r;
}

bool RunRecord::save(const std::string& path, std::string* error) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << to_text();
  if (!out) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

std::optional<RunRecord> RunRecord::load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + path;
    return std::nullopt;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return parse(text, error);
}

std::string header_mismatch(const RunHeader& rec, const RunHeader& now) {
  auto diff = [](const char* what, const std::string& a, const std::string& b) {
    return std::string("the ") + what + " differs (recorded " + a + ", now " + b + ")";
  };
  if (rec.version != now.version) return diff("version", rec.version, now.version);
  if (rec.seed != now.seed) return diff("seed", std::to_string(rec.seed), std::to_string(now.seed));
  if (rec.settings != now.settings) return diff("settings", rec.settings, now.settings);
  if (rec.save_hash != now.save_hash) return diff("starting save", rec.save_hash, now.save_hash);
  if (rec.start != now.start) return diff("start", rec.start, now.start);
  return {};
}

std::string hash_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "none";
  std::uint64_t h = 1469598103934665603ULL;
  char buf[8192];
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      h ^= static_cast<unsigned char>(buf[i]);
      h *= 1099511628211ULL;
    }
  }
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

}  // namespace app
