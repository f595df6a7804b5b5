// The shared run-state board: static fields that one component sets and
// others poll, the game's fixed vocabulary (tags, names, level-number
// switches) and a few shared operations. Nothing here is saved; saved values
// go through PreferenceManager.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/account_records.h"
#include "core/weapon_info.h"
#include "engine/scene/ref.h"

namespace engine {
// Only pointers, references and the Ref handle in the run state use these types here, so
// declarations are enough. Code that calls a method on a returned AudioSource or passes a concrete
// component as the runner has to include that type's own header.
class Component;
class GameObject;
class AudioSource;
class Text;
}  // namespace engine
// These two belong to the global namespace, so they are declared outside the engine block. Inside
// it they would become different types, engine::HudScript and engine::NewStoreScript, and the
// lookups below would no longer match their definitions.
class HudScript;
class NewStoreScript;

// Holds no instance data: each run-state field is one variable for the whole process, so a value
// outlives the object and the scene that set it until something writes it again. reset() clears
// only the fields it names; a flag that a new run must find off has to be added there or be set by
// its owner. The fields have no locking, so writing them from several threads at once would be a
// data race.
class Constants {
 public:
  // A scoped enum does not convert to a number by itself, so storing or comparing a mode as an int
  // needs a cast. Return_Game_Mode names ESCAPE and RIOT and gives the survival label to
  // everything else, so a fourth mode added here would read "Survival:" until it gets its own
  // case.
  enum class GAME_MODE { ESCAPE = 0, RIOT = 1, SURVIVAL = 2 };
  // Current_Scene holds one of these numbers, while SceneName further down holds strings; nothing
  // in this class converts one into the other. Each value is written out, so an entry inserted in
  // the middle does not silently renumber those after it.
  enum class Android_Scene {
    SPLASH = 0,
    MENU = 1,
    LOADING = 2,
    STORE = 3,
    GAMEPLAY = 4,
    LEVELFAILCOMPLETE = 5
  };
  enum class CAMERA_ANGLE {
    DEFAULT = 0,
    FORWARD = 1,
    BACKWARD = 2,
    LEFT_RIGHT = 3,
    RIGHT_LEFT = 4
  };
  enum class Medals { BRONZE = 0, SILVER = 1, GOLD = 2 };
  enum class Bullet_Pattern { STRAIGHT = 0, FOLLOW = 1 };
  // Counting starts at 1 and the later entries follow on, so Item3 is 3 and Item8 is 8, and 0
  // names no item. A zero-based list index is therefore one less than the value, and inserting an
  // entry shifts all that come after it.
  enum class StoreItem { Item1 = 1, Item2, Item3, Item4, Item5, Item6, Item7, Item8 };

// The run state, each field with its start value. The list is written once so
// that reset_for_tests cannot drift from the start values.
#define VOSTRAND_CONSTANTS_RUN_STATE(X)                            \
  /* navigation and mode */                                        \
  X(int, Selected_Level, 1)                                        \
  X(int, Special_Selected_Level, 0)                                \
  X(GAME_MODE, SelectedGameMode, GAME_MODE::ESCAPE)                \
  X(Android_Scene, Current_Scene, Android_Scene::SPLASH)           \
  X(CAMERA_ANGLE, SelectedCamAngle, CAMERA_ANGLE::DEFAULT)         \
  X(int, CURRENT_EPISODE, 1)                                       \
  X(int, level, 0)                                                 \
  X(bool, is_Dev_mode, true)                                       \
  X(bool, isFromGame, false)                                       \
  X(bool, isComingFromGameplay, false)                             \
  X(bool, isComingFromTutorial, false)                             \
  X(bool, isFirstGameLaunch, true)                                 \
  X(bool, OnNextPressed, false)                                    \
  X(bool, StoreFromMenu, false)                                    \
  X(bool, MenuFromPause, false)                                    \
  X(bool, LevelSwitchFromMenu, false)                              \
  X(bool, Cinematics, false)                                       \
  X(bool, IsFromCinematics, false)                                 \
  X(bool, isBackButtonDisabled, false)                             \
  X(bool, IsGamePause, false)                                      \
  /* the level being played */                                     \
  X(bool, isGameOver, false)                                       \
  X(bool, isLevelComplete, false)                                  \
  X(bool, startMission, false)                                     \
  X(bool, isContinuePressed, false)                                \
  X(bool, BeginPressed, false)                                     \
  X(bool, LevelFail, false)                                        \
  X(int, timeToCompleteLevel, 60)                                  \
  X(std::string, Password, "9402")                                 \
  X(int, doorCode, 9402)                                           \
  X(int, NoOfKeys, 0)                                              \
  X(int, NoOfTimeBombs, 0)                                         \
  X(int, NoOfGasCylinders, 0)                                      \
  X(bool, KeyEquipped, false)                                      \
  X(bool, isKeyEquipped, false)                                    \
  X(bool, CardEquiped, false)                                      \
  X(bool, DoorOpened, false)                                       \
  X(bool, InDoorCollider, false)                                   \
  X(bool, initalReached, false)                                    \
  X(bool, ComputerRoomReached, false)                              \
  X(bool, ComputerRoomLevel, false)                                \
  X(bool, TimeBombUsed, false)                                     \
  X(bool, isGernadeLevel, false)                                   \
  X(bool, isGasCylinderLevel, false)                               \
  X(bool, WeaponEquippedLevel, false)                              \
  X(bool, CCTVFirstLevel, false)                                   \
  X(bool, FirstLaserLevel, false)                                  \
  X(bool, GuardKeyLevel, false)                                    \
  X(bool, firsttimedoorunlocked, false)                            \
  X(bool, shouldRotateCamera, false)                               \
  X(bool, is_in_snow, false)                                       \
  X(bool, isBasketPic, false)                                      \
  X(int, finalroom, 0)                                             \
  X(engine::Ref<engine::GameObject>, key, nullptr)                 \
  X(int, FileCutRemains, 3)                                        \
  X(bool, ColorChangedVariable, true)                              \
  X(bool, CanCarCome, false)                                       \
  X(bool, CanCarGo, false)                                         \
  X(bool, StandingOnTiles, false)                                  \
  X(bool, gotGift, false)                                          \
  X(bool, family_die, false)                                       \
  X(bool, isTourchUsing, false)                                    \
  X(bool, isUsingOtherComponent, false)                            \
  X(bool, isTimerShown, false)                                     \
  X(bool, miniMapReady, false)                                     \
  X(int, enemieskilledinSession, 0)                                \
  X(int, totalEnemies, 0)                                          \
  X(int, lastSurvKilled, 0)                                        \
  X(int, cashcollected, 0)                                         \
  X(int, StarsEarned, 0)                                           \
  X(int, EnemiesInRadius, 0)                                       \
  X(int, HitCount, 0)                                              \
  X(int, HitRemainningTime, 10)                                    \
  X(int, HitCountResetTime, 10)                                    \
  /* the hero */                                                   \
  X(bool, enableControls, true)                                    \
  X(bool, AttackEnabled, true)                                     \
  X(bool, canPunch, true)                                          \
  X(bool, canStandUp, true)                                        \
  X(bool, isladder, false)                                         \
  X(bool, isPipeClimb, false)                                      \
  X(bool, isHangingWithObject, false)                              \
  X(bool, isWallClimbing, false)                                   \
  X(bool, is_onladderTop, false)                                   \
  X(bool, is_onladderBase, false)                                  \
  X(bool, isClimbingDown, false)                                   \
  X(bool, canMoveUp, false)                                        \
  X(bool, isInfiringState, false)                                  \
  X(bool, is_playerFiring, false)                                  \
  X(bool, playerHasGun, false)                                     \
  X(bool, gunEquiped, false)                                       \
  X(bool, isGunStraight, false)                                    \
  X(bool, is_attacking, false)                                     \
  X(bool, isAttackStart, false)                                    \
  X(bool, isSuperPressedBtn, false)                                \
  X(bool, isMagicStaffEquiped, false)                              \
  X(int, magicMoveCount, 0)                                        \
  X(bool, isPlayerSittingOnChair, false)                           \
  X(bool, inTruck, false)                                          \
  X(bool, is_inCart, false)                                        \
  X(bool, isPlayerDizzy, false)                                    \
  X(bool, startWalking, false)                                     \
  X(bool, PushButtonPressed, false)                                \
  X(bool, PullButtonPressed, false)                                \
  X(int, sneakMode, 0)                                             \
  X(bool, enemySound, false)                                       \
  X(int, randum_number_sword, 0)                                   \
  X(int, critical_shot_count, 0)                                   \
  /* tutorial counters */                                          \
  X(int, tutorialIncremental, 0)                                   \
  X(int, ladderPipeIncremental, 0)                                 \
  X(int, tutorial_state, 0)                                        \
  X(int, pickGun, 0)                                               \
  X(int, gunFireTutorial, 0)                                       \
  X(int, gunFireRotateTutorial, 0)                                 \
  X(int, AxeTutorialInc, 0)                                        \
  X(int, superMoveEnemyCount, 0)                                   \
  X(int, playerDieFromLaserFirstTimeTutorial, 0)                   \
  X(int, fireExtinguisherTutorial, 333)                            \
  X(bool, isFire, false)                                           \
  X(bool, showTruck, false)                                        \
  X(bool, isBlackScreenTutorial1, false)                           \
  X(bool, is_tutorialStarted, false)                               \
  X(bool, keyTutorialLock, false)                                  \
  /* scores and rewards */                                         \
  X(int, kill_count_soldier, 0)                                    \
  X(int, kill_count_rocket, 0)                                     \
  X(int, kill_count_copCar, 0)                                     \
  X(int, kill_count_copter, 0)                                     \
  X(int, kill_count_tank, 0)                                       \
  X(int, kill_count_classic1, 0)                                   \
  X(int, kill_count_classic2, 0)                                   \
  X(int, kill_count_planeMg, 0)                                    \
  X(int, kill_count_planeRocket, 0)                                \
  X(int, kill_count_bomberMirage, 0)                               \
  X(int, KIll_count_dragons, 0)                                    \
  X(int, Total_Dragons, 0)                                         \
  X(int, killBonus, 0)                                             \
  X(int, currentCash, 0)                                           \
  X(int, currentCoin, 0)                                           \
  X(int, stageBonus, 0)                                            \
  X(int, Bullet_Fired, 0)                                          \
  X(int, HeadShots, 0)                                             \
  X(int, WingShots, 0)                                             \
  X(int, CashReward, 0)                                            \
  X(int, Level_XP, 0)                                              \
  X(int, totalSpawn, 0)                                            \
  /* mission texts */                                              \
  X(std::string, Level_Message, "Dummy Message")                   \
  X(std::string, MissionTitle, "Dummy Title")                      \
  X(std::string, Objective, "Dummy objective")                     \
  X(std::string, Target, "Dummy Target")                           \
  X(std::string, Intel, "Dummy Intel")                             \
  X(std::string, WinMessage, "Dummy String")                       \
  X(std::string, FailMessage, "Dummy String")                      \
  X(std::string, LevelType, "")                                    \
  /* economy and promotion */                                      \
  X(std::optional<WeaponInfo>, discountedWeaponInfo, std::nullopt) \
  X(bool, hasPlayedWithPromo, false)                               \
  X(bool, retryWithPromoTank, false)                               \
  X(bool, ShouldShowLevelUp, false)                                \
  X(bool, shoulShowSuggestionScreen, false)                        \
  X(int, RATEUS_COUNTER, 0)                                        \
  X(int, SHOW_RATEUS_VALUE, 3)                                     \
  X(float, TIME_PER_KILL, 20.0f)                                   \
  X(std::string, currentSelectedGunAttack, "AirGunAttack1")        \
  X(std::string, currentSelectedGunRate, "AirGunRate1")            \
  X(int, LV_AIRSTRIKE_2, 6)                                        \
  X(int, LV_AIRSTRIKE_3, 12)                                       \
  X(float, AIRSTRIKE_DAMAGE, 0.0f)                                 \
  X(float, gunFireRate, 0.07f)                                     \
  X(std::vector<WeaponInfo>, CachedServerData_Weapons, {})         \
  X(std::optional<gangBO>, CachedServerData_GangBO, std::nullopt)  \
  /* analytics trails */                                           \
  X(std::string, EventFlowString, "")                              \
  X(std::string, EventFlowString2, "")                             \
  X(std::string, EventTutorialString, "")                          \
  X(std::string, EventTutorialFinish, "")                          \
  X(std::string, PromoEventFlowString, "")                         \
  /* the other modes */                                            \
  X(bool, FlyingDragonAttackStart, false)                          \
  X(bool, FireDragonAttackStart, false)                            \
  X(bool, isDeadByBite, false)                                     \
  X(bool, PlayerHasFired, false)                                   \
  X(bool, ZoomPressed, false)                                      \
  X(bool, ZoomControllerPressed, false)                            \
  X(bool, IsSpecialHunt, false)                                    \
  X(bool, CurrentLevelRequiresSniper, true)                        \
  X(bool, isGotHit, false)                                         \
  X(bool, PlayerWasHeavilyDamaged, false)                          \
  X(int, EnemiesThatTookMoreThanTwoHits, 0)                        \
  X(bool, isBGPlay, false)                                         \
  X(bool, IsFirstBulletFired, false)                               \
  X(float, prevLerpFac, 1.5f)

// Static inline lets the header hold the definition itself: all source files that include it share
// one variable, and no separate definition is needed. The preprocessor splits arguments at commas
// outside parentheses, so a type such as a map of two types, or a start value such as a braced
// list of two numbers, cannot be written directly in the list. A type alias gets round the first
// case.
#define VOSTRAND_CONSTANTS_DECLARE(type, name, start) static inline type name = start;
  // X(int, FileCutRemains, 3) becomes a static int named FileCutRemains that starts at 3, and the
  // same entry later gives reset_for_tests its assignment. Start values are not all zero or false:
  // enableControls and canPunch start true, and fireExtinguisherTutorial starts at 333, so
  // clearing everything to zero would not restore the starting state. Some entries belong together
  // and must be changed together: Password and doorCode hold the same code as text and as a
  // number, and HitRemainningTime starts at the value of HitCountResetTime.
  VOSTRAND_CONSTANTS_RUN_STATE(VOSTRAND_CONSTANTS_DECLARE)
#undef VOSTRAND_CONSTANTS_DECLARE

