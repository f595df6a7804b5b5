// A recorded run: what must match for a replay to reproduce it (seed,
// settings, wall-clock start, the starting save, the program version) and
// every input event with its frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/net/web_request.h"

namespace app {

struct RunHeader {
  std::uint64_t seed = 1;
  std::string settings;     // the settings as one JSON line
  std::string clock_start;  // ISO-8601 UTC
  std::string save_hash;    // hash of the save file's bytes before the run ("none": no file)
  std::string version;
  std::string start;  // what the run started in ("scene Menu", "level 3 escape", ...)
  bool operator==(const RunHeader&) const = default;
};

// The most frames a recording may claim: two days at sixty frames a second.
inline constexpr std::uint64_t kMaxRecordedFrames = 2ull * 24 * 3600 * 60;

struct RunRecord {
  RunHeader header;
  // How many frames the run lasted: a replay runs as many. Not part of the
  // header check, since it describes the run rather than its starting point.
  std::uint64_t frames = 0;
  // The frame each web answer was taken in: a replay takes each in the same one.
  std::vector<engine::AnswerTaken> answers;
  engine::InputScript inputs;

  std::string to_text() const;
  // Lines end in LF or CRLF; an error names its line counted from the top of the file.
  static std::optional<RunRecord> parse(const std::string& text, std::string* error);
  bool save(const std::string& path, std::string* error) const;
  static std::optional<RunRecord> load(const std::string& path, std::string* error);
};

// The first difference between a recording's header and the run about to
// replay it, as a sentence; empty when they match.
std::string header_mismatch(const RunHeader& recorded, const RunHeader& now);

// FNV-1a over the file's bytes, in hex; "none" when there is no file.
std::string hash_file(const std::string& path);

const char* program_version();

}  // namespace app
