// The jail break: the prisoner steps out of his cell, walks up to the
// policeman, knocks him down while the camera comes on, and runs off to the
// way out, to the prison's ambience.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Animator;
class AudioSource;
class NavMeshAgent;
}  // namespace engine

class CinematicPlayerbehaviour : public engine::Behaviour<CinematicPlayerbehaviour> {
 public:
  engine::Ref<engine::GameObject> PoliceMan, outsidethejail, Finaldestination, CCTV;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::AudioSource> envsound1, envsound2;

  void start() override;
  void MoveOutOftheJail();
  void idleOutSideThejail();
  void movetowardPoliceman();
  void StartAttack();
  void StopAttack();
  void RunTowardFinalDestination();
  void ReachedAtFinalDestination();

  static void register_methods(engine::MethodTable<CinematicPlayerbehaviour>& m) {
    m.add("MoveOutOftheJail", &CinematicPlayerbehaviour::MoveOutOftheJail);
    m.add("idleOutSideThejail", &CinematicPlayerbehaviour::idleOutSideThejail);
    m.add("movetowardPoliceman", &CinematicPlayerbehaviour::movetowardPoliceman);
    m.add("StartAttack", &CinematicPlayerbehaviour::StartAttack);
    m.add("StopAttack", &CinematicPlayerbehaviour::StopAttack);
    m.add("RunTowardFinalDestination", &CinematicPlayerbehaviour::RunTowardFinalDestination);
    m.add("ReachedAtFinalDestination", &CinematicPlayerbehaviour::ReachedAtFinalDestination);
  }

 private:
  engine::Routine ambience();
  void walk(float translate);
  void moveTo(const engine::Ref<engine::GameObject>& to, float seconds,
              void (CinematicPlayerbehaviour::*then)());
};
