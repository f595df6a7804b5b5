/*
 * Assembles a hunt in which a gunner on a fixed lookout shoots dragons under a time limit.
 * build_gunner returns the player and the scope, and the fire buttons call the scope directly.
 * build_dragons fills the contract with three kinds of dragon, all starting inactive, and the
 * scene behaviour on the same object reads that contract and gets the readouts. The tutorial is
 * built last, because it needs the canvas, the old HUD script, the player and the scope. Buttons
 * are bound to methods by name, so those strings have to match the methods' spelling.
 */
#include "content/scenes/dragon_hunt.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/scenes/quorvale_hud.h"
#include "content/scenes/scene_ui.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/hud_script.h"
#include "level_flow/hud_script_old.h"
#include "level_flow/level_win_fail.h"
#include "modes/dragon_hunt/dragon_controller.h"
#include "modes/dragon_hunt/dragons_contract_controller.h"
#include "modes/dragon_hunt/dragons_scene_behaviour.h"
#include "modes/dragon_hunt/game_play_environtment_loader.h"
#include "modes/dragon_hunt/hunt_scope.h"
#include "modes/dragon_hunt/hunt_tutorial_starter.h"
#include "modes/dragon_hunt/scope_zoom_script.h"
#include "modes/dragon_hunt/sraight_flyer.h"
#include "modes/dragon_hunt/tutorial_script.h"
#include "modes/wave/player_script_old.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using scene_ui::button;
using scene_ui::node;

constexpr float kHuntSeconds = 180;
// The lookout stands over x = 0, z = 0. yaw_away relies on this, as it measures directions from
// the origin.
const Vec3 kLookout{0, 8, 0};

// Object and clip share one name, so a sound can be found under the container by the name of its
// clip. Nothing starts by itself, not even the looping background tracks; some script has to play
// them.
engine::AudioSource* sound(engine::World& world, GameObject& container, const char* name,
                           float length, bool loop = false) {
  GameObject* g = world.create(name, &container.transform());
  auto* s = g->add<engine::AudioSource>();
  s->play_on_awake = false;
  s->loop = loop;
  s->clip = engine::make_clip(name, length);
  return s;
}

void build_sounds(engine::World& world) {
  GameObject* container = world.create("SoundContainer");
  container->set_tag("SoundContainer");
  struct Clip {
    const char* name;
    float length;
    bool loop;
  };
  for (Clip c : {Clip{"DragonClaw", 0.8f, false}, Clip{"DragonFire", 2.0f, false},
                 Clip{"DragonIdle", 1.5f, false}, Clip{"DragonScream", 1.8f, false},
                 Clip{"DragonDie", 2.0f, false}, Clip{"DragonAlerted", 1.5f, false},
                 Clip{"DragonScreamFlying", 1.8f, false}, Clip{"GameplayBG", 90, true},
                 Clip{"GameplayBGDragon", 90, true}})
    sound(world, *container, c.name, c.length, c.loop);
}

// A dragon's body: the collider the scope's shots meet, the flight animator on
// its own object, the fire breath, and (unless the flight animator is also its
// model) a model with the model's animator.
DragonController* dragon_body(engine::World& world, const char* name, Vec3 at, float yaw,
                              engine::Transform* parent, bool own_model) {
  GameObject* g = world.create(name, parent);
  g->transform().set_position(at);
  g->transform().set_euler_angles({0, yaw, 0});
  auto* box = g->add<engine::BoxCollider>();
  // Centred 2 m up, the box spans y = 0 to 4 and z = -5 to 5 around the dragon, so its origin is
  // at its feet. The fire below sits at (0, 2, 5), the middle of the front face; resizing the box
  // means moving the fire as well.
  box->size = {5, 4, 10};
  box->center = {0, 2, 0};
  auto* flight = g->add<engine::Animator>();
  flight->set_controller("dragon_flight.json");
  GameObject* fireObject = world.create("Fire", &g->transform());
  fireObject->transform().set_local_position({0, 2, 5});
  auto* fire = fireObject->add<engine::ParticleSystem>();
  fire->play_on_awake = false;
  auto* dragon = g->add<DragonController>();
  dragon->fire = fire;
  // With own_model the flight animator also serves as anim, and no "Model" child is made.
  // Otherwise anim points to the child's animator and the one on the root is left to drive the
  // flight alone.
  if (own_model) {
    dragon->anim = flight;
  } else {
    GameObject* model = world.create("Model", &g->transform());
    auto* anim = model->add<engine::Animator>();
    anim->set_controller("dragon.json");
    dragon->anim = anim;
  }
  return dragon;
}

