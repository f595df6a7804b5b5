#include "engine/physics/trigger_broadphase.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

namespace engine::detail {

namespace {

std::uint64_t key_of(std::uint32_t a, std::uint32_t b) {
  if (a > b) std::swap(a, b);
  return (std::uint64_t(a) << 32) | b;
}

std::uint32_t id_of(const btBroadphaseProxy& p) {
  return static_cast<std::uint32_t>(p.m_uniqueId);
}

}  // namespace

TriggerBroadphase::TriggerBroadphase(btScalar margin, btScalar prediction)
    : margin_(margin), prediction_(prediction) {}

TriggerBroadphase::~TriggerBroadphase() = default;

TriggerBroadphase::Proxy* TriggerBroadphase::fresh_proxy() {
  if (free_.empty()) {
    proxies_.push_back(std::make_unique<Proxy>());
    return proxies_.back().get();
  }
  Proxy* p = free_.back();
  free_.pop_back();
  *p = Proxy();
  return p;
}

btDbvtVolume TriggerBroadphase::widened(const btVector3& lo, const btVector3& hi,
                                        const btVector3& velocity) const {
  btDbvtVolume v = btDbvtVolume::FromMM(lo, hi);
  v.Expand(btVector3(margin_, margin_, margin_));
  v.SignedExpand(velocity);
  return v;
}

btBroadphaseProxy* TriggerBroadphase::createProxy(const btVector3& aabbMin,
                                                  const btVector3& aabbMax, int, void* userPtr,
                                                  int collisionFilterGroup, int collisionFilterMask,
                                                  btDispatcher*) {
  Proxy* p = fresh_proxy();
  p->m_clientObject = userPtr;
  p->m_collisionFilterGroup = collisionFilterGroup;
  p->m_collisionFilterMask = collisionFilterMask;
  p->m_uniqueId = static_cast<btCollisionObject*>(userPtr)->getUserIndex2();
  p->owner = static_cast<btCollisionObject*>(userPtr)->getUserPointer();
  // Bullet's collision world hands a new object's shape box as it is.
  p->m_aabbMin = p->shape_min = aabbMin;
  p->m_aabbMax = p->shape_max = aabbMax;
  p->trigger = (collisionFilterGroup & kTriggerGroup) != 0;
  p->leaf_box = widened(aabbMin, aabbMax, btVector3(0, 0, 0));
  p->leaf = (p->trigger ? triggers_ : shadows_).insert(p->leaf_box, p);
  p->moved = true;
  moved_.push_back(p);
  return p;
}

void TriggerBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher*) {
  auto* p = static_cast<Proxy*>(proxy);
  (p->trigger ? triggers_ : shadows_).remove(p->leaf);
  p->leaf = nullptr;
  p->out = true;
  retired_.push_back(p);
}

void TriggerBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin,
                                const btVector3& aabbMax, btDispatcher*) {
  auto* p = static_cast<Proxy*>(proxy);
  const btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
  if (!p->leaf_box.Contain(box)) {
    // Stretched the way the box went, by half its size per axis.
    btVector3 velocity = (aabbMax - aabbMin) * (btScalar(0.5) * prediction_);
    const btVector3 delta = aabbMin - p->m_aabbMin;
    for (int i = 0; i < 3; ++i)
      if (delta[i] < 0) velocity[i] = -velocity[i];
    p->leaf_box = widened(aabbMin, aabbMax, velocity);
    btDbvtVolume v = p->leaf_box;
    (p->trigger ? triggers_ : shadows_).update(p->leaf, v);
    if (!p->moved) {
      p->moved = true;
      moved_.push_back(p);
    }
  }
  p->m_aabbMin = aabbMin;
  p->m_aabbMax = aabbMax;
}

void TriggerBroadphase::place(btCollisionObject& o) {
  auto* p = static_cast<Proxy*>(o.getBroadphaseHandle());
  btVector3 lo, hi;
  o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
  p->shape_min = lo;
  p->shape_max = hi;
  ++p->moves;
  const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                            gContactBreakingThreshold);
  lo -= threshold;
  hi += threshold;
  // As in Bullet's world, a moving box this large keeps its last place.
  if ((hi - lo).length2() < btScalar(1e12)) setAabb(p, lo, hi, nullptr);
}

void TriggerBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin,
                                btVector3& aabbMax) const {
  aabbMin = proxy->m_aabbMin;
  aabbMax = proxy->m_aabbMax;
}

