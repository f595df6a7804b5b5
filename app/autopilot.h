// A headless player. Once per frame, before the world steps, it looks at what
// a player would see (the buttons on screen, the HUD, the guiding arrow's
// target, the hero, the guards and the objects lying about) and acts only
// through the input driver: the move stick, HUD buttons and panel buttons
// pressed by name. So a run it plays is an input script like any other, and
// its recording replays without it.
//
// In a level it walks the navigation path to the hint the arrow points at,
// then to the escape point; it slows down and sneaks (where the HUD offers a
// sneak button) near guards, fights back with the punch button when a guard
// has caught it, and hunts the nearest guard when a hint waits for kills. On
// the result screen it presses Next, or Retry after a loss; on the menus it
// presses the button that leads on to play.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/autopilot_shop.h"
#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class InputDriver;
class UiSystem;
class World;
}  // namespace engine

namespace app {

class Autopilot {
 public:
  explicit Autopilot(engine::World& world);

  // Looks and acts for the frame about to run.
  void tick();

  // What it is doing now ("walking to Hint1, 12.4 m to go"), for reports.
  const std::string& doing() const { return doing_; }
  // The last thing that held it up, with the game time; empty when nothing did.
  const std::string& trouble() const { return trouble_; }
  // What the screen shows around the hero now, for a loss report: what it
  // was doing, the alert guards close by and the health bar.
  std::string situation() const;
  // After a loss: the situation that led to it.
  std::string loss_note() const;
  // Set once it met a screen it cannot leave: the scene and the buttons it
  // saw. The run stops there rather than spend its time limit.
  const std::string& stuck() const { return stuck_; }
  // The mode to choose where a menu asks ("escape", "riot", "survival").
  void set_mode(std::string mode) { mode_ = std::move(mode); }

 private:
  // The older menu and the riot nights (autopilot_riot.cpp).
  bool older_menu();
  bool riot(engine::GameObject& hero);
  bool key_door(engine::GameObject& hero);
  // A switched-on hazard tagged `tag` lies near the navigation path to `goal`.
  bool on_the_way(engine::GameObject& hero, engine::Vec3 goal, const char* tag) const;
  // A survival run (autopilot_survival.cpp): stands its ground and fights
  // each guard that comes, until the hero falls.
  bool survival(engine::GameObject& hero, engine::GameObject* guard, float guard_distance);
  // Until the mission has started the hero stays put and the mission start
  // is pressed; true while that takes the frame.
  bool start_mission_first();
  std::string mode_;
  friend class AutopilotShop;  // taps through the same reaction rules
  enum class Screen { Menu, Begin, Play, Ending, Tank, Hunt, Wave, Result };

  Screen look() const;
  void play();
  void result_screen();
  void begin_screen();
  void menus();
  // The tank level (autopilot_tank.cpp): the vehicle on the stick widget, the
  // turret by a second finger's drag, the HUD's fire buttons.
  bool tank_in_charge() const;
  void play_tank();
  void tank_release();
  // The wave level (autopilot_wave.cpp): the gunner's fire button.
  bool wave_in_charge() const;
  void play_wave();
  double wave_fired_at_ = -100;
  // Notices a stretch of menu screens that leads nowhere (see stuck()).
  void watch_menus(bool on_menu);
  // The names of the buttons that can be pressed now, in creation order.
  std::string buttons_on_screen() const;
  // Level buttons that only showed the coming-soon panel are not tried again.
  bool level_closed(const std::string& button) const;
  void level_tapped(const std::string& button);
  // The dragon hunt (autopilot_dragon_hunt.cpp): the tutorial's buttons, then
  // the scope turned by the mouse axes onto a dragon and the fire button.
  bool hunt_in_charge() const;
  void play_hunt();
  void hunt_axes(float x, float y);

  // Stick input toward a world direction on the ground, as the controller
  // reads it (relative to the main camera); `strength` is the stick's length.
  void steer(engine::Vec3 world_direction, float strength);
  // The stick value the controller turns into `world_direction` (unit length).
  engine::Vec2 stick_toward(engine::Vec3 world_direction) const;
  void let_go();
  // True while the button is on screen (it is pressed once the reaction time
  // has passed; tapped_now_ tells that frame).
  bool tap(std::string_view button);
  bool can_tap(std::string_view button) const;