// Faces away from the lookout, so a wandering dragon walks off rather than in.
float yaw_away(Vec3 at) {
  // Yaw is counted from +z towards +x, hence x before z. At (-40, 0, 80) it gives atan2(-40, 80),
  // about -26.6 degrees, which points further out along the line from the origin. At the origin
  // itself the result is 0.
  return std::atan2(at.x, at.z) * engine::kRad2Deg;
}

// A dragon that walks by navigation agent. It is returned inactive, with the fire-breathing
// setting left at its default; callers change the flags for runners and risers afterwards, while
// it is still switched off.
DragonController* ground_dragon(engine::World& world, const char* name, Vec3 at, float moveDelay) {
  DragonController* d = dragon_body(world, name, at, yaw_away(at), nullptr, false);
  d->isGrounded = true;
  d->startMoveDelay = moveDelay;
  auto* agent = d->game_object().add<engine::NavMeshAgent>();
  agent->speed = 6;
  agent->radius = 2;
  agent->height = 4;
  agent->stopping_distance = 4;
  d->game_object().set_active(false);
  return d;
}

// Keeps the order of the objects given, which matters for the flyers, where the first entry has a
// special part.
DragonDefination kind(float value, std::vector<GameObject*> objects) {
  DragonDefination d;
  d.value = value;
  for (GameObject* g : objects) d.typeObjects.emplace_back(g);
  return d;
}

// Creates every dragon and then assigns the contract's list in one go. A kind's place in that list
// is its type number, so reordering the entries changes which type is which.
void build_dragons(engine::World& world, DragonsContractController& contract) {
  // Type 0: ground fire breathers.
  std::vector<GameObject*> breathers;
  const Vec3 breatherAt[] = {{-40, 0, 80}, {15, 0, 95}, {55, 0, 75}};
  // The start delays are staggered: 3, 4 and 5 for i = 0, 1 and 2, so the three do not set off
  // together.
  for (int i = 0; i < 3; ++i)
    breathers.push_back(&ground_dragon(world, ("GroundDragon" + std::to_string(i + 1)).c_str(),
                                       breatherAt[i], 3.0f + static_cast<float>(i))
                             ->game_object());

  // Type 1: a straight-line flyer, first so that every draw brings it, and two
  // swooping biters. The straight flyer never swoops (its flight animator is
  // off), so it never takes the attack turn.
  GameObject* rig = world.create("StraightFlyerRig");
  rig->transform().set_position({-120, 45, 140});
  GameObject* lineStart = world.create("FlyLineStart");
  // The ends of the line are objects of their own, outside the rig. They keep their places
  // whatever happens to the rig and the dragon.
  lineStart->transform().set_position({-120, 45, 140});
  GameObject* lineEnd = world.create("FlyLineEnd");
  lineEnd->transform().set_position({120, 45, 140});
  DragonController* straight =
      dragon_body(world, "StraightDragon", {-120, 45, 140}, 90, &rig->transform(), false);
  straight->isFireBreather = false;
  straight->isBackInAir = false;
  auto* line = straight->game_object().add<SraightFlyer>();
  line->startPos = lineStart;
  line->endPos = lineEnd;
  // The line is 240 m long, so a duration of 12 means 20 m per second. With the start delay of 1,
  // the far end is reached 13 s after the flyer starts. The dragon's yaw of 90 makes it face along
  // the line, towards +x.
  line->duration = 12;
  line->startDelay = 1;
  // The rig is switched off and listed in place of the dragon. The dragon itself stays on beneath
  // it, so switching on the rig is enough to bring it in.
  rig->set_active(false);
  std::vector<GameObject*> flyers{rig};
  const Vec3 biterAt[] = {{-30, 35, 90}, {35, 40, 100}};
  for (int i = 0; i < 2; ++i) {
    // Yaw 180 turns the biters towards -z, facing the lookout's side. They get no navigation
    // agent, and their flight animator is also their model's.
    DragonController* d = dragon_body(world, ("FlyingDragon" + std::to_string(i + 1)).c_str(),
                                      biterAt[i], 180, nullptr, true);
    d->isFireBreather = false;
    d->game_object().set_active(false);
    flyers.push_back(&d->game_object());
  }

  // Type 2: runners and a ground-to-air fire breather.
  GameObject* refuge = world.create("RunAwayPoint");
  // Both runners share this goal. The first has about 318 m to go in a straight line, roughly 53 s
  // at the agent speed of 6; the second has about 239 m, roughly 40 s. Both fit into the 180 s of
  // the hunt, which leaves the player a limited time to hit them.
  refuge->transform().set_position({220, 0, 260});
  DragonController* runner = ground_dragon(world, "RunnerDragon", {-60, 0, 110}, 2);
  runner->isRunner = true;
  runner->isFireBreather = false;
  runner->runAwayPos = refuge;
  DragonController* riser = ground_dragon(world, "GroundToAirDragon", {30, 0, 120}, 4);
  riser->isGroundToAir = true;
  riser->groundToAirTransitionDelay = 1;
  // Straight above its place on the ground, (30, 0, 120), so it rises 38 m without drifting
  // sideways. If one is moved, the other has to follow.
  riser->flightPos = Vec3{30, 38, 120};
  DragonController* runner2 = ground_dragon(world, "RunnerDragon2", {90, 0, 60}, 2);
  runner2->isRunner = true;
  runner2->isFireBreather = false;
  runner2->runAwayPos = refuge;

  contract.dragons = {
      kind(1000, breathers),
      kind(1500, flyers),
      kind(2000, {&runner->game_object(), &riser->game_object(), &runner2->game_object()}),
  };
}

