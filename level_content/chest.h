// Marks the body part of a character model that a carried object is fixed to.
#pragma once

#include "engine/scene/component.h"

class Chest : public engine::Behaviour<Chest> {};