  engine::GameObject* arrow_target(engine::GameObject& hero) const;
  engine::GameObject* nearest_guard(engine::Vec3 from, float* distance, bool* alerted) const;
  void walk_to(engine::GameObject& hero, engine::Vec3 goal, const std::string& name, bool careful);
  void fight(engine::GameObject& hero, engine::GameObject& guard);
  void note_trouble(const std::string& what);

  // --- scripted endings (autopilot_endings.cpp) --------------------------------
  // A level ending plays out: the hero may be gone into a car or a bed, and
  // the screen is neither play nor a menu until the result shows.
  bool ending_plays() const;
  void watch_ending();

  // --- the hero's other actions (autopilot_actions.cpp) ------------------------
  // Key button at a door, freeze when caught, holding the stick on a climb;
  // true when that took the frame.
  bool hero_actions(engine::GameObject& hero);
  // With nothing else to do beside a ladder: up to its landing and back down.
  bool climb_tour(engine::GameObject& hero);
  void hold_climb_stick(float vertical);
  int tour_step_ = 0;
  float climb_stick_ = 0;        // the vertical stick held while hanging
  double key_tapped_at_ = -100;  // the unlock takes a while after the key press
  // --- end of the hero's other actions -------------------------------------------

  // --- props (autopilot_props.cpp) ------------------------------------------------------
  // Types the password written in the level into the computer panel while it
  // shows; true when that took the frame.
  bool props(engine::GameObject& hero);
  // The four digits written on a wall of the level (not on the HUD), or empty.
  std::string wall_code() const;

  // --- doors and props in the way (autopilot_doors.cpp) -----------------------------
  // Fetches the key, hammer or card a door or prop ahead wants and works it
  // with its HUD button, or types a keypad's code; true when that took the frame.
  bool doors(engine::GameObject& hero);
  bool keypad();
  engine::Ref<engine::GameObject> door_job_;  // the prop being worked
  double door_job_since_ = -100;
  double door_tapped_at_ = -100;                           // its tool button was last tapped
  int keypad_typed_ = 0;                                   // digits typed since the keypad came up
  std::vector<engine::Ref<engine::GameObject>> given_up_;  // props that never gave way
  // --- end of doors and props ---------------------------------------------------------

  // --- hazards (autopilot_hazards.cpp) ------------------------------------------------
  // Holds the hero short of a beam, spikes or a flame head on the path ahead
  // while it is on, and lets him cross once it is off; true while he waits.
  bool hazard_ahead(engine::GameObject& hero, const std::vector<engine::Vec3>& path,
                    engine::Vec3 goal);
  std::vector<const engine::GameObject*> crossing_;  // hazards he is on his way through
  std::map<const engine::GameObject*, double> danger_seen_at_;
  std::string through_;  // ", through <hazard>" while crossing one, for reports
  double hazard_wait_since_ = -100;
  struct HazardScratch {
    std::vector<engine::Vec3> ahead;
    std::vector<const engine::GameObject*> crossing, near;
  } hazard_scratch_;  // kept between frames for their storage
  // --- end of hazards ------------------------------------------------------------------

  // --- the props that carry the hero (autopilot_lift.cpp) ------------------------------
  // Lift up and escalator down to a hint on another floor, the ladder down,
  // a push at a crate; true when that took the frame. `target` is where the
  // guiding arrow points.
  bool rides(engine::GameObject& hero, engine::GameObject* target);

  // --- level stories (autopilot_story.cpp) ------------------------------------------
  // Waits while a story holds the hero and walks to what it left for him;
  // true when that took the frame.
  bool story(engine::GameObject& hero);
  // While a story plays one of its moves on him, he waits.
  bool story_holds(engine::GameObject& hero);
  // The way `dir` from `at`, bent round what a story leaves where touching
  // it would give him away (the points of a luggage belt).
  engine::Vec3 keep_clear(engine::Vec3 at, engine::Vec3 dir) const;
  // Held where a story wants a shot (a door, a lock): the fire stick on it.
  bool story_shot(engine::GameObject& hero);
  // What the level's key prisoner or its bribe button ask of him.
  bool prison(engine::GameObject& hero);
  engine::Ref<engine::GameObject> bribe_tried_;  // the button tapped once in its level
  // --- end of level stories -----------------------------------------------------------

  // --- the in-level lessons (autopilot_tutorial.cpp) --------------------------------
  // The HUD control a lesson's hand points at, empty when none does.
  std::string pointed_control() const;
  // What the lesson's message says while it shows (read in place, for the frame).
  std::string_view lesson_message() const;
  // Taps it, or fights the nearest guard with it; true when that took the frame.
  bool follow_lesson(engine::GameObject& hero);
  // --- end of the in-level lessons ----------------------------------------------------

