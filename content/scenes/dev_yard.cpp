/*
 * Fills a world with trial objects in two passes. build_dev_yard makes the tagged camera first,
 * since the marker's label, the world hints and the camera flight all point at it, then sets up
 * the labelled objects and the on-screen helpers. It ends by handing the camera to trials, which
 * adds the floor, the walker and the remaining scripts. Components are wired by setting their
 * fields right after they are added, so an object that another one points at has to be created
 * before it.
 */
#include "content/scenes/dev_yard.h"

#include <string>

#include "core/copy_animation.h"
#include "core/copy_mesh.h"
#include "core/create_floor.h"
#include "core/debug_skeleton.h"
#include "core/delete_unuse_asstes.h"
#include "core/fixed_rotation.h"
#include "core/get_config.h"
#include "core/label_transform.h"
#include "core/maintain_local_scale.h"
#include "core/my_npc_script.h"
#include "core/path_gizmo.h"
#include "core/rect_script.h"
#include "core/reset_level.h"
#include "core/screenshot_script.h"
#include "core/system_info_label.h"
#include "core/temp_cam_event_list.h"
#include "core/temp_env_color.h"
#include "core/temp_follow.h"
#include "core/test_camera_script.h"
#include "core/test_fps.h"
#include "core/test_script_ui.h"
#include "core/test_scripts.h"
#include "core/test_world_labels.h"
#include "engine/kits/camera_path_animator.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "modes/wave/temp_script.h"

