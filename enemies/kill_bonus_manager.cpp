/*
 * Turns the deaths of hooked characters into drops, tallies and a death sequence that ends in
 * removal or rebirth. start finds the tagged characters after a wait and adds callbacks to their
 * health; later arrivals come in through addEnemy, SurvialOnDeath and TutorialEnemies. An enemy's
 * callback reaches giveBonus, which updates the counters and starts AnimateDeath, while a
 * civilian's leads only to AnimateCivilianDeath. The death routines wait for seconds at a time, so
 * they hold the character by handle and test it again after each wait.
 */
#include "enemies/kill_bonus_manager.h"

#include "combat/blood_spill_script.h"
#include "combat/health_controller.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/enemies_type.h"
#include "enemies/remove_skeleton_head.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/bonus.h"
#include "menus/services/ga_manager.h"

namespace {

const engine::Vec3 kDropLift{0, 0.5f, 0};

engine::Animator* animatorOf(engine::GameObject& go) {
  // The brain's own animator is preferred; characters without a brain, or whose brain has none
  // set, fall back to the first one among the children.
  if (auto* ai = go.get<AIController>(); ai && ai->Anim) return ai->Anim.get();
  return go.get_in_children<engine::Animator>(true);
}

void disableFirstCollider(engine::GameObject& go) {
  if (auto* c = go.get<engine::Collider>()) c->set_enabled(false);
}

void disableCapsuleAndAgent(engine::GameObject& go) {
  if (auto* capsule = go.get<engine::CapsuleCollider>()) capsule->set_enabled(false);
  if (auto* agent = go.get<engine::NavMeshAgent>()) agent->set_enabled(false);
}

void hideCone(AIController* ai) {
  if (ai && ai->lineofsight) ai->lineofsight->set_active(false);
}

// Owned by the dying guard's health component, so it must not lean on the
// hub outliving it: everything it needs is held by handle.
engine::Routine knightChange(engine::Ref<KillBonusManager> hub,
                             engine::Ref<engine::GameObject> go) {
  if (!go) co_return;
  engine::World& world = go->world();
  disableFirstCollider(*go);
  if (auto* ai = go->get<AIController>()) ai->set_enabled(false);
  if (auto* agent = go->get<engine::NavMeshAgent>()) agent->set_enabled(false);
  if (auto* anim = animatorOf(*go)) anim->set_float("Translate", 0);
  if (hub && hub->Cyclone)
    world.instantiate(*hub->Cyclone, go->transform().position(), go->transform().rotation());
  co_await engine::wait_seconds(4);
  // Either object may have gone during the four seconds, and without the hub there are no
  // templates to copy.
  if (!go || !hub) co_return;
  const engine::Vec3 at = go->transform().position();
  const engine::Quat rot = go->transform().rotation();
  if (hub->HolyEffect) world.instantiate(*hub->HolyEffect, at, rot);
  // The position and rotation were read beforehand, and no wait follows, so the knight replaces
  // the hidden guard within the same step.
  go->set_active(false);
  if (hub->Knight) {
    engine::GameObject* knight = world.instantiate(*hub->Knight, at, rot);
    // The new knight needs its own death hook, or its death would not reach giveBonus.
    hub->SurvialOnDeath(knight);
  }
}

}  // namespace

void KillBonusManager::start() {
  start_routine(hookSceneCharacters());
}

engine::Routine KillBonusManager::hookSceneCharacters() {
  co_await engine::wait_seconds(2.2);
  KillObjects.clear();
  for (auto* enemy : world().find_all_with_tag(Constants::MORLUN_TAG_ENEMY)) {
    KillObjects.emplace_back(enemy);
    if (Constants::SelectedGameMode == Constants::GAME_MODE::SURVIVAL) {
      // Survival does not hook the enemies found here; it only sets a large fixed count. Its
      // enemies have to be hooked by other calls, such as SurvialOnDeath.
      enemyCount = 10000;
    } else if (hookDeath(enemy)) {
      enemyCount += 1;
    }
  }
  KillObjects.clear();
  for (auto* civilian : world().find_all_with_tag(Constants::MORLUN_TAG_CIVILIAN)) {
    KillObjects.emplace_back(civilian);
    hookCivilianDeath(civilian);
  }
}

