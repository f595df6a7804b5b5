/*
 * Reads and writes single saved values in the engine's preference service, keyed by text. Numbers
 * pass through geti, seti, getf and setf, dates through the store's string calls; both ask the
 * current world for the store, so a world must exist before these methods run. Changes by an
 * amount read the value with its default, adjust it and write it back, so a first change starts
 * from the default. Some results are worked out instead: the player level comes from the escape
 * level by way of two tables, and gun upgrades are checked against limits in STATCONSTANTS.
 */
#include "core/preference_manager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/constants.h"
#include "core/stat_constants.h"
#include "engine/core/math.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/world.h"

// Must stay ascending, because levelForXp stops at the first entry greater than the experience.
// The leading -1 keeps any experience of 0 or more out of level 0. The last two entries also set
// the step used beyond the table, and levelForXp names them by index, 90 and 91, so a change of
// length has to be made there too.
const std::array<int, 92> PreferenceManager::MAX_XP_VALS = {
    -1,      560,     980,     1760,    2720,    3760,    5080,    6000,    7200,    9100,
    10300,   11680,   13900,   16320,   19420,   21620,   22314,   25266,   28506,   32034,
    35850,   39954,   44346,   49026,   53994,   59250,   65082,   71490,   78474,   86034,
    94170,   102882,  112170,  122034,  132474,  143490,  155082,  167250,  179994,  193314,
    207210,  221682,  236730,  252354,  268842,  286194,  304410,  323490,  343434,  364242,
    385914,  408450,  431850,  456114,  481242,  507234,  534090,  561810,  590394,  619842,
    650154,  681330,  713370,  746274,  780042,  814962,  851034,  888258,  926634,  966162,
    1006842, 1048674, 1091658, 1135794, 1181082, 1227522, 1275114, 1323858, 1373754, 1424802,
    1477002, 1530354, 1584858, 1640514, 1697322, 1755282, 1814394, 1874658, 1936074, 1998642,
    2062362, 2127234};

// Indexed by escape level. Escape levels 5, 7, 10, 13, 16 and 19 land exactly on a threshold in
// MAX_XP_VALS (560, 980, 1760, 2720, 3760, 5080), so editing either table moves the point where a
// player level is gained. Entries above 21 stay out of reach while getEscapeLevel stops at 21.
const std::array<int, 31> PreferenceManager::XP_at_each_Level = {
    -1,   0,    100,   220,   380,   560,   760,   980,   1220, 1480, 1760,
    2060, 2380, 2720,  2980,  3360,  3760,  4180,  4620,  5080, 6080, 7080,
    8080, 9080, 10080, 11080, 12080, 13080, 14080, 15080, 16080};

namespace {

// Looked up on every call and not kept in a static, so reads and writes follow whichever world is
// current.
engine::Prefs& store() {
  return engine::World::current().service<engine::Prefs>();
}
int geti(const std::string& k, int def) {
  return store().get_int(k, def);
}
void seti(const std::string& k, int v) {
  store().set_int(k, v);
}
float getf(const std::string& k, float def) {
  return store().get_float(k, def);
}
void setf(const std::string& k, float v) {
  store().set_float(k, v);
}
void log_line(const std::string& text) {
  engine::World::current().log().debug(text);
}

// Builds the text of an indexed entry: "LVL" with 7 gives "LVL7". Getter, setter and upgrade must
// pass the same prefix and number to meet on one entry.
std::string k(const std::string& prefix, int n) {
  return PreferenceManager::key(prefix, n);
}

// The upgrade rule shared by the four gun stats: store current + step only
// while it stays strictly below the gun's maximum. A gun the maximum table
// does not reach has no rule to apply, so nothing is stored.
template <class T, class M>
bool upgrade_allowed(std::optional<M> max, int index, T current, T step, const char* stat) {
  if (!max) {
    log_line(std::string("Upgrade refused: gun index ") + std::to_string(index) +
             " has no maximum " + stat);
    return false;
  }
  T sum = current + step;
  // The maximum is converted to the stat's own type before comparing. Equality is refused: with a
  // maximum of 10 and a step of 1, 8 may become 9, but 9 may not become 10. A NaN sum compares
  // false and is refused as well.
  return sum < static_cast<T>(*max);
}

// The test looks at the stored step before n is added, not at the sum. Raising by 1, a stored 9
// becomes 10, and from then on calls write nothing. A missing entry counts as 0.
void upgrade_step_level(const std::string& k, int n) {
  int level = geti(k, 0);
  if (level <= 9) seti(k, level + n);
}

}  // namespace

// --- currency and experience ---------------------------------------------------

