/*
 * Turns JSON text into a tree of shared handles and copies fields from that tree into typed
 * records. Parsing feeds library events through a builder that limits depth and records the first
 * failure, which is then turned into a line and column. Accessors fall back to a default or a null
 * handle on a type mismatch, whereas the reader reports the mismatch and leaves the target alone.
 * A reader makes a child for each nested value; the children extend the path and append to one
 * shared error list, so errors from any depth reach the reader that started the pass.
 */
#include "engine/resources/json.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

using Node = nlohmann::json;

// Json holds its node as an untyped pointer, so the cast in node() relies on wrap() and adopt()
// storing nothing but a Node.
struct JsonAccess {
  static const Node* node(const Json& j) { return static_cast<const Node*>(j.node_.get()); }
  // A handle on `child`, keeping the whole document that owns it alive.
  static Json wrap(const Json& owner, const Node& child) {
    Json j;
    // The aliasing constructor shares the owner's reference count but points at the child, so no
    // part of the tree is copied.
    j.node_ = std::shared_ptr<const void>(owner.node_, &child);
    return j;
  }
  static Json adopt(Node&& document) {
    Json j;
    j.node_ = std::make_shared<const Node>(std::move(document));
    return j;
  }
};

namespace {

// An empty handle reads as a JSON null, so the accessors need no null check of their own. The
// static node outlives each call, which makes returning a reference to it valid.
const Node& node_of(const Json& j) {
  static const Node null_node;
  const Node* n = JsonAccess::node(j);
  return n ? *n : null_node;
}

// The library's message carries its own prefix and position; keep only the reason.
std::string reason_of(const std::string& what) {
  const std::string marker = "column ";
  auto at = what.find(marker);
  if (at != std::string::npos) {
    auto colon = what.find(": ", at);
    if (colon != std::string::npos) return what.substr(colon + 2);
  }
  auto bracket = what.find("] ");
  return bracket == std::string::npos ? what : what.substr(bracket + 2);
}

// Line and column (both from 1) of the byte the parser stopped at.
std::pair<std::size_t, std::size_t> position_of(std::string_view text, std::size_t byte) {
  // The parser counts from 1 and points at the last byte it read.
  std::size_t end = byte == 0 ? 0 : std::min(byte - 1, text.size());
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

// Deeper documents are refused: reading and printing them recurses once per level.
constexpr std::size_t kMaxDepth = 256;

// Builds the tree through the library's event interface so that every refusal,
// a number beyond double range included, arrives with its position instead of
// as an exception of another kind.
class TreeBuilder {
 public:
  // Passing false tells the library's tree builder not to throw on errors.
  explicit TreeBuilder(Node& root) : dom_(root, false) {}

  bool null() { return dom_.null(); }
  bool boolean(bool v) { return dom_.boolean(v); }
  bool number_integer(Node::number_integer_t v) { return dom_.number_integer(v); }
  bool number_unsigned(Node::number_unsigned_t v) { return dom_.number_unsigned(v); }
  bool number_float(Node::number_float_t v, const Node::string_t& s) {
    return dom_.number_float(v, s);
  }
  bool string(Node::string_t& v) { return dom_.string(v); }
  bool binary(Node::binary_t& v) { return dom_.binary(v); }
  // The depth check comes first, so a refused bracket never reaches the tree builder; returning
  // false stops the parse.
  bool start_object(std::size_t n) { return deeper() && dom_.start_object(n); }
  bool key(Node::string_t& v) { return dom_.key(v); }
  bool end_object() {
    --depth_;
    return dom_.end_object();
  }
  bool start_array(std::size_t n) { return deeper() && dom_.start_array(n); }
  bool end_array() {
    --depth_;
    return dom_.end_array();
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
    fail(position, reason_of(e.what()));
    return false;
  }

  bool failed = false;
  std::size_t error_byte = 0;
  std::string error;

 private:
  void fail(std::size_t position, std::string why) {
    // The first failure wins, since a later one may only follow from it.
    if (failed) return;
    failed = true;
    error_byte = position;
    error = std::move(why);
  }
  bool deeper() {
    // Level 256 is accepted and level 257 refused. Each accepted start is balanced by the
    // decrement in end_object() or end_array().
    if (++depth_ <= kMaxDepth) return true;
    too_deep = true;
    // Position 0 is a placeholder; parse() sees too_deep and finds the real byte by scanning the
    // text again.
    fail(0, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
    return false;
  }

 public:
  bool too_deep = false;

 private:
  nlohmann::detail::json_sax_dom_parser<Node> dom_;
  std::size_t depth_ = 0;
};

// The byte (counted from 1, as the parser counts) of the first bracket that
// opens one level too many; the events carry no position of their own.
std::size_t too_deep_at(std::string_view text) {
  // Must count levels just as deeper() does, or the reported place would not match the refusal.
  // For 257 opening brackets in a row it returns 257.
  std::size_t depth = 0;
  bool in_string = false, escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (in_string) {
      // An escape covers one character: in \" the quote does not end the string, but in \\" it
      // does, because the second backslash used up the escape. Brackets inside strings are not
      // counted.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return i + 1;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return text.size();
}

}  // namespace

JsonParseResult Json::parse(std::string_view text, const std::string& source_name) {
  JsonParseResult result;
  Node document;
  TreeBuilder builder(document);
  bool ok = false;
  try {
    ok = Node::sax_parse(text.begin(), text.end(), &builder);
  } catch (const nlohmann::json::exception& e) {
    // The event interface reports through parse_error; this is only a guard.
    builder.failed = true;
    builder.error = reason_of(e.what());
  }
  // Both conditions must hold before the document is handed over; on failure the result keeps its
  // null value and carries only the error.
  if (ok && !builder.failed) {
    result.value = JsonAccess::adopt(std::move(document));
    result.ok = true;
    return result;
  }
  if (builder.too_deep) builder.error_byte = too_deep_at(text);
  auto [line, column] = position_of(text, builder.error_byte);
  result.error = source_name + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                 (builder.error.empty() ? "not a JSON document" : builder.error);
  return result;
}

Json::Type Json::type() const {
  switch (node_of(*this).type()) {
    case Node::value_t::boolean:
      return Type::Bool;
    case Node::value_t::number_integer:
    case Node::value_t::number_unsigned:
    case Node::value_t::number_float:
      return Type::Number;
    case Node::value_t::string:
      return Type::String;
    case Node::value_t::array:
      return Type::Array;
    case Node::value_t::object:
      return Type::Object;
    // Covers null and also the library's binary and discarded kinds.
    default:
      return Type::Null;
  }
}

bool Json::is_integer() const {
  // The library answers true for signed and unsigned integers alike. A value written 1.0 is stored
  // as a float and answers false.
  return node_of(*this).is_number_integer();
}

bool Json::as_bool(bool def) const {
  const Node& n = node_of(*this);
  return n.is_boolean() ? n.get<bool>() : def;
}

int Json::as_int(int def) const {
  const Node& n = node_of(*this);
  // Unsigned is tested first because is_number_integer() is true for it as well. Read as signed,
  // 18446744073709551615 would become -1 instead of clamping to the largest int.
  if (n.is_number_unsigned()) {
    auto u = n.get<std::uint64_t>();
    return u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<int>(u);
  }
  if (n.is_number_integer()) {
    auto i = n.get<std::int64_t>();
    if (i > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (i < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(i);
  }
  if (n.is_number_float()) {
    // Truncation goes towards zero, so -2.7 gives -2. The limits are checked before the cast
    // because converting an out-of-range double to int is undefined.
    double d = std::trunc(n.get<double>());
    if (std::isnan(d)) return def;
    if (d >= static_cast<double>(std::numeric_limits<int>::max()))
      return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min()))
      return std::numeric_limits<int>::min();
    return static_cast<int>(d);
  }
  return def;
}

float Json::as_float(float def) const {
  const Node& n = node_of(*this);
  return n.is_number() ? static_cast<float>(n.get<double>()) : def;
}

double Json::as_double(double def) const {
  const Node& n = node_of(*this);
  return n.is_number() ? n.get<double>() : def;
}

std::string Json::as_string(const std::string& def) const {
  const Node& n = node_of(*this);
  return n.is_string() ? n.get<std::string>() : def;
}

std::size_t Json::size() const {
  const Node& n = node_of(*this);
  // The library gives scalars a size of 1, so the type is checked to make them answer 0.
  return n.is_array() || n.is_object() ? n.size() : 0;
}

Json Json::operator[](std::size_t index) const {
  const Node& n = node_of(*this);
  if (!n.is_array() || index >= n.size()) return {};
  return JsonAccess::wrap(*this, n[index]);
}

Json Json::operator[](std::string_view key) const {
  auto found = find(key);
  return found ? *found : Json();
}

// A member that is present but null gives a filled optional holding a null handle, while a missing
// key gives an empty one. contains() relies on that difference; operator[] drops it.
std::optional<Json> Json::find(std::string_view key) const {
  const Node& n = node_of(*this);
  if (!n.is_object()) return std::nullopt;
  auto it = n.find(key);
  if (it == n.end()) return std::nullopt;
  return JsonAccess::wrap(*this, *it);
}

bool Json::contains(std::string_view key) const {
  return find(key).has_value();
}

std::vector<Json> Json::items() const {
  std::vector<Json> out;
  const Node& n = node_of(*this);
  if (!n.is_array()) return out;
  out.reserve(n.size());
  // Each item is a handle that keeps the whole document alive, so the list may outlive this Json.
  for (const Node& item : n) out.push_back(JsonAccess::wrap(*this, item));
  return out;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
  std::vector<std::pair<std::string, Json>> out;
  const Node& n = node_of(*this);
  if (!n.is_object()) return out;
  out.reserve(n.size());
  for (auto it = n.begin(); it != n.end(); ++it)
    out.emplace_back(it.key(), JsonAccess::wrap(*this, it.value()));
  return out;
}

std::string Json::quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Without the cast, bytes of UTF-8 text would be negative where char is signed and would
        // be escaped as control characters. As written they pass through unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string Json::dump(int indent) const {
  // Replace bad UTF-8 rather than throw: dumps go to logs.
  return node_of(*this).dump(indent, ' ', false, Node::error_handler_t::replace);
}

const char* describe(Json::Type type) {
  switch (type) {
    case Json::Type::Null:
      return "null";
    case Json::Type::Bool:
      return "a boolean";
    case Json::Type::Number:
      return "a number";
    case Json::Type::String:
      return "a string";
    case Json::Type::Array:
      return "an array";
    case Json::Type::Object:
      return "an object";
  }
  return "?";
}

// --- JsonReader --------------------------------------------------------------

JsonReader::JsonReader(Json value, std::string context)
    : JsonReader(std::move(value), std::move(context), "",
                 std::make_shared<std::vector<std::string>>()) {}

// Used for children, which share the parent's error list; the public constructor starts a new list
// and an empty path.
JsonReader::JsonReader(Json value, std::string context, std::string prefix,
                       std::shared_ptr<std::vector<std::string>> errors)
    : value_(std::move(value)),
      context_(std::move(context)),
      prefix_(std::move(prefix)),
      errors_(std::move(errors)) {}

std::string JsonReader::error() const {
  std::string out;
  for (const auto& e : *errors_) {
    if (!out.empty()) out += '\n';
    out += e;
  }
  return out;
}

// Joins context, path and message with ": " and leaves out empty parts. Context "A", path
// "guards[2].health" and message "missing" give "A: guards[2].health: missing".
void JsonReader::fail(const std::string& message) {
  std::string line = context_;
  if (!prefix_.empty()) line += (line.empty() ? "" : ": ") + prefix_;
  errors_->push_back(line.empty() ? message : line + ": " + message);
}

void JsonReader::fail(std::string_view key, const std::string& message) {
  // A temporary child lends its longer path to the message, and the error stays because the list
  // is shared.
  child(Json(), path_of(key)).fail(message);
}

std::string JsonReader::path_of(std::string_view key) const {
  return prefix_.empty() ? std::string(key) : prefix_ + "." + std::string(key);
}

std::string JsonReader::path_of(std::size_t index) const {
  // No dot goes before an index: index 2 under "guards" gives "guards[2]", and the key "health"
  // under that gives "guards[2].health".
  return prefix_ + "[" + std::to_string(index) + "]";
}

JsonReader JsonReader::child(const Json& value, std::string path) const {
  return JsonReader(value, context_, std::move(path), errors_);
}

// Reports a mismatch itself, so callers just return when it answers false.
bool JsonReader::expect(const Json& v, Json::Type type) {
  if (v.type() == type) return true;
  fail(std::string("expected ") + describe(type) + ", found " + describe(v.type()));
  return false;
}

void JsonReader::read_value(const Json& v, bool& out) {
  if (expect(v, Json::Type::Bool)) out = v.as_bool();
}

void JsonReader::read_value(const Json& v, int& out) {
  if (!expect(v, Json::Type::Number)) return;
  double d = v.as_double();
  // A float with a whole value is accepted, so 3.0 reads as 3 while 2.5 is refused.
  if (!v.is_integer() && d != std::trunc(d)) {
    fail("expected an integer, found " + v.dump());
    return;
  }
  // as_int() would clamp silently, turning 3000000000 into 2147483647, so the range is checked
  // first and reported. A double holds both int limits exactly.
  if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
    fail("integer out of range: " + v.dump());
    return;
  }
  out = v.as_int();
}

void JsonReader::read_value(const Json& v, float& out) {
  if (!expect(v, Json::Type::Number)) return;
  double d = v.as_double();
  // Checked on the double, since a value beyond float range must not reach the cast below.
  if (std::abs(d) > std::numeric_limits<float>::max()) {
    fail("number out of range: " + v.dump());
    return;
  }
  out = static_cast<float>(d);
}

void JsonReader::read_value(const Json& v, double& out) {
  if (expect(v, Json::Type::Number)) out = v.as_double();
}

void JsonReader::read_value(const Json& v, std::string& out) {
  if (expect(v, Json::Type::String)) out = v.as_string();
}

void JsonReader::read_value(const Json& v, Vec2& out) {
  // Works on a copy and compares the error count before and after, so out changes only if both
  // numbers were read. The list may already hold errors from other fields, hence a count and not
  // an emptiness test.
  Vec2 r = out;
  std::size_t before = errors_->size();
  if (v.is_array()) {
    if (v.size() != 2) return fail("expected 2 numbers, found " + std::to_string(v.size()));
    child(v[0], path_of(std::size_t{0})).read_value(v[0], r.x);
    child(v[1], path_of(std::size_t{1})).read_value(v[1], r.y);
  } else if (v.is_object()) {
    // field() looks keys up in value_, not in v, so this reader must have been made for v. Both
    // members are required.
    field("x", r.x).field("y", r.y);
  } else {
    return fail(std::string("expected an array or an object, found ") + describe(v.type()));
  }
  if (errors_->size() == before) out = r;
}

void JsonReader::read_value(const Json& v, Vec3& out) {
  // Follows the same copy-then-commit steps as Vec2. An array must have exactly three items, so
  // [1, 2] is refused and does not leave z at its old value.
  Vec3 r = out;
  std::size_t before = errors_->size();
  if (v.is_array()) {
    if (v.size() != 3) return fail("expected 3 numbers, found " + std::to_string(v.size()));
    child(v[0], path_of(std::size_t{0})).read_value(v[0], r.x);
    child(v[1], path_of(std::size_t{1})).read_value(v[1], r.y);
    child(v[2], path_of(std::size_t{2})).read_value(v[2], r.z);
  } else if (v.is_object()) {
    field("x", r.x).field("y", r.y).field("z", r.z);
  } else {
    return fail(std::string("expected an array or an object, found ") + describe(v.type()));
  }
  // A half-read vector would be worse than the old one.
  if (errors_->size() == before) out = r;
}

// Returns true only when out was set to a listed value; otherwise one error has been added and out
// is untouched.
bool JsonReader::read_enum(const Json& v, int& out,
                           std::initializer_list<std::pair<const char*, int>> names) {
  if (v.is_string()) {
    std::string name = v.as_string();
    for (const auto& [n, value] : names) {
      // Names must match exactly, including case.
      if (name == n) {
        out = value;
        return true;
      }
    }
  } else if (v.is_number() && v.is_integer()) {
    int number = v.as_int();
    for (const auto& entry : names) {
      if (entry.second == number) {
        out = number;
        return true;
      }
    }
  } else {
    fail(std::string("expected a name or a number, found ") + describe(v.type()));
    return false;
  }
  // Reached by a name or integer that is not in the list. The message quotes the value and lists
  // the accepted names, even when a number was given.
  std::string known;
  for (const auto& [n, value] : names) {
    if (!known.empty()) known += ", ";
    known += n;
  }
  fail("unknown value " + v.dump() + " (expected one of " + known + ")");
  return false;
}

}  // namespace engine
