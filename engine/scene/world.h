// The world: the loaded scenes with their objects, the frame loop, time,
// routines, delayed calls, the random source, the log and the services.
// One world runs at a time; the game's static helpers reach it through
// World::current(), the way the game's code reaches the engine's statics.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/component_index.h"
#include "engine/scene/game_object.h"
#include "engine/scene/service.h"
#include "engine/scene/settings.h"
#include "engine/scene/type_id.h"

namespace engine {

struct WorldOptions {
  double frame_time = 1.0 / 60.0;  // unscaled seconds per frame
  double fixed_step = 0.02;
  std::uint64_t seed = 1;
  int async_load_frames = 4;       // how long an asynchronous scene load takes...
  double async_load_seconds = -1;  // ...or, when not negative, how many real seconds
  int max_fixed_steps_per_frame = 8;
};

class Time {
 public:
  float delta_time() const { return static_cast<float>(delta_); }
  float unscaled_delta_time() const { return static_cast<float>(unscaled_delta_); }
  float fixed_delta_time() const { return static_cast<float>(fixed_step_); }
  double time() const { return time_; }
  double unscaled_time() const { return unscaled_time_; }
  double realtime_since_startup() const { return realtime_; }
  double time_since_level_load() const { return since_level_load_; }
  std::uint64_t frame_count() const { return frame_; }
  std::uint64_t fixed_step_count() const { return fixed_steps_; }
  float time_scale() const { return scale_; }
  void set_time_scale(float s) { scale_ = s < 0 ? 0 : s; }
  // The frame rate the game asks the platform for; -1 leaves it to the
  // platform. Headless frames keep their fixed length whatever it says.
  int target_frame_rate() const { return target_frame_rate_; }
  void set_target_frame_rate(int fps) { target_frame_rate_ = fps > 0 ? fps : -1; }

 private:
  friend class World;
  double delta_ = 0, unscaled_delta_ = 0, fixed_step_ = 0.02;
  double time_ = 0, unscaled_time_ = 0, realtime_ = 0, since_level_load_ = 0;
  double fixed_accum_ = 0;
  std::uint64_t frame_ = 0, fixed_steps_ = 0;
  float scale_ = 1;
  int target_frame_rate_ = -1;
};

// An asynchronous scene load: progress climbs to 0.9 while it loads and holds
// there until activation is allowed; then the scene switches and it is done.
class AsyncLoad {
 public:
  float progress() const { return progress_; }
  bool is_done() const { return done_; }
  bool allow_scene_activation = true;
  const std::string& scene() const { return scene_; }

 private:
  friend class World;
  std::string scene_;
  float progress_ = 0;
  bool done_ = false;
  int frames_ = 0;
  double seconds_ = 0;
};

using SceneBuilder = std::function<void(World&)>;

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& current();
  static World* current_or_null();

  // --- objects -----------------------------------------------------------
  GameObject* create(std::string name = "GameObject", Transform* parent = nullptr);
  // A template lives outside every scene: never updated, never found, kept across loads.
  GameObject* create_template(std::string name);
  // Deep copy of an object tree with its components and fields; handles into
  // the copied tree point into the copy. Awake and enable run on the copy's
  // active objects, parents first, components in order.
  GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject* instantiate(const GameObject& original, Vec3 position, Quat rotation,
                          Transform* parent = nullptr);
  // Destroyed at the end of the frame (or after `delay` scaled seconds) with its children.
  void destroy(GameObject* object, float delay = 0);
  void destroy(Component* component);
  void dont_destroy_on_load(GameObject* object);
  // Raised whenever an object or a component comes or goes: what a service
  // keeps about the components of an object holds while it stands still.
  std::uint64_t structure_version() const { return structure_version_; }
  // The watch numbers (Transform::watch) of transforms changed, or of objects
  // given another layer, since the physics last took the list. A number may
  // repeat, or name a transform the physics no longer keeps.
  void note_moved(std::uint32_t watch) { moved_watches_.push_back(watch); }
  std::vector<std::uint32_t>& moved_watches() { return moved_watches_; }

  // Active objects only; "a/b" finds child b of root object a.
  GameObject* find(std::string_view name) const;
  GameObject* find_with_tag(std::string_view tag) const;
  // In creation order, so "the first found" is stable.
  std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
  // Every scene object with this name, in creation order, active or not and
  // including those being destroyed this frame. One hash lookup: the world
  // keeps it up to date across creation, renaming and destruction.
  const std::vector<GameObject*>& objects_named(std::string_view name) const;
  // Scene objects' components that are a T, in creation order of the
  // objects, then slot order; active objects only unless asked, never those
  // being destroyed. A lookup in the world's index by type: it costs in
  // proportion to the components of that type, not to the world.
  template <class T>
  T* find_object_of_type(bool include_inactive = false) const {
    for (const ComponentIndex::Entry& e : by_type_.of<T>(objects_))
      if (findable(e, include_inactive)) return static_cast<T*>(e.as_type);
    return nullptr;
  }
  template <class T>
  std::vector<T*> find_objects_of_type(bool include_inactive = false) const {
    std::vector<T*> out;
    for (const ComponentIndex::Entry& e : by_type_.of<T>(objects_))
      if (findable(e, include_inactive)) out.push_back(static_cast<T*>(e.as_type));
    return out;
  }
  std::vector<GameObject*> root_objects() const;
  std::size_t object_count() const { return objects_.size(); }

