#include "content/scenes/quorvale_story.h"

#include <string>

#include "combat/agent_firing.h"
#include "content/layers.h"
#include "content/scenes/quorvale_prison.h"
#include "content/scenes/story_kit.h"
#include "content/templates/template_parts.h"
#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/screen_fader.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_content/basket_throw.h"
#include "level_content/bonus.h"
#include "level_content/check_conveyer_belt_is_enpty.h"
#include "level_content/cinematic.h"
#include "level_content/conver_belt_gift.h"
#include "level_content/conveyer_belt_controller.h"
#include "level_content/disable_gift_collider.h"
#include "level_content/enable_conveyer_belt.h"
#include "level_content/escape_idea.h"
#include "level_content/follow_the_player.h"
#include "level_content/get_bag_from_conveyer_belt.h"
#include "level_content/gift_machine.h"
#include "level_content/girl_friend_flower.h"
#include "level_content/girl_friend_hearts_on.h"
#include "level_content/level3_cinematics.h"
#include "level_content/metal_dector.h"
#include "level_content/mockup_move_player.h"
#include "level_content/move_gifts.h"
#include "level_content/played_on_level.h"
#include "level_content/player_move_with_bag.h"
#include "level_content/player_put_bag_on_metal_detector.h"
#include "level_content/principle_basket_on_head.h"
#include "level_content/stop_plan_from_take_off.h"
#include "level_content/stop_player.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/hud_script.h"
#include "level_flow/tavrik_escape.h"
#include "player/controller_3d_example.h"
#include "player/follow.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using story_kit::Story;

void level3(Story& k, GameObject& root) {
  GameObject* stage = k.at(root, "Level3Story", {51, 0, 13});
  // He wakes in the west corridor of the wing; its one doorway is the cell door.
  auto* stop = k.at(*stage, "StopPlayer", {51, 0, 13})->add<StopPlayer>();
  k.volume(stop->game_object(), {2, 2, 2});
  GameObject* sign = k.at(*stage, "EscapeIdea", {52, 2.5f, 12}, false);
  sign->add<EscapeIdea>();
  stop->obj = sign;

  GameObject* door = k.at(*stage, "CellDoor", {57, 0, 16});
  auto* panel = k.at(*door, "CellDoorPanel", {57, 0, 17})->add<engine::BoxCollider>();
  panel->size = {0.2f, 3, 2};
  panel->center = {0, 1.5f, 0};
  auto* body = door->add<engine::Rigidbody>();
  body->use_gravity = false;
  body->is_kinematic = true;
  body->constraints = engine::RigidbodyConstraints::FreezeAll;

  GameObject* gun = k.world.create_template("GuardGun");
  gun->set_tag("Gun");
  k.volume(*gun, {0.8f, 1, 0.8f});

  auto* cine = k.at(*stage, "Level3Cinematics", {57, 0, 17})->add<Level3Cinematics>();
  cine->msg = k.message;
  cine->cellDoor = door;
  cine->doorOpen = k.sound(*door, "CellDoorOpen", 1.5f, false);
  cine->hitSound = k.sound(cine->game_object(), "Punch", 0.4f);
  GameObject* her = k.person(*stage, "GirlFriend", {61, 0, 19});
  GameObject* him = k.person(*stage, "VisitGuard", {62, 0, 18});
  cine->girlFriend = her;
  cine->guard = him;
  cine->girlFrindAnimator = her->get<engine::Animator>();
  cine->guardAnimator = him->get<engine::Animator>();
  cine->girlFrindAgent = her->get<engine::NavMeshAgent>();
  cine->guardAgent = him->get<engine::NavMeshAgent>();
  cine->girlFriendTarget = k.at(*stage, "GirlFriendTarget", {53, 0, 15});
  cine->guardTarget = k.at(*stage, "VisitGuardTarget", {54, 0, 17});
  cine->girlFriendHideTarget = k.at(*stage, "GirlFriendHideTarget", {61, 0, 19});
  cine->Gun = gun;
  cine->playerController = k.hero.get<Controller3DExample>();
}