int PreferenceManager::getPlayerCash() {
  return geti("PlayerCash", 1200);
}
void PreferenceManager::setPlayerCash(int n) {
  seti("PlayerCash", n);
}
// Goes through the getter, so an unsaved balance counts as 1200 and a first gain of 50 stores
// 1250. The saturating add keeps a huge gain from wrapping round to a negative balance.
void PreferenceManager::incrementPlayerCash(int n) {
  seti("PlayerCash", engine::saturating_add(getPlayerCash(), n));
}
// Subtracts by adding the negated amount. INT_MIN has no positive counterpart in int, so negating
// it would overflow; INT_MAX takes its place. There is no floor at zero: from 1200, taking 1500
// stores -300.
void PreferenceManager::decrementPlayerCash(int n) {
  seti("PlayerCash", engine::saturating_add(getPlayerCash(), n == INT_MIN ? INT_MAX : -n));
}
int PreferenceManager::getPlayerCoins() {
  return geti("PlayerCoins", 24);
}
void PreferenceManager::setPlayerCoins(int n) {
  seti("PlayerCoins", n);
}
void PreferenceManager::incrementPlayerCoins(int n) {
  seti("PlayerCoins", engine::saturating_add(getPlayerCoins(), n));
}
void PreferenceManager::decrementPlayerCoins(int n) {
  seti("PlayerCoins", engine::saturating_add(getPlayerCoins(), n == INT_MIN ? INT_MAX : -n));
}

// Looks the experience up from the escape level on each call: escape level 5 gives 560 and level
// 21 gives 7080. Raising the escape level is therefore what raises the experience and, through
// levelForXp, the player level.
int PreferenceManager::getXP() {
  // The setter keeps the escape level within 1..21, but a hand-edited save
  // can hold anything: stay inside the table.
  int index = std::clamp(getEscapeLevel(), 0, static_cast<int>(XP_at_each_Level.size()) - 1);
  return XP_at_each_Level[static_cast<std::size_t>(index)];
}

int PreferenceManager::getXP_LEVEL() {
  int xp = 0, limit = 0;
  return getXP_LEVEL(xp, limit);
}

// Fills both outputs and returns the level in one call. At escape level 5, xp becomes 560; that is
// not below the 560 threshold but is below 980, so the level is 2 and xpLimit is 980.
int PreferenceManager::getXP_LEVEL(int& xp, int& xpLimit) {
  xp = getXP();
  return levelForXp(xp, xpLimit);
}

// Within the table the level is the index of the first threshold strictly above xp, and xpLimit is
// that threshold. An xp of 0 gives level 1 with limit 560, and 7080 gives level 8 with limit 7200.
int PreferenceManager::levelForXp(int xp, int& xpLimit) {
  for (std::size_t i = 0; i < MAX_XP_VALS.size(); ++i)
    if (xp < MAX_XP_VALS[i]) {
      xpLimit = MAX_XP_VALS[i];
      return static_cast<int>(i);
    }
  // Past the table the thresholds keep growing by a step that itself grows.
  const std::int64_t last = MAX_XP_VALS[91];
  const std::int64_t previous = MAX_XP_VALS[90];
  int level = 100;
  std::int64_t limit = last;
  if (xp > last) {
    // The table's last step is 2127234 - 2062362 = 64872, and every later step is 1152 larger than
    // the one before. For an xp of 2127235 the first pass adds 66024, so the limit becomes 2193258
    // and the level 101.
    std::int64_t step = (last - previous) + 1152;
    do {
      limit += step;
      step += 1152;
      ++level;
    } while (xp > limit);
  }
  // The sums run in 64 bits because, for an xp near INT_MAX, the limit can step past what an int
  // holds. The result is cut to INT_MAX before it is narrowed.
  xpLimit = static_cast<int>(std::min<std::int64_t>(limit, INT_MAX));
  return level;
}

void PreferenceManager::setXP(int n) {
  seti("experience", n);
}
void PreferenceManager::setXP_LEVEL(int n) {
  seti("experienceLEVEL", n);
}
int PreferenceManager::getXP_Prev() {
  return geti("experiencePrevAfter99", -1);
}
void PreferenceManager::setXP_Prev(int n) {
  seti("experiencePrevAfter99", n);
}

// --- progress ---------------------------------------------------------------------

