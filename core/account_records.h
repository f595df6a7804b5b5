// The records of the account server: the player profile, news, leaderboard
// rewards, upgrades and the application record, and the request and answer
// shapes. The game builds none of them from a server today; they are kept so
// a profile can be cached and shown. The device identity, the password and the
// session id live in memory only: no serialiser, log line or save writes them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/clock.h"

// A text kept in memory only. It has no printing or streaming form, and the
// record serialisers leave it out; `value()` is the one way to read it.
class SecretText {
 public:
  SecretText() = default;
  explicit SecretText(std::string value) : value_(std::move(value)) {}
  const std::string& value() const { return value_; }
  bool empty() const { return value_.empty(); }
  void clear() { value_.clear(); }

 private:
  std::string value_;
};

// The player profile ("gang").
struct gangBO {
  std::int64_t GangId = 0;
  std::string name;
  SecretText imei;
  std::string Email;
  SecretText Passwrod;
  SecretText Sessionid;
  double CashInHand = 0;
  int gold = 0;
  int experiencePoints = 0;
  std::int64_t killPoints = 0;
  bool isLevelup = false;
  int CurrentEnergy = 0, CurrentHealth = 0, CurrentStamina = 0;
  int MaxEnergy = 0, MaxHealth = 0, MaxStamina = 0;
  double HealthCounter = 0, EnergyCounter = 0, StaminaCounter = 0;
  int healthInterval = 0, staminaInterval = 0, energyInterval = 0;
  engine::DateTime LastRequestedTime, Last_requestedtime_energy, Last_requestedtime_stamina,
      Last_requestedtime_health;
  int BuildType = 0, AppType = 0;
  bool getByemail = false, getByImei = false;
  int golds = 0;

  // Which values the server is asked to return (flags, not values: asking
  // for the password back is a yes or no).
  bool Fetch_cashInHand = false, Fetch_currentEnergy = false, Fetch_currentHealth = false,
       Fetch_currentStamina = false, Fetch_maxEnergy = false, Fetch_maxHealth = false,
       Fetch_maxStamina = false, Fetch_healthCounter = false, Fetch_energyCounter = false,
       Fetch_staminaCounter = false, Fetch_healthInterval = false, Fetch_staminaInterval = false,
       Fetch_energyInterval = false, Fetch_name = false, Fetch_gangId = false, Fetch_email = false,
       Fetch_password = false, Fetch_lastRequestedTime = false, Fetch_appType = false,
       Fetch_buildType = false, Fetch_killPoints = false, Fetch_gold = false,
       Fetch_experiencePoints = false;

  // The profile as text fields, for a record or a report; the three secrets
  // are not among them.
  std::map<std::string, std::string> record() const;
};

struct LeaderBoardNewsBo {
  int id = 0;
  int gangid = 0;
  int sent = 0;
  std::string news;
  engine::DateTime datetime;
  int gold = 0;
  double cash = 0;
  double newscategory = 0;  // 0 plain news, 3 a points award of `gold`, else a reward
  std::string newsTitle;
  int itemid = 0;
};

struct LeaderboarRewardBO {
  int id = 0, leaderboardType = 0, Category = 0, gold = 0, position = 0;
  std::string discription;
  double cash = 0;
  int itemid = 0;
};

struct gangitemsUpgradeBo {
  std::int64_t id = 0, gangId = 0;
  int Itemid = 0, attribute_id = 0, levelupgrade = 0;
};

struct AppInfo {
  int appId = 0, appType = 0, latestBuildNumber = 0;
  std::string marketURL, isUpdateAvailable, message, isResetLocalLists;
};

using CallParam = std::variant<int, double, std::string>;

// Call parameters in the order they were added.
struct request {
  std::vector<std::pair<std::string, CallParam>> call_params;
};

struct respons {
  std::map<std::string, std::string> Response;
};
struct FinalServerResponse {
  respons ServerResponse;
};
struct ResponseStatus {
  std::string status;
  std::map<int, std::string> info;
};