void level5(Story& k, GameObject& root) {
  GameObject* stage = k.at(root, "Level5Story", {101, 0, 9});
  GameObject* basket = k.at(*stage, "WasteBasket", {101, 0, 13});
  basket->set_tag("basket");
  k.volume(*basket, {0.8f, 1, 0.8f});

  GameObject* him = k.person(*stage, "Principal", {101, 0, 5});
  him->set_tag("principle");
  k.volume(*him, {1, 2, 1});
  auto* blind = him->add<PrincipleBasketOnHead>();
  blind->anim = him->get<engine::Animator>();
  blind->parent = k.at(*him, "PrincipalHead", {101, 1.6f, 5});
  k.at(*blind->parent, "BasketPos", {101, 1.9f, 5});
  blind->helpSFX = k.sound(*him, "CallForHelp", 1.2f);

  auto* hands = k.hero.add<BasketThrow>();
  GameObject* hand =
      k.at(k.hero, "BasketHand", k.hero.transform().transform_point({0.3f, 1.2f, 0.4f}));
  k.at(*hand, "basketPos", k.hero.transform().transform_point({0, 2.1f, 0.2f}));
  hands->playerHand = hand;
  hands->principleTarget = k.at(*stage, "PrincipalStumblesTo", {99, 0, 19});
  hands->trashSFX = k.sound(*stage, "BasketThud", 0.5f);
  hands->hint = k.at(*stage, "BasketHint", {101, 2.5f, 5}, false);
}

void level9(Story& k, GameObject& root) {
  GameObject* stage = k.at(root, "Level9Story", {5, 0, 35});
  GameObject* flower = k.at(*stage, "Flower", {5, 0, 35});
  flower->set_tag(Constants::flowerTag);
  k.volume(*flower, {0.8f, 1, 0.8f});

  GameObject* her = k.person(*stage, "HostelGirlFriend", {13, 0, 39});
  her->set_tag("girlFriend");
  k.volume(*her, {1, 2, 1});
  auto* answer = her->add<GirlFriendHeartsOn>();
  answer->flower = k.at(*her, "FlowerInHand", {13.3f, 1.1f, 39}, false);
  answer->hearts = k.at(*her, "Hearts", {13, 2.2f, 39}, false);

  auto* love = k.hero.add<GirlFriendFlower>();
  GameObject* hand =
      k.at(k.hero, "FlowerHand", k.hero.transform().transform_point({0.3f, 1.1f, 0.3f}));
  love->flowerObj = flower;
  love->flowerParent = hand;
  love->flowerPos = k.at(*hand, "FlowerPos", hand->transform().position());
  love->playerRePos = k.at(*stage, "HostelEntry", {13, 0, 36});
  love->heartParticle =
      k.at(k.hero, "HeroHearts", k.hero.transform().transform_point({0, 2.2f, 0}), false);
  love->camFade = k.at(*stage, "HostelFade", {})->add<engine::ScreenFader>();
  if (auto* cam = k.player_camera()) love->playerCam = &cam->game_object();
}

void level7(Story& k, GameObject& root) {
  GameObject* stage = k.at(root, "Level7Story", {150, 0, 11});
  GameObject* machine = k.at(*stage, "GiftMachine", {150.5f, 0, 10});
  machine->set_tag("giftMachine");
  auto* box = k.volume(*machine, {1.5f, 2, 1.5f});
  box->set_enabled(false);
  auto* gifts = machine->add<GiftMachine>();
  gifts->set_enabled(false);
  gifts->face = k.at(*machine, "GiftMachineFace", {151.5f, 1.5f, 11});
  gifts->dest = k.at(*machine, "LeverSpot", {150.2f, 0, 11});
  gifts->lever = k.at(*machine, "Lever", {151.3f, 1, 10.5f});
  auto* enable = k.at(*stage, "EnableConveyerBelt", {150.5f, 0, 10})->add<EnableConveyerBelt>();
  enable->collider = box;
  enable->giftMachine = gifts;

  GameObject* beltObject = k.at(*stage, "GiftBelt", {149, 0.1f, 12.5f});
  auto* belt = beltObject->add<ConverBeltGift>();
  auto* surface = beltObject->add<engine::MeshRenderer>();
  surface->set_shared_material(engine::Material::create("GiftBelt"));
  belt->rend = surface;
  belt->rePosition = k.at(*beltObject, "GiftBeltStart", {146.8f, 0.3f, 12.5f});
  belt->giftTarget = k.at(*beltObject, "GiftBeltEnd", {151.5f, 0.3f, 12.5f});
  belt->giftTargetDown = k.at(*beltObject, "GiftBeltDrop", {151.3f, 0.3f, 12.5f});
  belt->rePositionObj = belt->rePosition;
  for (float x : {147.5f, 149.0f, 150.5f}) {
    GameObject* gift = k.at(*beltObject, "Gift", {x, 0.3f, 12.5f});
    gift->set_tag("BeltGift");  // collected by the hero's bonus pick-up alone
    gift->set_layer(kPickupLayer);
    auto* ball = gift->add<engine::SphereCollider>();
    ball->is_trigger = true;
    ball->radius = 0.4f;
    auto* bonus = gift->add<Bonus>();
    bonus->bonusType = Bonus::BonusType::CASH;
    bonus->value = 10;
    belt->defaultGifts.emplace_back(gift);
  }
  gifts->converBelt = belt;

  // Across the doorway out of the machine's corridor, until a gift is taken.
  GameObject* blocker = k.at(*stage, "GiftBlocker", {153, 0, 15});
  auto* wall = blocker->add<engine::BoxCollider>();
  wall->size = {2, 3, 2};
  wall->center = {0, 1.5f, 0};
  blocker->add<disableGiftCollider>();
}