int PreferenceManager::getEscapeLevel() {
  // A hand-edited save may hold anything; only 1..21 names a playable level.
  return std::clamp(geti("EscapeLevel", 1), 1, Constants::LEVELS_IN_BUILD);
}
// Caps the top end only; the lower bound is applied on reading, so a stored 0 comes back from
// getEscapeLevel as 1.
void PreferenceManager::setEscapeLevel(int n) {
  seti("EscapeLevel", std::min(n, Constants::LEVELS_IN_BUILD));
}
int PreferenceManager::getRiotLevel() {
  return geti("RiotLevel", 1);
}
// The cap is applied here on writing; getRiotLevel returns the stored number as it is.
void PreferenceManager::setRiotLevel(int n) {
  seti("RiotLevel", std::min(n, Constants::LEVELS_IN_HardMode));
}
// One entry per star, with level and id joined without a separator: level 12, id 3 is "STARS123".
// Ids must stay a single digit, since level 1 with id 23 would name the same entry.
int PreferenceManager::getLevelStars(int level, int id) {
  return geti("STARS" + std::to_string(level) + std::to_string(id), 0);
}
// The id picks which star is marked; it is not a number of stars. Earning three stars takes three
// calls with three ids.
void PreferenceManager::setLevelStars(int level, int id) {
  seti("STARS" + std::to_string(level) + std::to_string(id), 1);
}
int PreferenceManager::getSurvivalMax() {
  return geti("SurvMax", 0);
}
void PreferenceManager::setSurvivalMax(int n) {
  seti("SurvMax", n);
}
int PreferenceManager::getSurvLast() {
  return geti("SurvLast", 0);
}
void PreferenceManager::setSurvLast(int n) {
  seti("SurvLast", n);
}
bool PreferenceManager::getLevelUnlocked(int n) {
  return geti(k("LVL", n), 0) == 1;
}
void PreferenceManager::setLevelUnlocked(int n) {
  seti(k("LVL", n), 1);
}
bool PreferenceManager::GetHasFinishedLevel(int level) {
  return geti(k("ORVANT_LEVEL_PLAYED", level), 0) != 0;
}
// Unlike setLevelUnlocked, this can take the mark back, by passing false.
void PreferenceManager::SetHasFinishedLevel(int level, bool flag) {
  seti(k("ORVANT_LEVEL_PLAYED", level), flag ? 1 : 0);
}
int PreferenceManager::getLatestLevel() {
  return geti("Latest_Level", 1);
}
void PreferenceManager::setLatestLevel(int n) {
  seti("Latest_Level", n);
}
int PreferenceManager::getLevelNumber() {
  return geti("Level", 1);
}
void PreferenceManager::setLevelNumber(int n) {
  seti("Level", n);
}
int PreferenceManager::getHuntsNumber() {
  return geti("Hunts", 1);
}
void PreferenceManager::setHuntsNumber(int n) {
  seti("Hunts", n);
}
int PreferenceManager::getRandomLevelNumber() {
  return geti("RandomLevel", 1);
}
void PreferenceManager::setRandomLevelNumber(int n) {
  seti("RandomLevel", n);
}
int PreferenceManager::getSpecialLevelNumber() {
  return geti("SpecialLevel", 1);
}
void PreferenceManager::setSpecialLevelNumber(int n) {
  seti("SpecialLevel", n);
}
int PreferenceManager::getKillShots() {
  return geti("KillShots", 0);
}
void PreferenceManager::setKillShot(int n) {
  seti("KillShots", n);
}
void PreferenceManager::upgradeKillShots(int n) {
  seti("KillShots", engine::saturating_add(getKillShots(), n));
}
int PreferenceManager::getEndTutorial() {
  return geti("endTutorial", 0);
}
void PreferenceManager::setEndTutorial(int level) {
  seti("endTutorial", level);
}
int PreferenceManager::GetTutorialPlayed() {
  return geti("tutorialPlayer", 0);
}
void PreferenceManager::SetTutorialPlayed() {
  seti("tutorialPlayer", 1);
}
int PreferenceManager::getNumberOfTimesTillSuggestion() {
  return geti("K_Num_Till_Suggestion", 3);
}
void PreferenceManager::setNumberOfTimesTillSuggestion(int n) {
  seti("K_Num_Till_Suggestion", n);
}
// Asking has a side effect, so call it once per occasion and keep the answer. The count from
// before the increment decides: the first five calls see 0 to 4 and answer true, the sixth sees 5
// and answers false. Saturating matters because a wrapped, negative count would turn the answer
// true again.
bool PreferenceManager::ShouldShowLeaderboard() {
  int count = geti("LEADERBOARDCOUNT", 0);
  seti("LEADERBOARDCOUNT", engine::saturating_add(count, 1));
  return count < 5;
}
// Kept under a different key from GetHasFinishedLevel, so marking a level in one record leaves the
// other unchanged.
bool PreferenceManager::HasPlayedLevelAlready(int level) {
  return geti(k("Tag_HasPlayedBossLevelCheck", level), 0) == 1;
}
void PreferenceManager::HasPlayedLevel(int level) {
  seti(k("Tag_HasPlayedBossLevelCheck", level), 1);
}
// The default of 1 makes this true on a fresh save. It turns false once setFirstResultStatus
// stores anything other than 1.
bool PreferenceManager::getFirstResultStatus() {
  return geti("FirstTime", 1) == 1;
}
void PreferenceManager::setFirstResultStatus(int n) {
  seti("FirstTime", n);
}
void PreferenceManager::setFirstLaunch() {
  seti("FirstLaunch", 1);
}
bool PreferenceManager::isFirstGameLaunch() {
  return geti("FirstGameLaunch", 0) == 1;
}
void PreferenceManager::setFirstGameLaunch(int n) {
  seti("FirstGameLaunch", n);
}

