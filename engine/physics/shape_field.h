// A collider field the physics reads at each sync. Reads convert to the plain
// value; every assignment counts as an edit, so the sync can tell that no
// collider field changed since it last looked without reading them all.
#pragma once

#include <cstdint>

namespace engine {

namespace detail {
// Edits of collider fields in this process. Compared only for equality with
// an earlier reading, so it is never reset: going back to an earlier count
// could make an old reading look current.
inline std::uint64_t shape_edits = 0;
}  // namespace detail

template <class T>
class ShapeField {
 public:
  ShapeField() = default;
  ShapeField(const T& v) : value_(v) {}  // reads and writes like a plain T
  // A copy is a new collider's field: nothing registered has changed.
  ShapeField(const ShapeField&) = default;
  ShapeField& operator=(const ShapeField& o) { return *this = o.value_; }
  ShapeField& operator=(const T& v) {
    value_ = v;
    ++detail::shape_edits;
    return *this;
  }
  operator const T&() const { return value_; }
  const T& get() const { return value_; }

 private:
  T value_{};
};

}  // namespace engine
