/*
 * Switches the referenced arrow component on at each update, skipping a dead reference.
 */
#include "level_content/arrow_guiding.h"

#include "level_flow/new_guiding_arrow.h"

void ArrowGuiding::update() {
  if (NewGuidingArrow* path = guidingArrow.get()) path->set_enabled(true);
}