// --- settings and prompts -------------------------------------------------------

bool PreferenceManager::getSoundStatus() {
  return geti("sound", 1) == 1;
}
void PreferenceManager::setSoundStatus(bool on) {
  seti("sound", on ? 1 : 0);
}
bool PreferenceManager::getMusicStatus() {
  return geti("music", 1) == 1;
}
void PreferenceManager::setMusicStatus(bool on) {
  seti("music", on ? 1 : 0);
}
bool PreferenceManager::getNotificationStatus() {
  return geti("NOTIFICATION", 1) == 1;
}
void PreferenceManager::setNotificationStatus(bool on) {
  seti("NOTIFICATION", on ? 1 : 0);
}
bool PreferenceManager::HasRatedUs() {
  return geti(Has_Rated_Us, 0) == 1;
}
void PreferenceManager::HasRatedUs(bool) {
  seti(Has_Rated_Us, 1);
}
bool PreferenceManager::HasLogIn() {
  return geti("Has_LogIn", 0) == 1;
}
// The argument only selects the writing overload; true and false both store 1.
void PreferenceManager::HasLogIn(bool) {
  seti("Has_LogIn", 1);
}
bool PreferenceManager::getIsPromoShown() {
  return geti("PromoWeapon", 0) == 1;
}
void PreferenceManager::setIsPromoShown() {
  seti("PromoWeapon", 1);
}
// Clears the first promo flag alone. The "twice" flag has its own entry and keeps its value.
void PreferenceManager::resetIsPromoShown() {
  seti("PromoWeapon", 0);
}
bool PreferenceManager::getIsPromoShownTwice() {
  return geti("PromoWeaponTwice", 0) == 1;
}
void PreferenceManager::setIsPromoShownTwice() {
  seti("PromoWeaponTwice", 1);
}

// --- energy and timers ------------------------------------------------------------

float PreferenceManager::getEnergyValue() {
  // A fraction of the full bar. A NaN (SQLite keeps one as NULL) would never
  // refill, so it reads as the default, a full bar.
  float fraction = getf("adrenalineValue", 1.0f);
  // Has to come before the clamp: comparisons with NaN are false, so std::clamp would hand the NaN
  // straight back.
  if (std::isnan(fraction)) return 1.0f;
  return std::clamp(fraction, 0.0f, 1.0f);
}
// Stores the fraction as given. The range is applied on reading, so a stored 1.4 comes back from
// getEnergyValue as 1.0.
void PreferenceManager::setEnergyValue(float fraction) {
  setf("adrenalineValue", fraction);
}
// An unsaved timer reads 0, where unsaved energy reads 1. The value is returned without the clamp
// and NaN check that getEnergyValue applies.
float PreferenceManager::getGenericTimerValue(const std::string& id) {
  return getf("adrenalineValueGeneric" + id, 0.0f);
}
void PreferenceManager::setGenericTimerValue(const std::string& id, float fraction) {
  setf("adrenalineValueGeneric" + id, fraction);
}
void PreferenceManager::setGameCloseTime() {
  store().set_string("gameclosetime", engine::World::current().clock().now().to_text());
}
// Until setGameCloseTime has run, this is the minimum date-time. Subtracting it from the present
// gives an enormous span, so test for the minimum before working out time away.
engine::DateTime PreferenceManager::getGameCloseTime() {
  return engine::DateTime::parse_or_min(store().get_string("gameclosetime", ""));
}
void PreferenceManager::setPromoTimer(engine::DateTime at) {
  store().set_string("promotimertag", at.to_text());
}
engine::DateTime PreferenceManager::getPromoTimer() {
  return engine::DateTime::parse_or_min(store().get_string("promotimertag", ""));
}

