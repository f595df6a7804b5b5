// A read-only JSON tree and a record reader over it. Parsing is done by a
// library kept out of this header; a Json value is a cheap handle that shares
// the parsed document, so sub-values can be passed around and kept freely.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct JsonParseResult;

class Json {
 public:
  enum class Type { Null, Bool, Number, String, Array, Object };

  Json() = default;  // null

  // Parses a whole document. On failure the error reads
  // "<source_name>:<line>:<column>: <reason>".
  static JsonParseResult parse(std::string_view text, const std::string& source_name);

  Type type() const;
  bool is_null() const { return type() == Type::Null; }
  bool is_bool() const { return type() == Type::Bool; }
  bool is_number() const { return type() == Type::Number; }
  // A number written without a fraction or exponent.
  bool is_integer() const;
  bool is_string() const { return type() == Type::String; }
  bool is_array() const { return type() == Type::Array; }
  bool is_object() const { return type() == Type::Object; }

  // Each answers `def` when the value is of another type. as_int truncates a
  // fraction and clamps to the int range.
  bool as_bool(bool def = false) const;
  int as_int(int def = 0) const;
  float as_float(float def = 0) const;
  double as_double(double def = 0) const;
  std::string as_string(const std::string& def = "") const;

  // Items of an array or members of an object; 0 for anything else.
  std::size_t size() const;
  // An array item; null when out of range or not an array.
  Json operator[](std::size_t index) const;
  // An object member; null when missing (use contains to tell a null apart).
  Json operator[](std::string_view key) const;
  std::optional<Json> find(std::string_view key) const;
  bool contains(std::string_view key) const;

  std::vector<Json> items() const;
  // Object members in key order.
  std::vector<std::pair<std::string, Json>> members() const;

  // Compact text; `indent` >= 0 pretty-prints.
  std::string dump(int indent = -1) const;
  // `text` as a JSON string literal, quotes included.
  static std::string quote(std::string_view text);

 private:
  friend struct JsonAccess;
  // Points into a shared parsed document (aliasing the document's owner).
  std::shared_ptr<const void> node_;
};

struct JsonParseResult {
  bool ok = false;
  Json value;
  std::string error;
};

// "null", "a boolean", "a number", "a string", "an array", "an object".
const char* describe(Json::Type type);

// Reads named fields of a JSON object into a record, collecting every error
// with its path, so one pass reports all that is wrong with an asset:
//
//   JsonReader r(json, "LevelDetails_Harlune/Lvl3");
//   r.field("isEscapeLevel", rec.isEscapeLevel);
//   r.field("guards", rec.guards, [](JsonReader& g, Guard& out) { g.field("health", out.health);
//   }); r.optional("timeLimit", rec.timeLimit); if (!r.ok()) log.error(r.error());
//
// gives messages like "LevelDetails_Harlune/Lvl3: guards[2].health: expected a
// number, found a string". Fields can be bool, int, float, double, string,
// Vec2, Vec3 ([x,y,z] or {"x":..,"y":..,"z":..}), std::vector of these, a
// record with a `read(JsonReader&, T&)` function found by argument lookup, or
// anything read by a callback. A field that fails keeps its old value.
class JsonReader {
 public:
  JsonReader(Json value, std::string context);

  const Json& json() const { return value_; }
  bool ok() const { return errors_->empty(); }
  const std::vector<std::string>& errors() const { return *errors_; }
  // All errors, one a line.
  std::string error() const;
  // Adds an error about this reader's value, or about one of its fields.
  void fail(const std::string& message);
  void fail(std::string_view key, const std::string& message);
  bool has(std::string_view key) const { return value_.contains(key); }

