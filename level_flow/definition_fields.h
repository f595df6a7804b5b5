// Reads the fields of one object of a level definition and remembers their
// names, so a member that no field asked for can be reported: a misspelt
// field would otherwise be dropped without a word and the level would
// quietly lose what it placed. Both level definitions read through it.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/json.h"
#include "level_flow/level_marker.h"

class DefinitionFields {
 public:
  using Names = std::initializer_list<std::pair<const char*, int>>;

  // While set, every field a reader asks for is appended here (the schema check).
  static inline std::vector<std::string>* key_sink = nullptr;

  explicit DefinitionFields(engine::JsonReader& r) : r_(r) {}

  template <class T>
  DefinitionFields& opt(const char* key, T& out) {
    note(key);
    r_.optional(key, out);
    return *this;
  }
  template <class T, class Fn>
  DefinitionFields& opt(const char* key, T& out, Fn&& fn) {
    note(key);
    r_.optional(key, out, std::forward<Fn>(fn));
    return *this;
  }
  template <class E>
  DefinitionFields& enumeration(const char* key, E& out, Names names) {
    note(key);
    r_.enumeration(key, out, names);
    return *this;
  }
  DefinitionFields& point(const char* key, std::optional<engine::Vec3>& out);
  DefinitionFields& accept(const char* key) {
    note(key);
    return *this;
  }
  DefinitionFields& pose(const char* key, std::optional<Pose>& out);
  DefinitionFields& poses(const char* key, std::vector<Pose>& out);
  // The pose of an entry, written in the entry's own object.
  DefinitionFields& inline_pose(Pose& out);

  void reject_unknown();

 private:
  void note(const char* key) {
    keys_.emplace_back(key);
    if (key_sink) key_sink->emplace_back(key);
  }
  engine::JsonReader& r_;
  std::vector<std::string> keys_;
};

void read_pose_fields(DefinitionFields& f, Pose& p);
// A pose object: "position" (required), "rotation" (Euler degrees), "scale".
void read_pose(engine::JsonReader& r, Pose& p);