  // --- tags and names (never rewritten) --------------------------------------
  static inline const std::string MORLUN_TAG_PLAYER = "Fireman";
  // The identifier does not tell the text. This tag is "EnemyTank", while T_ENEMY below is
  // "enemy", and the player likewise has "Fireman" in this group and "Player" in the other. String
  // comparison is exact and minds upper and lower case, so one constant cannot stand in for its
  // near namesake.
  static inline const std::string MORLUN_TAG_ENEMY = "EnemyTank";
  static inline const std::string MORLUN_TAG_CIVILIAN = "Civilian";
  static inline const std::string MORLUN_TAG_FAMILY = "Family";
  static inline const std::string MORLUN_TAG_ESCAPE_CHECKPOINT = "EscapeCheckPoint";
  static inline const std::string MORLUN_TAG_ENEMY_WEAPON = "EnemyWeapon";
  static inline const std::string MORLUN_TAG_AIRATTACK = "AirAttack";
  // The text is "Submarine", not a form of the identifier, so a search for the tag in scene data
  // has to use the value.
  static inline const std::string MORLUN_TAG_SAM = "Submarine";
  static inline const std::string MORLUN_TAG_HAMMER = "Hammer";
  // Separate from the "Hammer" tag above: an equality test for one does not match the other,
  // though a search for "Hammer" as a substring would find both, and "HammerDoor" too.
  static inline const std::string MORLUN_TAG_HAMMER_Prop = "HammerProp";
  static inline const std::string MORLUN_TAG_ROD = "Rod";
  static inline const std::string MORLUN_TAG_Wrench = "Wrench";
  static inline const std::string MORLUN_TAG_File = "File";
  // Unlike the hammer's, this prop's text has no "Prop" ending; it is just "Bat".
  static inline const std::string MORLUN_TAG_Bat_Prop = "Bat";
  static inline const std::string MORLUN_TAG_TEMP = "Temp_test";
  // The spelling is part of the value. Correcting it here alone would stop it from equalling
  // objects tagged with the present text.
  static inline const std::string MORLUN_Fire_Extingusher = "FireExtingusher";
  static inline const std::string MORLUN_magicMove = "MagicMove";
  static inline const std::string MORLUN_Water_Hose = "WaterHose";
  static inline const std::string MORLUN_CandyStick = "CandyStick";
  static inline const std::string TAG_PLAYER_POSITION = "PlayerPosition";
  static inline const std::string Kill_BONUS_MANAGER = "KillBonusManager";
  static inline const std::string Door = "Door";
  static inline const std::string HammerDoor = "HammerDoor";
  static inline const std::string GlassDoor = "GlassDoor";
  static inline const std::string PipeTag = "Pipe";
  static inline const std::string LadderTag = "Ladder";
  static inline const std::string playerHand = "PlayerHand";
  // Begins with a small letter, while "PlayerCentre" on the next line begins with a capital; both
  // have to be kept as they are for exact comparisons to hold.
  static inline const std::string EscapeCentralPoint = "escapeCentre";
  static inline const std::string playerCentrePoint = "PlayerCentre";
  static inline const std::string flowerTag = "flower";