  // --- time, randomness, clock, log, settings -----------------------------
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  const Log& log() const { return log_; }
  Settings& settings() { return settings_; }
  const WallClock& clock() const { return *clock_; }
  // A clock the world does not advance (for example the machine's own).
  void set_clock(std::unique_ptr<WallClock> clock);
  // The default clock: starts at `start` and advances with unscaled frame time.
  void use_simulated_clock(DateTime start);
  // Moves the simulated clock without running frames (time spent outside the game).
  void advance_clock(double seconds);
  const WorldOptions& options() const { return options_; }
  void set_async_load_seconds(double s) { options_.async_load_seconds = s; }
  void set_async_load_frames(int n) { options_.async_load_frames = n; }

  // --- services ----------------------------------------------------------
  template <class S>
  S& service() {
    if (S* s = find_service<S>()) return *s;
    std::unique_ptr<S> s;
    if constexpr (std::is_constructible_v<S, World&>) {
      s = std::make_unique<S>(*this);
    } else {
      s = std::make_unique<S>();
    }
    S& ref = *s;
    add_service(std::type_index(typeid(S)), detail::type_id<S>(), std::move(s));
    return ref;
  }
  template <class S>
  S* find_service() const {
    const std::size_t id = detail::type_id<S>();
    return id < service_by_id_.size() ? static_cast<S*>(service_by_id_[id]) : nullptr;
  }
  // Puts a chosen implementation in place (before first use).
  template <class S>
  void set_service(std::unique_ptr<S> s) {
    add_service(std::type_index(typeid(S)), detail::type_id<S>(), std::move(s));
  }

  // --- scenes ------------------------------------------------------------
  void register_scene(std::string name, int index, SceneBuilder builder);
  bool has_scene(std::string_view name) const;
  std::string scene_name(int index) const;
  // Switches at the end of this frame; an unknown name is logged and ignored.
  void load_scene(std::string_view name);
  void load_scene(int index);
  std::shared_ptr<AsyncLoad> load_scene_async(std::string_view name);
  // Builds a scene beside the loaded ones at once.
  void load_scene_additive(std::string_view name);
  const std::string& active_scene() const { return active_scene_; }
  int active_scene_index() const;
  // Every scene switch, in order (the command prints them).
  std::function<void(const std::string&)> on_scene_loaded;

  // --- the frame loop ----------------------------------------------------
  void step();
  void step_frames(int n);
  // Runs frames until `seconds` of unscaled time have passed.
  void step_seconds(double seconds);
  // Runs frames until `done` answers true or `max_frames` ran; true when done.
  bool step_until(const std::function<bool()>& done, int max_frames = 100000);

  // Application events: focus lost / regained, quit.
  void application_pause(bool paused);
  void application_quit();
  // Game code asks the application to close (Back on a menu's first screen).
  // The world keeps running; whoever drives the frame loop reads the request
  // and ends the run after the frame.
  void request_quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  // --- routines and delayed calls (used by Component) ----------------------
  RoutineHandle start_routine(Component& owner, Routine routine, std::string name = {});
  void stop_routine(RoutineId id);
  void stop_routines_of(const Component& owner, std::string_view name = {});
  bool routine_running(RoutineId id) const;
  void await_routine(Routine::Handle waiter, RoutineId other);
  void invoke(Component& owner, std::string_view method, double delay, double rate);
  void cancel_invoke(const Component& owner, std::string_view method = {});
  bool is_invoking(const Component& owner, std::string_view method = {}) const;
  std::size_t routine_count() const;
  bool in_end_of_frame_pass() const { return in_eof_pass_; }

  // Internal: component enable changes and attachment, renaming.
  void object_renamed(GameObject& g, const std::string& from, const std::string& to);
  void object_retagged(GameObject& g, const std::string& from, const std::string& to);
  void component_attached(Component& c);
  void component_enabled_changed(Component& c);
  void object_active_changed(GameObject& g);

 private:
  struct RoutineEntry;
  struct Invocation;
  // A routine in a waiting list, valid while the routine's serial still matches.
  struct WaitItem {
    RoutineId id;
    std::uint64_t serial;
    static bool by_start(const WaitItem& a, const WaitItem& b) { return a.id < b.id; }
  };
  struct TimedWait {
    double until;
    WaitItem item;
    // Heap order: the earliest end on top.
    static bool later(const TimedWait& a, const TimedWait& b) { return a.until > b.until; }
  };
  struct SceneInfo {
    std::string name;
    int index;
    SceneBuilder build;
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // Scene objects by name or tag, each list in creation order.
  using ObjectIndex =
      std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>>;
  static void index_add(ObjectIndex& index, const std::string& key, GameObject& g);
  static void index_remove(ObjectIndex& index, std::string_view key, GameObject& g);

