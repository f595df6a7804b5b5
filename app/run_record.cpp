/*
 * Turns a recorded run into text and back, keeps it in a file, and compares a recording's header
 * with that of the run about to replay it. The text is a fixed first line, "key value" header
 * lines with one more for each web answer, and the input script after an "inputs:" line. to_text
 * and parse must change together, since parse refuses a header key it does not know. save and load
 * add the file handling around those two.
 */
#include "app/run_record.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/clock.h"

namespace app {

namespace {
constexpr const char* kMagic = "# vostrand run 1";
constexpr const char* kInputs = "inputs:";
}  // namespace

const char* program_version() {
  return "vostrand 0.1";
}

// Values are written as they stand, so a line break inside one would split it into two lines that
// parse reads apart. The answers go before "inputs:", because parse stops looking for headers
// there.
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
  for (const engine::AnswerTaken& a : answers)
    s << "answer " << a.request << " " << a.frame << "\n";
  s << kInputs << "\n" << inputs.to_text();
  return s.str();
}

namespace {

// Decimal digits only (no sign, no spaces), at most `limit`.
std::optional<std::uint64_t> read_count(const std::string& text, std::uint64_t limit) {
  std::uint64_t n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // from_chars stops at the first character it cannot use, so the end check is what turns down
  // "12x"; a number too big for 64 bits comes back as an error code.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || n > limit)
    return std::nullopt;
  return n;
}

}  // namespace

std::optional<RunRecord> RunRecord::parse(const std::string& text, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<RunRecord> {
    if (error) *error = why;
    return std::nullopt;
  };
  RunRecord r;
  std::size_t pos = 0;
  int n = 0;
  // The next line without its end (LF or CRLF); false at the end of the text.
  auto next_line = [&](std::string& line) {
    if (pos >= text.size()) return false;
    std::size_t nl = text.find('\n', pos);
    line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    pos = nl == std::string::npos ? text.size() : nl + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++n;
    return true;
  };
  auto at = [&](const std::string& why) { return fail("line " + std::to_string(n) + ": " + why); };
  std::string line;
  if (!next_line(line) || line != kMagic) return fail("not a recorded run (first line)");
  bool inputs = false;
  while (next_line(line)) {
    if (line == kInputs) {
      inputs = true;
      break;
    }
    // A value that held a line break or a stray CR would not write out as it read.
    for (unsigned char c : line)
      if (c < 0x20 || c == 0x7f) return at("control character in the header");
    auto sp = line.find(' ');
    std::string key = line.substr(0, sp);
    // The first space alone splits the line, so "start level 3 escape" gives the key "start" and
    // the value "level 3 escape"; an empty line gives an empty key and is refused below.
    std::string value = sp == std::string::npos ? "" : line.substr(sp + 1);
    if (key == "seed") {
      auto seed = read_count(value, UINT64_MAX);
      if (!seed) return at("bad seed");
      r.header.seed = *seed;
    } else if (key == "settings") {
      r.header.settings = value;
    } else if (key == "clock") {
      if (!engine::DateTime::parse(value)) return at("bad clock \"" + value + "\"");
      r.header.clock_start = value;
    } else if (key == "save") {
      r.header.save_hash = value;
    } else if (key == "version") {
      r.header.version = value;
    } else if (key == "start") {
      r.header.start = value;
    } else if (key == "frames") {
      auto frames = read_count(value, kMaxRecordedFrames);
      if (!frames) return at("bad frame count (0 to " + std::to_string(kMaxRecordedFrames) + ")");
      r.frames = *frames;
    } else if (key == "answer") {
      // "answer 7 120" is request 7 taken in frame 120. Without a second number, frame stays empty
      // and the line is refused.
      auto gap = value.find(' ');
      auto request = read_count(value.substr(0, gap), UINT64_MAX);
      auto frame = gap == std::string::npos ? std::nullopt
                                            : read_count(value.substr(gap + 1), kMaxRecordedFrames);
      if (!request || !frame) return at("bad answer (request number, then frame)");
      r.answers.push_back({*request, *frame});
    } else {
      return at("unknown header '" + key + "'");
    }
  }
  if (!inputs) return fail("no inputs section");
  // The clock is the one header line that must be there; a missing seed stays 1 and a missing
  // frame count stays 0.
  if (r.header.clock_start.empty()) return fail("no clock line");
  std::string why;
  auto script = engine::InputScript::parse(std::string_view(text).substr(pos), &why);
  if (!script) {
    // The script counts its own lines; the file's are wanted.
    int line_in_script = 0;
    if (why.rfind("line ", 0) == 0) {
      std::size_t colon = why.find(':');
      line_in_script = std::atoi(why.substr(5, colon - 5).c_str());
      why = why.substr(colon == std::string::npos ? why.size() : colon + 2);
    }
    return fail("line " + std::to_string(n + line_in_script) + ": inputs: " + why);
  }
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

// Returns at the first field that differs. clock_start is not compared, so two headers that differ
// only there count as matching.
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
  // The last read of a file usually comes up short and fails, yet its bytes still count, hence the
  // gcount test: 10000 bytes arrive as 8192 and then 1808.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      // The cast keeps a byte of 0x80 or above from being sign-extended where char is signed,
      // which would change the upper bits of h as well.
      h ^= static_cast<unsigned char>(buf[i]);
      h *= 1099511628211ULL;
    }
  }
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

}  // namespace app
