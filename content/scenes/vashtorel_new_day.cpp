#include "content/scenes/vashtorel_new_day.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace content {

namespace {

constexpr float kGround = 600;  // side of the square landscape

}  // namespace

void build_vashtorel_new_day(engine::World& world) {
  engine::GameObject* ground = world.create("Environment");
  auto* mesh = ground->add<engine::MeshCollider>();
  const float h = kGround / 2;
  mesh->vertices = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  ground->add<engine::NavMeshSource>(true);

  engine::GameObject* rocks = world.create("Rocks", &ground->transform());
  rocks->add<engine::NavMeshSource>(false);
  struct Rock {
    engine::Vec3 at, size;
  };
  for (Rock r : {Rock{{-90, 4, 60}, {14, 8, 10}}, Rock{{80, 5, 140}, {18, 10, 12}},
                 Rock{{-40, 3, 180}, {10, 6, 16}}}) {
    engine::GameObject* g = world.create("Rock", &rocks->transform());
    g->transform().set_position(r.at);
    g->add<engine::BoxCollider>()->size = r.size;
  }
  // Dragons are large and the landscape wide: a coarse bake serves, and the
  // next scene bakes with the settings it found.
  auto& nav = world.service<engine::NavMesh>();
  const engine::NavBakeSettings kept = nav.settings;
  nav.settings.agent_radius = 2;
  nav.settings.agent_height = 4;
  nav.settings.cell_size = 1;
  nav.settings.cell_height = 0.25f;
  nav.settings.max_climb = 1;
  nav.bake(world);
  nav.settings = kept;
}

}  // namespace content
