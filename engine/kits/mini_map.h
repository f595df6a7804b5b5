// The mini-map: the objects shown on it and where a world position falls on
// the map. The map looks straight down: world x and z become map x and y.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/service.h"

namespace engine {

class MiniMap final : public Service {
 public:
  struct Item {
    Ref<GameObject> object;
    std::string icon;
  };

  // The world point at the map's centre and map units per metre.
  Vec3 origin;
  float scale = 1;
  // Positions past this distance from the centre sit on the edge; 0: no edge.
  float radius = 0;

  Vec2 world_to_map(Vec3 world) const;

  // Adding an object again changes its icon.
  void add_item(GameObject* object, std::string icon = {});
  // Answers whether the object was on the map.
  bool remove_item(GameObject* object);
  bool has_item(const GameObject* object) const;
  // Live items in the order they were added (destroyed objects drop out).
  std::vector<Item> items() const;
  std::optional<Vec2> item_position(const GameObject* object) const;

  void scene_unloaded(World&) override { items_.clear(); }

 private:
  std::vector<Item> items_;
};

// Puts its object on the mini-map while it exists; a guard's map marker.
class MiniMapItem : public Behaviour<MiniMapItem> {
 public:
  std::string icon;
  void start() override;
  void on_destroy() override;
  // Takes the object off the map (a dead guard).
  void remove_item();
};

}  // namespace engine