// --- guns, items and abilities -------------------------------------------------------

int PreferenceManager::getSelectedGun() {
  // Depends on the shared Constants::Selected_Level, so the answer can change with no write to the
  // store. The saved choice is left alone: a gun chosen during level 2 is stored and shows from
  // level 3 on.
  if (Constants::Selected_Level < 3) return 12;
  return geti("SelectedGun", 1);
}
void PreferenceManager::setSelectedGun(int id) {
  seti("SelectedGun", id);
}
void PreferenceManager::ResetGunSelection() {
  seti("SelectedGun", 1);
}
bool PreferenceManager::getitemBought(int n) {
  return geti(k("ITEM_BOUGHT", n), 0) == 1;
}
void PreferenceManager::setitemBought(int n) {
  seti(k("ITEM_BOUGHT", n), 1);
}
int PreferenceManager::getItemEquipped() {
  return geti("ITEM_EQUIPPED", 0);
}
void PreferenceManager::setItemEquipped(int n) {
  seti("ITEM_EQUIPPED", n);
}

// The base stat is looked up at read time. A gun with no saved damage follows later changes to the
// table, while one with a saved value keeps that number. Gun 12 has index 11, so its entry is
// "AirGunDamage11".
float PreferenceManager::getAirGunDamage(int index) {
  return getf(
      k("AirGunDamage", index),
      static_cast<float>(STATCONSTANTS::at(STATCONSTANTS::GunMinDamage, index).value_or(0)));
}
void PreferenceManager::setAirGunDamage(int index, float v) {
  setf(k("AirGunDamage", index), v);
}
// Returns nothing, so a caller learns of a refusal only by comparing getAirGunDamage before and
// after. The setter writes without checking the maximum, which makes this the path that enforces
// it.
void PreferenceManager::upgradeAirGunDamage(int index, float step) {
  float current = getAirGunDamage(index);
  if (!upgrade_allowed(STATCONSTANTS::at(STATCONSTANTS::GunMaxDamage, index), index, current, step,
                       "damage"))
    return;
  log_line("Upgrading++++++++");
  setAirGunDamage(index, current + step);
}

float PreferenceManager::getAirGunZoom(int index) {
  return getf(k("AirGunZoom", index),
              STATCONSTANTS::at(STATCONSTANTS::GunMinZoom, index).value_or(0));
}
void PreferenceManager::setAirGunZoom(int index, float v) {
  setf(k("AirGunZoom", index), v);
}
// Follows the same rule as damage, with the zoom limits; a refused step leaves the saved zoom as
// it was.
void PreferenceManager::upgradeAirGunZoom(int index, float step) {
  float current = getAirGunZoom(index);
  if (upgrade_allowed(STATCONSTANTS::at(STATCONSTANTS::GunMaxZoom, index), index, current, step,
                      "zoom"))
    setAirGunZoom(index, current + step);
}

float PreferenceManager::getAirGunStability(int index) {
  return getf(
      k("AirGunStability", index),
      static_cast<float>(STATCONSTANTS::at(STATCONSTANTS::GunMinStability, index).value_or(0)));
}
void PreferenceManager::setAirGunStability(int index, float v) {
  setf(k("AirGunStability", index), v);
}
void PreferenceManager::upgradeAirGunStability(int index, float step) {
  float current = getAirGunStability(index);
  if (upgrade_allowed(STATCONSTANTS::at(STATCONSTANTS::GunMaxStability, index), index, current,
                      step, "stability"))
    setAirGunStability(index, current + step);
}

int PreferenceManager::getAirGunCapacity(int index) {
  return geti(k("AirGunCapacity", index),
              STATCONSTANTS::at(STATCONSTANTS::GunMinCapacity, index).value_or(0));
}
void PreferenceManager::setAirGunCapacity(int index, int v) {
  seti(k("AirGunCapacity", index), v);
}
// Works in whole numbers, so with a maximum of 30 and steps of 1 the last capacity stored is 29.
void PreferenceManager::upgradeAirGunCapacity(int index, int step) {
  int current = getAirGunCapacity(index);
  if (upgrade_allowed(STATCONSTANTS::at(STATCONSTANTS::GunMaxCapacity, index), index, current, step,
                      "capacity"))
    setAirGunCapacity(index, current + step);
}

// Comes straight from the table with no saved entry behind it, so no upgrade or setter in this
// class changes it.
float PreferenceManager::getAirGunRateOfFire(int index) {
  return STATCONSTANTS::at(STATCONSTANTS::GunRateOfFire, index).value_or(0);
}

