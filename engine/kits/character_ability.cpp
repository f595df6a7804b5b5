/*
 * Each update visits the listed abilities, stopping active ones that auto-stop and starting idle
 * ones that auto-start; the same two methods serve direct requests. The active flag lives in the
 * ability, but only the kit changes it. It changes before the hook and the event run, so both
 * already see the new state.
 */
#include "engine/kits/character_ability.h"

namespace engine {

bool CharacterKit::try_start_ability(CharacterAbility* ability) {
  if (!ability || ability->active_ || !ability->is_active_and_enabled()) return false;
  if (!ability->CanStartAbility()) return false;
  ability->active_ = true;
  last_started_ = ability;
  ability->ability_started();
  on_ability_started.raise(*ability);
  return true;
}

bool CharacterKit::try_stop_ability(CharacterAbility* ability, bool force) {
  if (!ability || !ability->active_) return false;
  if (!force && !ability->CanStopAbility()) return false;
  ability->active_ = false;
  ability->ability_stopped();
  on_ability_stopped.raise(*ability);
  return true;
}

CharacterAbility* CharacterKit::ability_at(int index) const {
  // Null is the answer for an index outside the list.
  if (index < 0 || index >= static_cast<int>(abilities.size())) return nullptr;
  return abilities[static_cast<std::size_t>(index)].get();
}

std::string CharacterKit::destination_state() const {
  CharacterAbility* a = last_started_.get();
  return a && a->is_active() ? a->GetDestinationState() : std::string();
}

void CharacterKit::update() {
  // Copy: an ability's hooks may change the list.
  auto list = abilities;
  for (const auto& ref : list) {
    CharacterAbility* a = ref.get();
    if (!a) continue;
    // One visit either stops or starts an ability, so one stopped here is not restarted on the
    // same visit.
    if (a->is_active()) {
      if (a->auto_stop) try_stop_ability(a);
    } else if (a->auto_start) {
      try_start_ability(a);
    }
  }
}

}  // namespace engine
