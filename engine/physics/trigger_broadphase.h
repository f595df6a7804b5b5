// Internal to the physics module: the broadphase of the trigger world.
//
// The trigger world holds every trigger and a shadow of every solid, so a
// trigger's pairs with solids can be found; two shadows never make a pair,
// and queries over the trigger world look for triggers only. A broadphase
// of one tree tests every moving shadow against every shadow near it, and
// walks them on every query. This one keeps two trees, one of triggers and
// one of shadows: a trigger whose box moves is tested against both, a
// shadow against the triggers only, and queries walk the triggers' tree.
//
// Each tree leaf is a proxy's box widened (by a margin and ahead of its
// motion), and a proxy is tested only when its box leaves that widened
// leaf. The pairs are kept here, sorted by the two ids given at insertion,
// each with a spare word for the caller: a pair comes when two leaves meet
// and the filter allows it, and goes when they part or a side is taken out.
// So the pairs are a superset of those whose exact boxes meet; the caller
// settles each on its shapes.
#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/prefetch.h"

class btCollisionObject;

namespace engine {
class Transform;
}

namespace engine::detail {

struct BodyEntry;

class TriggerBroadphase : public btBroadphaseInterface {
 public:
  // A proxy of the trigger tree is created with this filter group; any
  // other is a shadow. Its id (the collider's registration number, which
  // names its pairs) is the collision object's second user index.
  static constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;

  // What the caller's rules for a pair read of one side: its object's
  // transform, that transform's parent and its depth below the root, the
  // body it moves with and its layer. The caller keeps it true: it fills it
  // when the proxy comes in and whenever it places the proxy, and whatever
  // changes these either places the proxy or puts it back.
  struct Kin {
    const Transform* transform = nullptr;
    const Transform* parent = nullptr;
    const BodyEntry* body = nullptr;
    int depth = 0;
    int layer = 0;
  };

  // What the pair walk and its caller read of every proxy fills its first
  // two cache lines, so the collision object is not fetched: its box in the
  // first, and in the second what settles a still pair (its leaf's box,
  // whether it is out, its count of moves, owner and the caller's word).
  // What a pair whose boxes meet is judged on comes in the third: the
  // shape's own box and the kin. A proxy starts on a line of its own.
  // Bullet's proxy brings its own allocator, which aligns to 16 bytes and
  // would override the alignment asked for here, so the proxy has its own.
  struct alignas(64) Proxy : btBroadphaseProxy {
    static void* operator new(std::size_t size) { return btAlignedAlloc(size, alignof(Proxy)); }
    static void operator delete(void* p) { btAlignedFree(p); }

    // Bullet's part ends a few words short of the first line's end.
    std::uint32_t moves = 0;  // raised by every place()
    void* owner = nullptr;    // the collision object's user pointer as it came in
    btDbvtVolume leaf_box;    // the widened box of its leaf
    btDbvtNode* leaf = nullptr;
    std::uint64_t word = 0;  // the caller's, zero in a new proxy
    bool trigger = false;
    bool out = false;    // taken out; kept until the pairs naming it are gone
    bool moved = false;  // its leaf changed since the last walk
    bool fresh = true;   // came in since the last walk
    // The shape's own box where it stands, as Bullet's shape gives it, for
    // the caller's exact tests; it starts the third line.
    alignas(64) btVector3 shape_min;
    btVector3 shape_max;
    Kin kin;
    btDbvtVolume passed_box;  // the leaf's box at the last walk
  };

  struct Pair {
    std::uint64_t key;  // the lower id in the upper half
    Proxy* a;           // the side with the lower id
    Proxy* b;
    std::uint64_t word;  // the caller's, zero in a new pair
  };

  // `margin` widens every leaf on each side; a leaf left by a moving box is
  // stretched ahead of the motion by `prediction` times the box's half size.
  TriggerBroadphase(btScalar margin, btScalar prediction);
  ~TriggerBroadphase() override;
  TriggerBroadphase(const TriggerBroadphase&) = delete;
  TriggerBroadphase& operator=(const TriggerBroadphase&) = delete;

  // Boxes a proxy where its object now stands, as Bullet's collision world
  // would (the shape's box, a contact threshold wider), keeping the shape's
  // own box too, and raises its count of moves.
  void place(btCollisionObject& o);

  // Asked once for each two leaves as they meet.
  void set_filter(btOverlapFilterCallback* filter) { filter_ = filter; }

  // Hands every pair whose leaves meet to `visit`, in key order, once the
  // leaves moved since the last walk have been tested; pairs whose leaves
  // parted, or with a side taken out, go on the way.
  template <class F>
  void each_pair(F&& visit) {
    const bool changed = begin_walk();
    std::size_t kept = 0;
    const std::size_t ahead = prefetch_bound(pairs_.size());
    for (std::size_t i = 0, n = pairs_.size(); i < n; ++i) {
      // The list streams in order, but its proxies are scattered: ask for
      // those of a pair a few entries ahead, so their misses overlap.
      if (i + kLookAhead < ahead) {
        const Pair& next = pairs_[i + kLookAhead];
        prefetch(next.a);
        prefetch(next.b);
      }
      const Pair& p = pairs_[i];
      if (changed && (p.a->out || p.b->out || !Intersect(p.a->leaf_box, p.b->leaf_box))) continue;
      if (kept != i) pairs_[kept] = p;
      visit(pairs_[kept++]);
    }
    pairs_.resize(kept);
    end_walk();
  }

  // btBroadphaseInterface. The queries (rayTest, aabbTest) visit triggers only.
  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                 void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                 btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo,
               btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin = btVector3(0, 0, 0),
               const btVector3& aabbMax = btVector3(0, 0, 0)) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                btBroadphaseAabbCallback& callback) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override { return &no_cache_; }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return &no_cache_; }
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void printStats() override {}

 private:
  struct Visit;
  static constexpr std::size_t kLookAhead = 6;
  // Both lines the pair walk and its caller read of a proxy.
  static void prefetch(const Proxy* p) { engine::prefetch(p, 128); }
  btDbvtVolume widened(const btVector3& lo, const btVector3& hi, const btVector3& velocity) const;
  void find_pairs();
  bool begin_walk();
  void end_walk();
  Proxy* fresh_proxy();

  btScalar margin_, prediction_;
  btDbvt triggers_, shadows_;
  btOverlapFilterCallback* filter_ = nullptr;
  btNullPairCache no_cache_;  // Bullet's collision world asks for one; the pairs live here
  std::vector<Pair> pairs_, merged_, found_;
  std::vector<Proxy*> moved_;
  std::vector<std::unique_ptr<Proxy>> proxies_;  // every proxy made, for their storage
  std::vector<Proxy*> free_;                     // reusable: out, and named by no pair
  std::vector<Proxy*> retired_;                  // out since the last update
  btAlignedObjectArray<const btDbvtNode*> ray_stack_;
};

}  // namespace engine::detail
