// A small number for each C++ type the world is asked about (services,
// searches by component type), so those lookups index a vector instead of
// comparing type names. Numbers are handed out on first use and hold for the
// whole process; they mean nothing across runs, so nothing may be ordered or
// saved by them.
#pragma once

#include <cstddef>

namespace engine::detail {

std::size_t next_type_id();

template <class T>
std::size_t type_id() {
  static const std::size_t id = next_type_id();
  return id;
}

}  // namespace engine::detail
