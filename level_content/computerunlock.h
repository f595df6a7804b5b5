// Marks the computer of the computer room; the password panel and the hero's
// room contact do the unlocking.
#pragma once

#include "engine/scene/component.h"

class computerunlock : public engine::Behaviour<computerunlock> {};
