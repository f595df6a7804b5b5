/*
 * Turns a player profile into a map of text fields, with cash trimmed of trailing zeros and flags
 * written as words.
 */
#include "core/account_records.h"

namespace {
// std::to_string writes six decimals: 12.5 becomes "12.500000" and then "12.5".
std::string number(double v) {
  std::string s = std::to_string(v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  // For 100 the zeros stop at the point, leaving "100."; dropping the point gives "100" and keeps
  // its own zeros.
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}
}  // namespace

// The map sorts by key, so the order written here is not the order read.
std::map<std::string, std::string> gangBO::record() const {
  return {{"GangId", std::to_string(GangId)},
          {"name", name},
          {"Email", Email},
          {"CashInHand", number(CashInHand)},
          {"gold", std::to_string(gold)},
          {"experiencePoints", std::to_string(experiencePoints)},
          {"killPoints", std::to_string(killPoints)},
          {"isLevelup", isLevelup ? "true" : "false"},
          {"CurrentEnergy", std::to_string(CurrentEnergy)},
          {"CurrentHealth", std::to_string(CurrentHealth)},
          {"CurrentStamina", std::to_string(CurrentStamina)},
          {"MaxEnergy", std::to_string(MaxEnergy)},
          {"MaxHealth", std::to_string(MaxHealth)},
          {"MaxStamina", std::to_string(MaxStamina)},
          {"LastRequestedTime", LastRequestedTime.to_text()},
          {"BuildType", std::to_string(BuildType)},
          {"AppType", std::to_string(AppType)},
          {"Fetch_password", Fetch_password ? "true" : "false"}};
}
