/*
 * Turns a text drawing of a compound into floor and wall boxes. The text is read and checked into
 * rows of characters, where a column is a step along x and a row a step along z. Neighbouring
 * squares of the same kind are then merged into larger rectangles, and each rectangle becomes one
 * box collider. Reading problems come back as an empty result with a message. The builder only
 * marks the navigation sources and leaves the baking to its caller.
 */
#include "content/scenes/compound_map.h"

#include "engine/render/renderer.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace content {

// A square outside the map reads as a blank, so callers can ask about neighbours past the edge
// without checking bounds themselves.
char CompoundMap::at(int column, int row) const {
  if (row < 0 || row >= height() || column < 0 || column >= width()) return ' ';
  return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// Rounds down instead of cutting off the fraction: a point half a cell left of the map must give
// column -1, and so a blank, where a plain cast would give column 0. The height of the point is
// ignored.
char CompoundMap::at(engine::Vec3 p) const {
  return at(static_cast<int>(std::floor(p.x / kCell)), static_cast<int>(std::floor(p.z / kCell)));
}

std::optional<CompoundMap> parse_compound_map(const std::string& text, std::string& error) {
  CompoundMap map;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  enum { Header, Rows, Done } part = Header;
  while (std::getline(in, line)) {
    ++number;
    if (part == Header) {
      // Lines before this one are skipped as free text. The match is exact, so even a trailing
      // space keeps the rows from starting.
      if (line == "map:") part = Rows;
      continue;
    }
    if (part == Done) continue;
    if (line == "end") {
      part = Done;
      continue;
    }
    if (line.find_first_not_of("#.+ ") != std::string::npos) {
      error = "line " + std::to_string(number) + ": only '#', '.', '+' and ' ' may be used";
      return std::nullopt;
    }
    if (!map.rows.empty() && line.size() != map.rows[0].size()) {
      error = "line " + std::to_string(number) + ": every row must be " +
              std::to_string(map.rows[0].size()) + " squares wide";
      return std::nullopt;
    }
    map.rows.push_back(line);
  }
  if (part != Done || map.rows.empty()) {
    error = "the map needs a 'map:' line, its rows and an 'end' line";
    return std::nullopt;
  }
  return map;
}

std::optional<CompoundMap> load_compound_map(engine::World& world, std::string& error) {
  const std::string file = world.service<engine::Resources>().root() + "/Compound/quorvale_map.txt";
  std::ifstream in(file);
  if (!in) {
    error = file + ": cannot be read";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::optional<CompoundMap> map = parse_compound_map(text.str(), error);
  // Puts the path in front of the parser's message. An empty file also arrives here, as text
  // without a "map:" line.
  if (!map) error = file + ": " + error;
  return map;
}

namespace {

// Covers the squares `solid` accepts with few boxes: runs along a row, grown
// down over the rows below that repeat the run exactly.
template <class Pred>
void cover(const CompoundMap& map, Pred solid,
           const std::function<void(int c0, int r0, int c1, int r1)>& emit) {
  std::vector<std::vector<bool>> done(static_cast<std::size_t>(map.height()),
                                      std::vector<bool>(static_cast<std::size_t>(map.width())));
  // The blank that at() gives outside the map is refused by both tests used below, but the callers
  // still check bounds because done has no such protection.
  auto free = [&](int c, int r) { return solid(map.at(c, r)) && !done[r][c]; };
  for (int r = 0; r < map.height(); ++r) {
    for (int c = 0; c < map.width(); ++c) {
      if (!free(c, r)) continue;
      int c1 = c;
      while (c1 + 1 < map.width() && free(c1 + 1, r)) ++c1;
      int r1 = r;
      auto row_fits = [&](int rr) {
        if (rr >= map.height()) return false;
        for (int x = c; x <= c1; ++x)
          if (!free(x, rr)) return false;
        // Stop where the run would widen, so a box never covers half a run.
        if (c > 0 && free(c - 1, rr)) return false;
        // For the rows "###", "#.#", "###" the left wall's run in the middle row could grow down,
        // but the bottom row continues to the right, so it stops. The result is four boxes: top,
        // left, right and bottom.
        if (c1 + 1 < map.width() && free(c1 + 1, rr)) return false;
        return true;
      };
      while (row_fits(r1 + 1)) ++r1;
      for (int y = r; y <= r1; ++y)
        for (int x = c; x <= c1; ++x) done[y][x] = true;
      emit(c, r, c1, r1);
      // Continues after the run, whose squares are all taken now.
      c = c1;
    }
  }
}

void box(engine::World& world, engine::GameObject& parent, const char* name, int c0, int r0, int c1,
         int r1, float y0, float y1) {
  const float cell = CompoundMap::kCell;
  engine::GameObject* o = world.create(name, &parent.transform());
  // The end squares are included, hence the +1. Columns 2 to 4 give a centre at 3.5 cells and a
  // width of 3, covering 2 to 5 cells, which agrees with how at() maps points to squares.
  o->transform().set_position({(c0 + c1 + 1) * cell / 2, (y0 + y1) / 2, (r0 + r1 + 1) * cell / 2});
  auto* b = o->add<engine::BoxCollider>();
  b->size = {(c1 - c0 + 1) * cell, y1 - y0, (r1 - r0 + 1) * cell};
}

}  // namespace

engine::GameObject* build_compound(engine::World& world, const CompoundMap& map) {
  engine::GameObject* root = world.create("Compound");
  engine::GameObject* floors = world.create("Floors", &root->transform());
  floors->add<engine::NavMeshSource>(true);
  engine::GameObject* walls = world.create("Walls", &root->transform());
  // Walls only cut holes: nobody walks on top of them.
  walls->add<engine::NavMeshSource>(false);

  // The floor runs under the walls too, so a slab never ends at a doorway.
  cover(
      map, [](char ch) { return ch != ' '; },
      [&](int c0, int r0, int c1, int r1) {
        // The slab hangs below zero so that its top is at y 0, exactly where the walls begin.
        box(world, *floors, "Floor", c0, r0, c1, r1, -0.2f, 0.0f);
      });
  cover(
      map, [](char ch) { return ch == '#'; },
      [&](int c0, int r0, int c1, int r1) {
        box(world, *walls, "Wall", c0, r0, c1, r1, 0.0f, CompoundMap::kWallHeight);
      });
  // The tag goes on each box, since the colliders are on the children and not on the parent.
  for (engine::Transform* t : walls->transform().children()) t->game_object().set_tag("Wall");
  // One material is shared by all the slabs, so a change to it shows on the whole floor.
  auto tiles = engine::Material::create("FloorTiles");
  tiles->set_main_texture(engine::make_texture(kFloorTilesTexture));
  for (engine::Transform* t : floors->transform().children())
    t->game_object().add<engine::MeshRenderer>()->set_shared_material(tiles);
  return root;
}

}  // namespace content