  void add_service(std::type_index type, std::size_t id, std::unique_ptr<Service> s);
  static bool findable(const ComponentIndex::Entry& e, bool include_inactive) {
    if (!e.component || e.component->destroy_pending_) return false;
    const GameObject& g = *e.component->owner_;
    return !g.destroy_pending_ && (include_inactive || g.active_in_hierarchy_);
  }
  template <class F>
  void for_each_service(F&& f);
  GameObject* new_object(std::string name, bool is_template);
  GameObject* copy_tree(const GameObject& src, Transform* parent, bool as_template);
  void finish_build();
  void awaken(GameObject& root);
  void activate_component(Component& c);
  void deliver_disable(GameObject& root);
  void queue_start(Component& c);
  void flush_starts();
  template <class F>
  void for_each_live_component(Component::Callback callback, F&& f);
  template <class F>
  void walk_live_components(Component::Callback callback, std::uint64_t after_creation,
                            int after_slot, std::uint64_t before_creation, F&& f);
  void structure_changed(bool removal) {
    ++structure_version_;
    if (removal) ++removal_version_;
  }
  void resume(RoutineEntry& e);
  void file_wait(RoutineEntry& e);
  void file_item(const WaitState& w, WaitItem item);
  RoutineEntry* live_waiter(const WaitItem& item) const;
  bool wait_ready(const WaitState& w, WaitKind pass) const;
  void resume_where(WaitKind kind);
  void resume_waiters_of(RoutineId id);
  void stop_routines_of_object(const GameObject& g);
  void compact_routines();
  void run_invocations();
  void process_destroys();
  void destroy_now(GameObject& g);
  void switch_scene(const SceneInfo& scene, bool additive);
  void tick_async_loads();
  template <class F>
  void guarded(Component& c, const char* what, F&& f);
  void update_active(GameObject& g, bool parent_active);

  WorldOptions options_;
  Time time_;
  Random random_;
  Log log_;
  Settings settings_;
  std::unique_ptr<WallClock> clock_;
  bool simulated_clock_ = true;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<GameObject>> templates_;
  ObjectIndex by_name_, by_tag_;
  mutable ComponentIndex by_type_;
  std::uint64_t next_creation_ = 1;
  // The components each per-frame pass may call (those that override its
  // callback), in object and slot order; rebuilt for the first pass after an
  // object or a component comes or goes, so a pass never walks the objects
  // and components that have nothing to do in it.
  struct PassList {
    std::uint64_t version = 0;
    std::shared_ptr<std::vector<Component*>> items;
  };
  std::array<PassList, 4> pass_lists_;
  std::uint64_t structure_version_ = 1;  // bumped when an object or component comes or goes
  std::vector<std::uint32_t> moved_watches_;
  std::uint64_t removal_version_ = 0;  // bumped when one goes
  std::vector<std::pair<ObjectId, int>> start_queue_;
  std::vector<std::pair<Ref<GameObject>, double>> delayed_destroys_;
  std::vector<ObjectId> destroy_queue_;
  std::vector<std::pair<ObjectId, int>> component_destroy_queue_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;  // in start order
  std::unordered_map<RoutineId, RoutineEntry*> routine_index_;
  std::unordered_map<std::uint64_t, std::vector<RoutineId>> routines_of_object_;
  // Suspended routines by what they wait for.
  std::vector<WaitItem> frame_waits_, step_waits_, end_of_frame_waits_;
  std::vector<TimedWait> seconds_waits_, realtime_waits_;
  std::unordered_map<RoutineId, std::vector<WaitItem>> routine_waits_;
  std::size_t dead_routines_ = 0;
  RoutineId next_routine_ = 1;
  std::vector<Invocation> invocations_;
  std::uint64_t next_invocation_ = 1;
  // Owned by type name, the order they are freed in; looked up by type id.
  std::map<std::type_index, std::unique_ptr<Service>> services_;
  std::vector<Service*> service_by_id_;
  std::vector<Service*> service_order_;
  std::vector<SceneInfo> scenes_;
  std::string active_scene_;
  const SceneInfo* pending_scene_ = nullptr;
  std::vector<std::shared_ptr<AsyncLoad>> async_loads_;
  int build_depth_ = 0;
  std::vector<std::pair<ObjectId, int>> build_pending_;
  bool in_eof_pass_ = false;
  bool quit_requested_ = false;
  // One past the last frame that ran at time scale 0 (0: none yet), so a wait
  // that began before it knows it was held by a pause.
  std::uint64_t paused_mark_ = 0;
  bool destroying_world_ = false;
  World* previous_ = nullptr;
};

}  // namespace engine
