/*
 * Steers an arrow towards a moving goal and tints it by distance. A delayed DisableArrow prepares
 * the checkpoint and opens the gate for update, which then picks the hint or checkpoint, turns the
 * arrow and recolours it.
 */
#include "level_flow/new_guiding_arrow.h"

#include <algorithm>
#include <vector>

#include "core/constants.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "level_flow/arrow_heading.h"
#include "level_flow/hint_desc.h"
#include "level_flow/hints_serial_activation.h"

void NewGuidingArrow::start() {
  // On the hero's template the arrow finds the hero's agent above it and the
  // scene's hint sequence by tag.
  if (!agent) agent = game_object().get_in_parent<engine::NavMeshAgent>();
  if (!HintsPos)
    if (engine::GameObject* hints = world().find_with_tag("HintSerializer"))
      HintsPos = hints->get<HintsSerialActivation>();
  // Until this delayed call sets startGuiding, update returns at once.
  invoke("DisableArrow", 0.1f);
}

void NewGuidingArrow::DisableArrow() {
  if (Constants::Selected_Level > 30) {
    game_object().set_active(false);
    return;
  }
  startGuiding = true;
  // The checkpoint is found and kept before it is hidden, so update can switch it on later without
  // another search.
  targetObj = world().find_with_tag(Constants::MORLUN_TAG_ESCAPE_CHECKPOINT);
  if (engine::GameObject* checkpoint = targetObj.get()) checkpoint->set_active(false);
}

void NewGuidingArrow::update() {
  if (!startGuiding) return;
  engine::GameObject* target = nullptr;
  if (!HintsCompleted) {
    HintsSerialActivation* hints = HintsPos.get();
    HintDesc* hint = hints ? hints->current() : nullptr;
    // A missing sequence, or a hint with neither flag set, ends the hint phase for good; the
    // checkpoint takes over on the next update.
    if (!hint || (!hint->IsAcTive && !hint->ShoutIconHint)) {
      HintsCompleted = true;
      return;
    }
    CurrentHint = &hint->game_object();
    target = &hint->game_object();
  } else {
    engine::GameObject* checkpoint = targetObj.get();
    if (checkpoint && (!Constants::GuardKeyLevel || Constants::KeyEquipped))
      checkpoint->set_active(true);
    target = checkpoint;
    if (!target) return;
  }

  engine::NavMeshAgent* nav = agent.get();
  if (!nav || !nav->is_active_and_enabled()) return;
  const engine::Vec3 from = nav->transform().position();
  const engine::Vec3 to = target->transform().position();
  face_along_path(world(), transform(), from, to);

  // A raised flag starts a new stretch: the present straight-line distance becomes the full
  // length, and the flag is lowered so this happens once.
  if (Constants::ColorChangedVariable) {
    startingDistance = engine::distance(from, to);
    Constants::ColorChangedVariable = false;
  }
  // Stored before the call because ChangeColor reads this field.
  remainingDistance = engine::distance(from, to);
  ChangeColor(remainingDistance, startingDistance);
}

void NewGuidingArrow::ChangeColor(float /*remaining*/, float total) {
  // A target taken where the hero stands has no way to go: nothing to show.
  if (total <= 0) return;
  // With a total of 20, 10 remaining gives 0.5 and alters red, while 30 gives 1.5 and alters
  // green. Ratios above 2 are held at 2, so green stops at 0.
  const float ratio = remainingDistance / total;
  if (ratio < 1) {
    ArrowColor.r = ratio * 2.55f;
  } else if (ratio > 1) {
    ArrowColor.g = (2 - std::min(ratio, 2.0f)) * 2.55f;
  } else {
    return;
  }
  if (engine::Renderer* r = arrowSprite.get())
    if (engine::MaterialRef m = r->material()) m->set_color(ArrowColor);
}
