/*
 * Counts up from zero, atomically, so no two callers share a number.
 */
#include "engine/scene/type_id.h"

#include <atomic>

namespace engine::detail {

std::size_t next_type_id() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

}  // namespace engine::detail
