/*
 * Keeps written lines in memory up to a capacity, hands each to the printer first, and searches
 * what is kept.
 */
#include "engine/core/log.h"

namespace engine {

void Log::write(LogLevel level, std::string_view text) {
  LogLine line{level, std::string(text)};
  if (printer_) printer_(line);
  // A full log drops its oldest half in one go: at 100000 lines the next write leaves 50001.
  if (lines_.size() >= capacity_) lines_.erase(lines_.begin(), lines_.begin() + capacity_ / 2);
  lines_.push_back(std::move(line));
}

bool Log::contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

const char* to_string(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace engine
