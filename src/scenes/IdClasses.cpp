/*
 * Classifies maps, services and ids by looking them up in constant tables of inclusive ranges.
 * InRanges tests a single number and OnMaps a theme with its stage; most of the public functions
 * only pair one of these with a table, and two negate the result. The service tests read the
 * global service code at each call, the scene and server tests read live state, and one flag for
 * item requests is kept here.
 */
#include "scenes/IdClasses.h"

#include <cstdlib>
#include <iterator>

#include "core/LaunchArgs.h"
#include "core/SceneIndex.h"
#include "scenes/MyCharSelect.h"

namespace {
struct IdRange {
    int32_t lo, hi;
};
// A map row: a theme and a stage range; kAnyStage covers every stage of the theme.
struct MapRange {
    int theme, stageLo, stageHi;
};
// As stage bounds, these two let every int pass both comparisons, negative stages included.
constexpr int kAnyLo = INT32_MIN, kAnyHi = INT32_MAX;

// The table size is deduced and every row may be tried, so rows need no order and may overlap.
template <size_t N>
bool InRanges(int32_t id, const IdRange (&rows)[N]) {
    for (const IdRange& r : rows)
        if (id >= r.lo && id <= r.hi) return true;
    return false;
}
// A theme may have several rows. In kNotGroupB, theme 10 covers stages 21-28, 31-38 and 61-68, so
// stage 30 matches none of them.
template <size_t N>
bool OnMaps(int theme, int stage, const MapRange (&rows)[N]) {
    for (const MapRange& r : rows)
        if (theme == r.theme && stage >= r.stageLo && stage <= r.stageHi) return true;
    return false;
}

// Stage 0 counts only where a row includes it, as for themes 27 and 37. Theme 53 matches at stage
// 4 but not at 5.
constexpr MapRange kGroupA[] = {
    {1, 1, 4},     {15, 1, 4},    {53, 1, 4},    {10, 1, 5},        {42, 1, 5},        {12, 1, 1},
    {16, 1, 1},    {25, 1, 2},    {35, kAnyLo, kAnyHi}, {43, kAnyLo, kAnyHi}, {44, kAnyLo, kAnyHi},
    {101, kAnyLo, kAnyHi},        {26, 12, 14},  {27, 0, 2},        {37, 0, 0},        {46, 1, 2},
    {50, 1, 3},    {100, 41, 41},
};
// Maps where group B is false (team-match maps among them).
constexpr MapRange kNotGroupB[] = {
    {10, 21, 28}, {15, 21, 28}, {1, 50, 54},  {10, 31, 38}, {10, 61, 68}, {23, 16, 18},
    {35, kAnyLo, kAnyHi},       {100, kAnyLo, kAnyHi},      {66, 6, 6},   {110, 61, 68},
};
constexpr IdRange kGroupCThemes[] = {{1101, 1110}, {1121, 1131}, {2001, 2010}};

constexpr IdRange kSpecialMapObject[] = {{3330003, 3330036}};
// The classes are not exclusive: 1018511, 1018512 and 1018521 are in kFixedMonster too.
constexpr IdRange kMonsterAppear[] = {{1000501, 1000501}, {1003501, 1003501}, {1006003, 1006012},
                                      {1014503, 1014503}, {1015012, 1015013}, {1018504, 1018504},
                                      {1018511, 1018512}, {1018521, 1018521}};
constexpr IdRange kFixedMonster[] = {{1000031, 1000037}, {1015007, 1015008}, {1018505, 1018505},
                                     {1018511, 1018512}, {1018517, 1018518}, {1018521, 1018523},
                                     {1060061, 1060061}};
constexpr IdRange kLayerEffect[] = {{3417, 3417}, {3421, 3421}, {3429, 3429}};
constexpr IdRange kEffect401[] = {{401, 401}};
constexpr IdRange kEffect8000s[] = {{8000, 8999}};
constexpr IdRange kObjectShown[] = {{1000021, 1000024}, {1000031, 1000037}, {1010002, 1010002}, {1060051, 1060055}};
constexpr IdRange kPlayerAttached[] = {{171, 174},   {2106, 2106}, {2108, 2108}, {2110, 2112},
                                       {2615, 2615}, {2909, 2909}, {2912, 2913}};
constexpr IdRange kSkillMotionItem[] = {{7300141, 7300163}};
constexpr IdRange kSpecialShopItem[] = {{8880011, 8880201}, {8880311, 8880441}, {8880511, 8880551},
                                        {8890102, 8890102}, {8980060, 8980060}};
constexpr IdRange kQuestMonster[] = {{8899100, 8899130}};
// Four blocks share one pattern: from the first id, offsets 0-5 and 7-8. In the first block
// 7519013 is therefore left out.
constexpr IdRange kSetItemA[] = {{7519007, 7519012}, {7519014, 7519015}, {7520908, 7520913}, {7520915, 7520916},
                                 {8219027, 8219032}, {8219034, 8219035}, {8390008, 8390013}, {8390015, 8390016}};
// Offsets 0, 2, 4 and 7 of the same four blocks, so each id here is also in kSetItemA. A block
// changed in one table needs a look at the other.
constexpr IdRange kSetItemB[] = {{7519007, 7519007}, {7519009, 7519009}, {7519011, 7519011}, {7519014, 7519014},
                                 {7520908, 7520908}, {7520910, 7520910}, {7520912, 7520912}, {7520915, 7520915},
                                 {8219027, 8219027}, {8219029, 8219029}, {8219031, 8219031}, {8219034, 8219034},
                                 {8390008, 8390008}, {8390010, 8390010}, {8390012, 8390012}, {8390015, 8390015}};
constexpr IdRange kEventBoxItem[] = {{8871511, 8871512}, {8871521, 8871522}, {8871531, 8871531}, {8871541, 8871541},
                                     {8871551, 8871551}, {8871561, 8871561}, {8871571, 8871571}, {8871581, 8871581},
                                     {8871591, 8871591}};
constexpr IdRange kEventQuest[] = {{4200002, 4200002}, {4214005, 4214005}, {4221014, 4221014}, {4300129, 4300129},
                                   {4300138, 4300138}, {4314003, 4314003}, {4314024, 4314027}, {4314034, 4314034},
                                   {4315007, 4315007}, {4315025, 4315025}, {4316003, 4316003}, {4316009, 4316009},
                                   {4319002, 4319002}, {4320001, 4320001}, {4322003, 4322003}, {4323012, 4323012},
                                   {4391112, 4391112}};
// 1010 lies between the two rows and counts as standard. 1012 is inside the second, so a service
// that passes IsOrxService is never standard.
constexpr IdRange kNonStandardServices[] = {{1009, 1009}, {1011, 1013}};

bool g_bItemRequestPending = false;

// The service code as the C run time's atoi reads it (digits up to the first other character).
int ServiceCodeNumber() { return std::atoi(g_szServiceCode); }
}  // namespace