int PreferenceManager::getAirGunDamageLevel(int index) {
  return geti(k("AirGunDamageLevel", index), 0);
}
void PreferenceManager::setAirGunDamageLevel(int index, int v) {
  seti(k("AirGunDamageLevel", index), v);
}
// The step counter and the damage value are separate entries. This call does not know whether
// upgradeAirGunDamage stored anything, so a caller that wants them to move together has to compare
// the damage first.
void PreferenceManager::upgradeAirGunDamageLevel(int index, int n) {
  upgrade_step_level(k("AirGunDamageLevel", index), n);
}
int PreferenceManager::getAirGunZoomLevel(int index) {
  return geti(k("AirGunZoomLevel", index), 0);
}
void PreferenceManager::setAirGunZoomLevel(int index, int v) {
  seti(k("AirGunZoomLevel", index), v);
}
void PreferenceManager::upgradeAirGunZoomLevel(int index, int n) {
  upgrade_step_level(k("AirGunZoomLevel", index), n);
}
int PreferenceManager::getAirGunStabilityLevel(int index) {
  return geti(k("AirGunStabilityLevel", index), 0);
}
void PreferenceManager::setAirGunStabilityLevel(int index, int v) {
  seti(k("AirGunStabilityLevel", index), v);
}
void PreferenceManager::upgradeAirGunStabilityLevel(int index, int n) {
  upgrade_step_level(k("AirGunStabilityLevel", index), n);
}
int PreferenceManager::getAirGunCapacityLevel(int index) {
  return geti(k("AirGunCapacityLevel", index), 0);
}
void PreferenceManager::setAirGunCapacityLevel(int index, int v) {
  seti(k("AirGunCapacityLevel", index), v);
}
void PreferenceManager::upgradeAirGunCapacityLevel(int index, int n) {
  upgrade_step_level(k("AirGunCapacityLevel", index), n);
}
bool PreferenceManager::getGunUpgrading(int index) {
  return geti(k("GunUpgrading", index), 0) == 1;
}
// The flag is stored as given, but getGunUpgrading accepts exactly 1, so any other number reads as
// not upgrading.
void PreferenceManager::setGunUpgrading(int index, int flag) {
  seti(k("GunUpgrading", index), flag);
}

// The five numbered rates are single entries with their own defaults: 70, 120, 200, 300 and 450.
// Their upgrades have no table maximum and no step cap, only the limits of int; a first
// upgradeAirGunRate1(10) stores 80.
int PreferenceManager::getAirGunRate1() {
  return geti("AirGunRate1", 70);
}
void PreferenceManager::setAirGunRate1(int v) {
  seti("AirGunRate1", v);
}
void PreferenceManager::upgradeAirGunRate1(int n) {
  seti("AirGunRate1", engine::saturating_add(getAirGunRate1(), n));
}
int PreferenceManager::getAirGunRate2() {
  return geti("AirGunRate2", 120);
}
void PreferenceManager::setAirGunRate2(int v) {
  seti("AirGunRate2", v);
}
void PreferenceManager::upgradeAirGunRate2(int n) {
  seti("AirGunRate2", engine::saturating_add(getAirGunRate2(), n));
}
int PreferenceManager::getAirGunRate3() {
  return geti("AirGunRate3", 200);
}
void PreferenceManager::setAirGunRate3(int v) {
  seti("AirGunRate3", v);
}
void PreferenceManager::upgradeAirGunRate3(int n) {
  seti("AirGunRate3", engine::saturating_add(getAirGunRate3(), n));
}
int PreferenceManager::getAirGunRate4() {
  return geti("AirGunRate4", 300);
}
void PreferenceManager::setAirGunRate4(int v) {
  seti("AirGunRate4", v);
}
void PreferenceManager::upgradeAirGunRate4(int n) {
  seti("AirGunRate4", engine::saturating_add(getAirGunRate4(), n));
}
int PreferenceManager::getAirGunRate5() {
  return geti("AirGunRate5", 450);
}
void PreferenceManager::setAirGunRate5(int v) {
  seti("AirGunRate5", v);
}
void PreferenceManager::upgradeAirGunRate5(int n) {
  seti("AirGunRate5", engine::saturating_add(getAirGunRate5(), n));
}
// The caller supplies the whole key, so it can name an entry that another method uses. With
// "AirGunRate2" this reads the same entry as getAirGunRate2, but an unsaved value comes back as 70
// instead of 120.
int PreferenceManager::getAirGunRate(const std::string& key) {
  return geti(key, 70);
}
void PreferenceManager::setAirGunRate(const std::string& key, int v) {
  seti(key, v);
}
void PreferenceManager::upgradeAirGunRate(const std::string& key, int n) {
  seti(key, engine::saturating_add(getAirGunRate(key), n));
}
// Shares one key space with getAirGunRate. Rate and attack need different keys, or an upgrade of
// one overwrites the other.
int PreferenceManager::getAirGunAttack(const std::string& key) {
  return geti(key, 5);
}
void PreferenceManager::setAirGunAttack(const std::string& key, int v) {
  seti(key, v);
}
void PreferenceManager::upgradeAirGunAttack(const std::string& key, int n) {
  seti(key, engine::saturating_add(getAirGunAttack(key), n));
}
int PreferenceManager::getGrenadeGunRate() {
  return geti("GrenadeGunRate", 10);
}
void PreferenceManager::setGrenadeGunRate(int v) {
  seti("GrenadeGunRate", v);
}

