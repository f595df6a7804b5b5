// The props of "Quorvale" that carry or move the hero. Wing 20 (the warden's
// wing) has a gallery over the south of its hall: a lift goes up to it from
// the hall's west end, an escalator runs down from its east end, and the
// vault stands in the middle north room. Wing 15 (the infirmary) has the
// ladder down into its west room, crates in its middle corridor and a toilet
// to take apart with the wrench. Every prop stands in its own wing, so on
// other levels nothing ever reaches it.
#pragma once

#include "engine/core/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// Where the props stand, for the autopilot's tests and the builder alike.
struct QuorvaleRides {
  static constexpr int kLiftLevel = 20;
  static constexpr int kLadderLevel = 15;
  static constexpr float kGalleryTop = 3.2f;
  // The hall's landing, under the gallery's edge east of the car: the hero
  // walks in westward and stands in the car's east half, beside the gallery.
  static constexpr engine::Vec3 kLanding{77.2f, 0, 58};
  static constexpr engine::Vec3 kCarGround{75, -0.05f, 58};
  static constexpr engine::Vec3 kCarGallery{75, kGalleryTop - 0.05f, 58};
  // The escalator's top (on the gallery's edge), where it starts down and
  // ends its slope, and its foot (in the hall). The level runs at each end
  // carry the hero clear of the gallery's edge and onto the hall's floor.
  static constexpr engine::Vec3 kEscalatorTop{94, kGalleryTop, 56.3f};
  static constexpr engine::Vec3 kSlopeTop{94, kGalleryTop, 55.0f};
  static constexpr engine::Vec3 kSlopeFoot{94, 0.1f, 50.0f};
  static constexpr engine::Vec3 kEscalatorFoot{94, 0.1f, 49.2f};
  static constexpr engine::Vec3 kEscalatorExit{94, 0, 47.8f};
  static constexpr engine::Vec3 kVault{85, 0, 42.6f};
  static constexpr engine::Vec3 kLadder{149, 0, 33};
  static constexpr engine::Vec3 kLadderTop{149, 3, 33.8f};
  static constexpr engine::Vec3 kCrate{157, 0, 31};
  static constexpr engine::Vec3 kToilet{165, 0, 23};
};

// The gallery's floor and railing, built before the navigation bake so that
// the gallery is walkable on its own, apart from the hall below.
void build_quorvale_gallery(engine::World& world);
// The lift, escalator, vault, ladder, crates and toilet; after the HUD.
void build_quorvale_rides(engine::World& world, engine::GameObject& hero);

}  // namespace content
