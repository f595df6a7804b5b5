/*
 * Converts input scripts to and from text and files. to_text writes one line of five
 * space-separated fields per event, and parse splits such lines on blanks, checks each field and
 * stops at the first bad one. That split works because encode_name leaves no blank in a name and
 * never yields an empty field. save and load wrap the two with file access.
 */
#include "engine/input/input_event.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace engine {

namespace {

// One table serves both directions, so a kind added here can be written and read alike. The size
// is spelled out and must be raised with each new row. A kind without a row is written as "?",
// which parse rejects.
constexpr std::array<std::pair<InputKind, const char*>, 20> kKinds{{
    {InputKind::KeyDown, "key_down"},
    {InputKind::KeyUp, "key_up"},
    {InputKind::ButtonDown, "button_down"},
    {InputKind::ButtonUp, "button_up"},
    {InputKind::Axis, "axis"},
    {InputKind::MouseDown, "mouse_down"},
    {InputKind::MouseUp, "mouse_up"},
    {InputKind::MouseMove, "mouse_move"},
    {InputKind::Scroll, "scroll"},
    {InputKind::TouchBegin, "touch_begin"},
    {InputKind::TouchMove, "touch_move"},
    {InputKind::TouchEnd, "touch_end"},
    {InputKind::TouchCancel, "touch_cancel"},
    {InputKind::Stick, "stick"},
    {InputKind::StickRelease, "stick_release"},
    {InputKind::UiPress, "ui_press"},
    {InputKind::PointerOverUi, "pointer_over_ui"},
    {InputKind::AppPause, "app_pause"},
    {InputKind::AppResume, "app_resume"},
    {InputKind::AppAway, "app_away"},
}};

// Names may hold spaces ("Mouse X", "left shift", "Canvas/Play Button"), so
// spaces, control bytes, '%' and non-ASCII bytes are written as %XX; an empty
// name is "-".
std::string encode_name(const std::string& name) {
  if (name.empty()) return "-";
  // A real "-" has to be escaped, because decode_name reads a bare one as the empty name.
  if (name == "-") return "%2D";
  std::string out;
  // Going through unsigned char keeps bytes from 0x80 up positive, so the range test catches them
  // and %02X prints exactly two digits: "Mouse X" becomes "Mouse%20X".
  for (unsigned char c : name) {
    if (c <= 0x20 || c >= 0x7f || c == '%') {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Gives -1 for anything but a hex digit. Lower case is accepted too, though encode_name writes
// upper case.
int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> decode_name(std::string_view s) {
  if (s == "-") return std::string();
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // Both digits must be there: in "a%2" the '%' is at 1 and the size is 3, so 1 + 2 >= 3 refuses
    // it.
    if (i + 2 >= s.size()) return std::nullopt;
    int hi = hex(s[i + 1]), lo = hex(s[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    // Steps over the two digits; the loop's own increment then moves past the last of them.
    i += 2;
  }
  return out;
}

std::string format_float(float v) {
  char buf[32];
  // Nine significant digits are enough for any finite float to read back as the same value.
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

std::optional<float> parse_float(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  // strtof stops at the first character it can't use, so "1.5x" is caught by comparing the end
  // pointer. "1e99" overflows to infinity and is refused along with "inf" and "nan".
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

void set_error(std::string* error, std::size_t line, const std::string& what) {
  if (error) *error = "line " + std::to_string(line) + ": " + what;
}

}  // namespace

const char* to_string(InputKind kind) {
  for (const auto& [k, name] : kKinds)
    if (k == kind) return name;
  return "?";
}

std::optional<InputKind> input_kind_from_name(std::string_view name) {
  for (const auto& [k, n] : kKinds)
    if (name == n) return k;
  return std::nullopt;
}

std::string InputScript::to_text() const {
  std::string out = "# vostrand input script: frame kind name x y\n";
  for (const InputEvent& e : events) {
    out += std::to_string(e.frame);
    out += ' ';
    out += to_string(e.kind);
    out += ' ';
    out += encode_name(e.name);
    out += ' ';
    out += format_float(e.x);
    out += ' ';
    out += format_float(e.y);
    out += '\n';
  }
  return out;
}

std::optional<InputScript> InputScript::parse(std::string_view text, std::string* error) {
  InputScript script;
  std::size_t line_no = 0;
  std::size_t pos = 0;
  // The <= lets the text after the last newline count as a line, and setting pos to size + 1 ends
  // the loop. For "a\n" the second pass sees an empty line, which is skipped. Empty text gives an
  // empty script.
  while (pos <= text.size()) {
    std::size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? text.npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    // Counted before blank and comment lines are skipped, so the numbers in errors match the file.
    ++line_no;
    // Drops the carriage return of Windows line endings.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;

    std::istringstream in{std::string(line)};
    std::string frame_s, kind_s, name_s, x_s, y_s, extra;
    // The fields are read as strings first, so each can be checked whole and quoted in its error.
    if (!(in >> frame_s >> kind_s >> name_s >> x_s >> y_s)) {
      set_error(error, line_no, "expected \"frame kind name x y\"");
      return std::nullopt;
    }
    if (in >> extra) {
      set_error(error, line_no, "unexpected \"" + extra + "\"");
      return std::nullopt;
    }
    InputEvent e;
    auto [end, ec] = std::from_chars(frame_s.data(), frame_s.data() + frame_s.size(), e.frame);
    // Refuses a minus sign, a value too large for 64 bits, and trailing characters as in "12a".
    if (ec != std::errc() || end != frame_s.data() + frame_s.size()) {
      set_error(error, line_no, "bad frame \"" + frame_s + "\"");
      return std::nullopt;
    }
    auto kind = input_kind_from_name(kind_s);
    if (!kind) {
      set_error(error, line_no, "unknown kind \"" + kind_s + "\"");
      return std::nullopt;
    }
    e.kind = *kind;
    auto name = decode_name(name_s);
    if (!name) {
      set_error(error, line_no, "bad name \"" + name_s + "\"");
      return std::nullopt;
    }
    e.name = std::move(*name);
    auto x = parse_float(x_s), y = parse_float(y_s);
    if (!x || !y) {
      set_error(error, line_no, "bad number in \"" + x_s + " " + y_s + "\"");
      return std::nullopt;
    }
    e.x = *x;
    e.y = *y;
    script.events.push_back(std::move(e));
  }
  return script;
}

bool InputScript::save(const std::string& path, std::string* error) const {
  // Binary mode writes each '\n' unchanged on every platform; an existing file is replaced.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << to_text();
  if (!out) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + path;
    return std::nullopt;
  }
  std::stringstream buf;
  buf << in.rdbuf();
  std::string inner;
  auto script = parse(buf.str(), &inner);
  if (!script && error) *error = path + ": " + inner;
  return script;
}

}  // namespace engine
