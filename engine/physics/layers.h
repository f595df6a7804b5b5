// The 32 named layers and the matrix of which layers collide. Each world has
// its own table (held by its PhysicsWorld); the static helpers of `Layers`
// reach the running world's table, the way game code names layers.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

constexpr int kLayerCount = 32;
constexpr int kIgnoreRaycastLayer = 2;
// Every layer but "Ignore Raycast".
constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
constexpr std::uint32_t kAllLayers = ~0u;

class LayerTable {
 public:
  LayerTable();

  const std::string& name(int layer) const;
  void set_name(int layer, std::string name);
  // -1 for a name no layer has.
  int index(std::string_view name) const;
  // Bits of the named layers; unknown names add nothing.
  std::uint32_t mask(std::initializer_list<std::string_view> names) const;

  bool collides(int a, int b) const;
  void set_collision(int a, int b, bool collide);
  // Bumped on every matrix change so the physics world refilters its pairs.
  std::uint64_t version() const { return version_; }

 private:
  std::array<std::string, kLayerCount> names_;
  std::array<std::uint32_t, kLayerCount> matrix_;
  std::uint64_t version_ = 0;
};

// The running world's layer table.
struct Layers {
  static const std::string& name(int layer);
  static void set_name(int layer, std::string name);
  static int index(std::string_view name);
  static std::uint32_t mask(std::initializer_list<std::string_view> names);
  static void set_collision(int a, int b, bool collide);
  static bool collides(int a, int b);
};

}  // namespace engine