  static inline const std::string T_PLAYER = "Player";
  // getHud looks for an object with this tag and then for a HudScript on that same object. A
  // script placed on a child is not what the lookup asks for, so tag and script have to stay on
  // one object.
  static inline const std::string T_HUD = "Hud";
  // getStore works the same way with this tag and NewStoreScript.
  static inline const std::string T_STORE = "Store";
  static inline const std::string T_ENEMY = "enemy";
  static inline const std::string T_SPAWNMANAGER = "SpawnManager";
  static inline const std::string N_MINE = "Mine";
  static inline const std::string Enemy_Fire = "HurdleFire";
  // getAudioFromContainer first finds the object with this tag, then a child under its transform
  // by the id it is given, and last the AudioSource on that child. The id must therefore equal the
  // child's name, and renaming a child breaks the lookup without a compile error: the caller just
  // gets null.
  static inline const std::string T_SOUND_CONTAINER = "SoundContainer";
  static inline const std::string Sound_DragonAlerted = "DragonAlerted";
  static inline const std::string Sound_DragonClaw = "DragonClaw";
  static inline const std::string Sound_DragonDie = "DragonDie";
  static inline const std::string Sound_DragonFire = "DragonFire";
  static inline const std::string Sound_DragonIdle = "DragonIdle";
  static inline const std::string Sound_DragonScream = "DragonScream";
  static inline const std::string Sound_DragonScreamFlying = "DragonScreamFlying";
  static inline const std::string Sound_GameplayBG = "GameplayBG";
  static inline const std::string Sound_GameplayBGDragon = "GameplayBGDragon";

