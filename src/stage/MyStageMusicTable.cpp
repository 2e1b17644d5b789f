// The rows of the stage music (see MyStageMusicTable.h).
#include "stage/MyStageMusicTable.h"

namespace {

using K = StageMusicKind;
// Supplies the rows from which FindStageMusicRow picks a map's music. That function walks them
// from the top, takes the first whose theme range and stage ranges fit, and returns it to
// PlayStageBGM, which plays, stops or chooses a file by the row's kind. While the guild war or
// castle war override is on, PlayStageBGM returns before the lookup, so the rows play no part.
// kNext marks the rows whose ranges are tested against the next stage instead of the current one;
// they belong to themes 10, 15 and 110.
constexpr bool kNext = true;

// Shorthands: any stage, and one to four stage ranges.
#define ANY 0, {}
// The leading number becomes the row's ranges field and must equal the number of pairs after it.
// InRanges reads just that many pairs, both ends included. A number too high would also read a
// zero-filled pair {0, 0} and let stage 0 match, and a number of 0 matches every stage, which is
// what ANY relies on.
#define R1(a, b) 1, {{a, b}}
// R2(1, 4, 21, 22) gives 2, {{1, 4}, {21, 22}}: stages 1 to 4, 21 and 22 match, while stage 5 goes
// on to the rows below.
#define R2(a, b, c, d) 2, {{a, b}, {c, d}}
#define R3(a, b, c, d, e, f) 3, {{a, b}, {c, d}, {e, f}}
#define R4(a, b, c, d, e, f, g, h) 4, {{a, b}, {c, d}, {e, f}, {g, h}}
// Fills the last five fields in the order StageMusicRow declares them: kind, file, no second file,
// the loop value handed on to Play, and false for skipWarThemes. A row that needs a second file,
// the flag set or another kind writes these fields out.
#define FILE(f, loop) K::File, f, nullptr, loop, false

// The first fit wins, so rows with stage ranges must stand above the ANY row of their theme. Theme
// 1 at stage 96 gets BGM_g_castle_lower.mp3 and at stage 95 falls through to BGM_chungumgwan.mp3;
// swapped, the stage 96 row would never be reached. Theme 10 with next stage 65 misses the 60 row
// and takes BGM_WarZone2.mp3. A theme may lack an ANY row: theme 58 has a row for stage 0 alone,
// and at another stage the lookup gives null. The loop field counts for File rows; the castle,
// castle-state and raid kinds play with 1.
const StageMusicRow kRowsMusicTable[] = {
    {0, 0, false, ANY, FILE("bgm_dungeon.mp3", 0)},
    {1, 1, false, R1(96, 96), FILE("BGM_g_castle_lower.mp3", 1)},
    {1, 1, false, ANY, FILE("BGM_chungumgwan.mp3", 0)},
    {2, 2, false, ANY, FILE("bgm_cheerful.mp3", 0)},
    {3, 3, false, ANY, FILE("bgm_cold.mp3", 0)},
    {4, 4, false, ANY, FILE("bgm_light.mp3", 0)},
    {5, 5, false, ANY, FILE("bgm_dark.mp3", 0)},
    {6, 7, false, ANY, FILE("bgm_cold.mp3", 0)},
    {8, 8, false, ANY, FILE("bgm_dark.mp3", 0)},
    {9, 9, false, ANY, FILE("bgm_dark2.mp3", 0)},
    {10, 10, kNext, R1(60, 60), FILE("BGM_WarZone1.mp3", 0)},
    {10, 10, kNext, R3(61, 68, 21, 28, 41, 46), FILE("BGM_WarZone2.mp3", 0)},
    {10, 10, kNext, ANY, FILE("BGM_moungjucastle.mp3", 0)},
    {11, 11, false, ANY, K::Stop, nullptr, nullptr, 0, false},
    {12, 12, false, ANY, FILE("BGM_yeongrimtavern.mp3", 0)},
    {13, 13, false, R2(1, 4, 21, 22), FILE("bgm_dark2.mp3", 0)},
    {13, 13, false, ANY, FILE("BGM_light2.mp3", 0)},
    {14, 14, false, ANY, FILE("bgm_dark2.mp3", 0)},
    {15, 15, kNext, R2(21, 28, 41, 46), FILE("BGM_WarZone2.mp3", 0)},
    {15, 15, kNext, ANY, FILE("BGM_yeongrimcastle.mp3", 0)},
    {16, 16, false, ANY, FILE("BGM_light.mp3", 0)},
    {17, 17, false, R1(1, 2), FILE("BGM_chulwanR1.mp3", 0)},
    {17, 17, false, ANY, FILE("BGM_chulwanR2.mp3", 0)},
    {18, 18, false, ANY, FILE("BGM_chulwanM.mp3", 0)},
    {19, 19, false, ANY, FILE("BGM_light3.mp3", 0)},
    {20, 20, false, R1(70, 72), FILE("BGM_dungeon2.mp3", 1)},
    {20, 20, false, ANY, FILE("BGM_dark3.mp3", 1)},
    {21, 21, false, ANY, FILE("BGM_dungeon2.mp3", 1)},
    {22, 22, false, ANY, FILE("BGM_tower1.mp3", 1)},
    {23, 23, false, R1(16, 17), K::Raid, nullptr, nullptr, 1, false},
    {23, 23, false, ANY, FILE("BGM_tower1.mp3", 1)},
    {24, 24, false, ANY, FILE("BGM_darkhill1.mp3", 1)},
    {25, 25, false, ANY, FILE("BGM_gorackvillage.mp3", 0)},
    {26, 26, false, ANY, FILE("BGM_temple.mp3", 0)},
    {27, 27, false, ANY, FILE("BGM_chunggang.mp3", 0)},
    {28, 28, false, R1(29, 29), K::File, "BGM_hellgate.mp3", nullptr, 1, true},
    {28, 28, false, ANY, FILE("BGM_mineshaft.mp3", 0)},
    {31, 31, false, ANY, FILE("BGM_gorackbong.mp3", 0)},
    {32, 32, false, ANY, FILE("BGM_skyhigh.mp3", 0)},
    {33, 33, false, ANY, FILE("BGM_valley.mp3", 0)},
    {34, 34, false, ANY, FILE("BGM_port.mp3", 0)},
    {35, 35, false, R1(2, 3), FILE("BGM_change2.mp3", 0)},
    {35, 35, false, ANY, FILE("BGM_change1.mp3", 0)},
    {37, 37, false, ANY, FILE("BGM_turtle_w1.mp3", 1)},
    {38, 38, false, ANY, FILE("BGM_turtle_w2.mp3", 1)},
    {39, 39, false, ANY, FILE("BGM_turtle_a.mp3", 1)},
    {40, 40, false, ANY, FILE("BGM_turtle_b2.mp3", 1)},
    {41, 41, false, ANY, FILE("BGM_turtle_b1.mp3", 1)},
    {42, 42, false, ANY, K::CastleState, nullptr, nullptr, 1, false},
    {43, 43, false, ANY, FILE("BGM_hanyasea1.mp3", 1)},
    {44, 44, false, R1(2, 2), FILE("BGM_hanya_warzone.mp3", 1)},
    {44, 44, false, ANY, FILE("BGM_hanyaplain1.mp3", 1)},
    {45, 45, false, ANY, FILE("BGM_bloodwhite1.mp3", 1)},
    {46, 46, false, ANY, FILE("BGM_veskvalley.mp3", 1)},
    {47, 47, false, R1(0, 0), FILE("BGM_chokyo1.mp3", 1)},
    {47, 47, false, ANY, FILE("BGM_blood1.mp3", 1)},
    {48, 48, false, ANY, FILE("BGM_bloodblack1.mp3", 1)},
    {49, 49, false, R1(0, 0), FILE("bgm_nampung.mp3", 1)},
    {49, 49, false, ANY, FILE("bgm_skyhigh.mp3", 1)},
    {50, 50, false, ANY, FILE("BGM_nampung.mp3", 1)},
    {51, 51, false, ANY, FILE("BGM_sunyugok.mp3", 1)},
    {52, 52, false, R2(2, 4, 21, 21), FILE("BGM_bigtree_UP.mp3", 1)},
    {52, 52, false, R3(1, 1, 5, 5, 22, 22), FILE("BGM_bigtrss_down.mp3", 1)},
    {53, 53, false, ANY, K::File, "BGM_bigtreetown.mp3", "BGM_bigtreetown2.mp3", 1, false},
    {54, 54, false, ANY, FILE("BGM_dry_swamp.mp3", 1)},
    {55, 55, false, ANY, FILE("BGM_cave_norudam.mp3", 1)},
    {56, 56, false, ANY, FILE("BGM_nokdon.mp3", 0)},
    {57, 57, false, R2(3, 3, 21, 21), FILE("BGM_angorakingdom.mp3", 0)},
    {57, 57, false, ANY, FILE("BGM_angoracity.mp3", 0)},
    {58, 58, false, R1(0, 0), FILE("BGM_angoracity.mp3", 0)},
    {60, 60, false, ANY, FILE("bgm_nokdon.mp3", 0)},
    {61, 61, false, ANY, FILE("BGM_dungeon.mp3", 1)},
    {62, 62, false, ANY, FILE("bgm_BlackHill.mp3", 1)},
    {63, 63, false, ANY, FILE("bgm_Burning_Ruins.mp3", 1)},
    {64, 64, false, R1(91, 91), FILE("BGM_g_castle_lower.mp3", 1)},
    {64, 64, false, ANY, FILE("BGM_silence.mp3", 1)},
    {65, 65, false, ANY, FILE("bgm_WesternBorderZone.mp3", 1)},
    {67, 67, false, ANY, FILE("bgm_SkyGarden.mp3", 1)},
    {68, 68, false, ANY, FILE("BGM_GreateWaterfall.mp3", 1)},
    {77, 77, false, ANY, FILE("bgm_cashmall.mp3", 0)},
    {99, 99, false, R1(1, 1), FILE("BGM_chungumgwan.mp3", 1)},
    {99, 99, false, R1(2, 2), FILE("BGM_hanyacastle.mp3", 1)},
    {100, 100, false, R1(41, 42), FILE("bgm_e_christ1.mp3", 1)},
    {100, 100, false, R3(10, 29, 40, 40, 43, 43), FILE("bgm_yeongrimtavern.mp3", 1)},
    {100, 100, false, R1(44, 44), FILE("BGM_hanyasea1.mp3", 1)},
    {101, 101, false, R1(1, 2), FILE("WeddingWaitingroom.mp3", 1)},
    {101, 101, false, R1(3, 3), FILE("WeddingHall.mp3", 1)},
    {102, 102, false, ANY, K::Castle, nullptr, nullptr, 1, false},
    {103, 103, false, R1(1, 3), FILE("WhisperOfMonsterWaitingRoom.mp3", 1)},
    {103, 103, false, R1(11, 15), FILE("WhisperOfMonsterRoom.mp3", 1)},
    {105, 105, false, ANY, FILE("BGM_WarZone2.mp3", 0)},
    {106, 106, false, R1(1, 2), FILE("BGM_angorakingdom.mp3", 0)},
    {106, 106, false, ANY, FILE("BGM_WarZone2.mp3", 0)},
    {110, 110, kNext, R1(61, 68), FILE("BGM_WarZone2.mp3", 0)},
    {199, 199, false, ANY, FILE("BGM_hellgate.mp3", 1)},
    {1101, 1105, false, ANY, FILE("BGM_g_castle_lower.mp3", 1)},
    {1121, 1125, false, ANY, FILE("BGM_g_castle_lower.mp3", 1)},
    {1106, 1109, false, ANY, FILE("BGM_g_castle_higher.mp3", 1)},
    {1126, 1130, false, ANY, FILE("BGM_g_castle_higher.mp3", 1)},
    {1110, 1110, false, ANY, FILE("BGM_g_castle_controlroom.mp3", 1)},
    {1131, 1131, false, ANY, FILE("BGM_g_castle_controlroom.mp3", 1)},
    {1911, 1915, false, ANY, FILE("BGM_WarZone2.mp3", 0)},
    {1931, 1931, false, ANY, FILE("BGM_WarZone2.mp3", 0)},
    {1941, 1941, false, ANY, FILE("BGM_WarZone2.mp3", 0)},
    {1981, 1981, false, ANY, FILE("BGM_WarZone2.mp3", 0)},
    {1961, 1961, false, ANY, K::File, "bgm_e_christ1.mp3", "bgm_e_christ2.mp3", 0, false},
};

#undef ANY
#undef R1
#undef R2
#undef R3
#undef R4
#undef FILE

}  // namespace

// The table has static storage: the pointer stays valid for the whole run, and the caller must not
// free it.
const StageMusicRow* StageMusicRows(size_t* count) {
    // The count comes from the array itself, so adding or removing a row needs no second edit. A
    // null count is skipped.
    if (count) *count = sizeof kRowsMusicTable / sizeof kRowsMusicTable[0];
    return kRowsMusicTable;
}
