// The stage's lookups and the map, item and buff rules the rest of the client asks about.
#include <algorithm>
#include <iterator>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/CTraGrEvent.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "features/minigame/CMiniGame.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Clock.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

namespace {

// Both ends belong to the range.
bool InLookups(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The project can exist without a map, so both are tested before the finders walk its slots.
bool HasMapLookups() { return g_pProject && g_pProject->GetMap(); }

// Each set bit adds one condition, and flags 0 lets every object through. Flags 5, for example,
// asks for an active object whose state is not 1. Bits 8 and 16 are left to the callers, which
// give them different meanings for players and monsters.
bool PassesCommon(const jObject& o, int flags) {
    if ((flags & 1) && !o.m_bActive) return false;
    if ((flags & 2) && !o.m_bShow) return false;
    if ((flags & 4) && o.m_nState == 1) return false;
    return true;
}

// Inclusive id ranges of a fixed list, tested in order.
struct Span {
    int lo, hi;
};
// The length comes from the array type, so a table can gain rows without a count to keep in step.
template <size_t N>
bool InSpans(const Span (&spans)[N], int v) {
    for (const Span& s : spans)
        if (v >= s.lo && v <= s.hi) return true;
    return false;
}

}  // namespace

// A slot with the right id that fails a filter does not end the search, so a later slot with the
// same id can still be returned. Here bit 8 refuses a running countdown and bit 16 requires
// m_bFlag2. Callers must handle null, which is also the answer while no map is loaded.
jObject* MyStage::FindPlayer(int id, int flags) {
    if (!HasMapLookups()) return nullptr;
    // The slots are walked directly: the id test first, so a miss costs one compare a slot.
    for (jObject_Player& p : g_pProject->m_Players) {
        if (p.m_nServerId != id || !PassesCommon(p, flags)) continue;
        if ((flags & 8) && p.m_nCountdown > 0) continue;
        if ((flags & 16) && !p.m_bFlag2) continue;
        return &p;
    }
    // The local player is not in the slots: its own id finds it whatever the filters say.
    if (id == g_nMyPlayerIndex && m_pMyPlayer) return m_pMyPlayer;
    return nullptr;
}

// Works like FindPlayer but without a fallback after the slots. Bit 8 refuses types 4 and 5, and
// bit 16 requires an alpha of at least 255.
jObject_Monster* MyStage::FindMonster(int id, int flags) {
    if (!HasMapLookups()) return nullptr;
    for (jObject_Monster& m : g_pProject->m_Monsters) {
        if (m.m_nServerId != id || !PassesCommon(m, flags)) continue;
        if ((flags & 8) && (m.m_nType == 4 || m.m_nType == 5)) continue;
        // The alpha counts in whole steps: a monster still fading in at 254.5 is not there yet.
        if ((flags & 16) && static_cast<int>(m.GetAlpha()) <= 254) continue;
        return &m;
    }
    return nullptr;
}

// Kind 1 is true only on the maps listed, while kinds 2 and 3 are true everywhere except on
// theirs. Theme 11, stage 35 therefore passes kind 2 and fails kind 3. An unknown kind is false.
bool MyStage::CheckMapRule(int kind, int theme, int stage) {
    switch (kind) {
    case 1:
        return (theme == 1 && (InLookups(stage, 41, 43) || InLookups(stage, 50, 52) || stage == 90)) ||
               (theme == 10 && InLookups(stage, 60, 63)) || (theme == 12 && stage == 2) || (theme == 16 && stage == 40);
    case 2: return !(theme == 10 && InLookups(stage, 31, 37));
    case 3: return !(theme == 11 && (InLookups(stage, 31, 37) || InLookups(stage, 41, 47)));
    default: return false;
    }
}

// The order of the tests is the rule: the first one that applies answers, and those below it are
// not asked. The name matters only during a guild war.
bool MyStage::IsPvPAllowed(const char16_t* name) {
    const int t = g_nTheme, s = g_nStage;
    if ((t == 10 && (InLookups(s, 21, 28) || InLookups(s, 63, 68))) || (t == 110 && InLookups(s, 63, 68)) || (t == 15 && InLookups(s, 21, 28)))
        return true;
    if (CChaosWar::IsWarMap(t, s) && g_ChaosWar.GetState() == 1) return true;
    if (CChaosServerWar::IsWarMap(t, s) && g_ChaosServerWar.GetState() == 1) return true;
    // In this state the guild war decides alone, and no later test is reached. Without a name the
    // question is about the map in general, so the answer is yes outside the kind 1 maps.
    if (g_MyInfoState.m_nGuildWarState == 2) {
        if (CheckMapRule(1, t, s)) return false;
        if (name && name[0]) return g_MyInfoState.IsGuildWarEnemy(name);
        return true;
    }
    // Kind 13 on either board refuses everything below, but not the fixed maps, the two war maps
    // or the guild war above.
    if (m_anEventBoardKind[0] == 13 || m_anEventBoardKind[1] == 13) return false;
    // From state 2 on, this answer is final too: theme 10, stage 33 gives false and stage 40 gives
    // true, whether or not a mini game is running.
    if (m_nCastleWarState >= 2) return !CheckMapRule(2, t, s);
    if (g_MiniGame.IsPlaying()) return true;
    if (IsWhisperOfMonsterField(t, s)) return true;
    if (g_PvpLeague.m_bActive && IsLeagueArenaMap() && g_PvpLeague.m_nOwnSide >= 0 && g_PvpLeague.m_nState == 4)
        return true;
    if (g_GtEvent.m_bLoaded && IsLeagueArenaMap2() && g_GtEvent.m_nState == 4 && g_GtEvent.m_bStartBannerDone && g_GtEvent.m_nMatchValue >= 0)
        return true;
    // This event is held by pointer, unlike the others here, so it is tested before its state is
    // read.
    if (g_pTraGrEvent && IsTraGrGameMap() && (g_pTraGrEvent->GetState() == 2 || g_pTraGrEvent->GetState() == 3))
        return true;
    return false;
}

// A theme of 0 or less stands for the current map's theme. The range includes both 1000 and 2000.
bool IsDungeonTheme(int theme) {
    if (theme <= 0) theme = g_nTheme;
    return theme >= 1000 && theme <= 2000;
}

// Themes 1111 to 1120 fall between the ranges and are not included. The last range lies above
// 2000, so IsDungeonTheme is false for it.
bool IsYangYakMap() {
    return (g_nTheme >= 1101 && g_nTheme <= 1110) || (g_nTheme >= 1121 && g_nTheme <= 1131) ||
           (g_nTheme >= 2001 && g_nTheme <= 2010);
}

// The exceptions are cut out first, then every theme up to 100 passes: theme 10 is ordinary at
// stage 20 and not at 21.
bool MyStage::IsOrdinaryMap() {
    const int t = g_nTheme, s = g_nStage;
    if ((t == 10 || t == 15) && InLookups(s, 21, 99)) return false;
    if (t == 23 && InLookups(s, 16, 18)) return false;
    if (t == 35 && InLookups(s, 1, 4)) return false;
    return t <= 100;
}

// This is a list of refusals, so an id that appears nowhere in it counts as unrestricted.
bool MyStage::IsUnrestrictedItem(int id) {
    static constexpr Span kSingles[] = {
        {7911002, 7911002},   {7931002, 7931002},   {7941002, 7941002},   {8000011, 8000011},
        {8111003, 8111004},   {8121003, 8121004},   {8131003, 8131004},   {8141003, 8141004},
        {8151003, 8151004},   {8161003, 8161004},   {8711131, 8711132},   {8711141, 8711142},
        {8719002, 8719002},   {17941002, 17941002}, {18081002, 18081002}, {18121003, 18121004},
        {18131003, 18131004},
    };
    if (InSpans(kSingles, id)) return false;
    // These ids form a series with a fixed step: 8000301 is 200 past the start and is refused,
    // while 8000302 leaves a remainder of 2 and passes. The range test comes first so that only
    // ids at or above the start reach the remainder.
    if (id >= 8000101 && id <= 8002001 && (id - 8000101) % 100 == 0) return false;
    if (id >= 8011002 && id <= 8081002 && (id - 8011002) % 10000 == 0) return false;
    if (id >= 18011002 && id <= 18061002 && (id - 18011002) % 10000 == 0) return false;
    return true;
}

// Only ids inside a listed span qualify, so a new buff is not cancellable until it is added: 10109
// and 10110 are, 10108 is not.
bool MyStage::IsCancellableBuff(int id) {
    static constexpr Span kBuffs[] = {
        {10107, 10107}, {10109, 10110}, {10205, 10205}, {10207, 10207}, {10210, 10210}, {10309, 10309},
        {10313, 10313}, {10407, 10407}, {10409, 10409}, {10508, 10508}, {10510, 10510}, {10605, 10605},
        {10608, 10608}, {11107, 11107}, {11109, 11110}, {11207, 11207}, {11209, 11210}, {11309, 11309},
        {11313, 11313}, {11407, 11407}, {11409, 11409}, {11508, 11508}, {11510, 11510}, {13101, 13101},
        {13104, 13105}, {13111, 13111}, {13201, 13201}, {13204, 13205}, {13211, 13211}, {13301, 13301},
        {13304, 13305}, {13401, 13401}, {13404, 13405}, {13501, 13501}, {13504, 13505}, {13508, 13508},
        {13603, 13604}, {13607, 13607}, {14101, 14101}, {14104, 14105}, {14111, 14111}, {14201, 14201},
        {14204, 14205}, {14211, 14211}, {14301, 14301}, {14304, 14305}, {14401, 14401}, {14404, 14404},
        {14501, 14501}, {14504, 14505}, {14508, 14508}, {31102, 31102}, {31105, 31105}, {31202, 31202},
        {31204, 31204}, {31206, 31206}, {31402, 31402}, {31503, 31503}, {31507, 31507}, {32102, 32102},
        {32105, 32105}, {32202, 32202}, {32204, 32204}, {32206, 32206}, {32402, 32402}, {32503, 32503},
        {32507, 32507}, {33206, 33206}, {33303, 33303}, {33506, 33506}, {33509, 33510},
    };
    return InSpans(kBuffs, id);
}

// A kind without a row gives 0, so callers can add the result without a test. The rows are
// searched by kind, and their order does not matter.
int MyStage::GetKindCounterStep(int kind) {
    struct Row {
        int kind, step;
    };
    static constexpr Row kRows[] = {
        {1121, 1},  {1122, 2},  {1123, 4},  {1124, 7},  {1125, 10}, {1126, 14}, {1127, 18}, {1128, 23},
        {1129, 28}, {1130, 34}, {1131, 40}, {1132, 47}, {1133, 54}, {1134, 60}, {1155, 60}, {1151, 5},
        {1152, 12}, {1153, 20}, {1154, 33},
    };
    for (const Row& r : kRows)
        if (r.kind == kind) return r.step;
    return 0;
}

// Gives the position in the list, so 7 becomes 4. An unlisted value such as 4 gives 0, the same as
// a value of 1, and the caller cannot tell them apart.
int MyStage::FindDurationIndex(int value) {
    static constexpr int kDurations[] = {1, 2, 3, 5, 7, 15, 30};
    const int* at = std::find(std::begin(kDurations), std::end(kDurations), value);
    return at == std::end(kDurations) ? 0 : static_cast<int>(at - std::begin(kDurations));
}

// Counts local calendar dates and not spans of 24 hours: from just before midnight to just after
// it is one day. The result is -1 when either time is negative or has no usable date.
int MyStage::DaysElapsedBetween(int64_t stamp, int64_t now) {
    if (stamp < 0 || now < 0) return -1;
    static constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    auto dayOfYear = [](const plat::clock::LocalTime& t) {
        // The month check also keeps the loop below inside the twelve entries of the table.
        if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31) return -1;
        int d = t.day;
        for (int m = 0; m < t.month - 1; ++m) d += kMonthDays[m];
        return d;
    };
    const int then = dayOfYear(plat::clock::ToLocal(stamp));
    const int today = dayOfYear(plat::clock::ToLocal(now));
    if (then < 0 || today < 0) return -1;
    // The year is not compared: an item a year and a day old is one day old.
    int days = today - then;
    // Carries the count over New Year: 30 December is day 364 and 2 January day 2, so -362 becomes
    // 3.
    if (days < 0) days += 365;
    return days;
}