  // The nested structs here serve as scopes for constants and need no object: a name is read as
  // Constants::SceneName::Menu. Menu and OldMenu are different texts, and Riot holds "hintMode",
  // so the text of a scene cannot be derived from its identifier.
  struct SceneName {
    static inline const std::string Gameplay = "Quorvale";
    static inline const std::string Loading = "LoadingScene";
    static inline const std::string Menu = "Menu";
    static inline const std::string Riot = "hintMode";
    static inline const std::string OldMenu = "MainMenu";
  };
  // GamePlayScene here and SceneName::Gameplay above look alike but hold different texts, so they
  // are not interchangeable.
  struct LevelNames {
    static inline const std::string GamePlayScene = "Drennick";
  };
  // The texts mix capital and small first letters, as in "CameraPivot" and "cameraholder",
  // "StandIdle" and "goToBed". Each has to be used through its constant or copied exactly.
  struct TAGS {
    static inline const std::string CameraPivot = "CameraPivot";
    static inline const std::string cameraholder = "cameraholder";
    static inline const std::string CoolDownEnemy = "CoolDownEnemy";
    static inline const std::string Wall = "Wall";
    static inline const std::string PlayerFoot = "PlayerFoot";
    static inline const std::string CarMovement = "CarMovement";
    static inline const std::string goToBed = "goToBed";
    static inline const std::string StandIdle = "StandIdle";
    static inline const std::string Eating = "Eating";
    static inline const std::string Dancing = "Dancing";
    static inline const std::string SwimIdle = "SwimIdle";
    static inline const std::string Swimming = "Swimming";
    static inline const std::string punchingBag = "punchingBag";
    static inline const std::string GoToIdle = "GoToIdle";
    static inline const std::string CryForHelp = "CryForHelp";
  };
  struct WeaponDamage {
    static constexpr float DEFAULT = 5.0f;
  };
  // The game's own application identifier, the "appId" setting (empty when
  // unset); the cross-promotion list skips the entry that carries it.
  static std::string PACKAGE_NAME();

