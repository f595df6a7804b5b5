/*
 * The map stores references and icons and works out positions on request from each object's
 * transform, so a moving object needs no further calls. A MiniMapItem adds its object on start and
 * takes it off when destroyed.
 */
#include "engine/kits/mini_map.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

Vec2 MiniMap::world_to_map(Vec3 world) const {
  Vec2 p{(world.x - origin.x) * scale, (world.z - origin.z) * scale};
  // With radius 50, (60, 80) has length 100 and becomes (30, 40): the direction is kept, the
  // distance is not.
  if (radius > 0 && p.length() > radius) p = p.normalized() * radius;
  return p;
}

void MiniMap::add_item(GameObject* object, std::string icon) {
  if (!object) return;
  for (Item& i : items_)
    if (i.object.get() == object) {
      i.icon = std::move(icon);
      return;
    }
  items_.push_back({Ref<GameObject>(object), std::move(icon)});
}

bool MiniMap::remove_item(GameObject* object) {
  // An entry whose object is gone also yields null, so a null argument would match it.
  if (!object) return false;
  auto it = std::find_if(items_.begin(), items_.end(),
                         [&](const Item& i) { return i.object.get() == object; });
  if (it == items_.end()) return false;
  items_.erase(it);
  return true;
}

bool MiniMap::has_item(const GameObject* object) const {
  return object && std::any_of(items_.begin(), items_.end(),
                               [&](const Item& i) { return i.object.get() == object; });
}

std::vector<MiniMap::Item> MiniMap::items() const {
  std::vector<Item> out;
  for (const Item& i : items_)
    if (i.object) out.push_back(i);
  return out;
}

std::optional<Vec2> MiniMap::item_position(const GameObject* object) const {
  if (!has_item(object)) return std::nullopt;
  return world_to_map(object->transform().position());
}

void MiniMapItem::start() {
  world().service<MiniMap>().add_item(&game_object(), icon);
}

void MiniMapItem::on_destroy() {
  remove_item();
}

void MiniMapItem::remove_item() {
  // With no map in the world there is nothing to take the object off.
  if (MiniMap* map = world().find_service<MiniMap>()) map->remove_item(&game_object());
}

}  // namespace engine
