/*
 * Switches on the current hint's object once its conditions hold. It does not advance
 * currentHintnumber, so that must be moved on from outside for the next hint to appear.
 */
#include "level_flow/hints_serial_activation.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_flow/hint_desc.h"
#include "level_flow/tavrik_spawn_manager.h"

HintDesc* HintsSerialActivation::current() const {
  if (currentHintnumber < 0 || currentHintnumber >= static_cast<int>(Hints.size())) return nullptr;
  return Hints[static_cast<std::size_t>(currentHintnumber)].get();
}

void HintsSerialActivation::start() {
  // A scene that lists no hints of its own uses the builder's hint objects.
  if (Hints.empty())
    if (TavrikSpawnManager* builder = world().find_object_of_type<TavrikSpawnManager>())
      Hints = builder->PopUpDes;
}

void HintsSerialActivation::update() {
  HintDesc* hint = current();
  if (!hint) return;
  // A hint needing 3 kills stays hidden at 2. The active check keeps set_active from being called
  // again every frame.
  if (hint->IsAcTive && Constants::enemieskilledinSession >= hint->enemiesNeedtokilled &&
      !hint->game_object().active_self())
    hint->game_object().set_active(true);
}