  // --- the gun (autopilot_firing.cpp) ------------------------------------------------
  // From level 5 the fire stick is held on an alert guard out of punching
  // reach, or on the guard being hunted, while nothing else stands in the
  // line; it is let go as he falls. The stick turns the hero, so he stands
  // still while he shoots rather than run at the guard and off his route.
  // With the tap gun the guard is tapped instead. True when that took the frame.
  bool shoot(engine::GameObject& hero, engine::GameObject* hunted);
  engine::GameObject* shot_target(engine::GameObject& hero, engine::GameObject* hunted) const;
  bool clear_line(engine::GameObject& hero, engine::GameObject& guard) const;
  // How far to his right the gun is held, and the facing that puts its line on the guard.
  float muzzle_side(engine::GameObject& hero) const;
  engine::Vec3 aim(engine::GameObject& hero, engine::GameObject& guard) const;
  engine::Vec3 aim(engine::GameObject& hero, engine::Vec3 point) const;
  void hold_fire_stick(engine::Vec2 s);
  void release_fire_stick();
  bool fire_held_ = false;
  engine::Vec2 fire_stick_{0, 0};
  engine::Ref<engine::GameObject> aimed_at_;
  float aimed_health_ = 0;  // the target's health at the last look
  double hit_at_ = -100;    // when a round last hurt the target (or the bout began)
  double bout_since_ = -100;
  double holstered_until_ = -100;
  bool finger_down_ = false;  // the tap gun's finger, lifted the frame after it lands
  engine::Vec2 finger_at_{0, 0};
  double last_shot_tap_at_ = -100;
  // --- end of the gun ----------------------------------------------------------------

  double now() const;

  engine::World& world_;
  engine::InputDriver& input_;
  engine::UiSystem& ui_;
  AutopilotShop shop_{world_};
  std::string doing_, trouble_;

  // Stick as last sent, so unchanged frames send nothing.
  bool stick_held_ = false;
  engine::Vec2 stick_{0, 0};

  bool tapped_now_ = false;    // the last tap() call pressed its button this frame
  bool menu_visited_ = false;  // went back to the menu once the tutorial run was over
  // Button taps: a player's reaction time after a button shows, and no
  // second tap of the same button before the screen has had time to answer.
  std::string seen_button_;
  double seen_since_ = -1;
  std::string last_tap_;
  double last_tap_at_ = -100;
  std::map<std::string, double> menu_tried_;  // menu buttons and when they were last tapped
  double menu_since_ = -1;                    // when the current stretch of menu screens began
  std::string menu_scene_;                    // the scene it began in
  std::string stuck_;
  std::string level_tapped_;  // the last level button pressed, until a level starts
  std::vector<std::string> closed_levels_;
  std::vector<std::string> level_buttons_;  // the episode screen's, highest first

  std::vector<engine::Vec3> path_;  // walk_to's and the lift check's scratch, kept for its storage
  // Progress toward the current goal, to notice being stuck.
  std::string goal_name_;
  float best_remaining_ = 1e9f;
  double best_at_ = 0;
  double sidestep_until_ = -1;
  int sidesteps_ = 0;
  double last_punch_at_ = -100;
  bool sneaking_ = false;
  // A new level's hero: what the autopilot knew of the last level goes.
  void new_level(engine::GameObject& hero);
  engine::Ref<engine::GameObject> level_hero_;
  bool pressed_ = false;
  // Fingers on the tank's stick widget and turret drag (-1 while up), where they are.
  struct TankHands {
    bool stick_down = false;
    engine::Vec2 stick_at{0, 0};
    bool drag_down = false;
    float drag_x = 0;
    double guided_at = -100;
  } tank_;
  struct HuntHands {
    bool finger_down = false;
    float axis_x = 0, axis_y = 0;
    double fired_at = -100;
  } hunt_;
  // What the screen showed around the hero, kept every frame and written
  // out only when a report needs it.
  struct Sight {
    bool seen = false;
    std::string doing, trouble;
    engine::Vec3 at;
    int alert_near = 0;  // alert guards within the heat meter's reach
    bool has_health = false;
    float health = 0, total_health = 0;
  };
  void look_around(engine::GameObject& hero, Sight& into) const;
  static std::string describe(const Sight& sight);
  Sight last_alive_;  // the last frame the hero stood
};

}  // namespace app
