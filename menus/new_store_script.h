// The gun shop on the object tagged "Store". The shop's screens are built on
// this class; the shared code only finds it.
#pragma once

#include "engine/scene/component.h"

class NewStoreScript : public engine::Behaviour<NewStoreScript> {};