namespace content {

namespace {

using engine::GameObject;
using L = DevYardLayout;

// Below and to the side of the labels: a walkable floor with a click-to-move walker, a camera
// flight behind its switch, the delayed switches, the colour presets, the transform helpers, a
// copied skeleton and a path.
void trials(engine::World& world, GameObject& cam) {
  GameObject* floor = world.create("Floor");
  floor->add<engine::NavMeshSource>(true);
  GameObject* slab = world.create("Slab", &floor->transform());
  // The box is 0.2 m thick, so its centre lies 0.1 m under the layout height: centre at -3.1, top
  // face at -3, which is kFloorY. Lengthwise it covers z from 0 to 40, so kNpcStart at z = 6
  // stands on it.
  slab->transform().set_position({0, L::kFloorY - 0.1f, 20});
  slab->add<engine::BoxCollider>()->size = {40, 0.2f, 40};
  // Baked once the slab is in place and before the walker gets its agent, so that there is a mesh
  // under the agent from the start. Floor added below this line would need another bake.
  world.service<engine::NavMesh>().bake(world);
  GameObject* npc = world.create("Npc");
  npc->transform().set_position(L::kNpcStart);
  npc->add<engine::NavMeshAgent>();
  npc->add<MyNPCScript>();

  GameObject* flight = world.create("Flight");
  auto* path = flight->add<engine::CameraPathAnimator>();
  // The flight must not start by itself; testCameraScript below gets the path as its animator. The
  // two points lie 10 m apart along z at a height of 5, and the target is the scene's main camera,
  // so a flight also moves the view the labels are placed by.
  path->play_on_enable = false;
  path->points = {{0, 5, 0}, {0, 5, 10}};
  path->duration = 2;
  path->target = &cam;
  world.create("CameraTrial")->add<testCameraScript>()->animator = path;

  GameObject* heavy = world.create("GrandDaddy");
  world.create("FpsTrial")->add<TestFPS>()->grandDaddy = heavy;
  GameObject* menu = world.create("MainmenuManager");
  menu->set_active(false);
  world.create("MenuTrial")->add<testScriptUI>()->MainmenuManager = menu;
  world.create("Flipper")->add<testScripts>();
  world.create("WaveTrial")->add<TempScript>();
  world.create("Reset")->add<ResetLevel>()->resetKey = engine::KeyCode::R;
  world.create("incD")->add<TempCamEventList>();

  auto* colours = world.create("EnvColors")->add<TempEnvColor>();
  colours->matSkybox = engine::Material::create("Sky", "Skybox");
  colours->matOcean = engine::Material::create("Ocean", "Water");
  colours->dispName = world.create("ShadeName")->add<engine::Text>();

  // A parent dragged by its child, a child that keeps its turn, one that keeps its scale, and
  // left-overs that go after 2.5 s.
  GameObject* dragged = world.create("Dragged");
  GameObject* handle = world.create("Handle", &dragged->transform());
  // The 1 m offset keeps child and parent apart; with both at the origin, a parent following its
  // child would show no movement.
  handle->transform().set_local_position({1, 0, 0});
  handle->add<temp_follow>();
  GameObject* turner = world.create("Turner");
  GameObject* upright = world.create("Upright", &turner->transform());
  upright->add<FixedRotation>();
  world.create("Scaled")->add<maintainLocalScale>();
  world.create("Leftovers")->add<DeleteUnUseAsstes>();

  // A skeleton and its copy under one root; the copy's stray bone has no twin.
  GameObject* rig = world.create("Rig");
  // Both skeletons use the same root name and the same "Spine" and "Arm" below it, which is what
  // makes their bones twins. Renaming a bone on one side only would leave its copy without a
  // partner, as "Stray" is.
  GameObject* bip = world.create(CopyAnimation::kSkeletonRoot, &rig->transform());
  bip->add<DebugSkeleton>()->colors = {engine::Color::red(), engine::Color::green()};
  GameObject* spine = world.create("Spine", &bip->transform());
  spine->transform().set_local_position({0, 1, 0});
  GameObject* arm = world.create("Arm", &spine->transform());
  arm->transform().set_local_position({0.5f, 0, 0});
  world.create("Hand", &arm->transform())->transform().set_local_position({0.3f, 0, 0});
  GameObject* copy = world.create("Copy", &rig->transform());
  GameObject* copyBip = world.create(CopyAnimation::kSkeletonRoot, &copy->transform());
  GameObject* copySpine = world.create("Spine", &copyBip->transform());
  // The copy has other offsets than the first skeleton: its arm rests at (0.6, 1.2, 0) against
  // (0.5, 1, 0) there. A pose taken over from the twin can therefore be told from one left alone.
  copySpine->transform().set_local_position({0, 1.2f, 0});
  GameObject* copyArm = world.create("Arm", &copySpine->transform());
  copyArm->transform().set_local_position({0.6f, 0, 0});
  copyArm->add<CopyAnimation>();
  world.create("Stray", &copySpine->transform())->add<CopyAnimation>();

  auto* trail = world.create("Trail")->add<PathGizmo>();
  // Stops are added in walking order, at x = 0, 10 and 20 with z = 30, so the path is a straight
  // line of 20 m.
  for (int i = 0; i < 3; ++i) {
    GameObject* stop = world.create("TrailStop" + std::to_string(i));
    stop->transform().set_position({10.0f * static_cast<float>(i), 0, 30});
    trail->path.emplace_back(stop);
  }

  GameObject* shown = world.create("ShownMesh");
  shown->add<engine::MeshFilter>()->set_shared_mesh(engine::Mesh::make_plane(1, 1));
  GameObject* other = world.create("OtherMesh");
  auto* otherFilter = other->add<engine::MeshFilter>();
  // This plane is made with other arguments than the one on "ShownMesh", so it is visible whether
  // CopyMesh has swapped the mesh.
  otherFilter->set_shared_mesh(engine::Mesh::make_plane(2, 2));
  shown->add<CopyMesh>()->otherMesh = otherFilter;

  // Far below: a 3 x 4 floor of 2 m tiles laid by its first tile, with one water cell.
  GameObject* ground = world.create("LaidFloor");
  GameObject* tile = world.create("FloorTile", &ground->transform());
  tile->transform().set_position({0, L::kLaidFloorY, 0});
  std::shared_ptr<engine::Mesh> plate = engine::Mesh::make_plane(2, 1);
  tile->add<engine::MeshFilter>()->set_shared_mesh(plate);
  auto* shape = tile->add<engine::MeshCollider>();
  // The collider gets the vertices and triangles of the very plate the filter draws, so the tile
  // is hit exactly where it is seen. A change of plate has to reach both.
  shape->vertices = plate->vertices;
  shape->triangles = plate->triangles;
  GameObject* pool = world.create_template("WaterTile");
  pool->add<engine::MeshFilter>()->set_shared_mesh(engine::Mesh::make_plane(2, 1));
  auto* layer = tile->add<CreateFloor>();
  // Twelve cells of 2 m tiles, 6 m by 8 m in all. The water cell takes its object from the
  // template above, whose plane has the same size as the plate, so it fills its cell without a
  // gap.
  layer->duplicates = {3, 4};
  layer->water = {{1, 1}};
  layer->waterTile = pool;
}

}  // namespace

void build_dev_yard(engine::World& world) {
  engine::GameObject* cam = world.create("Camera");
  cam->set_tag("MainCamera");
  cam->add<engine::Camera>();

  engine::GameObject* marker = world.create("Marker");
  marker->transform().set_position({0, 0, 10});
  auto* label = marker->add<LabelTransform>();
  label->relativeCamera = cam;
  label->offsetScreen = {-150, 0};
  label->text = "Marker";

  engine::GameObject* warrior = world.create("Warrior");
  // The hand and the sword below get no offset of their own, so all three share this position, (2,
  // -1, 12), and the sword's label and the warrior's hint start from the same point.
  warrior->transform().set_position({2, -1, 12});
  engine::GameObject* hand = world.create("RightHand", &warrior->transform());
  engine::GameObject* sword = world.create("Sword", &hand->transform());
  // Only the text is set here; relativeCamera keeps its default, unlike on the marker's label.
  sword->add<LabelTransform>()->text = "Sword";
  auto* hints = world.create("WorldLabels")->add<TestWorldLabels>();
  hints->sword = sword;
  hints->warrior = warrior;
  hints->relativeCamera = cam;

  engine::GameObject* aim = world.create("AimBox");
  auto* rect = aim->add<RectScript>();
  rect->width = 400;
  rect->height = 300;
  rect->cubePos = marker;

  world.create("SystemInfo")->add<ZZSystemInfo>();
  world.create("Screenshots")->add<ScreenshotScript>();
  world.create("Config")->add<GetConfig>();
  world.create("TextFetch")->add<txtDownload>();
  trials(world, *cam);
}

}  // namespace content