bool KillBonusManager::hookDeath(engine::GameObject* go) {
  if (!go) return false;
  auto* health = go->get<HealthController>();
  // Health is tested before the insert, so an object without it is not marked as hooked and can be
  // offered again later. The insert fails on a repeated key, which keeps one death from paying
  // twice.
  if (!health || !hooked_.insert(go->id().key()).second) return false;
  engine::Ref<KillBonusManager> self(this);
  // The callback lives in the enemy's health and may outlast this manager, so it holds a handle
  // and does nothing once the manager is gone.
  health->onDeath.add([self](engine::GameObject* dead, bool reborn) {
    if (KillBonusManager* hub = self.get()) hub->giveBonus(dead, reborn);
  });
  return true;
}

bool KillBonusManager::hookCivilianDeath(engine::GameObject* go) {
  if (!go) return false;
  auto* health = go->get<HealthController>();
  // Civilians have a set of their own, so an enemy hook on the same object does not block this
  // one.
  if (!health || !hookedCivilians_.insert(go->id().key()).second) return false;
  engine::Ref<KillBonusManager> self(this);
  health->onCivilianDeath.add([self](engine::GameObject* dead, bool reborn) {
    if (KillBonusManager* hub = self.get()) hub->giveCivilianBonus(dead, reborn);
  });
  return true;
}

void KillBonusManager::addEnemy(engine::GameObject* enemy) {
  if (hookDeath(enemy)) enemyCount += 1;
}

void KillBonusManager::SurvialOnDeath(engine::GameObject* go) {
  // Unlike addEnemy, this leaves enemyCount as it is.
  hookDeath(go);
}

void KillBonusManager::TutorialEnemies(engine::GameObject* Enemy1, engine::GameObject* Enemy2) {
  hookDeath(Enemy1);
  hookDeath(Enemy2);
}

engine::Routine KillBonusManager::WazirTransformation(engine::GameObject* GO) {
  // This only builds the routine; the caller has to start it. Both pointers become handles here,
  // before any waiting begins.
  return knightChange(engine::Ref<KillBonusManager>(this), engine::Ref<engine::GameObject>(GO));
}

void KillBonusManager::giveBonus(engine::GameObject* GO, bool isReBirthEnemy) {
  if (!GO) return;
  Constants::enemieskilledinSession += 1;
  // canGiveBonus governs only this immediate drop. The death sequence, the counters and the later
  // drops of AnimateDeath go ahead without it.
  if (auto* health = GO->get<HealthController>(); health && health->canGiveBonus) {
    if (health->characterType == HealthController::ObjectType::ENEMY) {
      engine::Ref<engine::GameObject> tmpl;
      switch (health->dropType) {
        case Bonus::BonusType::TIME:
          tmpl = TimeBonus;
          break;
        case Bonus::BonusType::HEALTH:
          tmpl = healthBonus;
          break;
        case Bonus::BonusType::CASH:
          tmpl = cashBonus;
          break;
        case Bonus::BonusType::NONE:
          break;
      }
      if (tmpl) {
        auto* copy =
            world().instantiate(*tmpl, GO->transform().position(), GO->transform().rotation());
        // The value is written to the fresh copy, so the shared template keeps its own.
        if (auto* bonus = copy->get<Bonus>()) bonus->value = health->dropValue;
      }
    } else if (health->characterType == HealthController::ObjectType::FURNITURE) {
      dropFurniture(GO);
    }
  }
  start_routine(AnimateDeath(GO, isReBirthEnemy));
  // Raised before the event is logged, so the first kill on level 3 is reported with the ending
  // "Mission3:Enemy1Killed".
  enemiesKilled += 1;
  if (Constants::SelectedGameMode == Constants::GAME_MODE::SURVIVAL) Constants::lastSurvKilled += 1;
  GAManager::Instance()->LogDesignEvent(Constants::Return_Game_Mode() + "Mission" +
                                        std::to_string(Constants::Selected_Level) + ":Enemy" +
                                        std::to_string(enemiesKilled) + "Killed");
  enemyCount -= 1;
}

