#include "level_content/doorslidingscript.h"

#include "core/constants.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"

namespace {

constexpr float kFarFromHero = 5;

}  // namespace

void doorslidingscript::start() {
  if (!target) target = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
}

void doorslidingscript::update() {
  engine::GameObject* hero = target.get();
  if (!hero) return;
  DistanceFromPlayer = (transform().position() - hero->transform().position()).length();
  if (DistanceFromPlayer > kFarFromHero)
    engine::ITween::move_to(game_object(), {{"y", 1.0f}, {"time", 1.0f}, {"islocal", true}});
}
