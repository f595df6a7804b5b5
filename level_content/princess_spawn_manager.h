// Stands in the castle scene beside the princess; it has nothing to do.
#pragma once

#include "engine/scene/component.h"

class princessSpawnManager : public engine::Behaviour<princessSpawnManager> {};
