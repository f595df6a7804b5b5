/*
 * start() lays every tile and wall flat first, collecting them in one list, and only then bends
 * them through raise(). The copies are made from this very object, so it has to live until the
 * last one is placed. HillHeight() depends on world x and z alone, so vertices of neighbouring
 * tiles that meet at one point get the same lift and the seams stay closed.
 */
#include "core/create_floor.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

// Bends a tile's own mesh over the hills and hands the new shape to its collider.
void raise(engine::GameObject& tile) {
  auto* filter = tile.get<engine::MeshFilter>();
  if (!filter || !filter->shared_mesh()) return;
  std::shared_ptr<engine::Mesh> mesh = filter->mesh();
  const engine::Transform& t = tile.transform();
  for (engine::Vec3& v : mesh->vertices) {
    // The lift is added in world space and the vertex brought back to local space, so walls, which
    // are turned on edge, also rise along world y.
    engine::Vec3 w = t.transform_point(v);
    w.y += CreateFloor::HillHeight(w.x, w.z);
    v = t.inverse_transform_point(w);
  }
  mesh->recalculate_normals();
  mesh->recalculate_bounds();
  if (auto* collider = tile.get<engine::MeshCollider>()) {
    collider->vertices = mesh->vertices;
    collider->triangles = mesh->triangles;
    collider->refresh();
  }
}

}  // namespace

float CreateFloor::HillHeight(float x, float z) {
  // At the origin each cosine is 1, giving 0.2 + 0.2 + 0.3 + 0.3 - 0.5 = 0.5; the sum can't leave
  // the range -1.5 to 1.5.
  return 0.2f * std::cos(0.04f * x) + 0.2f * std::cos(0.02f * x) + 0.3f * std::cos(0.02f * z) +
         0.3f * std::cos(0.03f * z) - 0.5f * std::cos(0.001f * z);
}

bool CreateFloor::is_water(Cell c) const {
  return std::find(water.begin(), water.end(), c) != water.end();
}

engine::GameObject* CreateFloor::copy_tile(engine::Vec3 position, engine::Quat rotation) {
  engine::GameObject* tile = world().instantiate(game_object(), transform().parent());
  // The copy is a plain tile: its generator must never run.
  if (auto* generator = tile->get<CreateFloor>()) {
    generator->set_enabled(false);
    world().destroy(generator);
  }
  tile->transform().set_position(position);
  tile->transform().set_rotation(rotation);
  return tile;
}

void CreateFloor::start() {
  auto* filter = game_object().get<engine::MeshFilter>();
  // Without a mesh or with an empty grid no floor is laid, yet the template object is removed all
  // the same.
  if (!filter || !filter->shared_mesh() || duplicates.x <= 0 || duplicates.y <= 0) {
    world().destroy(&game_object());
    return;
  }
  const engine::Vec3 extents = filter->shared_mesh()->bounds.extents;
  const float sizeX = 2 * extents.x, sizeZ = 2 * extents.z;
  const float height = transform().position().y;
  const engine::Quat flat = transform().rotation();
  // Cell centres lie evenly around zero: 5 columns run from -2 to 2 tile widths in x, 10 rows from
  // -4.5 to 4.5 tile lengths in z.
  auto centre = [&](Cell c) {
    return engine::Vec3(
        (static_cast<float>(c.x) - static_cast<float>(duplicates.x - 1) / 2) * sizeX, height,
        (static_cast<float>(c.y) - static_cast<float>(duplicates.y - 1) / 2) * sizeZ);
  };
  auto inside = [&](Cell c) {
    return c.x >= 0 && c.y >= 0 && c.x < duplicates.x && c.y < duplicates.y;
  };

  std::vector<engine::GameObject*> tiles;
  for (int x = 0; x < duplicates.x; ++x) {
    for (int y = 0; y < duplicates.y; ++y) {
      const Cell cell{x, y};
      engine::Vec3 at = centre(cell);
      if (is_water(cell)) {
        // The water tile is optional; without a template the bed is still sunk and walled.
        if (engine::GameObject* pool = waterTile.get())
          tiles.push_back(world().instantiate(*pool, at, flat, transform().parent()));
        at.y -= sizeX;
      }
      tiles.push_back(copy_tile(at, flat));
    }
  }

  // Walls down the step from each water cell to its dry neighbours, standing on the shared edge.
  struct Side {
    Cell step;
    engine::Vec3 axis;
  };
  const Side sides[] = {{{0, 1}, engine::Vec3::right()},
                        {{0, -1}, engine::Vec3::right()},
                        {{-1, 0}, engine::Vec3::forward()},
                        {{1, 0}, engine::Vec3::forward()}};
  // Cells listed outside the grid are skipped, as the first pass laid no bed for them. A cell
  // should be listed once, since each entry lays its walls again.
  for (const Cell& cell : water) {
    if (!inside(cell)) continue;
    for (const Side& side : sides) {
      const Cell next{cell.x + side.step.x, cell.y + side.step.y};
      // A wet neighbour lies at the same depth, so there is no step to close, and past the grid's
      // edge there is no tile to join.
      if (!inside(next) || is_water(next)) continue;
      engine::Vec3 at = centre(cell);
      at.x += static_cast<float>(side.step.x) * sizeX / 2;
      at.z += static_cast<float>(side.step.y) * sizeZ / 2;
      // Half the drop puts the wall's centre midway between floor and bed: with sizeX 10 the bed
      // lies 10 below the floor and the wall's centre 5 below.
      at.y -= sizeX / 2;
      tiles.push_back(copy_tile(at, engine::Quat::angle_axis(90, side.axis) * flat));
    }
  }

  for (engine::GameObject* tile : tiles) raise(*tile);
  world().destroy(&game_object());
}