// Ids count from 0 while the keys count from 1: id 0 is "HasSquad1". All four squad methods apply
// the same shift and must change together. Any positive flag counts as owned.
bool PreferenceManager::getSquad(int id) {
  return geti(k("HasSquad", id + 1), 0) > 0;
}
void PreferenceManager::setSquad(int id, int flag) {
  seti(k("HasSquad", id + 1), flag);
}
int PreferenceManager::getGunForSquad(int id) {
  return geti(k("GunForSquad", id + 1), 0);
}
void PreferenceManager::setGunForSquad(int id, int gun) {
  seti(k("GunForSquad", id + 1), gun);
}

// The four ability levels start at 1, and their upgrades have no cap of their own, unlike the gun
// steps that stop rising after 9.
int PreferenceManager::getMinesLevel() {
  return geti("MinesLevel", 1);
}
void PreferenceManager::setMinesLevel(int v) {
  seti("MinesLevel", v);
}
void PreferenceManager::upgradeMinesLevel(int n) {
  seti("MinesLevel", engine::saturating_add(getMinesLevel(), n));
}
int PreferenceManager::getAirStrikeLevel() {
  return geti("AirStrikeLevel", 1);
}
void PreferenceManager::setAirStrikeLevel(int v) {
  seti("AirStrikeLevel", v);
}
void PreferenceManager::upgradeAirStrikeLevel(int n) {
  seti("AirStrikeLevel", engine::saturating_add(getAirStrikeLevel(), n));
}
// The key text is part of the saved data. Changing it would make a level already reached read as 1
// again.
int PreferenceManager::getAtillaryLevel() {
  return geti("AtillaryLevel", 1);
}
void PreferenceManager::setAtillaryLevel(int v) {
  seti("AtillaryLevel", v);
}
void PreferenceManager::upgradeAtillaryLevel(int n) {
  seti("AtillaryLevel", engine::saturating_add(getAtillaryLevel(), n));
}
int PreferenceManager::getInvisiabilityLevel() {
  return geti("InvisiabilityLevel", 1);
}
void PreferenceManager::setInvisiabilityLevel(int v) {
  seti("InvisiabilityLevel", v);
}
void PreferenceManager::upgradeInvisiabilityLevel(int n) {
  seti("InvisiabilityLevel", engine::saturating_add(getInvisiabilityLevel(), n));
}

int PreferenceManager::getPlayeHealth() {
  return geti("PlayerHealth", 100);
}
void PreferenceManager::setPlayerHealth(int v) {
  seti("PlayerHealth", v);
}
// Takes gains and losses alike, as n may be negative. Nothing holds the result to 0..100: from the
// default 100, adding 25 stores 125.
void PreferenceManager::UpdatePlayerHealth(int n) {
  seti("PlayerHealth", engine::saturating_add(getPlayeHealth(), n));
}
int PreferenceManager::getPlayePower() {
  return geti("PlayerPower", 100);
}
void PreferenceManager::setPlayerPower(int v) {
  seti("PlayerPower", v);
}
void PreferenceManager::UpdatePlayerPower(int n) {
  seti("PlayerPower", engine::saturating_add(getPlayePower(), n));
}
int PreferenceManager::GetPlayerHasFlameThrower() {
  return geti("playerHasFlameThrower", 0);
}
void PreferenceManager::SetPlayerHasFlameThrower() {
  seti("playerHasFlameThrower", 1);
}

// --- first-time hints and tutorial steps ------------------------------------------------

#define VOSTRAND_FLAG(getter, setter, key_text) \
  int PreferenceManager::getter() {             \
    return geti(key_text, 0);                   \
  }                                             \
  void PreferenceManager::setter() {            \
    seti(key_text, 1);                          \
  }

