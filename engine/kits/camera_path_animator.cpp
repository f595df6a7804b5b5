/*
 * Starting a play resets the clock and puts the target at the first point; each update then adds
 * the frame's time, turns the elapsed share into a distance along the path and moves the target
 * there. Stopping only clears the playing flag, so the target stays where it is and on_finished is
 * not raised.
 */
#include "engine/kits/camera_path_animator.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

void CameraPathAnimator::play() {
  elapsed_ = 0;
  playing_ = true;
  place(0);
  on_started.raise();
  // A path with no length is over as soon as it starts.
  if (duration <= 0 || points.size() < 2) {
    place(1);
    playing_ = false;
    on_finished.raise();
  }
}

void CameraPathAnimator::stop() {
  playing_ = false;
}

float CameraPathAnimator::progress() const {
  if (duration <= 0) return playing_ ? 0.0f : 1.0f;
  return static_cast<float>(std::clamp(elapsed_ / duration, 0.0, 1.0));
}

Vec3 CameraPathAnimator::point_at(float fraction) const {
  if (points.empty()) return {};
  if (points.size() == 1) return points.front();
  float total = 0;
  for (std::size_t i = 1; i < points.size(); ++i) total += distance(points[i - 1], points[i]);
  if (total <= 0) return points.front();
  // With legs of 3 and 1, fraction 0.875 gives 3.5: the first leg uses up 3 and the remaining 0.5
  // lies halfway along the second.
  float left = std::clamp(fraction, 0.0f, 1.0f) * total;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float leg = distance(points[i - 1], points[i]);
    // Repeated points make a leg of length 0, which must not be divided by.
    if (left <= leg && leg > 0) return lerp(points[i - 1], points[i], left / leg);
    left -= leg;
  }
  return points.back();
}

void CameraPathAnimator::on_enable() {
  if (play_on_enable) play();
}

void CameraPathAnimator::update() {
  if (!playing_) return;
  const Time& t = world().time();
  elapsed_ += use_unscaled_time ? t.unscaled_delta_time() : t.delta_time();
  place(progress());
  // The margin lets frame times that sum to just under the duration through rounding still finish
  // on this frame.
  if (elapsed_ + 1e-6 >= duration) {
    // Cleared before the event, so a handler that calls play() again keeps its new play.
    playing_ = false;
    on_finished.raise();
  }
}

GameObject* CameraPathAnimator::moved() {
  if (GameObject* g = target.get()) return g;
  return &game_object();
}

void CameraPathAnimator::place(float fraction) {
  if (points.empty()) return;
  GameObject* g = moved();
  const Vec3 at = point_at(fraction);
  if (orient_to_path) {
    // Facing comes from a point 1% of the path further on; at the very end both points coincide
    // and the last facing is kept.
    const Vec3 ahead = point_at(std::min(fraction + 0.01f, 1.0f));
    if (distance(ahead, at) > 1e-5f) g->transform().set_forward(ahead - at);
  }
  g->transform().set_position(at);
}

}  // namespace engine