engine::TextMesh* label(engine::World& world, const char* name, GameObject& parent,
                        std::string shown = {}) {
  auto* t = node(world, name, parent)->add<engine::TextMesh>();
  t->text = std::move(shown);
  return t;
}

// A panel that slides between its shown place (entry 0) and its hidden one
// (entry 1); it starts hidden and switched off.
AnimateTweenUsingPositionArray* panel(engine::World& world, const char* name, GameObject& parent,
                                      Vec3 hidden) {
  GameObject* g = node(world, name, parent, false);
  auto* tween = g->add<AnimateTweenUsingPositionArray>();
  tween->positionTarget = {Vec3{0, 0, 0}, hidden};
  // The target list only names the places; the node is put at the hidden one by hand, so that the
  // first slide starts from there and not from the centre.
  g->transform().set_local_position(hidden);
  return tween;
}

GameObject* dialog(engine::World& world, const char* name, GameObject& parent) {
  return node(world, name, parent, false);
}

// Two components the rest of the scene needs, on different objects: the player on the root and the
// scope on its child. The pointers are only handed on; the struct owns nothing.
struct Gunner {
  PlayerScript_old* player;
  HuntScope* scope;
};

Gunner build_gunner(engine::World& world) {
  GameObject* gunner = world.create("Gunner");
  gunner->set_tag("Player");
  gunner->transform().set_position(kLookout);
  auto* player = gunner->add<PlayerScript_old>();
  GameObject* look = world.create("Scope", &gunner->transform());
  GameObject* cam = world.create("MainCamera", &look->transform());
  cam->set_tag("MainCamera");
  auto* camera = cam->add<engine::Camera>();
  // The farthest place in the scene, the runners' refuge, is about 341 m from the lookout, so
  // nothing that matters is clipped.
  camera->far_clip_plane = 2000;
  auto* scope = look->add<HuntScope>();
  scope->view = camera;
  // The tilt goes on the scope object, and the camera below inherits it. Aiming therefore turns
  // one object, and the camera keeps no rotation of its own.
  look->transform().set_euler_angles({5, 0, 0});
  return {player, scope};
}

