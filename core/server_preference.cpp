/*
 * Keeps the shop's numbers in the preferences service of the current world. Balance calls go
 * through geti and seti, while the weapon flags build a key per id and use the store directly.
 * Nothing is cached here, so each read asks the store again, and a world must be current before a
 * call.
 */
#include "core/server_preference.h"

#include <string>

#include "engine/prefs/prefs.h"
#include "engine/scene/world.h"

namespace {
engine::Prefs& store() {
  return engine::World::current().service<engine::Prefs>();
}
int geti(const char* k, int def) {
  return store().get_int(k, def);
}
void seti(const char* k, int v) {
  store().set_int(k, v);
}
}  // namespace

int ServerPreference::GetCash() {
  // The default stands in until a value is stored, so a first AddCash(50) stores 2000, not 50.
  return geti("SERVER_CASH_AMOUNT", 1950);
}
void ServerPreference::SetCash(int n) {
  seti("SERVER_CASH_AMOUNT", n);
}
void ServerPreference::AddCash(int n) {
  SetCash(GetCash() + n);
}
int ServerPreference::GetGold() {
  return geti("SERVER_GOLD_AMOUNT", 5);
}
void ServerPreference::SetGold(int n) {
  seti("SERVER_GOLD_AMOUNT", n);
}
void ServerPreference::AddGold(int n) {
  SetGold(GetGold() + n);
}
int ServerPreference::GetTP() {
  return geti("SERVER_TP_AMOUNT", 2);
}
void ServerPreference::SetTP(int n) {
  seti("SERVER_TP_AMOUNT", n);
}
void ServerPreference::AddTP(int n) {
  SetTP(GetTP() + n);
}
int ServerPreference::GetKP() {
  return geti("SERVER_KP_AMOUNT", 0);
}
void ServerPreference::SetKP(int n) {
  seti("SERVER_KP_AMOUNT", n);
}
void ServerPreference::AddKP(int n) {
  SetKP(GetKP() + n);
}
int ServerPreference::GetXP() {
  return geti("SERVER_XP_AMOUNT", 0);
}
void ServerPreference::SetXP(int n) {
  seti("SERVER_XP_AMOUNT", n);
}
void ServerPreference::AddXP(int n) {
  SetXP(GetXP() + n);
}

bool ServerPreference::GetIsWeaponPurchased(int id) {
  // The key text must stay identical here and in the setter; an id without an entry reads 0,
  // meaning not purchased.
  return store().get_int("SERVER_PURCAHSED_WEAPON_ID" + std::to_string(id), 0) > 0;
}
void ServerPreference::SetIsWeaponPurchased(int id, bool purchased) {
  store().set_int("SERVER_PURCAHSED_WEAPON_ID" + std::to_string(id), purchased ? 1 : 0);
}
