// The world map's region view under the player's hand: a click on a marker or a region link,
// the confirmed destination, the tooltip of the hovered record and the guidance to a quest's
// map while its goal items are still missing.
#include "features/CWorldMap.h"

#include <algorithm>
#include <cstring>

#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

namespace {

struct LoadedRegion {
    int first, last, region;
};
// The region a loaded theme stands in, for the return of the view to the current map; theme
// 18 counts only with a stage outside 10-13. Themes missing here never reset the view.
constexpr LoadedRegion kLoadedRegions[] = {
    {1, 6, 1},    {7, 11, 7},   {16, 16, 7},  {12, 15, 12}, {17, 17, 12}, {19, 19, 12}, {20, 21, 20},
    {22, 23, 22}, {24, 26, 24}, {31, 33, 24}, {27, 28, 27}, {37, 41, 37}, {42, 44, 42}, {45, 48, 45},
    {50, 51, 51}, {52, 53, 52}, {56, 58, 57}, {60, 60, 57}, {62, 63, 57}, {65, 65, 65}, {67, 67, 65},
};

// The loaded project decides when there is one; otherwise the global theme and stage do. The
// result is -1 for a theme without a row, such as 49, and for theme 18 at stages 10-13.
int RegionOfLoadedMap() {
    const int theme = g_pProject ? g_pProject->m_nTheme : g_nTheme;
    const int stage = g_pProject ? g_pProject->m_nStage : g_nStage;
    if (theme == 18) return stage >= 10 && stage <= 13 ? -1 : 12;
    for (const LoadedRegion& r : kLoadedRegions)
        if (theme >= r.first && theme <= r.last) return r.region;
    return -1;
}

void OpenBox(const std::u16string& text, int kind) {
    ShowMessageBox(text, kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

// More goal items than any quest has: a broken script is not walked for ever.
constexpr int kMaxGoalItems = 64;
constexpr uint32_t kLineStyle = 0x11000;
constexpr int kTitleFont = 5, kTextFont = 6;

struct GradeLine {
    int text;
    uint32_t colour;
};
// The first three rows serve grades 1 to 3, and the last serves any other value.
constexpr GradeLine kGradeLines[4] = {
    {1100167, 0xFFFF0000}, {1100168, 0xFF64FAE8}, {1100169, 0xFFE09FEC}, {1100170, 0xFF9395F9}};

// Adds up the stacks on the one inventory page the item belongs to, so stacks of 3 and 5 give 8.
// Pages count from 1 and the array from 0; an item without a valid page counts as not held.
int HeldOnItsPage(int32_t item) {
    const int page = g_ItemManager.GetInvenTab(item, 1);
    if (page < 1 || page > MyInfoState::kInvenPages) return 0;
    int held = 0;
    for (const _ITEM_INFO& slot : g_MyInfoState.m_aInven[page - 1])
        if (slot.nItemID == item) held += slot.sCount;
    return held;
}

}  // namespace

// Acts on the record that FindMap last left in m_pHover. A region link only changes the view and
// keeps the earlier selection, while a map marker opens a question and becomes the selection.
void CWorldMap::Select() {
    const _WORLDMAP_INFO* hover = m_pHover;
    if (!hover) {
        m_pSelected = nullptr;
        return;
    }
    if (hover->IsRegionLink()) {
        const int region = RegionIdOfClass(hover->m_byRegionClass);
        // Classes 11 and 14 have no region, so a link to one of them leaves the view where it is.
        if (region >= 0) m_nRegionView = region;
        // While a target region is set, the view stays on the chosen region and the target marker
        // is not touched.
        if (m_nTargetRegion != -1) return;
        // A link back to the region of the loaded map returns the view to -1, the same value
        // ResetSelection gives it.
        if (m_nRegionView == RegionOfLoadedMap()) m_nRegionView = -1;
    } else {
        // Only these two account grades see the theme and stage numbers of the picked map.
        if (g_nAccountGrade == 1 || g_nAccountGrade == 2) {
            g_SystemMsg.AddMsg(FormatFilled(GetStringText(1100122), {int64_t{hover->m_nTheme}}), 250, 50, 50, 2000);
            g_SystemMsg.AddMsg(FormatFilled(GetStringText(1100107), {int64_t{hover->m_nStage}}), 250, 50, 50, 2000);
        }
        // With this item in use, the choice is stored in the stage's own fields and asked about
        // with box 70905. Otherwise box 29239 is opened, and its answer comes back through
        // ConfirmPickedMap.
        if (g_MyStage.m_nMapItemId == kMapItemId) {
            g_MyStage.m_nMapItemTheme = hover->m_nTheme;
            g_MyStage.m_nMapItemStage = hover->m_nStage;
            OpenBox(GetStringText(1073123), 70905);
        } else {
            OpenBox(FormatFilled(GetStringText(1100005), {std::u16string(hover->m_szName)}), 29239);
        }
        // The pick is kept apart from the hover because the mouse can move m_pHover to another
        // record before the question is answered.
        m_pSelected = hover;
    }
    if (!g_MyStage.m_szRouteNpc[0]) m_bShowTarget = false;
}

// Reads the selection at the time of the call, so m_pSelected has to be set first, as
// GuideToQuestGoal does. It is null when no map was found.
void CWorldMap::ApplyDestination() {
    g_MyStage.RunPendingPrompt(m_pSelected, m_bShowTarget, g_MyStage.m_szRouteNpc);
}

void CWorldMap::DrawTooltip(int x, int y) {
    const _WORLDMAP_INFO* hover = m_pHover;
    if (!hover || !g_pFontManager) return;
    SelectFontSlot(kTitleFont);
    // The text queue is emptied first, then filled line by line and drawn as one box at the end.
    g_pFontManager->ClearQueueAndAddBoxText(u"", 0, 1.0f, 0);
    g_pFontManager->AddBoxTitle(hover->m_szName, kLineStyle, 0.8f, 0xFF9CDBFF);
    SelectFontSlot(kTextFont);
    // Grade 2 takes row 1; grade 0 or 7 takes row 3.
    const GradeLine& grade = kGradeLines[hover->m_byGrade >= 1 && hover->m_byGrade <= 3 ? hover->m_byGrade - 1 : 3];
    g_pFontManager->AddBoxText(GetStringText(grade.text), kLineStyle, 1.0f, grade.colour, false);
    const int n = std::min<int>(m_nCount, static_cast<int>(m_vRecords.size()));
    for (int i = 0; i < n; ++i) {
        const _WORLDMAP_INFO& sub = m_vRecords[i];
        // Sub-areas are tied to the hovered map by its id, so the whole record list is searched
        // for them.
        if (!sub.m_bSubArea || sub.m_nParentId != hover->m_nId) continue;
        g_pFontManager->AddBoxText(sub.m_szName, kLineStyle, 1.0f, 0xFFFAFA00, false);
        for (int k = 0; k < 3; ++k)
            for (int e = 0; e < sub.m_byListCount[k]; ++e) {
                const char16_t* entry = sub.ListEntry(k, e);
                // Empty entries of a sub-area are left out, whereas the hovered map's own lists
                // below add each entry within the count.
                if (entry && entry[0]) g_pFontManager->AddBoxText(entry, kLineStyle, 1.0f, 0xFF646464, false);
            }
    }
    static constexpr int kHeaders[3] = {1100173, 1100174, 1100175};
    for (int k = 0; k < 3; ++k) {
        // A list without entries gets no heading either.
        if (hover->m_byListCount[k] <= 0) continue;
        g_pFontManager->AddBoxText(GetStringText(kHeaders[k]), kLineStyle, 1.0f, 0xFFC8C896, false);
        for (int e = 0; e < hover->m_byListCount[k]; ++e)
            if (const char16_t* entry = hover->ListEntry(k, e))
                g_pFontManager->AddBoxText(entry, kLineStyle, 1.0f, 0xFF00FA00, false);
    }
    g_pFontManager->DrawTextBox(x, y, false, false, false);
}

void CWorldMap::GuideToQuestGoal(int kind, int questId) {
    int n = QuestScriptInt("getGoalItemKind", questId);
    if (n > kMaxGoalItems) {
        g_Log.Write("quest %d: %d goal items, only the first %d read", questId, n, kMaxGoalItems);
        n = kMaxGoalItems;
    }
    bool done = false;
    // The script numbers goal items from 1. A zero or negative n skips the loop and leaves done
    // false.
    for (int i = 1; i <= n; ++i) {
        const int item = QuestScriptInt("getGoalItem", questId, i);
        const int needed = QuestScriptInt("getGoalItemCount", questId, i);
        if (item > 0) done = HeldOnItsPage(item) >= needed;
    }
    if (done) return;
    int theme = 0;
    // Kind 1 leads to theme 4 and kind 2 to theme 5, both at stage 1. Another kind returns before
    // the selection is changed.
    if (kind == 1) theme = 4;
    else if (kind == 2) theme = 5;
    else return;
    // The two -1 values ask for the map by theme and stage alone, which leaves m_pHover untouched.
    m_pSelected = FindMap(theme, 1, -1, -1);
    ApplyDestination();
    // The name is wiped only after ApplyDestination, which still passes it on.
    std::memset(g_MyStage.m_szRouteNpc, 0, sizeof g_MyStage.m_szRouteNpc);
}