// Fills the slots of TutorialScript one lesson at a time. Sliding parts come from panel and plain
// ones from dialog; both start switched off, so nothing of a lesson shows before its step.
void build_tutorial(engine::World& world, GameObject& canvas, HudScript_old& old,
                    PlayerScript_old& player, HuntScope& scope) {
  GameObject* root = world.create("Tutorial", &canvas.transform());
  auto* t = root->add<TutorialScript>();
  t->hud = &old;
  t->player = &player;
  t->WelcomeText = label(world, "WelcomeText", *root, "Welcome, hunter.");
  t->bg = dialog(world, "TutorialBackground", *root);

  // Makes a button that calls the named step on the tutorial. The step is a string, which the
  // compiler cannot check against the script's methods.
  auto continueOn = [&](GameObject& g, const char* buttonName, const char* step) {
    return button(world, buttonName, g, t, step);
  };
  AnimateTweenUsingPositionArray* welcome = panel(world, "WelcomeDialog", *root, {0, 900, 0});
  continueOn(welcome->game_object(), "WelcomeContinue", "OnWelcomeContinuePressed");
  t->welcomeDialog = welcome;
  t->FireButton = panel(world, "TutorialFireButton", *root, {400, 0, 0});

  GameObject* move = dialog(world, "MoveDialog", *root);
  continueOn(*move, "TouchContinue", "OnTouchContinuePressed");
  t->moveDialog = move;
  GameObject* navigation = dialog(world, "NavigationDialogue", *root);
  t->navigationDialogue = navigation;
  // Children of the inactive dialogue, so the arrows cannot appear before it does.
  t->Arrow1 = node(world, "Arrow1", *navigation);
  t->Arrow2 = node(world, "Arrow2", *navigation);

  // The scope's zoom button, slid in by the zoom step.
  AnimateTweenUsingPositionArray* zoomPanel = panel(world, "ZoomButton", canvas, {300, 0, 0});
  // Bound to the scope and not to the tutorial, so pressing it really zooms. The panel hangs on
  // the canvas, outside the tutorial root, and does not depend on that root being active.
  button(world, "ScopeZoomButton", zoomPanel->game_object(), &scope, "Zoom");
  t->ZoomButton = zoomPanel;
  GameObject* zoomDialog = dialog(world, "ZoomDialogue", *root);
  t->ZoomDialogue = zoomDialog;
  t->ArrowZoom = node(world, "ArrowZoom", *zoomDialog);
  // The zoom control shows with its step.
  GameObject* zoomInOut = dialog(world, "ZoomInOutDialogue", *root);
  t->ZoomInOutDialogue = zoomInOut;
  t->ArrowZoomOut = node(world, "ArrowZoomOut", *zoomInOut);
  // Put together by hand because its button must call the control's own script. As a child of the
  // dialogue it is shown and hidden with it.
  GameObject* control = world.create("ZoomControl", &zoomInOut->transform());
  auto* zoomControl = control->add<ScopeZoomScript>();
  control->add<engine::Image>();
  control->add<engine::Button>()->bind(zoomControl, "ButtonDown");

  // The fire step's own fire button, slid in by the step and left there.
  AnimateTweenUsingPositionArray* fire2 = panel(world, "Fire2", canvas, {400, 0, 0});
  button(world, "Fire2Button", fire2->game_object(), &scope, "Fire");
  t->Fire2 = fire2;
  GameObject* fireDialog = dialog(world, "FireDialogue", *root);
  t->FireDialogue = fireDialog;
  t->ArrowFire = node(world, "ArrowFire", *fireDialog);
  GameObject* again = dialog(world, "ShootAgainDialogue", *root);
  t->ShootAgainDialogue = again;
  // Shooting again ends the scope lesson: the end of the tutorial follows.
  GameObject* againButton = continueOn(*again, "ShootAgainContinue", "onShootAgainPressed");
  // The same step that the "RogerThat" button calls further down, so the lesson can end by either
  // way.
  againButton->get<engine::Button>()->bind(t, "OnRojerThat");

  // Warnings before the first diving and the first fire-breathing dragon.
  struct Warning {
    const char* panel;
    const char* button;
    const char* step;
    // Points at the tutorial's own field, so that one loop can create the four panels and store
    // each in its proper slot.
    engine::Ref<AnimateTweenUsingPositionArray>* slot;
  };
  for (Warning w :
       {Warning{"WarningDialogue", "DiveWarningContinue", "OnLevel3WarningPressed",
                &t->WarningDialogue},
        Warning{"AttackDialogue", "DiveAttackContinue", "OnLevel3AttackPressed",
                &t->AttackDialogue},
        Warning{"WarningFire", "FireWarningContinue", "OnLevel5WarningPressed", &t->WarningFire},
        Warning{"AttackFire", "FireAttackContinue", "OnLevel5AttackPressed", &t->AttackFire}}) {
    AnimateTweenUsingPositionArray* p = panel(world, w.panel, *root, {0, 900, 0});
    continueOn(p->game_object(), w.button, w.step);
    *w.slot = p;
  }

  // The air strike and refill lesson, and the closing dialogs.
  GameObject* airstrike = dialog(world, "AirstrikeDialog", *root);
  continueOn(*airstrike, "AirstrikeContinue", "OnAirstrikeContinuePressed");
  t->airstrikeDialog = airstrike;
  GameObject* refill = dialog(world, "RefillDialog", *root);
  continueOn(*refill, "RefillContinue", "OnRefillContinuePressed");
  t->refillDialog = refill;
  // Unlike the arrows inside a dialogue, these two hang directly on the root and have no hidden
  // parent, so they have to start switched off themselves.
  t->airstrikeArrow = dialog(world, "AirstrikeArrow", *root);
  t->refillArrow = dialog(world, "RefillArrow", *root);
  GameObject* instruction = dialog(world, "InstructionArrow", *root);
  continueOn(*instruction, "RogerThat", "OnRojerThat");
  t->instructionArrow = instruction;
  GameObject* complete = dialog(world, "TutorialCompleteDialog", *root);
  continueOn(*complete, "TutorialCompleteContinue", "onTutorialContinuePressed");
  t->tutorialCompleteDialog = complete;
  GameObject* second = dialog(world, "Tutorial2Dialog", *root);
  continueOn(*second, "Tutorial2Continue", "onTutorial2DialogPressed");
  t->tutorial2Dialog = second;
  t->AimTexture = node(world, "AimTexture", canvas);

  // The power buttons, shut until the lesson opens them.
  GameObject* powers = node(world, "PowerButtons", canvas);
  auto power = [&](const char* name, const char* step) {
    GameObject* b = button(world, name, *powers, t, step);
    auto* gate = b->add<engine::BoxCollider>();
    gate->is_trigger = true;
    // The button takes this collider as its gate. While the collider is disabled the button is
    // shut; enabling the collider opens it.
    gate->set_enabled(false);
    b->get<engine::Button>()->set_gate_collider(gate);
    return b;
  };
  t->btnAirstrike = power("BtnAirstrike", "OnAirStrikePressed");
  t->btnInVul = power("BtnInVul", "OnAirStrikePressed");
  t->btnMines = power("BtnMines", "disableAllBtns");
  t->btnHealthUp = power("BtnHealthUp", "enableAllBtns");
  t->btnPowerUp = power("BtnPowerUp", "OnRefillPressed");

  GameObject* starter = world.create("TutorialStarter");
  // Comes last, when every slot of the tutorial it points to has been filled.
  starter->add<HuntTutorialStarter>()->tutorial = t;
}

}  // namespace