bool IsMapGroupA(int theme, int stage) { return OnMaps(theme, stage, kGroupA); }
// Negated: a map that is not listed belongs to group B, unknown themes included. Groups can
// overlap: theme 1, stage 1 is in both A and B.
bool IsMapGroupB(int theme, int stage) { return !OnMaps(theme, stage, kNotGroupB); }
// Only the theme decides; the stage is ignored.
bool IsMapGroupC(int theme, int) { return InRanges(theme, kGroupCThemes); }
bool IsCharSelectRunning() { return g_nScene.load() == 3 && g_nScenePhase.load() == 4; }

bool IsOrxService() { return ServiceCodeNumber() == 1012; }
// atoi gives 0 for a code without leading digits, such as INETOFF, and 0 counts as standard.
bool IsStandardService() { return !InRanges(ServiceCodeNumber(), kNonStandardServices); }
// Depends on the server index chosen in the character selection, not on the service code, so it
// can differ from IsOrxService.
bool IsOrxServer() { return g_MyCharSelect.GetServerIndex() == 5; }

bool IsSpecialMapObjectKind(int32_t kind) { return InRanges(kind, kSpecialMapObject); }
bool IsMonsterAppearKind(int32_t kind) { return InRanges(kind, kMonsterAppear); }
bool IsFixedMonsterKind(int32_t kind) { return InRanges(kind, kFixedMonster); }
bool IsLayerEffectKind(int32_t kind) { return InRanges(kind, kLayerEffect); }
bool IsEffectKind401(int32_t kind) { return InRanges(kind, kEffect401); }
bool IsEffectKind8000s(int32_t kind) { return InRanges(kind, kEffect8000s); }
bool IsObjectShownKind(int32_t kind) { return InRanges(kind, kObjectShown); }
bool IsPlayerAttachedKind(int32_t kind) { return InRanges(kind, kPlayerAttached); }
bool IsSkillMotionItem(int32_t id) { return InRanges(id, kSkillMotionItem); }
bool IsSpecialShopItem(int32_t id) { return InRanges(id, kSpecialShopItem); }
// True for ids outside the table: 8899130 gives false, 8899131 true.
bool IsNotQuestMonsterId(int32_t id) { return !InRanges(id, kQuestMonster); }
bool IsSetItemA(int32_t id) { return InRanges(id, kSetItemA); }
bool IsSetItemB(int32_t id) { return InRanges(id, kSetItemB); }
bool IsEventBoxItem(int32_t id) { return InRanges(id, kEventBoxItem); }
bool IsEventQuestId(int32_t id) { return InRanges(id, kEventQuest); }

bool IsItemRequestPending() { return g_bItemRequestPending; }
// Nothing here lowers the flag by itself; whoever raises it relies on a later call with false.
void SetItemRequestPending(bool value) { g_bItemRequestPending = value; }

int GetMaxPlayerLevel() { return 194; }
