/*
 * Holds the fixed numbers behind the gun and tank-part lookups as constant arrays. The tables are
 * parallel: one index picks the same gun's entry in each table that reaches it. Their lengths
 * differ, so an index good for one table may lie past the end of another, and STATCONSTANTS::at
 * turns that case into an empty optional. The initialisers are constant expressions, so the data
 * is ready before dynamic initialisation runs.
 */
#include "core/stat_constants.h"

// The declared size must match the list: a shorter list leaves zeros at the end, a longer one does
// not compile. Index 25 holds 325, but at(GunMaxDamage, 25) is empty.
const std::array<int, 29> STATCONSTANTS::GunMinDamage = {
    35,  50, 70, 100, 5,  7,  10,  14,  15,  22, 35,  51,  150, 150, 275,
    300, 20, 30, 30,  56, 76, 110, 161, 242, 60, 325, 350, 350, 350};
// Entries 12 to 23 repeat 0 to 11, and entry 24 repeats 23; a change to one copy does not reach
// the other.
const std::array<int, 25> STATCONSTANTS::GunMaxDamage = {
    124, 151, 399, 711, 37, 62, 74,  105, 360, 570, 38,  620, 124,
    151, 399, 711, 37,  62, 74, 105, 360, 570, 38,  620, 620};
const std::array<float, 29> STATCONSTANTS::GunMinZoom = {
    8,  9,    10,   11,   1.1f, 1.1f, 1.5f, 1.4f, 1.2f, 1.2f, 1.5f, 1.2f, 12, 13, 14,
    15, 1.1f, 1.1f, 1.5f, 1.4f, 1.2f, 1.2f, 1.5f, 1.2f, 1.2f, 14,   14,   14, 14};
const std::array<float, 25> STATCONSTANTS::GunMaxZoom = {
    24, 26, 30, 32,   1.8f, 2,    2.8f, 3.5f, 4,    4.2f, 4.2f, 4.5f, 24,
    26, 30, 32, 1.8f, 2,    2.8f, 3.5f, 4,    4.2f, 4.2f, 4.5f, 4.5f};
const std::array<int, 29> STATCONSTANTS::GunMinStability = {40, 50, 70, 75, 3,  3,  15, 22, 3,  3,
                                                            5,  1,  10, 20, 70, 75, 3,  3,  15, 22,
                                                            3,  3,  5,  1,  1,  75, 75, 75, 75};
// Two entries longer than the other maximum tables: indexes 25 and 26 give 75, and index 27 gives
// nothing.
const std::array<int, 27> STATCONSTANTS::GunMaxStability = {87, 90, 90, 92, 12, 18, 30, 50, 17,
                                                            19, 25, 18, 87, 90, 90, 92, 12, 18,
                                                            30, 50, 17, 19, 25, 18, 18, 75, 75};
const std::array<int, 29> STATCONSTANTS::GunMinCapacity = {5,  8,  5,  8,  15, 15, 30, 15, 50, 50,
                                                           50, 50, 5,  8,  5,  8,  30, 15, 30, 15,
                                                           50, 50, 50, 50, 30, 5,  8,  5,  8};
const std::array<int, 25> STATCONSTANTS::GunMaxCapacity = {12, 14,  16, 26, 18,  20, 22, 40, 6,
                                                           16, 120, 14, 12, 14,  16, 26, 18, 20,
                                                           22, 40,  6,  16, 120, 14, 14};
// Has no maximum counterpart.
const std::array<float, 29> STATCONSTANTS::GunRateOfFire = {
    1.5f,  1.25f, 1.13f, 1,  15, 15, 30, 15, 50, 50, 50,   50,   0.8f, 0.6f, 0.5f,
    0.25f, 30,    15,    30, 15, 50, 50, 50, 50, 30, 0.2f, 0.2f, 0.2f, 0.2f};
const std::array<float, 25> STATCONSTANTS::GunMinBarrel = {
    2.45f, 1.75f, 1.225f, 0.56f, 1.1f, 1.1f, 1.5f, 1.4f, 1.2f, 1.2f, 1.5f, 1.2f, 4,
    6,     14,    14,     1.1f,  1.1f, 1.5f, 1.4f, 1.2f, 1.2f, 1.5f, 1.2f, 1.2f};
// From index 4 on, the values equal those of GunMaxZoom, but they are separate copies to edit.
const std::array<float, 25> STATCONSTANTS::GunMaxBarrel = {
    3.5f, 2.8f, 2.1f, 1.575f, 1.8f, 2,    2.8f, 3.5f, 4,    4.2f, 4.2f, 4.5f, 24,
    26,   30,   32,   1.8f,   2,    2.8f, 3.5f, 4,    4.2f, 4.2f, 4.5f, 4.5f};
// Only the first four entries differ from GunMinStability over this length; the maximum armour and
// stability tables pair up the same way.
const std::array<int, 25> STATCONSTANTS::GunMinArmor = {
    65, 143, 208, 286, 3, 3, 15, 22, 3, 3, 5, 1, 10, 20, 70, 75, 3, 3, 15, 22, 3, 3, 5, 1, 1};
const std::array<int, 25> STATCONSTANTS::GunMaxArmor = {165, 234, 442, 533, 12, 18, 30, 50, 17,
                                                        19,  25,  18,  87,  90, 90, 92, 12, 18,
                                                        30,  50,  17,  19,  25, 18, 18};
// Matches GunMinCapacity from index 4 on, held as float.
const std::array<float, 25> STATCONSTANTS::GunMinEngine = {
    6, 13, 20, 28, 15, 15, 30, 15, 50, 50, 50, 50, 5, 8, 5, 8, 30, 15, 30, 15, 50, 50, 50, 50, 30};
const std::array<float, 25> STATCONSTANTS::GunMaxEngine = {15, 20,  33, 45, 18,  20, 22, 40, 6,
                                                           16, 120, 14, 12, 14,  16, 26, 18, 20,
                                                           22, 40,  6,  16, 120, 14, 14};
// Only ten entries, so at() is empty from index 10 on.
const std::array<int, 10> STATCONSTANTS::gunPurchasePriceType = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