void build_dragon_hunt(engine::World& world) {
  build_sounds(world);
  Gunner gunner = build_gunner(world);

  GameObject* loader = world.create("EnvironmentLoader");
  loader->add<GamePlayEnvirontmentLoader>();

  // --- both HUDs, the result screen and the hunt's readouts --------------------------
  GameObject* hudObject = build_quorvale_hud(world);
  // Both scripts are used below without a null check, so the HUD object must carry the two of
  // them.
  auto* hud = hudObject->get<HudScript>();
  auto* old = hudObject->get<HudScript_old>();
  // The hunt has no mission start screen: it is on from the first frame.
  old->missionStarted = true;
  GameObject* canvas = world.create("HuntHudCanvas");
  canvas->add<engine::Canvas>();
  GameObject* readouts = node(world, "HuntHud", *canvas);
  engine::TextMesh* timer = label(world, "HuntTimer", *readouts);
  engine::TextMesh* counts = label(world, "DragonCounts", *readouts);
  button(world, "HuntFireButton", *readouts, gunner.scope, "Fire");
  button(world, "HuntPauseButton", *readouts, old, "OnPausePressed");
  AnimateTweenUsingPositionArray* pause = panel(world, "HuntPausePanel", *canvas, {0, 1200, 0});
  // The one panel that is active from the start. It stays out of sight because panel has put it at
  // its hidden place, 1200 up, so pausing only has to slide it in.
  pause->game_object().set_active(true);
  button(world, "ResumeButton", pause->game_object(), old, "OnResumePressed");
  old->pausePanel_ = pause;

  // --- the contract and the scene controller ---------------------------------------------
  GameObject* manager = world.create("DragonsSceneManager");
  manager->set_tag("SpawnManager");
  auto* contract = manager->add<DragonsContractController>();
  // The contract is filled before the scene behaviour that uses it is added to the same object.
  build_dragons(world, *contract);
  auto* scene = manager->add<DragonsSceneBehaviour>();
  scene->contracts = contract;
  scene->LevelTotalTime = kHuntSeconds;
  scene->timer = timer;
  scene->dragonCounts = counts;
  // The whole scope object is passed, not just the script. The main camera is its child, so
  // switching this object off would take the view with it.
  scene->controlScript = &gunner.scope->game_object();
  // If the HUD has no result screen, the slot is left unset and the rest of the scene is built as
  // usual.
  if (LevelWinFail* result = hud->levelFailComplete.get())
    scene->LevelWinFailScreen = &result->game_object();

  build_tutorial(world, *canvas, *old, *gunner.player, *gunner.scope);
}

}  // namespace content