void KillBonusManager::dropFurniture(engine::GameObject* GO) {
  // Broken furniture sometimes leaves health or time behind, one drop at most.
  auto& rnd = world().random();
  // Two separate draws decide: 0.4 leaves nothing, 0.7 then 0.2 leaves health, and 0.7 then 0.6
  // leaves time.
  if (rnd.value() <= 0.5f) return;
  const auto& tmpl = rnd.value() < 0.5f ? healthBonus : TimeBonus;
  if (tmpl) world().instantiate(*tmpl, GO->transform().position(), engine::Quat::identity());
}

void KillBonusManager::dropCopy(engine::Ref<engine::GameObject> tmpl, engine::Vec3 at) {
  if (!tmpl) return;
  // The template itself is moved as well as the copy, so a template that stands in the scene
  // changes place with each drop.
  tmpl->transform().set_position(at);
  world().instantiate(*tmpl, at, tmpl->transform().rotation());
}

// Runs in stages: switch the guard off and pose it, wait, leave the drops, wait again, then
// finish. A rebirth starts after 1 + 5 + 1 = 7 s, an ordinary body is destroyed after 1 + 1 + 5 =
// 7 s, and a mummy gets 3 s more, 10 in all.
engine::Routine KillBonusManager::AnimateDeath(engine::Ref<engine::GameObject> GO, bool isReBirth) {
  if (!GO) co_return;
  auto* ai = GO->get<AIController>();
  auto* health = GO->get<HealthController>();
  auto* kind = GO->get<EnemiesType>();
  engine::Animator* anim = animatorOf(*GO);
  const int deathType = health ? health->DeathType : 0;
  const bool mummy = kind && kind->MummyClothRemove;

  if (isReBirth) {
    if (ai) ai->set_enabled(false);
    hideCone(ai);
    disableCapsuleAndAgent(*GO);
    if (anim) {
      anim->set_integer("State", 2);
      anim->set_integer("DeathType", deathType);
    }
    co_await engine::wait_seconds(1);
  } else {
    if (ai) {
      ai->hudOverride = true;
      ai->isDead = true;
      ai->stopRandomAttack();
      ai->set_enabled(false);
    }
    hideCone(ai);
    disableCapsuleAndAgent(*GO);
    if (anim) {
      anim->set_bool("IsAngry", false);
      anim->set_bool("Attacking", false);
      anim->set_integer("State", 2);
    }
    if (mummy) {
      disableFirstCollider(*GO);
      // The upper bound is left out, so the draw is 1 to 10 and seven results in ten make the
      // mummy run; the other three explode its mesh.
      if (world().random().range(1, 11) < 8) {
        if (anim) {
          anim->set_integer("DeathType", 3);
          anim->set_trigger("mummyDeathRun");
        }
      } else if (health) {
        health->ExplodeMesh();
      }
    } else if (kind && kind->isVampire) {
      disableFirstCollider(*GO);
      if (health) health->ExplodeMesh();
    } else {
      if (anim) anim->set_integer("DeathType", deathType);
      if (kind && kind->isSkeleton && health && health->skeletonHead)
        health->skeletonHead->RemoveHead();
    }
    // With the agent disabled above, the death animation itself may now move the body.
    if (anim) anim->set_apply_root_motion(true);
    co_await engine::wait_seconds(1);
    if (!GO) co_return;

    if (mummy && anim) {
      // A mummy leaves the death state after one second, while other guards keep theirs until they
      // are removed.
      anim->set_integer("State", 0);
      anim->set_integer("DeathType", 0);
    }
    if (auto* blood = GO->get_in_children<bloodSpillScript>()) blood->spillBloodHandler();
    co_await engine::wait_seconds(1);
  }
  if (!GO) co_return;

  // The drops, half a unit above where the guard fell.
  health = GO->get<HealthController>();
  // Looked up afresh, because components fetched before the waits may no longer exist.
  ai = GO->get<AIController>();
  const engine::Vec3 at = GO->transform().position() + kDropLift;
  if (health && health->characterType == HealthController::ObjectType::ENEMY &&
      health->dropType != Bonus::BonusType::NONE) {
    // The list copies handles, not objects, so these writes land on the gift templates. They must
    // come before dropCopy, whose copy is made from the template as it then stands.
    for (const auto& gift : {gift1, gift2, gift3}) {
      if (!gift) continue;
      if (auto* bonus = gift->get<Bonus>()) {
        bonus->bonusType = health->dropType;
        bonus->value = health->dropValue;
      }
    }
  }
  if (ai) {
    // All three gifts must be set, since any of them may be drawn: 0, 1 or 2 picks gift1, gift2 or
    // gift3. The item checks below are independent, so one guard can leave several things.
    if (ai->have_gifts && gift1 && gift2 && gift3) {
      const int k = world().random().range(0, 3);
      if (HolyEffect) world().instantiate(*HolyEffect, at, engine::Quat::identity());
      dropCopy(k == 0 ? gift1 : (k == 1 ? gift2 : gift3), at);
    }
    if (ai->have_key) dropCopy(key, at);
    if (ai->have_card) dropCopy(card, at);
    if (ai->have_Gun) dropCopy(Gun, at);
    if (ai->Droping_Uniform) dropCopy(Uniform, at);
  }
  co_await engine::wait_seconds(5);
  if (!GO) co_return;

  if (isReBirth) {
    co_await engine::wait_seconds(1);
    if (!GO) co_return;
    // Started on the health component, so the rebirth belongs to the character and not to this
    // manager.
    if (auto* hc = GO->get<HealthController>()) hc->start_routine(hc->ReBirth());
  } else if (mummy) {
    start_routine(AllowMummyTORun(GO));
  } else {
    world().destroy(GO.get());
  }
}

