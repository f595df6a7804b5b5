/*
 * Owns the objects, services, routines, delayed calls and scenes of a game world and moves them
 * forward a frame at a time. step sets the order: clocks, fixed steps, updates, delayed calls,
 * waiting routines, late updates, GUI, and last the frees and the scene switch. Components go
 * through awake, on_enable and start, tracked by flags, and these wait while a tree or scene is
 * being built. Deferred work names its target by id and slot, or by id and serial, and looks it up
 * again when its turn comes, so a target gone meanwhile is skipped.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <bit>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/prefetch.h"

namespace engine {

namespace detail {
ObjectId register_object(GameObject* g);
void set_remap(const std::unordered_map<std::uint64_t, ObjectId>* m);
}  // namespace detail

namespace {
// The constructor puts the new world here and the destructor puts back the one before it, so
// worlds may be nested as long as they end in reverse order.
World* g_current = nullptr;
// Delays arrive as floats (0.1f is a shade over 0.1): compare with a tolerance well under a frame.
constexpr double kTimeEpsilon = 1e-6;

// A list whose first few items sit on the stack, for lists made many times
// a frame that nearly always hold few items (a change of activity touches
// one object or a few; a world has a handful of services).
template <class T, std::size_t N>
class SmallList {
 public:
  // heap_ is empty exactly while the items sit in local_ or there are none, and begin() picks the
  // storage by that. With N = 16, the seventeenth push first copies the sixteen local items over,
  // so the items stay one contiguous run.
  void push_back(const T& v) {
    if (heap_.empty() && size_ < N) {
      local_[size_++] = v;
      return;
    }
    if (heap_.empty()) heap_.assign(local_.begin(), local_.begin() + size_);
    heap_.push_back(v);
    ++size_;
  }
  // Replaces the contents with a copy of [first, last).
  void assign(const T* first, const T* last) {
    const auto n = static_cast<std::size_t>(last - first);
    if (n <= N) {
      // Emptying the heap is what makes begin() point at local_ again.
      heap_.clear();
      std::copy(first, last, local_.begin());
    } else {
      heap_.assign(first, last);
    }
    size_ = n;
  }
  // The list must not be empty, or size_ would wrap around. Items that moved to the heap stay
  // there even when few are left, so size_ and the vector shrink together.
  void pop_back() {
    --size_;
    if (!heap_.empty()) heap_.pop_back();
  }
  bool empty() const { return size_ == 0; }
  T& back() { return *(end() - 1); }
  T* begin() { return heap_.empty() ? local_.data() : heap_.data(); }
  T* end() { return begin() + size_; }

 private:
  std::array<T, N> local_;  // only the first size_ are ever read
  std::vector<T> heap_;     // all of them, once there are more than N
  std::size_t size_ = 0;
};
}  // namespace

// One started coroutine. While running is set, stop_routine only marks it stopped and leaves the
// destroying to resume, since a coroutine must be suspended when its frame is destroyed. Once dead
// is set the frame is finished with, and the entry only waits for compact_routines.
struct World::RoutineEntry {
  RoutineId id;
  Routine::Handle handle;
  ObjectId object;
  int slot;
  std::string name;
  std::uint64_t serial = 0;  // bumped at each resume and each filing in a waiting list
  bool running = false;
  bool stopped = false;
  bool dead = false;
  // Suspended, and still filed under this item.
  bool waits_as(const WaitItem& item) const {
    // An item filed with serial 2 no longer matches once the routine is resumed (3) and filed
    // again (4). Old items can therefore stay in their lists and be dropped when met, with no
    // search to take them out.
    return serial == item.serial && !dead && !stopped && !running;
  }
};

// A delayed call, made by method name on the component in a slot of an object. run_invocations
// repeats it only for a rate above zero, so a rate of exactly zero also means once.
struct World::Invocation {
  std::uint64_t seq;
  ObjectId object;
  int slot;
  std::string method;
  double due;
  double rate;  // below 0: once
  bool cancelled = false;
};

World::World(WorldOptions options) : options_(options), random_(options.seed) {
  time_.fixed_step_ = options_.fixed_step;
  use_simulated_clock(DateTime::parse_or_min("2026-01-01T00:00:00Z"));
  previous_ = g_current;
  g_current = this;
}

World::~World() {
  destroying_world_ = true;
  // Destroying a suspended coroutine runs the destructors of its locals, so this comes first,
  // while the objects they may refer to still stand.
  for (auto& r : routines_)
    if (!r->dead && r->handle) r->handle.destroy();
  routines_.clear();
  routine_index_.clear();
  invocations_.clear();
  by_type_.clear();
  // Components go first, newest first, while every transform they may read still exists.
  for (auto* list : {&objects_, &templates_})
    for (auto it = list->rbegin(); it != list->rend(); ++it)
      while (!(*it)->components_.empty()) {
        (*it)->forget_lookups();
        detail::components_freed((*it)->id());
        (*it)->components_.pop_back();
      }
  by_type_.clear();
  by_name_.clear();
  by_tag_.clear();
  objects_.clear();
  templates_.clear();
  service_order_.clear();
  service_by_id_.clear();
  services_.clear();
  if (g_current == this) g_current = previous_;
}

World& World::current() {
  if (!g_current) throw std::logic_error("no world is running");
  return *g_current;
}
World* World::current_or_null() {
  return g_current;
}

// A callback of a component that throws is logged and the frame goes on. A
// template, so the per-component passes of every frame build no std::function.
template <class F>
void World::guarded(Component& c, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    log_.error(c.game_object().name() + ": " + c.type_name() + "::" + what +
               " failed: " + e.what());
  } catch (...) {
    log_.error(c.game_object().name() + ": " + c.type_name() + "::" + what + " failed");
  }
}

// --- services -------------------------------------------------------------

// Hooks walk a copy of the list: a service created inside a hook joins from the next one.
template <class F>
void World::for_each_service(F&& f) {
  // Several walks a frame: the copy sits on the stack unless there are very many.
  SmallList<Service*, 64> snapshot;
  snapshot.assign(service_order_.data(), service_order_.data() + service_order_.size());
  for (Service* s : snapshot) f(*s);
}

void World::add_service(std::type_index type, std::size_t id, std::unique_ptr<Service> s) {
  Service* raw = s.get();
  // The table is indexed by type number, and numbers that have no service here stay null.
  if (id >= service_by_id_.size()) service_by_id_.resize(id + 1, nullptr);
  service_by_id_[id] = raw;
  auto it = services_.find(type);
  if (it != services_.end()) {
    // The replaced service must leave the order list before the assignment below frees it, or the
    // list would keep a dangling pointer.
    service_order_.erase(
        std::remove(service_order_.begin(), service_order_.end(), it->second.get()),
        service_order_.end());
  }
  services_[type] = std::move(s);
  service_order_.push_back(raw);
  // Services with equal order() stay in the order they were added, since the sort is stable and
  // the new one was put last.
  std::stable_sort(service_order_.begin(), service_order_.end(),
                   [](Service* a, Service* b) { return a->order() < b->order(); });
}

// --- clock -------------------------------------------------------------------

void World::set_clock(std::unique_ptr<WallClock> clock) {
  clock_ = std::move(clock);
  simulated_clock_ = false;
}

void World::use_simulated_clock(DateTime start) {
  clock_ = std::make_unique<ManualClock>(start);
  // This flag vouches for the casts to ManualClock in advance_clock and step, so it has to change
  // together with clock_; set_clock clears it for the same reason.
  simulated_clock_ = true;
}

void World::advance_clock(double seconds) {
  if (simulated_clock_) static_cast<ManualClock&>(*clock_).advance(seconds);
}

// --- objects -----------------------------------------------------------------

GameObject* World::new_object(std::string name, bool is_template) {
  auto g = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* raw = g.get();
  raw->template_ = is_template;
  // Creation numbers only grow. The name and tag lists are kept sorted by them, and a component
  // pass uses them to find its place again and to tell which objects were made after it began.
  raw->creation_ = next_creation_++;
  raw->scene_ = active_scene_;
  if (is_template) {
    // Templates live in a list of their own and enter neither the name nor the tag index, so the
    // searches do not meet them, and staying inactive keeps the callbacks from their components.
    raw->active_in_hierarchy_ = false;
    templates_.push_back(std::move(g));
  } else {
    index_add(by_name_, raw->name_, *raw);
    index_add(by_tag_, raw->tag_, *raw);
    objects_.push_back(std::move(g));
    structure_changed(false);
  }
  return raw;
}

// The object must not be in this key's list yet, for nothing here checks for a duplicate; the
// rename and retag paths remove it from the old key first.
void World::index_add(ObjectIndex& index, const std::string& key, GameObject& g) {
  auto it = index.find(std::string_view(key));
  if (it == index.end()) it = index.emplace(key, std::vector<GameObject*>{}).first;
  auto& list = it->second;
  // New objects go last; a renamed one joins at its place in creation order.
  if (list.empty() || list.back()->creation_ < g.creation_) {
    list.push_back(&g);
    return;
  }
  // With creation numbers 2, 5 and 9 in the list, an object numbered 7 goes in between 5 and 9.
  auto at = std::lower_bound(list.begin(), list.end(), g.creation_,
                             [](const GameObject* o, std::uint64_t c) { return o->creation_ < c; });
  list.insert(at, &g);
}

void World::index_remove(ObjectIndex& index, std::string_view key, GameObject& g) {
  auto it = index.find(key);
  if (it == index.end()) return;
  auto& list = it->second;
  // Each list is in creation order, so the object is found by halving: a
  // scene's unload takes its objects out one by one, and the common tags
  // hold most of them.
  auto at = std::lower_bound(list.begin(), list.end(), g.creation_,
                             [](const GameObject* o, std::uint64_t c) { return o->creation_ < c; });
  // The search may land on a neighbour when the object is not in this list, so the pointer is
  // compared before anything is erased. A list left empty stays under its key.
  if (at != list.end() && *at == &g) list.erase(at);
}

void World::object_renamed(GameObject& g, const std::string& from, const std::string& to) {
  if (g.template_) return;
  index_remove(by_name_, from, g);
  index_add(by_name_, to, g);
}

void World::object_retagged(GameObject& g, const std::string& from, const std::string& to) {
  if (g.template_) return;
  index_remove(by_tag_, from, g);
  index_add(by_tag_, to, g);
}

// Returns the index's own list, inactive objects and those waiting to be destroyed included, so
// callers filter for themselves. Creating, renaming or destroying objects can change the list
// under a caller who is still walking it.
const std::vector<GameObject*>& World::objects_named(std::string_view name) const {
  static const std::vector<GameObject*> none;
  auto it = by_name_.find(name);
  return it == by_name_.end() ? none : it->second;
}

GameObject* World::create(std::string name, Transform* parent) {
  // A child of a template is made as a template too, so a tree never mixes the two kinds here.
  GameObject* g = new_object(std::move(name), parent && parent->game_object().is_template());
  if (parent) g->transform().set_parent(parent, false);
  return g;
}

GameObject* World::create_template(std::string name) {
  return new_object(std::move(name), true);
}

void World::component_attached(Component& c) {
  GameObject& g = c.game_object();
  if (g.template_) return;
  by_type_.attached(c);
  structure_changed(false);
  // During a build the component is only noted by id and slot; finish_build wakes it once the
  // whole tree or scene stands.
  if (build_depth_ > 0) {
    build_pending_.push_back({g.id(), c.slot()});
    return;
  }
  if (!g.active_in_hierarchy_) return;
  guarded(c, "awake", [&] {
    // Set before the call, so that whatever awake() itself sets off finds the component awake
    // already and does not call it a second time.
    c.awoken_ = true;
    c.awake();
  });
  activate_component(c);
}

// Brings a component as far as its state allows: awake once in its life, then on_enable if it is
// enabled on an active object. It may be called again at any point, because the flags turn a
// repeat into nothing.
void World::activate_component(Component& c) {
  if (!c.awoken_) {
    c.awoken_ = true;
    guarded(c, "awake", [&] { c.awake(); });
  }
  if (c.enabled_ && !c.enable_delivered_ && !c.destroy_pending_ &&
      c.game_object().active_in_hierarchy_) {
    // Remembers that on_enable went out, so that each on_disable answers one on_enable. If awake()
    // switched the component off, the test above fails and neither is sent.
    c.enable_delivered_ = true;
    guarded(c, "on_enable", [&] { c.on_enable(); });
    queue_start(c);
  }
}

void World::component_enabled_changed(Component& c) {
  GameObject& g = c.game_object();
  // A component not yet awake needs nothing here, as activate_component reads enabled_ when its
  // time comes. On an inactive object the change is only kept in the field and takes effect when
  // the object wakes.
  if (g.template_ || !c.awoken_ || !g.active_in_hierarchy_) return;
  if (c.enabled_ && !c.enable_delivered_) {
    c.enable_delivered_ = true;
    guarded(c, "on_enable", [&] { c.on_enable(); });
    queue_start(c);
  } else if (!c.enabled_ && c.enable_delivered_) {
    c.enable_delivered_ = false;
    guarded(c, "on_disable", [&] { c.on_disable(); });
  }
}

void World::update_active(GameObject& g, bool parent_active) {
  // An object is active only if it and everything above it are: under a switched-off parent a
  // child with active_self_ set still gets false, and so do its own children.
  g.active_in_hierarchy_ = !g.template_ && parent_active && g.active_self_;
  for (Transform* t : g.transform().children())
    update_active(t->game_object(), g.active_in_hierarchy_);
}

void World::object_active_changed(GameObject& g) {
  if (g.template_) return;
  // Record the state of the subtree before and after.
  SmallList<std::pair<GameObject*, bool>, 16> before;
  SmallList<GameObject*, 16> stack;
  stack.push_back(&g);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // The old flag has to be saved before update_active overwrites it. Only objects whose flag
    // really changes get callbacks: a child that was itself switched off stays out of both lists
    // when its parent wakes.
    before.push_back({o, o->active_in_hierarchy_});
    const auto& ch = o->transform().children();
    // Pushed in reverse, so the first child is popped first and the list runs parents before
    // children, siblings in order.
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->game_object());
  }
  Transform* p = g.transform().parent();
  update_active(g, p ? p->game_object().active_in_hierarchy_ : true);

  SmallList<GameObject*, 16> woke, slept;
  for (auto& [o, was] : before) {
    if (!was && o->active_in_hierarchy_) woke.push_back(o);
    if (was && !o->active_in_hierarchy_) slept.push_back(o);
  }
  // Going to sleep is handled before waking and also during a build. The components are walked by
  // index, and the size is read anew each time, because a callback may add one to the same object.
  for (GameObject* o : slept) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c && c->enable_delivered_) {
        c->enable_delivered_ = false;
        guarded(*c, "on_disable", [&] { c->on_disable(); });
      }
    }
    // Routines end with the activity of their object and are not taken up again when it wakes;
    // stopping a component alone does not pass through here.
    stop_routines_of_object(*o);
  }
  if (build_depth_ > 0) {
    for (GameObject* o : woke)
      for (std::size_t i = 0; i < o->components_.size(); ++i)
        if (o->components_[i]) build_pending_.push_back({o->id(), static_cast<int>(i)});
    return;
  }
  // Awake every newly active component first, then enable them.
  for (GameObject* o : woke)
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      // The activity is read again before each call, since an earlier awake() may have switched
      // this object off.
      if (c && !c->awoken_ && o->active_in_hierarchy_) {
        c->awoken_ = true;
        guarded(*c, "awake", [&] { c->awake(); });
      }
    }
  for (GameObject* o : woke)
    for (std::size_t i = 0; i < o->components_.size(); ++i)
      if (Component* c = o->components_[i].get(); c && o->active_in_hierarchy_)
        activate_component(*c);
}

void World::finish_build() {
  // Taken out of the member first, so that a build started from an awake() or on_enable() below
  // fills a fresh list and finishes it on its own.
  auto pending = std::move(build_pending_);
  build_pending_.clear();
  std::vector<Component*> awoken;
  // Two passes, so that every component of the build has had its awake() before the first
  // on_enable() runs. A component can be listed twice, once when attached and once when its object
  // became active; the flags make the second entry do nothing.
  for (auto [id, slot] : pending) {
    Component* c = detail::lookup_component(id, slot);
    if (!c || !c->game_object().active_in_hierarchy_ || c->destroy_pending_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      guarded(*c, "awake", [&] { c->awake(); });
    }
    awoken.push_back(c);
  }
  for (auto [id, slot] : pending) {
    // Looked up again rather than kept from the first pass, because the awake() calls in between
    // can run arbitrary code.
    Component* c = detail::lookup_component(id, slot);
    if (c && c->awoken_ && c->game_object().active_in_hierarchy_) activate_component(*c);
  }
}

// Copies a subtree in three steps: the objects with their transforms, then the activity flags once
// all are linked, then the components by clone(). Each source object and its copy stay paired, so
// the components land on the right one.
GameObject* World::copy_tree(const GameObject& src, Transform* parent, bool as_template) {
  // First the objects, so that every handle into the tree can be moved onto the copy.
  std::vector<std::pair<const GameObject*, GameObject*>> pairs;
  std::unordered_map<std::uint64_t, ObjectId> map;
  std::function<GameObject*(const GameObject&, Transform*)> make = [&](const GameObject& s,
                                                                       Transform* p) {
    GameObject* d = new_object(s.name_, as_template);
    d->set_tag(s.tag_);
    d->layer_ = s.layer_;
    d->active_self_ = s.active_self_;
    d->transform_.local_position_ = s.transform_.local_position_;
    d->transform_.local_rotation_ = s.transform_.local_rotation_;
    d->transform_.local_scale_ = s.transform_.local_scale_;
    if (p) {
      d->transform_.parent_ = p;
      p->children_.push_back(&d->transform_);
    }
    // Maps the id of each source object to the id of its copy. It must be complete before the
    // first clone(), as a component may refer to an object that comes later in the tree.
    map[s.id_.key()] = d->id_;
    pairs.push_back({&s, d});
    for (Transform* c : s.transform_.children()) make(c->game_object(), &d->transform_);
    return d;
  };
  GameObject* root = make(src, parent);
  update_active(*root, parent ? parent->game_object().active_in_hierarchy_ : true);

  detail::set_remap(&map);
  try {
    for (auto& [s, d] : pairs)
      for (const auto& c : s->components_) {
        std::unique_ptr<Component> copy = c ? c->clone() : nullptr;
        if (!copy) {
          // An empty slot is copied as an empty slot, so the components after it keep their
          // numbers, by which they are looked up.
          d->components_.push_back(nullptr);
          continue;
        }
        d->attach(std::move(copy));
      }
  } catch (...) {
    // The map is a local of this function, so the pointer to it has to be cleared on the way out
    // through an exception as well.
    detail::set_remap(nullptr);
    throw;
  }
  detail::set_remap(nullptr);
  return root;
}

GameObject* World::instantiate(const GameObject& original, Transform* parent) {
  bool as_template = parent && parent->game_object().template_;
  // Builds nest: an instantiate called while a scene is being built only raises the depth to 2,
  // and the outermost build runs finish_build for everything.
  ++build_depth_;
  GameObject* root = copy_tree(original, parent, as_template);
  --build_depth_;
  if (build_depth_ == 0) finish_build();
  return root;
}

GameObject* World::instantiate(const GameObject& original, Vec3 position, Quat rotation,
                               Transform* parent) {
  bool as_template = parent && parent->game_object().template_;
  ++build_depth_;
  GameObject* root = copy_tree(original, parent, as_template);
  // Placed before finish_build, so that with no outer build open awake() already sees the final
  // position and rotation.
  root->transform().set_position(position);
  root->transform().set_rotation(rotation);
  --build_depth_;
  if (build_depth_ == 0) finish_build();
  return root;
}

void World::destroy(GameObject* g, float delay) {
  if (!g || g->destroy_pending_) return;
  if (delay > 0) {
    // Nothing is marked yet: until the delay has passed, in scaled game time, the object is found
    // and updated as usual. The Ref lets process_destroys notice if it went earlier by another
    // way.
    delayed_destroys_.push_back({Ref<GameObject>(g), time_.time_ + delay});
    return;
  }
  std::vector<GameObject*> stack{g};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // The whole subtree is marked at once, so searches stop returning any of it this frame
    // although the freeing comes later.
    o->destroy_pending_ = true;
    for (Transform* c : o->transform().children()) stack.push_back(&c->game_object());
  }
  // Only the top goes into the queue, since destroy_now walks down to the rest.
  destroy_queue_.push_back(g->id());
}

void World::destroy(Component* c) {
  if (!c || c->destroy_pending_) return;
  c->destroy_pending_ = true;
  component_destroy_queue_.push_back({c->game_object().id(), c->slot()});
}

void World::dont_destroy_on_load(GameObject* g) {
  if (!g) return;
  // The mark goes on the root because switch_scene looks only at roots; the whole tree around the
  // object is kept.
  g->transform().root()->game_object().persistent_ = true;
}

std::vector<GameObject*> World::root_objects() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->transform().parent() && !o->destroy_pending_) out.push_back(o.get());
  return out;
}

GameObject* World::find(std::string_view name) const {
  auto slash = name.find('/');
  if (slash != std::string_view::npos) {
    // For "Ship/Hull/Door" each root named "Ship" is asked for "Hull/Door" in turn. A root without
    // an active match does not end the search; the next one of that name is tried.
    for (GameObject* o : objects_named(name.substr(0, slash)))
      if (!o->transform().parent() && o->active_in_hierarchy_ && !o->destroy_pending_)
        if (Transform* t = o->transform().find(name.substr(slash + 1)))
          if (t->game_object().active_in_hierarchy_) return &t->game_object();
    return nullptr;
  }
  // The list is in creation order, so among several matches the oldest one is returned.
  for (GameObject* o : objects_named(name))
    if (o->active_in_hierarchy_ && !o->destroy_pending_) return o;
  return nullptr;
}

GameObject* World::find_with_tag(std::string_view tag) const {
  auto it = by_tag_.find(tag);
  if (it == by_tag_.end()) return nullptr;
  for (GameObject* o : it->second)
    if (o->active_in_hierarchy_ && !o->destroy_pending_) return o;
  return nullptr;
}

std::vector<GameObject*> World::find_all_with_tag(std::string_view tag) const {
  std::vector<GameObject*> out;
  auto it = by_tag_.find(tag);
  if (it == by_tag_.end()) return out;
  // Asked every frame: room for all at once, not one growth after another.
  out.reserve(it->second.size());
  for (GameObject* o : it->second)
    if (o->active_in_hierarchy_ && !o->destroy_pending_) out.push_back(o);
  return out;
}

// --- starts and the component walk -----------------------------------------

void World::queue_start(Component& c) {
  // start() runs once in a component's life, and the second flag keeps a component that is
  // switched off and on again before its start from being queued twice.
  if (c.started_ || c.start_queued_) return;
  c.start_queued_ = true;
  start_queue_.push_back({c.game_object().id(), c.slot()});
}

void World::flush_starts() {
  // Repeats until nothing is left, since a start() may create components whose own start is then
  // due before the coming pass.
  while (!start_queue_.empty()) {
    auto queue = std::move(start_queue_);
    start_queue_.clear();
    for (auto [id, slot] : queue) {
      Component* c = detail::lookup_component(id, slot);
      if (!c) continue;
      // Cleared even when the start is skipped below, so a component disabled meanwhile is queued
      // afresh when it is enabled again.
      c->start_queued_ = false;
      if (c->started_ || !c->enable_delivered_ || c->destroy_pending_) continue;
      c->started_ = true;
      guarded(*c, "start", [&] { c->start(); });
    }
  }
}

// Objects made during a pass, and components added to one, wait for the next
// pass: they have not started yet. Nothing is freed before the end of the
// frame, so the pass list stays valid through the pass; should something go
// all the same, the rest of the pass walks the objects as they stand.
template <class F>
void World::for_each_live_component(Component::Callback callback, F&& f) {
  // The callback has to be a single bit; its position picks the cached list, so the value 4 uses
  // entry 2.
  PassList& pass = pass_lists_[std::countr_zero(static_cast<unsigned>(callback))];
  if (!pass.items || pass.version != structure_version_) {
    // A pass still walking the old list keeps it; otherwise it is refilled
    // in place, keeping its storage.
    if (!pass.items || pass.items.use_count() > 1)
      pass.items = std::make_shared<std::vector<Component*>>();
    std::vector<Component*>& items = *pass.items;
    items.clear();
    for (const auto& g : objects_)
      for (const auto& c : g->components_)
        if (c && !c->lacks(callback)) items.push_back(c.get());
    pass.version = structure_version_;
  }
  // This second owner keeps the list alive and unchanged if a callback starts another pass of the
  // same kind, which then sees the use count and makes its own list.
  const std::shared_ptr<std::vector<Component*>> items = pass.items;
  const std::uint64_t removals = removal_version_;
  const std::uint64_t made_before = next_creation_;
  // Components and objects are allocations of their own, scattered over the
  // heap: ask for the lines the checks below read a few items ahead, so their
  // misses overlap instead of coming one after another.
  constexpr std::size_t kAhead = 8;
  Component* const* list = items->data();
  const std::size_t count = items->size();
  const std::size_t ahead = prefetch_bound(count);
  for (std::size_t i = 0; i < ahead && i < kAhead; ++i) prefetch(list[i]);
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kAhead < ahead) prefetch(list[i + kAhead]);
    if (i + kAhead / 2 < ahead) prefetch(&list[i + kAhead / 2]->owner_->active_in_hierarchy_);
    Component* c = list[i];
    GameObject* g = c->owner_;
    // The list is cached across frames and holds components whatever their state, so started,
    // enabled and active are read here, right before the call. One that an earlier callback
    // switched off is therefore skipped in this very pass.
    if (!c->started_ || !c->enable_delivered_ || !g->active_in_hierarchy_ || c->lacks(callback))
      continue;
    // Copied before the call, because afterwards the component and its object may no longer be
    // there to read.
    const std::uint64_t creation = g->creation_;
    const int slot = c->slot_;
    f(*c);
    // If slot 1 of object 5 set off a removal, the walk goes on at slot 2 of object 5 and then
    // with the objects after it, leaving out those numbered made_before or higher.
    if (removal_version_ != removals) {
      walk_live_components(callback, creation, slot, made_before, f);
      return;
    }
  }
}

// The objects made before `before_creation`, from the component after
// `after_slot` of the object made at `after_creation` on.
template <class F>
void World::walk_live_components(Component::Callback callback, std::uint64_t after_creation,
                                 int after_slot, std::uint64_t before_creation, F&& f) {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject* g = objects_[i].get();
    // Goes by creation number and not by list position, because positions shift when objects are
    // erased.
    if (g->creation_ < after_creation || g->creation_ >= before_creation) continue;
    if (!g->active_in_hierarchy_) continue;
    std::size_t first =
        g->creation_ == after_creation ? static_cast<std::size_t>(after_slot) + 1 : 0;
    for (std::size_t j = first; j < g->components_.size(); ++j) {
      Component* c = g->components_[j].get();
      if (c && c->started_ && c->enable_delivered_ && g->active_in_hierarchy_ &&
          !c->lacks(callback))
        f(*c);
    }
  }
}

// --- the frame -----------------------------------------------------------------

void World::step() {
  ++time_.frame_;
  // Game time runs at the scaled rate and the unscaled and real clocks at the full one: a frame of
  // 0.02 at scale 0.5 adds 0.01 to time_ and 0.02 to the others.
  double dt_real = options_.frame_time;
  double dt = dt_real * time_.scale_;
  time_.unscaled_delta_ = dt_real;
  time_.delta_ = dt;
  time_.time_ += dt;
  time_.unscaled_time_ += dt_real;
  time_.realtime_ += dt_real;
  time_.since_level_load_ += dt;
  if (simulated_clock_) static_cast<ManualClock&>(*clock_).advance(dt_real);

  for_each_service([&](Service& s) { s.begin_frame(*this); });

  // 1. Fixed steps: fixed update, physics and contacts, then routines waiting for a step.
  time_.fixed_accum_ += dt;
  int steps = 0;
  double saved_delta = time_.delta_;
  // With a step of 0.02 and a scaled frame of 0.05, two steps run and 0.01 is carried to the next
  // frame. The tolerance keeps a sum that rounding left just short of a step from putting it off
  // by a frame.
  while (time_.fixed_accum_ + kTimeEpsilon >= time_.fixed_step_ &&
         steps < options_.max_fixed_steps_per_frame) {
    time_.fixed_accum_ -= time_.fixed_step_;
    ++steps;
    ++time_.fixed_steps_;
    // Inside a step the delta read by callbacks is the fixed one; the frame's own value is put
    // back after the loop.
    time_.delta_ = time_.fixed_step_;
    flush_starts();
    for_each_live_component(Component::kFixedUpdate, [&](Component& c) {
      guarded(c, "fixed_update", [&] { c.fixed_update(); });
    });
    for_each_service(
        [&](Service& s) { s.physics_step(*this, static_cast<float>(time_.fixed_step_)); });
    resume_where(WaitKind::FixedStep);
  }
  // At the cap the leftover time is dropped, so a slow stretch does not pile up steps for the
  // frames after it.
  if (steps == options_.max_fixed_steps_per_frame) time_.fixed_accum_ = 0;
  time_.delta_ = saved_delta;
  // A routine held on a physics step by the game's pause goes on in the frame
  // the game resumes, even when that frame runs no step; every other one waits
  // for the step itself.
  if (time_.scale_ <= 0)
    paused_mark_ = time_.frame_ + 1;
  else if (steps == 0)
    resume_where(WaitKind::FixedStep);

  // 2. Update.
  flush_starts();
  for_each_live_component(Component::kUpdate,
                          [&](Component& c) { guarded(c, "update", [&] { c.update(); }); });
  // 3. Delayed calls, first scheduled first.
  run_invocations();
  // 4. Routines waiting for a frame, for seconds or for a condition.
  resume_where(WaitKind::Frame);
  for_each_service([&](Service& s) { s.after_update(*this); });
  // 5. Late update.
  for_each_live_component(Component::kLateUpdate, [&](Component& c) {
    guarded(c, "late_update", [&] { c.late_update(); });
  });
  // 6. Immediate-mode GUI.
  for_each_service([&](Service& s) { s.before_gui(*this); });
  for_each_live_component(Component::kOnGui,
                          [&](Component& c) { guarded(c, "on_gui", [&] { c.on_gui(); }); });
  // 7. End of frame.
  in_eof_pass_ = true;
  resume_where(WaitKind::EndOfFrame);
  in_eof_pass_ = false;
  for_each_service([&](Service& s) { s.end_frame(*this); });
  // 8. Deferred destroys, then a scene switch.
  process_destroys();
  compact_routines();
  tick_async_loads();
  if (pending_scene_) {
    const SceneInfo* s = pending_scene_;
    // Cleared before the switch, so that a load_scene called while the new scene is built stands
    // as a request for the next frame.
    pending_scene_ = nullptr;
    switch_scene(*s, false);
  }
}

void World::step_frames(int n) {
  for (int i = 0; i < n; ++i) step();
}

void World::step_seconds(double seconds) {
  // Counts unscaled time, so it ends even while the game is paused. Ten double frames of 0.1 add
  // up to slightly less than 1.0, and without the tolerance a wait of one second would take an
  // eleventh.
  double end = time_.unscaled_time_ + seconds - kTimeEpsilon;
  while (time_.unscaled_time_ < end) step();
}

// The condition is asked before each step and once more after the last, so with max_frames at 0 it
// is still tested once and no frame runs.
bool World::step_until(const std::function<bool()>& done, int max_frames) {
  for (int i = 0; i < max_frames; ++i) {
    if (done()) return true;
    step();
  }
  return done();
}

// Reaches every awake component on an active object, disabled ones too, as only awoken_ is asked.
// Index loops allow for callbacks that create objects or components.
void World::application_pause(bool paused) {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject* g = objects_[i].get();
    if (!g->active_in_hierarchy_) continue;
    for (std::size_t j = 0; j < g->components_.size(); ++j)
      if (Component* c = g->components_[j].get(); c && c->awoken_) {
        guarded(*c, "on_application_pause", [&] { c->on_application_pause(paused); });
        guarded(*c, "on_application_focus", [&] { c->on_application_focus(!paused); });
      }
  }
}

void World::application_quit() {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject* g = objects_[i].get();
    if (!g->active_in_hierarchy_) continue;
    for (std::size_t j = 0; j < g->components_.size(); ++j)
      if (Component* c = g->components_[j].get(); c && c->awoken_)
        guarded(*c, "on_application_quit", [&] { c->on_application_quit(); });
  }
}

// --- routines ---------------------------------------------------------------------

RoutineHandle World::start_routine(Component& owner, Routine routine, std::string name) {
  if (!routine) return {};
  // No routine starts on an inactive object or a component about to go; the caller then gets an
  // empty handle.
  if (!owner.game_object().active_in_hierarchy_ || owner.destroy_pending_) return {};
  auto e = std::make_unique<RoutineEntry>();
  e->id = next_routine_++;
  e->handle = routine.release();
  e->object = owner.game_object().id();
  e->slot = owner.slot();
  e->name = std::move(name);
  // Stays valid when a nested start grows routines_, because the vector holds pointers and the
  // entry itself does not move.
  RoutineEntry& ref = *e;
  routines_.push_back(std::move(e));
  routine_index_[ref.id] = &ref;
  routines_of_object_[ref.object.key()].push_back(ref.id);
  RoutineId id = ref.id;
  // Runs the body up to its first suspension before the caller gets the handle, so a short routine
  // may already be over by then.
  resume(ref);
  return RoutineHandle(id);
}

World::RoutineEntry* World::live_waiter(const WaitItem& item) const {
  auto it = routine_index_.find(item.id);
  if (it == routine_index_.end()) return nullptr;
  RoutineEntry* e = it->second;
  return e->waits_as(item) ? e : nullptr;
}

// Files a suspended routine in the list of what it waits for, so each pass
// looks only at the routines that may go on in it.
void World::file_wait(RoutineEntry& e) {
  // The new serial goes into both the entry and the item, which makes this the only filing that
  // waits_as accepts.
  file_item(e.handle.promise().wait, {e.id, ++e.serial});
}

void World::file_item(const WaitState& w, WaitItem item) {
  switch (w.kind) {
    case WaitKind::FixedStep:
      step_waits_.push_back(item);
      break;
    case WaitKind::EndOfFrame:
      end_of_frame_waits_.push_back(item);
      break;
    case WaitKind::Seconds:
      seconds_waits_.push_back({w.until, item});
      // The heap keeps the earliest time in front, so a pass stops at the first wait not yet due
      // instead of looking at all of them.
      std::push_heap(seconds_waits_.begin(), seconds_waits_.end(), TimedWait::later);
      break;
    case WaitKind::Realtime:
      realtime_waits_.push_back({w.until, item});
      std::push_heap(realtime_waits_.begin(), realtime_waits_.end(), TimedWait::later);
      break;
    case WaitKind::Routine:
      // Filed under the awaited routine's id and not visited by the frame passes;
      // resume_waiters_of or stop_routine takes it out.
      routine_waits_[w.other].push_back(item);
      break;
    default:  // a frame, a condition, or nothing: looked at every frame
      frame_waits_.push_back(item);
      break;
  }
}

void World::resume(RoutineEntry& e) {
  // A running routine cannot be resumed again from inside itself, so a nested call does nothing.
  if (e.dead || e.stopped || e.running) return;
  e.running = true;
  ++e.serial;  // whatever list still names it is out of date now
  e.handle.promise().wait = {};
  e.handle.resume();
  // Entries are heap-allocated and only freed in compact, so `e` is still valid.
  e.running = false;
  auto& promise = e.handle.promise();
  bool failed = bool(promise.error);
  if (failed) {
    GameObject* g = detail::lookup_object(e.object);
    std::string who = g ? g->name() : std::string("?");
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& ex) {
      log_.error(who + ": routine " + e.name + " failed: " + ex.what());
    } catch (...) {
      log_.error(who + ": routine " + e.name + " failed");
    }
  }
  // stopped can be set here although it was checked at the top: the body may have stopped itself,
  // or destroyed its owner, while it ran.
  if (e.handle.done() || failed || e.stopped) {
    // Set before the frame is destroyed, so that a stop_routine called by the destructor of one of
    // its locals returns at once and does not destroy it twice.
    e.dead = true;
    ++dead_routines_;
    e.handle.destroy();
    e.handle = {};
    // Waiters go on right away, within the pass in which the awaited routine ended, and also when
    // it ended by an exception.
    resume_waiters_of(e.id);
  } else {
    file_wait(e);
  }
}

void World::resume_waiters_of(RoutineId id) {
  auto it = routine_waits_.find(id);
  if (it == routine_waits_.end()) return;
  // Moved out and erased before anyone is resumed, since a resumed routine may wait on something
  // else and change this map.
  std::vector<WaitItem> waiting = std::move(it->second);
  routine_waits_.erase(it);
  // In the order they were started, as a walk of every routine would meet them.
  std::sort(waiting.begin(), waiting.end(), WaitItem::by_start);
  for (const WaitItem& item : waiting)
    if (RoutineEntry* w = live_waiter(item)) {
      const WaitState& ws = w->handle.promise().wait;
      if (ws.kind == WaitKind::Routine && ws.other == id) resume(*w);
    }
}

bool World::wait_ready(const WaitState& w, WaitKind pass) const {
  const std::uint64_t frame = time_.frame_;
  // A step wait is over when a step has run since its stamp. The other way is the pause: a pause
  // in frame 10 leaves the mark at 11, so a wait stamped 10 goes on in the first unpaused frame,
  // while one stamped 11 needs a real step.
  if (pass == WaitKind::FixedStep)
    return w.kind == WaitKind::FixedStep &&
           (time_.fixed_steps_ > w.fixed_stamp || (time_.scale_ > 0 && w.stamp < paused_mark_));
  if (pass == WaitKind::EndOfFrame) return w.kind == WaitKind::EndOfFrame && w.stamp <= frame;
  switch (w.kind) {
    case WaitKind::Frame:
      // A routine that suspended in frame 10 goes on in frame 11 at the earliest, even if a pass
      // still runs in frame 10. The timed and conditional waits below keep the same rule.
      return frame > w.stamp;
    case WaitKind::Seconds:
      return frame > w.stamp && time_.time_ + kTimeEpsilon >= w.until;
    case WaitKind::Realtime:
      return frame > w.stamp && time_.realtime_ + kTimeEpsilon >= w.until;
    case WaitKind::Predicate:
      return frame > w.stamp && (!w.pred || w.pred());
    case WaitKind::None:
      return true;
    default:
      // Waits on another routine, a fixed step or the end of the frame are not for this pass.
      return false;
  }
}

void World::resume_where(WaitKind kind) {
  // What may go on in this pass, taken out of its lists; what turns out not
  // to be ready goes back. Routines filed during the pass wait for the next.
  std::vector<WaitItem> candidates;
  std::vector<TimedWait> timed;
  auto take = [&](std::vector<WaitItem>& list) {
    candidates.insert(candidates.end(), list.begin(), list.end());
    list.clear();
  };
  auto take_due = [&](std::vector<TimedWait>& heap, double now) {
    while (!heap.empty() && now + kTimeEpsilon >= heap.front().until) {
      std::pop_heap(heap.begin(), heap.end(), TimedWait::later);
      timed.push_back(heap.back());
      candidates.push_back(heap.back().item);
      heap.pop_back();
    }
  };
  if (kind == WaitKind::FixedStep) {
    take(step_waits_);
  } else if (kind == WaitKind::EndOfFrame) {
    take(end_of_frame_waits_);
  } else {
    // The frame pass also serves the timed waits, each measured on its own clock: seconds on
    // scaled game time, real time on the unscaled one.
    take(frame_waits_);
    take_due(seconds_waits_, time_.time_);
    take_due(realtime_waits_, time_.realtime_);
  }
  if (candidates.empty()) return;
  // The lists are mixed and heaps give no start order, so sorting restores one common order for
  // the whole pass.
  std::sort(candidates.begin(), candidates.end(), WaitItem::by_start);
  // Each routine's entry and its frame are allocations of their own. Nothing
  // frees an entry before the end of the frame, so all the entries are found
  // up front, and their lines asked for ahead of the resumes that read them.
  std::vector<RoutineEntry*> entries;
  entries.reserve(candidates.size());
  for (const WaitItem& item : candidates) {
    auto it = routine_index_.find(item.id);
    RoutineEntry* e = it == routine_index_.end() ? nullptr : it->second;
    if (e) prefetch(e);
    entries.push_back(e);
  }
  constexpr std::size_t kAhead = 4;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (i + kAhead < entries.size())
      if (const RoutineEntry* next = entries[i + kAhead]; next && next->handle)
        prefetch(&next->handle.promise().wait);
    const WaitItem& item = candidates[i];
    RoutineEntry* e = entries[i];
    // A routine resumed earlier in this loop may have stopped this one, or set it going; its
    // serial or flags then no longer match and the item is dropped.
    if (!e || !e->waits_as(item)) continue;
    const WaitState& w = e->handle.promise().wait;
    if (wait_ready(w, kind)) {
      resume(*e);
      continue;
    }
    // Not yet: back to its list under the same stamp.
    file_item(w, item);
  }
}

void World::stop_routine(RoutineId id) {
  auto found = routine_index_.find(id);
  if (found == routine_index_.end()) return;
  RoutineEntry* e = found->second;
  if (e->dead) return;
  // A routine that stops itself, directly or through its owner, is still on the call stack here,
  // so it runs on to its next suspension and resume cleans up.
  e->stopped = true;
  if (e->running) return;
  e->dead = true;
  ++dead_routines_;
  e->handle.destroy();
  e->handle = {};
  // Whoever waited on it goes on at the next routine pass.
  auto it = routine_waits_.find(id);
  if (it == routine_waits_.end()) return;
  std::vector<WaitItem> waiting = std::move(it->second);
  routine_waits_.erase(it);
  std::sort(waiting.begin(), waiting.end(), WaitItem::by_start);
  for (const WaitItem& item : waiting)
    if (RoutineEntry* w = live_waiter(item)) {
      WaitState& ws = w->handle.promise().wait;
      if (ws.kind != WaitKind::Routine || ws.other != id) continue;
      ws.kind = WaitKind::Frame;
      // One frame back, so the wait counts as over at once: after a stop in the update of frame 10
      // the stamp is 9, and the routine pass of frame 10 resumes the waiter. At frame 0 the stamp
      // stays 0, which frame 1 passes.
      ws.stamp = time_.frame_ == 0 ? 0 : time_.frame_ - 1;
      file_wait(*w);
    }
}

// An empty name stops every routine of this component; those of other components on the same
// object are told apart by slot.
void World::stop_routines_of(const Component& owner, std::string_view name) {
  auto it = routines_of_object_.find(owner.game_object().id().key());
  if (it == routines_of_object_.end()) return;
  // The ids are gathered first, since stopping a routine runs destructors that could change the
  // list being read.
  std::vector<RoutineId> ids;
  for (RoutineId id : it->second) {
    auto e = routine_index_.find(id);
    if (e != routine_index_.end() && !e->second->dead && e->second->slot == owner.slot() &&
        (name.empty() || e->second->name == name))
      ids.push_back(id);
  }
  for (RoutineId id : ids) stop_routine(id);
}

void World::stop_routines_of_object(const GameObject& g) {
  auto it = routines_of_object_.find(g.id().key());
  if (it == routines_of_object_.end()) return;
  std::vector<RoutineId> ids = std::move(it->second);
  routines_of_object_.erase(it);
  for (RoutineId id : ids) stop_routine(id);
}

bool World::routine_running(RoutineId id) const {
  auto it = routine_index_.find(id);
  return it != routine_index_.end() && !it->second->dead && !it->second->stopped;
}

void World::await_routine(Routine::Handle waiter, RoutineId other) {
  WaitState w;
  w.kind = WaitKind::Routine;
  w.other = other;
  w.stamp = time_.frame_;
  waiter.promise().wait = std::move(w);
}

std::size_t World::routine_count() const {
  std::size_t n = 0;
  for (const auto& e : routines_) n += !e->dead && !e->stopped;
  return n;
}

void World::compact_routines() {
  if (dead_routines_ == 0) return;
  dead_routines_ = 0;
  for (const auto& e : routines_) {
    // The index entry goes before the routine entry is freed below, so no lookup can reach freed
    // memory.
    if (!e->dead || e->running) continue;
    routine_index_.erase(e->id);
    auto of = routines_of_object_.find(e->object.key());
    // stop_routines_of_object has already dropped the list of an object that slept or was
    // destroyed.
    if (of == routines_of_object_.end()) continue;
    auto& ids = of->second;
    ids.erase(std::remove(ids.begin(), ids.end(), e->id), ids.end());
    if (ids.empty()) routines_of_object_.erase(of);
  }
  routines_.erase(
      std::remove_if(routines_.begin(), routines_.end(),
                     [](const std::unique_ptr<RoutineEntry>& e) { return e->dead && !e->running; }),
      routines_.end());
}

// --- delayed calls -----------------------------------------------------------------

void World::invoke(Component& owner, std::string_view method, double delay, double rate) {
  // A negative delay counts as zero. Such a call is due at once but still waits for the next
  // run_invocations, which for one made in update() is in the same frame.
  Invocation inv{next_invocation_++,  owner.game_object().id(),           owner.slot(),
                 std::string(method), time_.time_ + std::max(0.0, delay), rate};
  invocations_.push_back(std::move(inv));
}

// Only marks the calls, because run_invocations may be walking the list by index at this moment;
// it erases them at its end.
void World::cancel_invoke(const Component& owner, std::string_view method) {
  for (auto& inv : invocations_)
    if (inv.object == owner.game_object().id() && inv.slot == owner.slot() &&
        (method.empty() || inv.method == method))
      inv.cancelled = true;
}

bool World::is_invoking(const Component& owner, std::string_view method) const {
  for (const auto& inv : invocations_)
    if (!inv.cancelled && inv.object == owner.game_object().id() && inv.slot == owner.slot() &&
        (method.empty() || inv.method == method))
      return true;
  return false;
}

void World::run_invocations() {
  // The count is taken up front, so calls scheduled by the calls made here wait for the next pass.
  std::size_t n = invocations_.size();
  for (std::size_t i = 0; i < n && i < invocations_.size(); ++i) {
    if (invocations_[i].cancelled) continue;
    if (time_.time_ + kTimeEpsilon < invocations_[i].due) continue;
    Component* c = detail::lookup_component(invocations_[i].object, invocations_[i].slot);
    if (!c || c->destroy_pending_) {
      invocations_[i].cancelled = true;
      continue;
    }
    // Copied out, because the call may schedule others and make the vector move its items.
    std::string method = invocations_[i].method;
    // The next time is reckoned from the planned one and not from now, so 1.0 at rate 0.5 gives
    // 1.5 and 2.0 with no drift. A call that has fallen behind is made once per pass until it has
    // caught up.
    if (invocations_[i].rate > 0)
      invocations_[i].due += invocations_[i].rate;
    else
      invocations_[i].cancelled = true;
    guarded(*c, method.c_str(), [&] { c->call(method); });
  }
  invocations_.erase(std::remove_if(invocations_.begin(), invocations_.end(),
                                    [](const Invocation& v) { return v.cancelled; }),
                     invocations_.end());
}

// --- destroys -----------------------------------------------------------------------

void World::process_destroys() {
  // Runs ahead of the queues, so a destroy that has come due is carried out in this same frame.
  // Entries whose object has gone already are simply dropped.
  for (auto& [ref, due] : delayed_destroys_)
    if (ref && time_.time_ + kTimeEpsilon >= due) {
      destroy(ref.get());
      ref.reset();
    }
  delayed_destroys_.erase(std::remove_if(delayed_destroys_.begin(), delayed_destroys_.end(),
                                         [](const auto& p) { return !p.first; }),
                          delayed_destroys_.end());

  bool any = false;
  // Goes round again as long as callbacks queue more destroys, so those are done this frame too.
  // Within a round, single components go before whole objects.
  while (!destroy_queue_.empty() || !component_destroy_queue_.empty()) {
    auto comps = std::move(component_destroy_queue_);
    component_destroy_queue_.clear();
    for (auto [id, slot] : comps) {
      Component* c = detail::lookup_component(id, slot);
      if (!c) continue;
      if (c->enable_delivered_) {
        c->enable_delivered_ = false;
        guarded(*c, "on_disable", [&] { c->on_disable(); });
      }
      // A component that was never awake gets no on_destroy(), just as it had no awake().
      if (c->awoken_) guarded(*c, "on_destroy", [&] { c->on_destroy(); });
      stop_routines_of(*c);
      cancel_invoke(*c);
      GameObject& owner = c->game_object();
      if (!owner.template_) by_type_.freeing(*c);
      owner.forget_lookups();
      detail::components_freed(owner.id());
      // The slot stays in place, empty: closing the gap would renumber the components behind it,
      // which queues, routines and delayed calls name by slot.
      owner.components_[slot].reset();
      owner.forget_lookups();
      structure_changed(true);
    }
    auto queue = std::move(destroy_queue_);
    destroy_queue_.clear();
    for (ObjectId id : queue)
      if (GameObject* g = detail::lookup_object(id)) {
        destroy_now(*g);
        any = true;
      }
  }
  if (any)
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(),
                       [](const std::unique_ptr<GameObject>& o) { return o->world_ == nullptr; }),
        objects_.end());
}

void World::destroy_now(GameObject& root) {
  structure_changed(true);
  // Children first, so a parent's on_destroy still sees nothing half gone above it.
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroy_pending_ = true;
    // For a root A with children B and C the list becomes A, C, B; walked backwards it gives B, C,
    // A, so each child is handled before its parent.
    order.push_back(o);
    for (Transform* c : o->transform().children()) stack.push_back(&c->game_object());
  }
  // All callbacks of the whole subtree run before the first component is freed, so on_destroy()
  // can still read any object or component of it that was there.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject* o = *it;
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (!c) continue;
      if (c->enable_delivered_) {
        c->enable_delivered_ = false;
        guarded(*c, "on_disable", [&] { c->on_disable(); });
      }
    }
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c && c->awoken_) guarded(*c, "on_destroy", [&] { c->on_destroy(); });
    }
    stop_routines_of_object(*o);
    // Delayed calls are only marked, and the next run_invocations takes them out.
    for (auto& inv : invocations_)
      if (inv.object == o->id()) inv.cancelled = true;
    for_each_service([&](Service& s) { s.object_destroyed(*this, *o); });
  }
  if (Transform* p = root.transform().parent()) {
    // The parent may live on, so its child list must lose the pointer before the object behind it
    // is erased.
    auto& sib = p->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &root.transform()), sib.end());
    root.transform_.parent_ = nullptr;
    root.transform_.touch();
  }
  // Free children before parents; mark the slots for removal.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject* o = *it;
    if (!o->template_)
      for (const auto& c : o->components_)
        if (c) by_type_.freeing(*c);
    o->forget_lookups();
    // Freed in slot order, each still in its slot while its destructor runs
    // and emptied after, as the list's own clear does; the slot's count
    // moves before each and after the last, so no handle keeps one of them.
    for (auto& c : o->components_) {
      detail::components_freed(o->id());
      if (Component* dying = c.get()) {
        c.get_deleter()(dying);
        // The component is deleted by now; release() only empties the slot, so the vector does not
        // delete it again.
        static_cast<void>(c.release());
      }
    }
    detail::components_freed(o->id());
    o->components_.clear();
    o->forget_lookups();
    o->transform_.children_.clear();
    if (!o->template_) {
      index_remove(by_name_, o->name_, *o);
      index_remove(by_tag_, o->tag_, *o);
    }
    // Marks the object as finished. The GameObject itself lives on until the caller sweeps
    // objects_ for this null, so the plain pointers held during the walk stay usable.
    o->world_ = nullptr;
  }
}

// --- scenes ---------------------------------------------------------------------------

void World::register_scene(std::string name, int index, SceneBuilder builder) {
  // Registering a name again replaces its index and builder in place, so names stay unique in the
  // list.
  for (auto& s : scenes_)
    if (s.name == name) {
      s.index = index;
      s.build = std::move(builder);
      return;
    }
  scenes_.push_back({std::move(name), index, std::move(builder)});
}

bool World::has_scene(std::string_view name) const {
  for (const auto& s : scenes_)
    if (s.name == name) return true;
  return false;
}

std::string World::scene_name(int index) const {
  for (const auto& s : scenes_)
    if (s.index == index) return s.name;
  return {};
}

int World::active_scene_index() const {
  for (const auto& s : scenes_)
    if (s.name == active_scene_) return s.index;
  return -1;
}

void World::load_scene(std::string_view name) {
  for (const auto& s : scenes_)
    if (s.name == name) {
      // Only a request: step carries it out at the end of the frame, and the last one made before
      // that wins.
      pending_scene_ = &s;
      return;
    }
  log_.error("Scene '" + std::string(name) + "' couldn't be loaded: it is not in the build");
}

void World::load_scene(int index) {
  std::string name = scene_name(index);
  if (name.empty()) {
    log_.error("Scene index " + std::to_string(index) +
               " couldn't be loaded: it is not in the build");
    return;
  }
  load_scene(name);
}

std::shared_ptr<AsyncLoad> World::load_scene_async(std::string_view name) {
  auto op = std::make_shared<AsyncLoad>();
  op->scene_ = std::string(name);
  if (!has_scene(name)) {
    log_.error("Scene '" + std::string(name) + "' couldn't be loaded: it is not in the build");
    return op;
  }
  async_loads_.push_back(op);
  return op;
}

void World::load_scene_additive(std::string_view name) {
  for (const auto& s : scenes_)
    if (s.name == name) {
      // Takes effect right here and not at the end of the frame, as nothing is destroyed for it.
      switch_scene(s, true);
      return;
    }
  log_.error("Scene '" + std::string(name) + "' couldn't be loaded: it is not in the build");
}

void World::tick_async_loads() {
  for (auto it = async_loads_.begin(); it != async_loads_.end();) {
    AsyncLoad& op = **it;
    op.frames_++;
    op.seconds_ += time_.unscaled_delta_;
    // Measured in seconds if async_load_seconds is zero or more, where zero means done at the
    // first tick, and otherwise in frames.
    float fraction = options_.async_load_seconds >= 0
                         ? static_cast<float>(options_.async_load_seconds <= 0
                                                  ? 1.0
                                                  : op.seconds_ / options_.async_load_seconds)
                         : static_cast<float>(op.frames_) / std::max(1, options_.async_load_frames);
    // With four load frames the first tick shows 0.225 and the fourth 0.9. It stays there until
    // activation is allowed, and jumps to 1 only then.
    op.progress_ = std::min(0.9f, 0.9f * fraction);
    // Only one load can claim the switch in a frame; another that is ready waits until
    // pending_scene_ is free again.
    if (fraction >= 1.0f - 1e-6f && op.allow_scene_activation && !pending_scene_) {
      op.progress_ = 1.0f;
      op.done_ = true;
      for (const auto& s : scenes_)
        if (s.name == op.scene_) pending_scene_ = &s;
      it = async_loads_.erase(it);
    } else {
      ++it;
    }
  }
}

void World::switch_scene(const SceneInfo& scene, bool additive) {
  if (!additive) {
    std::vector<GameObject*> doomed;
    for (const auto& o : objects_)
      if (!o->transform().parent() && !o->persistent_) doomed.push_back(o.get());
    // All roots are marked before the first is destroyed, so that a search made from an
    // on_destroy() does not return a root that is about to go.
    for (GameObject* g : doomed) g->destroy_pending_ = true;
    for (GameObject* g : doomed) destroy_now(*g);
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(),
                       [](const std::unique_ptr<GameObject>& o) { return o->world_ == nullptr; }),
        objects_.end());
    compact_routines();
    for_each_service([&](Service& s) { s.scene_unloaded(*this); });
    active_scene_ = scene.name;
    time_.since_level_load_ = 0;
  }
  std::string saved = active_scene_;
  // new_object stamps each object with the active scene, so the name is set for the time of the
  // build, even for an additive load, which gives it back afterwards.
  active_scene_ = scene.name;
  ++build_depth_;
  try {
    scene.build(*this);
  } catch (const std::exception& e) {
    // The objects made before the failure stay in the world, and finish_build wakes them like any
    // others.
    log_.error("Scene '" + scene.name + "' failed to build: " + e.what());
  }
  --build_depth_;
  if (additive) active_scene_ = saved;
  if (build_depth_ == 0) finish_build();
  // Called after finish_build, so unless an outer build is still open the listener finds the
  // scene's active components awake and enabled; their start() comes with the next flush_starts.
  if (on_scene_loaded) on_scene_loaded(scene.name);
}

}  // namespace engine
