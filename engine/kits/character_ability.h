// The character kit: a controller holding an ordered list of abilities, and
// the ability base that game abilities extend. An ability overrides when it
// may start, when it may stop and which animator state it leads to; the
// virtuals keep the kit's own names, which the game's abilities override.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class CharacterKit;

class CharacterAbility : public Component {
 public:
  // Started by the kit whenever it may start (otherwise only on request).
  bool auto_start = false;
  // Stopped by the kit as soon as it may stop.
  bool auto_stop = true;

  virtual bool CanStartAbility() { return true; }
  virtual bool CanStopAbility() { return true; }
  // "Layer.State" of the animator state the ability plays; empty: none.
  virtual std::string GetDestinationState() { return {}; }

  bool is_active() const { return active_; }

 protected:
  CharacterAbility() = default;
  CharacterAbility(const CharacterAbility& o)
      : Component(o), auto_start(o.auto_start), auto_stop(o.auto_stop) {}
  virtual void ability_started() {}
  virtual void ability_stopped() {}

 private:
  friend class CharacterKit;
  bool active_ = false;
};

class CharacterKit : public Behaviour<CharacterKit> {
 public:
  // In priority order; scenes fill it (the game reaches some by index).
  std::vector<Ref<CharacterAbility>> abilities;
  Event<CharacterAbility&> on_ability_started;
  Event<CharacterAbility&> on_ability_stopped;

  // Answers whether the ability started: it must be enabled, not active,
  // and allow it.
  bool try_start_ability(CharacterAbility* ability);
  // Answers whether it stopped; `force` skips its stop condition.
  bool try_stop_ability(CharacterAbility* ability, bool force = false);
  CharacterAbility* ability_at(int index) const;
  // The destination state of the ability started last that is still active.
  std::string destination_state() const;

  void update() override;

 private:
  Ref<CharacterAbility> last_started_;
};

}  // namespace engine