// A luggage hall: passengers wait along a belt in the north room, and the
// way out of the south rooms runs through the security belt and a metal
// detector. The hero comes with a bag of his own and puts it down at the
// last hint.
void level10(Story& k, GameObject& root) {
  constexpr int kLevel = 10;
  GameObject* stage = k.at(root, "Level10Story", {36, 0, 26});
  stage->add<PlayedOnLevel>()->level = kLevel;

  // The belt runs along the north wall, clear of every way through the room.
  GameObject* belt = k.at(*stage, "LuggageBelt", {});
  GameObject* beltEnd = k.at(*belt, "LuggageBeltEnd", {28, 0.6f, 23.2f});
  GameObject* point = k.world.create_template("LuggagePoint");
  point->set_tag("luggageOnCoveyer");
  point->set_layer(kPickupLayer);
  auto* reach = point->add<engine::SphereCollider>();
  reach->is_trigger = true;
  reach->radius = 0.4f;
  point->add<CheckConveyerBeltIsEnpty>();
  point->add<MoveGifts>()->target = beltEnd;
  auto* feed = belt->add<ConveyerBeltController>();
  feed->luggageGrandDaddy = belt;
  feed->luggagePintPos = k.at(*belt, "LuggageBeltStart", {46, 0.6f, 23.2f});
  feed->beltPoint = point;
  // One kind of the five is not carried here: its points ride by empty.
  for (const char* kind : {"Suitcase", "Backpack", "", "Duffel", "Trunk"})
    feed->luggageList.emplace_back(*kind ? k.world.create_template(kind) : nullptr);

  for (float x : {33.0f, 39.0f}) {
    GameObject* p = k.person(*stage, "Passenger", {x, 0, 24.6f});
    p->set_tag("conveyerPassenger");
  }

  auto* take = k.hero.add<GetBagFromConveyerBelt>();
  GameObject* hand =
      k.at(k.hero, "LuggageHand", k.hero.transform().transform_point({0.35f, 0.9f, 0.2f}));
  take->playerHand = hand;
  take->luggagePos = k.at(*hand, "LuggagePos", hand->transform().position());
  take->luggageOnHeadPos =
      k.at(*hand, "LuggageOnHeadPos", k.hero.transform().transform_point({0, 2, 0}));
  take->playerAnimator = k.hero.get<engine::Animator>();
  if (auto* objectives = k.hero.get<TavrikEscape>()) {
    take->firingJoystick = objectives->firingJoystick;
    take->guidingArrow = objectives->ArrowObject;
  }

  // His own bag, shown from the start of the level.
  GameObject* own = k.at(*hand, "HeroBag", hand->transform().position(), false);
  auto* carry = k.hero.add<PlayerMoveWithBag>();
  carry->playerAnim = k.hero.get<engine::Animator>();
  carry->bag = own;
  carry->levelNums = {kLevel};

  // The security belt stands at the last hint; the bag put down there
  // rides it east.
  auto* security = k.at(*stage, "SecurityBelt", {43, 0, 37})->add<PlayerPutBagOnMetalDetector>();
  security->hintTarget = 3;
  security->playerAnim = k.hero.get<engine::Animator>();
  security->playerBag = own;
  security->rideBag = k.world.create_template("RidingBag");
  security->bagInstansiatePos = k.at(*stage, "SecurityBeltStart", {43.5f, 0.8f, 38.8f});
  security->targetPos = k.at(*stage, "SecurityBeltEnd", {47, 0.8f, 38.8f});
  security->levelNums = {kLevel};
  security->HolyEffect = k.world.create_template("BagDownGlow");

  // The detector frames the way out, so the hero is through it just before he leaves.
  GameObject* gate = k.at(*stage, "MetalDetector", {46.5f, 0, 33.5f});
  k.volume(*gate, {3, 2, 3});
  auto* detector = gate->add<MetalDector>();
  detector->level = kLevel;
  auto* lamp = k.at(*stage, "DetectorLight", {46, 3, 34})->add<engine::Light>();
  lamp->type = engine::LightType::Directional;
  lamp->intensity = 0.6f;
  detector->directionalLight = lamp;
  detector->metalDetectorSFX = k.sound(*gate, "MetalDetectorAlarm", 2.5f);
}

