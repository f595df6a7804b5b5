// The account server's login and registration requests, and the one way they
// leave the game: `AccountServer::Send`, which sends nothing unless the
// "accountServerUrl" setting names a server.
#pragma once

#include <string>

#include "core/account_records.h"
#include "engine/net/web_request.h"

namespace engine {
class World;
}

class RequestBuilder {
 public:
  struct RequestParamKeys {
    static inline const std::string IMEI_Alias = "imeiNumber";
    static inline const std::string BuildTypeAlias = "buildType";
    static inline const std::string AppTypeAlias = "appType";
    static inline const std::string PageNameAlias = "PageName";
    static inline const std::string EmailAlias = "eid";
    static inline const std::string GangNameAlias = "name";
    static inline const std::string GangIDAlias = "gangId";
    static inline const std::string GameIDAlias = "gameKey";
    static inline const std::string ItemIDAlias = "ItemId";
    static inline const std::string IsDiscountedAlias = "IsDiscounted";
    static inline const std::string RefillTpyeAlias = "Id";
    static inline const std::string SyncEnergyAlias = "CurrentEnergy";
    static inline const std::string SyncHealthAlias = "CurrentHealth";
    static inline const std::string SyncStaminaAlias = "CurrentStamina";
    static inline const std::string SyncMissionStartStatusAlias = "missionStart";
    static inline const std::string SyncMissionTypeAlias = "missionType";
    static inline const std::string SyncMissionIDAlias = "missionID";
    static inline const std::string MissionCompleteKillPointsAlias = "KillPointsGained";
    static inline const std::string MissionCompleteXPPointsAlias = "ExperiencePointsGained";
    static inline const std::string MissionCompleteCashAlias = "CashGained";
    static inline const std::string MissionCompleteGoldAlias = "GoldGained";
    static inline const std::string LeaderboardTypeAlias = "leaderBoardCategory";
    static inline const std::string cashDelta = "cashTodeduct";
    static inline const std::string goldDelta = "goldTodeduct";
    static inline const std::string IsUpgradeItems = "IsUpgradeItems";
  };

  static request GetLoginRequestObject();
  static request GetRegistrationRequestObject(const std::string& email,
                                              const std::string& gangName);
};

class AccountServer {
 public:
  // The request as the query of a GET to the server's page, each value
  // percent-encoded.
  static std::string EncodeQuery(const request& r);
  // Sends `r` to the page it names on the "accountServerUrl" server; without
  // that setting nothing is sent (a log line says so) and the answer is null.
  static engine::WebRequestPtr Send(engine::World& world, const request& r);
};