int MyStage::GetItemDaysElapsed(int slot) {
    // The slot is remembered even when it proves to be empty.
    m_nDateItemSlot = slot;
    // The item's stamp is its date field (byte 48); an empty slot has none.
    _ITEM_INFO item;
    g_MyInfoState.GetItem(&item, 3, static_cast<unsigned>(slot));
    // The -1 for an empty slot passes through DaysElapsedBetween unchanged and reaches the notices
    // as a negative day count.
    const int64_t stamp = item.nItemID > 0 ? item.nDate : -1;
    return DaysElapsedBetween(stamp, plat::clock::UnixTime());
}

// The limits must stay in falling order, since the first one reached wins: 3 days gives 1140141
// and 12 gives 1074048. Exactly one day has its own text.
int MyStage::ItemAgeNoticeText(int days) {
    if (days >= 30) return 1074049;
    if (days >= 20) return 1074133;
    if (days >= 10) return 1074048;
    if (days >= 7) return 1140143;
    if (days >= 4) return 1140142;
    if (days >= 2) return 1140141;
    return days == 1 ? 1140144 : 1140140;
}

int MyStage::ItemAgeNoticeText2(int days) {
    if (days >= 30) return 1140515;
    if (days >= 20) return 1140514;
    if (days >= 10) return 1140513;
    return 1140512;
}

namespace {
// A negative count means that no age could be worked out, so the given text is dropped for a fixed
// one.
void ShowAgeNotice(int days, int textId) {
    if (days < 0) {
        ShowMessageBox(GetStringText(1010090), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
        return;
    }
    ShowMessageBox(GetStringText(textId), 24315, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}
}  // namespace

// The text is chosen before the sign of days is checked; for a negative count ShowAgeNotice
// ignores that choice.
void MyStage::ShowItemAgeNotice(int days) { ShowAgeNotice(days, ItemAgeNoticeText(days)); }
void MyStage::ShowItemAgeNotice2(int days) { ShowAgeNotice(days, ItemAgeNoticeText2(days)); }
