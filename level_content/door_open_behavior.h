// Marks a door object; opening is done by the door's own scripts.
#pragma once

#include "engine/scene/component.h"

class DoorOpenBehavior : public engine::Behaviour<DoorOpenBehavior> {};
