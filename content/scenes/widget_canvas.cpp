/*
 * Lays out one canvas with a sample of each decorative component and small panel, every one under
 * a node of its own. build_widget_canvas makes the panels that need wiring and ends with
 * decorations(), which adds the camera and the looping effects. slide() and row() cover the
 * repeated setups, a two-stop slide and a numbered list of nodes. The components are only given
 * their fields here; their motion comes from their own scripts.
 */
#include "content/scenes/widget_canvas.h"

#include <string>

#include "content/scenes/scene_ui.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/animate_mask.h"
#include "level_flow/animate_modes_dialog.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/animatepopup.h"
#include "level_flow/bg_flare_animaton.h"
#include "level_flow/button_controller.h"
#include "level_flow/copy_text_on_enable.h"
#include "level_flow/disbale_button_list.h"
#include "level_flow/error_screen_handler.h"
#include "level_flow/fade_in_sprite.h"
#include "level_flow/fade_out_and_destroy.h"
#include "level_flow/fadein.h"
#include "level_flow/fading.h"
#include "level_flow/scene_to_ui_position.h"
#include "level_flow/tavrik_escape.h"
#include "level_flow/try_selection.h"
#include "level_flow/ugui_sprite_glow_animation.h"

namespace content {

namespace {

using engine::GameObject;
using scene_ui::node;

// Sets up a panel with two stops: index 0 is the shown place at the local origin, index 1 the
// hidden place at hiddenY. The panel is also put at the hidden stop, so that it starts where a
// slide into view begins; the error dialog, for one, waits at y -800.
AnimateTweenUsingPositionArray* slide(GameObject& g, float hiddenY) {
  auto* s = g.add<AnimateTweenUsingPositionArray>();
  s->positionTarget = {{0, 0, 0}, {0, hiddenY, 0}};
  s->time = 0.3f;
  g.transform().set_local_position({0, hiddenY, 0});
  return s;
}

// Makes n children numbered from 0 and returns them in that order, so the list index matches the
// name: the prefix "Climb" with 3 gives Climb0, Climb1 and Climb2. An n of 0 gives an empty list.
std::vector<engine::Ref<GameObject>> row(engine::World& world, GameObject& parent,
                                         const char* prefix, int n) {
  std::vector<engine::Ref<GameObject>> out;
  for (int i = 0; i < n; ++i)
    out.emplace_back(node(world, (prefix + std::to_string(i)).c_str(), parent));
  return out;
}

// The loops that run from the start: a shine sweep, a pulse, two flares, a bobbing pointer that
// faces the camera, the freeze-button switch, an unseen colour fade and sprite counter.
void decorations(engine::World& world, GameObject& canvas) {
  GameObject* camera = world.create("Camera");
  camera->set_tag("MainCamera");
  camera->add<engine::Camera>();
  camera->transform().set_position({0, 0, -50});

  // The two sweeps differ only in IsPingPong, so both modes can be compared in one scene.
  for (bool pingPong : {false, true}) {
    GameObject* shine = node(world, pingPong ? "ShineBack" : "Shine", canvas);
    auto* sweep = shine->add<AnimateMask>();
    sweep->depthMask = node(world, "Mask", *shine);
    sweep->targetPosition = {100, 0, 0};
    sweep->IsPingPong = pingPong;
  }
  GameObject* pulse = node(world, "Pulse", canvas);
  // The same component as the sweeps, but given only a ScalingObject and no mask or target, which
  // makes it the pulse.
  pulse->add<AnimateMask>()->ScalingObject = node(world, "Badge", *pulse);

  for (bool vertical : {false, true}) {
    GameObject* flare = node(world, vertical ? "FlareUp" : "FlareAcross", canvas);
    // Three different coordinates make it plain which axis a flare moves along and which ones it
    // leaves alone.
    flare->transform().set_local_position({3, 4, 5});
    auto* f = flare->add<BGFlareAnimaton>();
    f->selectedDir =
        vertical ? BGFlareAnimaton::Direction::Vertical : BGFlareAnimaton::Direction::Horizontal;
    f->P1 = -10;
    f->P2 = 10;
    f->ease = engine::Ease::Linear;
  }

  GameObject* pointer = node(world, "Marker", canvas);
  pointer->transform().set_local_position({0, 2, 0});
  pointer->add<SceneToUIPosition>()->isPointer = true;

  GameObject* freeze = node(world, "FreezeButton", canvas, false);
  // The controller sits on a separate active node, since freezeButton starts inactive and a
  // component on it would not be updated.
  node(world, "FreezeSwitch", canvas)->add<ButtonController>()->freezeButton = freeze;
  GameObject* tint = node(world, "Tint", canvas);
  tint->add<engine::Image>()->color = {0.3f, 0.4f, 0.5f, 1};
  tint->add<Fadein>()->colors = {engine::Color::black(), engine::Color::white()};
  node(world, "Sprite", canvas)->add<FadeInSprite>();
}

}  // namespace

void build_widget_canvas(engine::World& world) {
  GameObject* canvas = world.create("Canvas");

  auto* popup = node(world, "Popup", *canvas)->add<animatepopup>();
  popup->positions = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
  popup->interval = 0.5f;

  GameObject* quad = node(world, "FadingQuad", *canvas);
  quad->add<engine::MeshRenderer>()->set_shared_material(engine::Material::create("Quad"));
  auto* fade = quad->add<Fading>();
  fade->FadingSpeed = 2;

  GameObject* floating = node(world, "FloatingText", *canvas);
  floating->add<engine::TextMesh>()->text = "+50";
  floating->add<FadeOutAndDestroy>();

  GameObject* glow = node(world, "Glow", *canvas);
  glow->add<engine::Image>();
  glow->add<UGUISpriteGlowAnimation>();

  GameObject* error = node(world, "ErrorDialog", *canvas);
  slide(*error, -800);
  auto* handler = error->add<ErrorScreenHandler>();
  handler->errorTxt = node(world, "Message", *error)->add<engine::TextMesh>();

  // The dialog is off as a whole, and its three groups also wait at their hidden stops, y -500.
  // Showing it therefore takes both activating this object and running the slides.
  GameObject* modes = node(world, "ModesDialog", *canvas, false);
  auto* dialog = modes->add<AnimateModesDialog>();
  dialog->Surv = slide(*node(world, "Survival", *modes), -500);
  dialog->Esc = slide(*node(world, "Escape", *modes), -500);
  dialog->Riot = slide(*node(world, "Riot", *modes), -500);

  GameObject* copy = node(world, "CopyText", *canvas);
  auto* mirror = copy->add<CopyTextOnEnable>();
  mirror->source = node(world, "Source", *canvas)->add<engine::TextMesh>();
  // Only the source gets a text, so "Level 7" appearing in the destination shows that the copy
  // took place.
  mirror->source->text = "Level 7";
  mirror->destination = node(world, "Destination", *canvas)->add<engine::TextMesh>();

  GameObject* lists = node(world, "ButtonLists", *canvas);
  auto* buttons = lists->add<DisbaleButtonList>();
  buttons->buttonsList = row(world, *lists, "Button", 5);
  buttons->ClimbDisableList = row(world, *lists, "Climb", 3);

  GameObject* tools = node(world, "ToolPanel", *canvas);
  auto* pick = tools->add<TrySelection>();
  // The three lists differ in length, 7 buttons, 4 tools and 3 icons, so an index that fits one
  // may be out of range in another.
  pick->Buttons = row(world, *tools, "ToolButton", 7);
  pick->Weapons = row(world, *tools, "Tool", 4);
  pick->Weaponicons = row(world, *tools, "ToolIcon", 3);
  // The last of the three icons made in the line above; a shorter row would put index 2 out of
  // range.
  pick->Weaponicons[2]->set_active(false);
  pick->Pointer = node(world, "Pointer", *tools);
  // The objectives component only carries the hint text here; its object stays off.
  GameObject* hero = node(world, "Hero", *canvas, false);
  auto* objectives = hero->add<TavrikEscape>();
  // Hung on the canvas and not on the hero, because a child of the inactive hero would be hidden
  // with him.
  objectives->EquipedText = node(world, "EquipedText", *canvas)->add<engine::TextMesh>();
  pick->player = objectives;
  decorations(world, *canvas);
}

}  // namespace content