  // --- numbers ----------------------------------------------------------------
  static constexpr int LEVELS_IN_BUILD = 21;
  static constexpr int LEVELS_IN_HardMode = 8;
  // The two currency codes are 1 and 2, so a field left at 0 matches neither and is not taken for
  // a cash price by an equality test.
  static constexpr int WEAPON_PURCHASE_CURRENCY_CASH = 1;
  static constexpr int WEAPON_PURCHASE_CURRENCY_GOLD = 2;
  static constexpr int ENERGY_REFILL_COST = 23;
  // As a factor, 0.005 turns 1000 into 5. Amounts below 200 give less than 1, so a plain
  // conversion to int would leave 0 of them: 150 gives 0.75.
  static constexpr float CASH_REWARD_TO_XP = 0.005f;
  static constexpr int AIR_STRIKE_BASE_DAMAGE = 30;
  static constexpr int SPECIAL_POWER_DAMAGE_UPGRADE = 5;
  static constexpr int TOTAL_LEVEL_POSITIONS = 8;
  // Gun numbers are list index plus 1, so a list of this size runs from gun 1 to gun 24. The
  // ownership functions below do not check against this limit; they accept any positive number
  // that fits an int.
  static constexpr int TOTAL_GUNS = 24;
  static constexpr int NOT_FOUND = 404;
  // The eight values form two runs, 8 to 11 and 20 to 23. A single range test from SG_1 to SG_8
  // would therefore also take in 12 to 19, which belong to neither run.
  static constexpr int SG_1 = 8, SG_2 = 9, SG_3 = 10, SG_4 = 11, SG_5 = 20, SG_6 = 21, SG_7 = 22,
                       SG_8 = 23;
  static constexpr int HEALTH_REFILL_COST = 10;
  static constexpr int ExpTriggerLevelForPromo = 2130;
  // Plain ints with their own numbering, not casts of CAMERA_ANGLE: 1 is DIRECTION_BACK here but
  // FORWARD there, and 0 is DIRECTION_FRONT here but DEFAULT there. As ints they also compare with
  // any other number without a compiler error, so the caller has to keep the two sets apart.
  static constexpr int DIRECTION_FRONT = 0, DIRECTION_BACK = 1, DIRECTION_LEFT = 2,
                       DIRECTION_RIGHT = 3;

