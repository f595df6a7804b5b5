#include "engine/navigation/nav_mesh_source.h"
