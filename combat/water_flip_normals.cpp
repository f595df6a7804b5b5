/*
 * Each update compares the fog script's answer with the last one and rewrites the scale only when
 * it has changed.
 */
#include "combat/water_flip_normals.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "player/camera_water_fog.h"

void WaterFlipNormals::update() {
  // Tried again every frame until it succeeds, so a camera that appears later is picked up.
  if (!cameraScript)
    if (engine::GameObject* cam = world().find_with_tag("MainCamera"))
      cameraScript = cam->get<CameraWaterFog>();
  CameraWaterFog* fog = cameraScript.get();
  if (!fog) return;
  const bool below = fog->IsUnderwater();
  if (below != underwater) {
    underwater = below;
    underwater_NeedsUpdate = true;
  }
  if (!underwater_NeedsUpdate) return;
  engine::Vec3 s = transform().local_scale();
  // Replaces y by exactly 1 or -1, whatever it was; x and z keep their size.
  transform().set_local_scale({s.x, underwater ? -1.0f : 1.0f, s.z});
  underwater_NeedsUpdate = false;
}