// Level 18 opens on the hero's arrival at the visitors' lodge by night: a
// cinematic camera rises over the lodge while a figure of him walks in from
// the road, the lodge's sign sparks and falls, and the screen fades to the
// hero inside and the mission start.
void level18(Story& k, GameObject& root) {
  constexpr int kLevel = 18;
  GameObject* stage = k.at(root, "Level18Story", {30, 0, 44});
  stage->add<PlayedOnLevel>()->level = kLevel;
  GameObject* intro = k.at(*stage, "MotelArrival", {30, 0, 44});
  auto* cine = intro->add<Cinematic>();

  // What is only seen from outside, the walking figure with it.
  GameObject* outside = k.at(*stage, "LodgeExterior", {30, 0, 44}, false);
  cine->exterior = outside;
  cine->groundFloor = k.at(*stage, "LodgeGroundFloor", {30, 0, 44}, false);
  GameObject* figure = k.person(*outside, "ArrivingHero", {27, 0, 43});
  cine->playerAgent = figure->get<engine::NavMeshAgent>();
  cine->playerAnimator = figure->get<engine::Animator>();
  cine->playerAnimator->set_enabled(false);
  cine->playerTarget = k.at(*outside, "LodgeDoor", {31, 0, 45});

  GameObject* cam = k.at(*stage, "LodgeCamera", {24, 9, 38});
  cam->transform().set_euler_angles({345, 40, 0});
  cam->add<engine::Camera>();
  cine->cinematicCam = cam;
  // Read as a world position: it stands under the stories' root at the origin.
  cine->camTarget = k.at(root, "LodgeCameraEnd", {27, 4, 41});
  cine->upTime = 6;
  cine->camPath = k.at(*stage, "LodgeCameraPath", {24, 9, 38}, false);

  cine->playerMesh = k.at(k.hero, "HeroBody", k.hero.transform().position());
  cine->playerMesh->add<engine::MeshRenderer>();
  if (auto* own = k.player_camera()) cine->playerCam = &own->game_object();
  cine->HUD = k.world.find("HUDCanvas");
  cine->hudScript = k.world.find_object_of_type<HudScript>();
  // Beside the intro, not on it: the fade back in outlasts the intro's object.
  cine->camFade = k.at(*stage, "LodgeFade", {})->add<engine::ScreenFader>();

  GameObject* sign = k.at(*outside, "LodgeSign", {31, 4, 44});
  cine->motelName = sign->add<engine::Animator>();
  cine->spark = k.at(*sign, "SignSpark", {31, 4, 44}, false);
  cine->sparkSound = k.sound(*sign, "SignSpark", 0.6f);
  cine->glow = k.at(*sign, "SignGlow", {31, 4, 44}, false);
  cine->howling = k.sound(*outside, "WolfHowl", 3);

  // Its own canvas: the HUD's is away while the intro plays.
  GameObject* canvas = k.at(*intro, "IntroCanvas", {});
  canvas->add<engine::Canvas>();
  GameObject* fast = k.at(*canvas, "IntroFastForward", {}, false);
  fast->add<engine::Image>();
  fast->add<engine::Button>()->bind(cine, "PlayTutorialFast");
  cine->fastTutorial = fast;
}