engine::Routine KillBonusManager::AllowMummyTORun(engine::Ref<engine::GameObject> GO) {
  co_await engine::wait_seconds(3);
  if (GO) world().destroy(GO.get());
}

void KillBonusManager::giveCivilianBonus(engine::GameObject* GO, bool isReBirth) {
  if (GO) start_routine(AnimateCivilianDeath(GO, isReBirth));
}

// A civilian's death touches no counters and leaves no drops. Rebirth starts after 5 s; otherwise
// the body is destroyed after 0.1 + 4 = 4.1 s.
engine::Routine KillBonusManager::AnimateCivilianDeath(engine::Ref<engine::GameObject> GO,
                                                       bool isReBirth) {
  if (!GO) co_return;
  disableCapsuleAndAgent(*GO);
  engine::Animator* anim = animatorOf(*GO);
  auto* health = GO->get<HealthController>();
  const int deathType = health ? health->DeathType : 0;
  if (isReBirth) {
    if (anim) {
      anim->set_integer("State", 2);
      anim->set_integer("DeathType", deathType);
    }
    co_await engine::wait_seconds(5);
    if (!GO) co_return;
    if (auto* hc = GO->get<HealthController>()) hc->start_routine(hc->ReBirth());
    co_return;
  }
  if (anim) {
    anim->set_bool("Attacking", false);
    anim->set_integer("DeathType", deathType);
    anim->set_integer("State", 2);
  }
  co_await engine::wait_seconds(0.1);
  if (!GO) co_return;
  // The animator is fetched again after the wait instead of reusing the earlier pointer, and the
  // new one may be null.
  if ((anim = animatorOf(*GO))) {
    anim->set_integer("DeathCallCount", anim->get_integer("DeathCallCount") + 1);
    anim->set_apply_root_motion(true);
  }
  co_await engine::wait_seconds(4);
  if (GO) world().destroy(GO.get());
}
