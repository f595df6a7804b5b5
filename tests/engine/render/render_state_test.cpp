// Materials shared or owned, meshes edited, scene lighting, and the draw pass
// that tells visible objects they are about to be drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;
using engine::Vec2;
using engine::Vec3;

class RenderStateTest : public vtest::SceneTest {
 protected:
  void main_camera() {
    auto* cam = make("Camera");
    cam->set_tag("MainCamera");
    cam->add<engine::Camera>();
  }
  // An object drawn at `at`, with a script of kind T that hears of it.
  template <class T>
  T* drawn_at(const char* name, Vec3 at) {
    auto* g = make(name);
    g->transform().set_position(at);
    g->add<MeshRenderer>();
    return g->add<T>();
  }
};

TEST_F(RenderStateTest, InstanceMaterialIsCopiedOnFirstAskAndEditedAlone) {
  auto skin = Material::create("GuardSkin");
  skin->set_main_texture(engine::make_texture("guard_diffuse"));
  auto* a = make("GuardA")->add<MeshRenderer>();
  auto* b = make("GuardB")->add<MeshRenderer>();
  a->set_shared_material(skin);
  b->set_shared_material(skin);

  a->material()->set_color(Color::red());
  EXPECT_EQ(a->material(), a->material());  // one copy, not one per ask
  EXPECT_EQ(a->material()->name, "GuardSkin (Instance)");
  EXPECT_EQ(b->shared_material()->color(), Color::white());
  EXPECT_EQ(a->material()->main_texture(), skin->main_texture());  // textures stay shared

  // Editing the shared material reaches every renderer still pointing at it.
  skin->set_texture_offset("_MainTex", Vec2(0.5f, 0));
  EXPECT_EQ(b->shared_material()->main_texture_offset(), Vec2(0.5f, 0));
  EXPECT_EQ(a->material()->main_texture_offset(), Vec2(0, 0));

  // A template's copy owns nothing: its first ask makes a copy of its own.
  engine::GameObject* tpl = world.create_template("Guard");
  auto* tr = tpl->add<MeshRenderer>();
  tr->set_shared_material(skin);
  tr->material()->set_color(Color::green());
  auto* c1 = world.instantiate(*tpl)->get<MeshRenderer>();
  auto* c2 = world.instantiate(*tpl)->get<MeshRenderer>();
  c1->material()->set_color(Color::black());
  EXPECT_EQ(c2->material()->color(), Color::green());
  EXPECT_EQ(tr->material()->color(), Color::green());
}

TEST_F(RenderStateTest, SkinSwapReplacesEverySlot) {
  auto* r = make("Hero")->add<engine::SkinnedMeshRenderer>();
  auto body = Material::create("Body"), head = Material::create("Head");
  r->set_shared_materials({body, head});
  auto gold = Material::create("Gold");
  r->set_materials({gold, gold});
  EXPECT_EQ(r->shared_materials().size(), 2u);
  EXPECT_EQ(r->materials()[1], gold);  // assigned materials are the renderer's own
  EXPECT_EQ(r->shared_material(), gold);
}

TEST_F(RenderStateTest, MeshEditsStayOnTheirOwnFilterAndNormalsFollowTheShape) {
  auto plane = engine::Mesh::make_plane(10, 2);
  for (const Vec3& n : plane->normals) EXPECT_EQ(n, Vec3::up());
  auto* a = make("WaterA")->add<engine::MeshFilter>();
  auto* b = make("WaterB")->add<engine::MeshFilter>();
  a->set_shared_mesh(plane);
  b->set_shared_mesh(plane);

  auto mesh = a->mesh();
  ASSERT_NE(mesh, plane);
  // Raise the -X edge by 10 over a 5 wide cell: that cell faces (2, 1, 0)/sqrt(5).
  for (Vec3& v : mesh->vertices)
    if (v.x < 0) v.y = 10;
  mesh->recalculate_normals();
  mesh->recalculate_bounds();
  EXPECT_NEAR(mesh->normals[0].x, 2 / std::sqrt(5.0f), 1e-5f);
  EXPECT_NEAR(mesh->normals[0].y, 1 / std::sqrt(5.0f), 1e-5f);
  EXPECT_NEAR(mesh->normals[0].z, 0, 1e-5f);
  EXPECT_FLOAT_EQ(mesh->bounds.max().y, 10);
  EXPECT_EQ(b->mesh() == plane, false);
  EXPECT_EQ(plane->vertices[0].y, 0);  // the shared mesh is untouched
}

