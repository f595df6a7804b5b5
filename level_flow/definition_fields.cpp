/*
 * Field names are noted whether or not the JSON has them, and reject_unknown compares the object's
 * members with those names, so it has to run after the last field is read. Problems collect in the
 * reader's error list and reading goes on.
 */
#include "level_flow/definition_fields.h"

using engine::JsonReader;
using engine::Vec3;

DefinitionFields& DefinitionFields::point(const char* key, std::optional<Vec3>& out) {
  note(key);
  if (!r_.has(key)) return *this;
  std::size_t before = r_.errors().size();
  Vec3 v;
  r_.optional(key, v);
  // Filled only when reading added no error, so a malformed point leaves out unchanged.
  if (r_.errors().size() == before) out = v;
  return *this;
}

void DefinitionFields::reject_unknown() {
  for (const auto& [name, value] : r_.json().members())
    if (std::find(keys_.begin(), keys_.end(), name) == keys_.end())
      r_.fail(name, "not a field of this record");
}

void read_pose_fields(DefinitionFields& f, Pose& p) {
  Vec3 euler;
  f.opt("position", p.position).opt("rotation", euler).opt("scale", p.scale);
  // Set even when "rotation" is absent, so a rotation already in p does not survive.
  p.rotation = engine::Quat::euler(euler);
}

void read_pose(JsonReader& r, Pose& p) {
  if (!r.has("position")) r.fail("position", "missing");
  DefinitionFields f(r);
  read_pose_fields(f, p);
  f.reject_unknown();
}

DefinitionFields& DefinitionFields::pose(const char* key, std::optional<Pose>& out) {
  note(key);
  r_.optional(key, out, [](JsonReader& r, std::optional<Pose>& o) {
    o.emplace();
    read_pose(r, *o);
  });
  return *this;
}

DefinitionFields& DefinitionFields::poses(const char* key, std::vector<Pose>& out) {
  note(key);
  r_.optional(key, out, [](JsonReader& r, Pose& p) { read_pose(r, p); });
  return *this;
}

// Shares the entry's object, so rejecting unknown names is left to the entry's own reader, unlike
// in read_pose.
DefinitionFields& DefinitionFields::inline_pose(Pose& out) {
  if (!r_.has("position")) r_.fail("position", "missing");
  read_pose_fields(*this, out);
  return *this;
}
