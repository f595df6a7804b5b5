/*
 * Swaps the shared material once at start, and only when both references are set.
 */
#include "player/clothes_change.h"

#include "core/constants.h"
#include "engine/render/renderer.h"

namespace {
constexpr int kLastLevelInFirstOutfit = 10;
}

void ClothesChange::start() {
  if (Constants::Selected_Level > kLastLevelInFirstOutfit && PLayerMesh && policemanmat)
    PLayerMesh->set_shared_material(policemanmat);
}
