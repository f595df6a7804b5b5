#include "level_content/drop_gifts.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/move_customer_out_from_store.h"
#include "level_flow/tavrik_escape.h"

void DropGifts::on_collision_enter(const engine::Collision& hit) {
  engine::GameObject* hero = hit.game_object;
  if (!hero || !hero->compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  if (auto* counter = game_object().get<engine::Collider>()) counter->set_enabled(false);
  playerAnimator = hero->get<engine::Animator>();
  if (engine::Animator* a = playerAnimator.get()) a->set_trigger("playerPutSomething");
  engine::GameObject* shown = gift.get();
  world().log().error(shown ? shown->name() : std::string("no gift"));
  if (auto* objectives = hero->get<TavrikEscape>()) playerGift = objectives->stolenGoods;
  invoke("GiveSomeThing", kPutDown);
}

void DropGifts::GiveSomeThing() {
  if (engine::GameObject* g = gift.get()) g->set_active(true);
  if (engine::GameObject* g = playerGift.get()) g->set_active(false);
  MoveCustomerOutFromStore::isAllowToGetOut = true;
}