  // A field that must be present.
  template <class T>
  JsonReader& field(std::string_view key, T& out) {
    read_member(key, out, true, [](JsonReader& r, const Json& v, T& o) { r.read_value(v, o); });
    return *this;
  }
  template <class T, class Fn>
  JsonReader& field(std::string_view key, T& out, Fn&& fn) {
    read_member(key, out, true,
                [&fn](JsonReader& r, const Json& v, T& o) { r.read_with(v, o, fn); });
    return *this;
  }
  // Spelled-out form of field().
  template <class T, class... Fn>
  JsonReader& required(std::string_view key, T& out, Fn&&... fn) {
    return field(key, out, std::forward<Fn>(fn)...);
  }
  // A field that may be missing (or null): it then keeps the record's default.
  template <class T>
  JsonReader& optional(std::string_view key, T& out) {
    read_member(key, out, false, [](JsonReader& r, const Json& v, T& o) { r.read_value(v, o); });
    return *this;
  }
  template <class T, class Fn>
  JsonReader& optional(std::string_view key, T& out, Fn&& fn) {
    read_member(key, out, false,
                [&fn](JsonReader& r, const Json& v, T& o) { r.read_with(v, o, fn); });
    return *this;
  }

  // An enumeration written by name or by number; both must be in `names`.
  // A missing field keeps its value unless `is_required`.
  template <class E>
  JsonReader& enumeration(std::string_view key, E& out,
                          std::initializer_list<std::pair<const char*, int>> names,
                          bool is_required = false) {
    read_member(key, out, is_required, [names](JsonReader& r, const Json& v, E& o) {
      int n = static_cast<int>(o);
      if (r.read_enum(v, n, names)) o = static_cast<E>(n);
    });
    return *this;
  }

 private:
  JsonReader(Json value, std::string context, std::string prefix,
             std::shared_ptr<std::vector<std::string>> errors);

  std::string path_of(std::string_view key) const;
  std::string path_of(std::size_t index) const;
  JsonReader child(const Json& value, std::string path) const;
  bool expect(const Json& v, Json::Type type);

  template <class T, class Read>
  void read_member(std::string_view key, T& out, bool is_required, Read&& read) {
    auto v = value_.find(key);
    if (!value_.is_object()) {
      // Reported once, not once per field.
      if (!reported_shape_) expect(value_, Json::Type::Object);
      reported_shape_ = true;
      return;
    }
    if (!v || (!is_required && v->is_null())) {
      if (is_required) fail(key, "missing");
      return;
    }
    JsonReader sub = child(*v, path_of(key));
    read(sub, *v, out);
  }

  // Scalars, done in the source file.
  void read_value(const Json& v, bool& out);
  void read_value(const Json& v, int& out);
  void read_value(const Json& v, float& out);
  void read_value(const Json& v, double& out);
  void read_value(const Json& v, std::string& out);
  void read_value(const Json& v, Vec2& out);
  void read_value(const Json& v, Vec3& out);
  bool read_enum(const Json& v, int& out, std::initializer_list<std::pair<const char*, int>> names);

  template <class T>
  void read_value(const Json& v, std::vector<T>& out) {
    if (!expect(v, Json::Type::Array)) return;
    std::vector<T> items(v.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      JsonReader sub = child(v[i], path_of(i));
      sub.read_value(v[i], items[i]);
    }
    out = std::move(items);
  }
  // Records with their own read function.
  template <class T>
  requires requires(JsonReader& r, T& t) { read(r, t); }
  void read_value(const Json& v, T& out) {
    if (!expect(v, Json::Type::Object)) return;
    read(*this, out);
  }

  template <class T, class Fn>
  void read_with(const Json& v, T& out, Fn& fn) {
    if constexpr (std::is_invocable_v<Fn&, JsonReader&, T&>) {
      if (!expect(v, Json::Type::Object)) return;
      fn(*this, out);
    } else {
      static_assert(
          requires { typename T::value_type; }, "callback must take (JsonReader&, T&)");
      using Item = typename T::value_type;
      static_assert(std::is_invocable_v<Fn&, JsonReader&, Item&>,
                    "callback must take (JsonReader&, T&) or (JsonReader&, T::value_type&)");
      if (!expect(v, Json::Type::Array)) return;
      T items(v.size());
      for (std::size_t i = 0; i < items.size(); ++i) {
        JsonReader sub = child(v[i], path_of(i));
        sub.read_with(v[i], items[i], fn);
      }
      out = std::move(items);
    }
  }

  Json value_;
  std::string context_;  // the asset, shown first in every message
  std::string prefix_;   // this value's path inside the asset ("guards[2]")
  std::shared_ptr<std::vector<std::string>> errors_;
  bool reported_shape_ = false;
};

}  // namespace engine
