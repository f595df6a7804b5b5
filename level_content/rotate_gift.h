// Marks a gift the scenes turn by animation; it does nothing itself.
#pragma once

#include "engine/scene/component.h"

class RotateGift : public engine::Behaviour<RotateGift> {};