  // Level-number switches, compared with Selected_Level. Those above 21 match
  // no level of the game, so their behaviour never runs.
  static constexpr int MovementTutorial = 1;
  // Shares number 1 with MovementTutorial, so both conditions hold in the same level, and
  // Selected_Level starts at 1. Levels 2 and 7 are shared in the same way. Moving one switch to
  // another level leaves its partner behind, and two of them used as cases of one switch statement
  // would not compile.
  static constexpr int gunTutorial = 1;
  static constexpr int fightTutorialLevel = 2;
  static constexpr int goToSleepLevel = 2;
  static constexpr int superMoveTutorial = 3;
  static constexpr int KeyTutorialLevel = 4;
  static constexpr int endTutorialLevel = 5;
  static constexpr int AxeTutorial = 6;
  static constexpr int MustDieLevel = 7;
  static constexpr int HuntLevel = 7;
  static constexpr int flowerLevel = 9;
  static constexpr int InstantDieLevel = 10;
  // The numbers from here on lie above LEVELS_IN_BUILD. Adding levels up to 31 would make this
  // switch match, and further ones would wake the later switches, so new level numbers have to be
  // checked against this list first.
  static constexpr int firingTutorial = 31;
  static constexpr int playerPhonePoseLevel = 40;
  static constexpr int zombieRotate = 40;
  static constexpr int CarComingLevel = 41;
  static constexpr int TorchLevel = 41;
  static constexpr int pipeTutorialLevel = 51;
  static constexpr int ladderTutorialLevel = 51;
  static constexpr int hiddenObjectsTutorial = 51;
  static constexpr int useHiddenObjectsLevel = 61;
  static constexpr int playerFireLevel = 71;
  static constexpr int playerComeInClass = 80;
  static constexpr int batLevel = 80;
  static constexpr int playerWindowJumpLevel = 90;
  static constexpr int donkeyLevel = 100;
  // Equal to donkeyLevel, just as 40, 41, 51 and 80 above each stand for more than one switch; a
  // level with such a number would turn on all the behaviours that share it at once.
  static constexpr int cannibalsIntro = 100;
  static constexpr int MainCinematicsLevel = 111;
  static constexpr int MagicMoveTutoral = 600;
  static constexpr int bankLevel = 700;
  static constexpr int playerDizzyLevel = 999;