// Each line here defines two complete methods, so no semicolon follows: a getter returning the
// stored integer, 0 when unsaved, and a setter storing 1. Method name and key are independent
// texts; getGamePlayFirstTwoLevels, for one, reads "gamePlayFirstTime". Keep the keys exactly as
// they are, or hints already seen would read as unseen.
VOSTRAND_FLAG(getWeaponEquipped, SetWeaponEquipped, "WeaponEquipped")
VOSTRAND_FLAG(getFirsTimeBomb, SetFirsTimeBomb, "FirsTimeBomb")
VOSTRAND_FLAG(getFirstTimeGas, SetFirstTimeGas, "FirstTimeGas")
VOSTRAND_FLAG(getFirstTimeKey, SetFirstTimeKey, "FirstTimeKey")
VOSTRAND_FLAG(getCCTVFirstLevel, SetCCTVFirstLevel, "CCTVFirstLevel")
VOSTRAND_FLAG(getFirstLaserLevel, SetFirstLaserLevel, "FirstLaserLevel")
VOSTRAND_FLAG(getFirstTimeComputer, SetFirstTimeComputer, "FirstTimeComputer")
VOSTRAND_FLAG(getGamePlayFirstTwoLevels, setGamePlayFirstTwoLevels, "gamePlayFirstTime")
VOSTRAND_FLAG(getCineMaticHasPlayed, SetCineMaticHasPlayed, "CineMaticHasPlayed")
VOSTRAND_FLAG(getMovementtutorial, setMovementtutorial, "MovementTutorial")
VOSTRAND_FLAG(getFighttutorial, setfighttutorial, "FightTutorial")
VOSTRAND_FLAG(getcarttutorial, setcarttutorial, "CartTutorial")
VOSTRAND_FLAG(getSuperMovetutorial, setSuperMoveTutorial, "SuperMoveTutorial")
VOSTRAND_FLAG(getMagicMovetutorial, setMagicMovetutorial, "magicMoveTutorial")
VOSTRAND_FLAG(GetFireExtinguisherTutorial, SetFireExtinguisherTutorial, "FireTutorial")
VOSTRAND_FLAG(getClimbTutorial, setClimbTutorial, "climbTreeTutorial")
VOSTRAND_FLAG(GetGunFireTutorial, SetGunFireTutorial, "gunFireTutorial")
VOSTRAND_FLAG(getAxeTutorial, setAxeTutorial, "AxeTutorial")
VOSTRAND_FLAG(getMustDie, setMustDie, "MustDie")
VOSTRAND_FLAG(getTutorial, setTutorial, "Tutorial")
VOSTRAND_FLAG(getEnterCodeTutorial, setEnterCodeTutorial, "EnterCodeTutorial")
VOSTRAND_FLAG(getHiddenObjectsTutorial, setHiddenObjectsTutorial, "hiddenObjectsTutorial")
VOSTRAND_FLAG(getUseHiddenObjectsTutorial, setUseHiddenObjectsTutorial,
              "getUseHiddenObjectsTutorial")
VOSTRAND_FLAG(getSelfieTutorial, setSelfieTutorial, "SelfieTutorial")
VOSTRAND_FLAG(getFirstTimeSurvUnlocked, setFirstTimeSurvUnlocked, "firsttimesurvunlocked")
VOSTRAND_FLAG(getFirstTimeRiotUnlocked, setFirstTimeRiotUnlocked, "firsttimeriotunlocked")
VOSTRAND_FLAG(getSurvUnlocked, setSurvUnlocked, "SurvUnlocked")
VOSTRAND_FLAG(getRiotUnlocked, setRiotUnlocked, "RiotUnlocked")
#undef VOSTRAND_FLAG

void PreferenceManager::SetGunRotateTutorial() {
  // Written out by hand because a macro line would define a getter too, and the class declares
  // none for this flag or the hunt one, so it would not compile.
  seti("gunRotate", 1);
}
void PreferenceManager::setHuntTutorial() {
  seti("huntTutorial", 1);
}
int PreferenceManager::getCameraTutorial() {
  return geti("CameraTutorial", 0);
}
// The getters paired with this setter and the next three are already defined inline in the class,
// so these cannot become macro lines either.
void PreferenceManager::setGameTutorialShown() {
  seti("GameTutorial", 1);
}
void PreferenceManager::setLevel3TutorialShown() {
  seti("Level3Tutorial", 1);
}
void PreferenceManager::setLevel5TutorialShown() {
  seti("Level5Tutorial", 1);
}
void PreferenceManager::setStoreTutorialShowin() {
  seti("StoreTutorial", 1);
}