// Hands each leaf a query meets to Bullet's callback (a ray's is an aabb's too).
struct TriggerBroadphase::Visit : btDbvt::ICollide {
  btBroadphaseAabbCallback& cb;
  explicit Visit(btBroadphaseAabbCallback& c) : cb(c) {}
  void Process(const btDbvtNode* leaf) override {
    cb.process(static_cast<const btBroadphaseProxy*>(leaf->data));
  }
};

void TriggerBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                                btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                                const btVector3& aabbMax) {
  Visit visit(rayCallback);
  triggers_.rayTestInternal(triggers_.m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse,
                            rayCallback.m_signs, rayCallback.m_lambda_max, aabbMin, aabbMax,
                            ray_stack_, visit);
}

void TriggerBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                 btBroadphaseAabbCallback& callback) {
  Visit visit(callback);
  triggers_.collideTV(triggers_.m_root, btDbvtVolume::FromMM(aabbMin, aabbMax), visit);
}

void TriggerBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  btDbvtVolume all = btDbvtVolume::FromCR(btVector3(0, 0, 0), 0);
  bool any = false;
  for (const btDbvt* t : {&triggers_, &shadows_}) {
    if (!t->m_root) continue;
    if (any)
      Merge(all, t->m_root->volume, all);
    else
      all = t->m_root->volume;
    any = true;
  }
  aabbMin = all.Mins();
  aabbMax = all.Maxs();
}

void TriggerBroadphase::calculateOverlappingPairs(btDispatcher*) {
  each_pair([](const Pair&) {});
}

// Each moved leaf is tested against the triggers' tree, and a trigger's
// against the shadows' too; a pair of two moved leaves is found twice. Two
// leaves that met at the last update already had their pair then (or the
// filter turned it down), so only pairs new since are gathered.
void TriggerBroadphase::find_pairs() {
  struct Finder : btDbvt::ICollide {
    TriggerBroadphase* self;
    Proxy* p;
    void Process(const btDbvtNode* leaf) override {
      auto* q = static_cast<Proxy*>(leaf->data);
      if (q == p) return;
      if (!p->fresh && !q->fresh && Intersect(p->passed_box, q->passed_box)) return;
      if (self->filter_ && !self->filter_->needBroadphaseCollision(p, q)) return;
      const bool low = id_of(*p) < id_of(*q);
      self->found_.push_back({key_of(id_of(*p), id_of(*q)), low ? p : q, low ? q : p, 0});
    }
  } finder;
  finder.self = this;
  found_.clear();
  for (Proxy* p : moved_) {
    if (p->out) continue;
    finder.p = p;
    triggers_.collideTV(triggers_.m_root, p->leaf_box, finder);
    if (p->trigger) shadows_.collideTV(shadows_.m_root, p->leaf_box, finder);
  }
  for (Proxy* p : moved_) {
    p->moved = false;
    p->fresh = false;
    p->passed_box = p->leaf_box;
  }
  moved_.clear();
  std::sort(found_.begin(), found_.end(),
            [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

// Finds the new pairs and merges them by key into the kept ones; true when
// some leaf moved or went out, so that kept pairs may have parted. A pair
// found again keeps its word, unless a side was taken out and put back (a
// new proxy under the same id).
bool TriggerBroadphase::begin_walk() {
  const bool changed = !moved_.empty() || !retired_.empty();
  find_pairs();
  if (found_.empty()) return changed;
  merged_.clear();
  std::size_t i = 0, j = 0;
  while (i < pairs_.size() || j < found_.size()) {
    if (j == found_.size() || (i < pairs_.size() && pairs_[i].key < found_[j].key)) {
      merged_.push_back(pairs_[i++]);
      continue;
    }
    const Pair& f = found_[j];
    if (i < pairs_.size() && pairs_[i].key == f.key) {
      const Pair& kept = pairs_[i++];
      merged_.push_back(kept.a == f.a && kept.b == f.b ? kept : f);
    } else {
      merged_.push_back(f);
    }
    // The same pair found from both sides.
    while (j < found_.size() && found_[j].key == f.key) ++j;
  }
  pairs_.swap(merged_);
  return changed;
}

// No pair names a proxy taken out any more: its storage can serve again.
void TriggerBroadphase::end_walk() {
  free_.insert(free_.end(), retired_.begin(), retired_.end());
  retired_.clear();
}

}  // namespace engine::detail
