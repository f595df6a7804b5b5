// Marks the object that carries level 3's visitor scene; it does nothing of
// its own, the scene's own scripts run the visit.
#pragma once

#include "engine/scene/component.h"

class EnableLevel3Cine : public engine::Behaviour<EnableLevel3Cine> {};