void level16(Story& k, GameObject& root) {
  GameObject* stage = k.at(root, "Level16Story", {181, 0, 24});
  auto* tower = stage->add<StopPlanFromTakeOff>();
  tower->playerController = k.hero.get<Controller3DExample>();
  tower->playerAgent = k.hero.get<engine::NavMeshAgent>();
  tower->playerAnimator = k.hero.get<engine::Animator>();
  tower->playerObj = &k.hero;
  tower->playerCam = k.player_camera();
  tower->camFade = k.at(*stage, "TowerFade", {181, 0, 24})->add<engine::ScreenFader>();
  // The middle north room of the wing is the tower: its doorway is shut by a
  // sealed door (the navigation still runs through it, so the map's paths
  // hold), and the hero only gets in and out through the fades.
  GameObject* sealed = k.at(*stage, "TowerDoor", {181, 0, 27});
  auto* leaf = sealed->add<engine::BoxCollider>();
  leaf->size = {2, 3, 0.4f};
  leaf->center = {0, 1.5f, 0};
  tower->controlTowerEnterTarget = k.at(*stage, "TowerInside", {181, 0, 24});
  tower->controlTowerExitTarget = k.at(*stage, "TowerOutside", {175, 0, 29});
  // The runway lies east of the compound.
  tower->plan = k.at(*stage, "Plane", {230, 0, 30}, false);
  if (GameObject* canvas = k.world.find("HUDCanvas"))
    tower->showPlantakeOffUiWindow = k.at(*canvas, "PlaneTakeOffWindow", {}, false);
  if (auto* hud = k.world.find_object_of_type<HudScript>()) tower->buttons = hud->hudItems;
}

// Level 13 opens with a parachutist over the chapel's west room: the plane
// passes, he drops by the hero's spot, the canopy goes and he walks up to
// where the hero stands, seen through a landing camera of its own (the
// hero's camera and the HUD carry on as usual).
void level13(Story& k, GameObject& root) {
  constexpr int kLevel = 13;
  // At the origin, so the drop's slide, in local coordinates, reads as world ones.
  GameObject* stage = k.at(root, "Level13Story", {});
  stage->add<PlayedOnLevel>()->level = kLevel;
  GameObject* landing = k.at(*stage, "ParachuteLanding", {104, 0, 33});
  auto* handOver = landing->add<FollowThePlayer>();
  landing->add<engine::Animator>()->set_controller("parachute.json");

  GameObject* rigObject = k.at(*landing, "LandingRig", {104, 12, 33});
  auto* rig = rigObject->add<Follow>();
  rig->set_enabled(false);
  k.at(*rigObject, "LandingCamera", {100, 14, 29})->add<engine::Camera>();

  GameObject* holder = k.at(*stage, "ParachuteDrop", {104, 12, 33});
  auto* drop = holder->add<AnimateTweenUsingPositionArray>();
  drop->positionTarget = {{104, 0, 33}, {104, 12, 33}};
  drop->time = 4;
  GameObject* jumper = k.at(*holder, "Parachutist", {104, 12, 33}, false);
  rig->target = jumper;
  handOver->player_parachute = k.at(*holder, "Canopy", {104, 14, 33});
  holder->add<engine::Animator>();
  auto* walk = holder->add<MockupMovePlayer>();
  walk->Mockup = jumper;
  walk->Initial_position = k.at(*stage, "ParachuteGround", {104, 0, 33});
  walk->final_positon = k.at(*stage, "ParachuteWalkEnd", {106, 0, 34});
  walk->footsteps = engine::make_clip("ParachutistSteps", 0.4f);
  holder->add<engine::AudioSource>()->play_on_awake = false;
}

}  // namespace

GameObject* build_quorvale_story(engine::World& world, GameObject& hero) {
  GameObject* root = world.create("LevelStories");
  engine::Text* message = nullptr;
  if (GameObject* canvas = world.find("HUDCanvas")) {
    GameObject* line = world.create("StoryMessage", &canvas->transform());
    message = line->add<engine::Text>();
    line->set_active(false);
  }
  // The guard's gun of level 3 is picked up in the hero's hands.
  if (!hero.get<AgentFiring>()) hero.add<AgentFiring>();
  Story k{world, hero, message};
  level3(k, *root);
  level5(k, *root);
  level7(k, *root);
  level9(k, *root);
  level10(k, *root);
  level18(k, *root);
  level16(k, *root);
  build_prison_stories(k, *root);
  // Last: its landing rig must not be the first camera rig the others find.
  level13(k, *root);
  return root;
}

}  // namespace content
