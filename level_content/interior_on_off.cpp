/*
 * Both operations share one walk that reads the list and changes nothing.
 */
#include "level_content/interior_on_off.h"

#include "engine/scene/game_object.h"

namespace {

// Unset references are skipped: two set entries and one unset give 2, an empty list gives 0.
int walk(const std::vector<engine::Ref<engine::GameObject>>& interiors) {
  int walked = 0;
  for (const auto& interior : interiors)
    if (interior) ++walked;
  return walked;
}

}  // namespace

int InteriorOnOff::InteriorOn() {
  return walk(allInteriors);
}

int InteriorOnOff::InteriorOff() {
  return walk(allInteriors);
}

void InteriorOnOff::register_methods(engine::MethodTable<InteriorOnOff>& m) {
  m.add("InteriorOn", &InteriorOnOff::InteriorOn);
  m.add("InteriorOff", &InteriorOnOff::InteriorOff);
}
