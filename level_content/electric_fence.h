// Marks the electric fence a level may carry. The fence does nothing by
// itself: its "ElectricFence" tag is what the hero's collector reacts to.
#pragma once

#include "engine/scene/component.h"

class ElectricFence : public engine::Behaviour<ElectricFence> {};
