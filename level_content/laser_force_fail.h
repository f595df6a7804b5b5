// Marks a beam of the must-die lesson; the beams' blinking and the hero's
// collector decide what a touch does.
#pragma once

#include "engine/scene/component.h"

class LaserForceFail : public engine::Behaviour<LaserForceFail> {};
