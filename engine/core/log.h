// The debug log. Every line is kept (tests read it) and, when a printer is
// set, printed as it happens.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  void debug(std::string_view text) { write(LogLevel::Debug, text); }
  void info(std::string_view text) { write(LogLevel::Info, text); }
  void warning(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void write(LogLevel level, std::string_view text);

  const std::vector<LogLine>& lines() const { return lines_; }
  // True when some kept line contains `fragment`.
  bool contains(std::string_view fragment) const;
  void clear() { lines_.clear(); }

  // Called for every line as it is written (the command prints through it).
  void set_printer(std::function<void(const LogLine&)> printer) { printer_ = std::move(printer); }
  // Lines past this many are dropped from memory (not from the printer).
  void set_capacity(std::size_t n) { capacity_ = n; }

 private:
  std::vector<LogLine> lines_;
  std::function<void(const LogLine&)> printer_;
  std::size_t capacity_ = 100000;
};

const char* to_string(LogLevel level);

}  // namespace engine
