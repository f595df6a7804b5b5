// One unit kind of a wave level (and each unit's private copy of it): its hit
// points, gun and pace, with the kill points and cash each kind is worth.
#pragma once

class EnemyDO {
 public:
  enum class Type { SoldierMg = 0, SoldierRocket = 1, Car = 2, Tank = 3, Helicopter = 4 };

  static constexpr int KP_SOLDIER = 1;
  static constexpr int KP_COMMANDO = 2;
  static constexpr int KP_COPCAR = 4;
  static constexpr int KP_COPTER = 10;
  static constexpr int KP_TANK = 20;
  static constexpr int CASH_SOLDIER = 10;
  static constexpr int CASH_ROCKET = 15;
  static constexpr int CASH_COPCAR = 65;
  static constexpr int CASH_COPTER = 125;
  static constexpr int CASH_TANK = 365;

  Type type = Type::SoldierMg;
  float health = 0;
  float fireDamage = 0;
  float fireRate = 0;
  // Units a second; a circling helicopter's turn rate in degrees a second.
  float moveSpeed = 0;
  // Where a unit that comes to the player stops and fires; 1.5 times it is
  // the reach of a shot.
  float stopDistance = 0;
  float recycleDelay = 0;

  void copyValues(const EnemyDO& other) { *this = other; }
};
