// What a level definition places things with: a pose (position, rotation in
// degrees, scale) and, for entries that carry a component's settings, a held
// copy of that component. Components cannot be assigned, so Held gives the
// definition plain value semantics by copying through the component's
// copy constructor.
#pragma once

#include <memory>

#include "engine/core/math.h"

struct Pose {
  engine::Vec3 position;
  engine::Quat rotation;
  engine::Vec3 scale = engine::Vec3::one();
};

template <class T>
class Held {
 public:
  Held() : value_(std::make_unique<T>()) {}
  Held(const Held& o) : value_(std::make_unique<T>(*o)) {}
  Held& operator=(const Held& o) {
    if (this != &o) value_ = std::make_unique<T>(*o);
    return *this;
  }
  Held(Held&&) noexcept = default;
  Held& operator=(Held&&) noexcept = default;

  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return value_.get(); }
  const T* operator->() const { return value_.get(); }

 private:
  std::unique_ptr<T> value_;
};
