/*
 * Tests the camera's position against the water colliders each frame and writes the matching fog
 * and ambient settings to the render settings. update() gathers the water objects, asks
 * BelowSurface() about each one and calls apply() when a change is due.
 */
#include "player/camera_water_fog.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/render_settings.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

bool CameraWaterFog::BelowSurface(engine::Collider& surface, engine::Vec3 p, float* distance) {
  if (!surface.is_active_and_enabled()) return false;
  const engine::Bounds b = surface.bounds();
  if (!(p.x > b.min().x && p.x < b.max().x && p.z > b.min().z && p.z < b.max().z)) return false;
  // Looks for this collider among all hits, so objects between the point and the surface do not
  // hide it.
  for (const engine::RaycastHit& h : surface.world().service<engine::PhysicsWorld>().raycast_all(
           p, engine::Vec3::up(), 1e6f, engine::kAllLayers, engine::QueryTriggers::Collide))
    if (h.collider == &surface) {
      if (distance) *distance = h.distance;
      return true;
    }
  return false;
}

void CameraWaterFog::start() {
  underwater_NeedsUpdate = true;
}

void CameraWaterFog::apply(const CameraFogState& s) {
  auto& rs = world().service<engine::RenderSettings>();
  rs.ambient_light = s.ambientLight;
  rs.fog_color = s.fogcolor;
  rs.fog_start_distance = s.fogStartDistance;
  rs.fog_end_distance = s.fogEndDistance;
}

void CameraWaterFog::update() {
  if (waterObjects.empty())
    for (engine::GameObject* g : world().find_all_with_tag("Water")) waterObjects.emplace_back(g);
  const bool was = underwater;
  underwater = false;
  const engine::Vec3 eye = transform().position();
  for (const auto& ref : waterObjects) {
    engine::GameObject* w = ref.get();
    if (!w) continue;
    auto* surface = w->get<engine::Collider>();
    if (surface && BelowSurface(*surface, eye, nullptr)) {
      underwater = true;
      // Set in each submerged frame, so the underwater state is written again every time, while
      // the outside state is written once on surfacing.
      underwater_NeedsUpdate = true;
    }
  }
  if (underwater_NeedsUpdate || (was && !underwater)) {
    apply(underwater ? underwaterState : outSideState);
    underwater_NeedsUpdate = false;
  }
}