TEST_F(RenderStateTest, LinePointsOutsideTheCountAreIgnored) {
  auto* line = make("Laser")->add<engine::LineRenderer>();
  ASSERT_EQ(line->position_count(), 2);
  line->set_position(0, {1, 1, 1});
  line->set_position(1, {1, 1, 30});
  line->set_position(2, {9, 9, 9});
  EXPECT_EQ(line->get_position(1), Vec3(1, 1, 30));
  EXPECT_EQ(line->get_position(2), Vec3());
  EXPECT_EQ(line->position_count(), 2);
}

TEST_F(RenderStateTest, EachSceneStartsWithDefaultLighting) {
  world.register_scene("Foggy", 0, [](engine::World& w) {
    auto& rs = w.service<engine::RenderSettings>();
    rs.fog = true;
    rs.fog_color = Color::red();
    rs.fog_end_distance = 40;
  });
  world.register_scene("Clear", 1, [](engine::World&) {});
  world.load_scene("Foggy");
  frames(1);
  auto& rs = world.service<engine::RenderSettings>();
  EXPECT_TRUE(rs.fog);
  EXPECT_EQ(rs.fog_end_distance, 40);
  world.load_scene("Clear");
  frames(1);
  EXPECT_FALSE(rs.fog);
  EXPECT_EQ(rs.fog_color, engine::RenderState{}.fog_color);
}

class Screenish : public engine::Behaviour<Screenish> {
 public:
  int drawn = 0;
  void OnWillRenderObject() { ++drawn; }
  static void register_methods(engine::MethodTable<Screenish>& m) {
    m.add("OnWillRenderObject", &Screenish::OnWillRenderObject);
  }
};

TEST_F(RenderStateTest, OnlyRenderersTheMainCameraSeesAreDrawn) {
  main_camera();
  Screenish* front = drawn_at<Screenish>("Front", {0, 0, 10});
  Screenish* behind = drawn_at<Screenish>("Behind", {0, 0, -10});
  Screenish* off = drawn_at<Screenish>("Off", {0, 0, 12});
  off->game_object().get<MeshRenderer>()->set_enabled(false);
  frames(3);
  EXPECT_EQ(front->drawn, 3);
  EXPECT_EQ(behind->drawn, 0);
  EXPECT_EQ(off->drawn, 0);
  EXPECT_TRUE(front->game_object().get<MeshRenderer>()->is_visible());
  EXPECT_FALSE(behind->game_object().get<MeshRenderer>()->is_visible());

  // A handler added after the renderer is found too.
  auto* late = make("Late");
  late->transform().set_position({1, 0, 10});
  late->add<MeshRenderer>();
  frames(1);
  Screenish* added = late->add<Screenish>();
  frames(2);
  EXPECT_EQ(added->drawn, 2);
}

// Drops screens of its own in front of the camera the first time it is
// drawn: more than the pass's list holds, so the list must move in memory
// while the pass walks it, whatever its growth rule.
class Spawner : public engine::Behaviour<Spawner> {
 public:
  static constexpr int kScreens = 40;
  std::vector<Screenish*> spawned;
  void OnWillRenderObject() {
    if (!spawned.empty()) return;
    for (int i = 0; i < kScreens; ++i) {
      auto* g = world().create("Spawned");
      g->transform().set_position({0, 0, 11.0f + 0.1f * static_cast<float>(i)});
      g->add<MeshRenderer>();
      spawned.push_back(g->add<Screenish>());
    }
  }
  static void register_methods(engine::MethodTable<Spawner>& m) {
    m.add("OnWillRenderObject", &Spawner::OnWillRenderObject);
  }
};

TEST_F(RenderStateTest, ARendererMadeDuringThePassIsDrawnFromTheNextPass) {
  main_camera();
  // Renderers after the spawner, still to be drawn when the list moves.
  auto* spawner = drawn_at<Spawner>("Spawner", {0, 0, 10});
  std::vector<Screenish*> after;
  for (int i = 0; i < 16; ++i)
    after.push_back(drawn_at<Screenish>("Screen", {0, 0, 10.0f + static_cast<float>(i)}));
  frames(1);
  ASSERT_EQ(spawner->spawned.size(), static_cast<std::size_t>(Spawner::kScreens));
  for (Screenish* s : spawner->spawned) {
    EXPECT_EQ(s->drawn, 0);
    EXPECT_FALSE(s->game_object().get<MeshRenderer>()->is_visible());
  }
  for (Screenish* s : after) EXPECT_EQ(s->drawn, 1);
  EXPECT_EQ(world.service<engine::RenderSystem>().visible_count(), 17);
  frames(1);
  for (Screenish* s : spawner->spawned) EXPECT_EQ(s->drawn, 1);
  for (Screenish* s : after) EXPECT_EQ(s->drawn, 2);
  EXPECT_EQ(world.service<engine::RenderSystem>().visible_count(), 17 + Spawner::kScreens);
}

}  // namespace