  // --- operations ---------------------------------------------------------------
  // Per-run reset. kill_count_tank survives it on purpose: the tank mode keeps
  // its count across retries.
  static void reset();
  // Every field back to its start value (tests only: static state would
  // otherwise leak from one test into the next).
  static void reset_for_tests();

  // Weighs five counters: soldier 1, rocket 2, cop car 4, copter 10 and tank 20. The classic,
  // plane, bomber and dragon counters do not enter. Nothing is stored, so the result follows the
  // counters, and it has to be read before reset() clears four of them.
  static int getLevelKP();
  // Uses the same five counters with cash weights of 10, 15, 65, 125 and 365. killBonus,
  // stageBonus and CashReward are not part of the sum, and the call does not pay anything out:
  // adding the amount to the player's cash is up to the caller.
  static int getLevelCash();

  // The saved balances, read through PreferenceManager. currentCoin and currentCash in the run
  // state are separate values, which reset() sets to 0 without touching these.
  static int getPlayerCoins();
  static int getPlayerCash();
  static void setPlayerCoins(int n);
  static void incrementPlayerCoins(int n);
  static void decrementPlayerCoins(int n);
  // Takes the new balance, not a change to it. Cash has no increment or decrement here, unlike
  // coins, so adding to it means reading getPlayerCash() first. The profile in
  // CachedServerData_GangBO is updated as well when there is one, which keeps a displayed profile
  // in step with the saved cash.
  static void setPlayerCash(int n);
  static int getPlayerXp();

  // Despite its name this asks nothing and returns nothing: each call adds one to HitCount and
  // sets HitRemainningTime back to HitCountResetTime. Two hits in a row raise the count by 2 but
  // leave the remaining time at one full period, not two.
  static void IsEnemyHit();
  // Restarts the remaining time without counting a hit; HitCount keeps its value.
  static void ResetHitRemainingTime();

  static std::string Return_Game_Mode();
  // Writes to the current world's log at debug level, and sends nothing anywhere else.
  static void LogGAEvent(const std::string& text);
  // Changes the caller's string in place. If root does not occur in it, the text stays as it was
  // and nothing is logged, so a suffix is added only to a trail that already passed through root.
  // An empty root is found in any text, and the suffix is then added every time.
  static void AppendIfContainsAndLog(std::string& text, const std::string& suffix,
                                     const std::string& root);
  static void ReportEventFlowString();

  // Looked up at every call; empty when the object or component is missing.
  static HudScript* getHud();
  // The caller gets a plain pointer that it does not own. It has to be tested for null, and it
  // should be fetched again after a scene change instead of being kept, since it does not notice
  // when the object is destroyed.
  static NewStoreScript* getStore();
  static engine::AudioSource* getAudioFromContainer(const std::string& id);

  // Counts a number shown through `show` from `from` to `to` over `seconds`
  // of game time, one step per frame, on a routine of `runner`. A duration of
  // 0 or less shows the target at once; no step shows a value past the target.
  static void AnimateText(engine::Component& runner, std::function<void(const std::string&)> show,
                          float from, float to, float seconds);
  // The same into a text element; a label destroyed meanwhile is left alone.
  static void AnimateText(engine::Component& runner, engine::Text* label, float from, float to,
                          float seconds);

  // Greedy word wrap at single spaces; a word longer than the line stays whole.
  static std::string ResolveTextSize(const std::string& text, int lineLength);

  // Gun ownership by gun number (list index + 1): gun 2 always, any other once
  // "SERVER_PURCAHSED_WEAPON_ID" + number is saved as bought.
  static constexpr int kFreeGun = 2;
  // Takes 64 bits, while the saved purchases are keyed by int. Zero, negative numbers and numbers
  // too large for an int count as locked, without a look at the saved data.
  static bool getIsGunUnLocked(std::int64_t gunId);
  // Writes the purchase flag for the gun, so passing false takes a bought gun away again. For the
  // free gun the flag is saved too but has no effect on getIsGunUnLocked, which answers true for
  // that number first.
  static void setIsGunUnLocked(std::int64_t gunId, bool flag);
  static bool shouldShowPromoWeapon() {
    return false;
  }
  static void shouldShowPromoWeapon(bool) {}
};
