// Route guidance: the map graph read from arealink.dat, the breadth-first search from the
// current map to the target with its direction line, and the ways of setting a target.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/ResourceConfig.h"
#include "features/CWorldMap.h"
#include "gui/CGUIDialog.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "platform/Crt.h"
#include "platform/FileSystem.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "ui/CGUIListControl.h"
#include "gui/GuiEvents.h"
#include "ui/QuestRecords.h"

namespace {

constexpr int kSecondsPerMapChangeRoute = 20;
constexpr int kSearchDialogRoute = 24337, kSearchListRoute = 24342;
constexpr int kQuestListWindowRoute = 15335;

void RouteLineRoute(const std::u16string& text) { g_SystemMsg2.AddMsg(text, 255, 255, 255, 1000); }
void RouteLineRoute(int textId) { RouteLineRoute(std::u16string(GetStringText(textId))); }

std::u16string_view TextOfRoute(const char16_t* s) { return s ? std::u16string_view(s) : std::u16string_view(); }

// Null counts as empty text, so two null names compare equal.
bool SameTextNoCaseRoute(const char16_t* a, const char16_t* b) { return plat::WcsIcmp(a ? a : u"", b ? b : u"") == 0; }

// The name ends with the pattern where the pattern first occurs in it.
bool EndsWithFirstOccurrenceRoute(const char16_t* name, std::u16string_view pattern) {
    // Only the first occurrence is tested: "ab" is found at 0 in "abab", and 0 + 2 is not 4, so
    // the answer is false. An empty pattern matches just an empty name, and the callers rule it
    // out beforehand.
    const std::u16string_view n = TextOfRoute(name);
    const size_t at = n.find(pattern);
    return at != std::u16string_view::npos && at + pattern.size() == n.size();
}

// One of a record's three name lists: N (0), O (1) and P (2).
struct NameListRoute {
    // Borrowed from g_WorldMap.m_vRecords, so it must not outlive a reload or resize of that
    // vector.
    const _WORLDMAP_INFO* record;
    int list;
    int Count() const { return record->m_byListCount[list]; }
    const char16_t* Name(int i) const { return record->ListEntry(list, i); }
};
NameListRoute ListNRoute(const _WORLDMAP_INFO& r) { return {&r, 0}; }
NameListRoute ListORoute(const _WORLDMAP_INFO& r) { return {&r, 1}; }
NameListRoute ListPRoute(const _WORLDMAP_INFO& r) { return {&r, 2}; }

// The world map's records in file order.
std::vector<const _WORLDMAP_INFO*> WorldMapRecordsRoute() {
    std::vector<const _WORLDMAP_INFO*> out;
    // The smaller of the two counts bounds the loop, so m_nCount can never index past the vector.
    const int n = std::min<int>(g_WorldMap.m_nCount, static_cast<int>(g_WorldMap.m_vRecords.size()));
    for (int i = 0; i < n; ++i) out.push_back(&g_WorldMap.m_vRecords[static_cast<size_t>(i)]);
    return out;
}

const _WORLDMAP_INFO* RecordNamedRoute(const char16_t* mapName) {
    for (const _WORLDMAP_INFO* r : WorldMapRecordsRoute())
        if (SameTextNoCaseRoute(r->m_szName, mapName)) return r;
    return nullptr;
}

// The first record, in record order, with a name of the list that ends with the pattern; the
// name's index in the list is not needed.
const _WORLDMAP_INFO* RecordWithNameRoute(std::u16string_view pattern, NameListRoute (*list)(const _WORLDMAP_INFO&)) {
    for (const _WORLDMAP_INFO* r : WorldMapRecordsRoute()) {
        const NameListRoute l = list(*r);
        for (int i = 0; i < l.Count(); ++i)
            if (EndsWithFirstOccurrenceRoute(l.Name(i), pattern)) return r;
    }
    return nullptr;
}

// The first record with a name of list O, and then of list P, ending with the pattern.
const _WORLDMAP_INFO* RecordWithNpcRoute(std::u16string_view pattern) {
    // List O is searched through all the records before list P is looked at, so an O match in the
    // last record beats a P match in the first.
    for (auto list : {ListORoute, ListPRoute})
        if (const _WORLDMAP_INFO* r = RecordWithNameRoute(pattern, list)) return r;
    return nullptr;
}

bool InNameListNoCaseRoute(const char16_t* name, NameListRoute l) {
    for (int i = 0; i < l.Count(); ++i)
        if (SameTextNoCaseRoute(l.Name(i), name)) return true;
    return false;
}

}  // namespace

// Clears the target, the next step and the name, but leaves the loaded graph alone. Theme and
// stage -1 stand for no target.
void MyStage::ResetRoute() {
    m_bRouteGuide = false;
    m_pRouteNext = nullptr;
    m_nRouteTheme = m_nRouteStage = -1;
    m_byRouteValue = 255;
    m_szRouteNpc[0] = 0;
}

void MyStage::SetRouteNpc(const char16_t* name) {
    // Longer names are cut to kRouteNpcChars - 1 characters, and null stores an empty name. The
    // source must not be m_szRouteNpc itself, because std::copy forbids a destination inside its
    // source range; SetRouteTarget checks for that.
    const std::u16string_view n = TextOfRoute(name).substr(0, kRouteNpcChars - 1);
    std::copy(n.begin(), n.end(), m_szRouteNpc);
    m_szRouteNpc[n.size()] = 0;
}

void MyStage::LoadAreaLinks() {
    m_queRoute.clear();
    const std::u16string folder = g_pResourceCfg ? std::u16string(g_pResourceCfg->GetTableFolder()) : std::u16string(u".");
    std::vector<uint8_t> bytes;
    // If the file cannot be read, the old graph and m_pRouteNext both stay in use. The queue was
    // emptied before this, as it also holds pointers into the graph.
    if (!plat::fs::ReadAll(folder + u"\\arealink.dat", bytes)) return;
    // Pointers into the old graph go with it.
    m_pRouteNext = nullptr;
    arealink::BuildAreaLinks(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), m_vecAreaLink);
}

// Breadth-first search from the current map. Each direct neighbour gets its own mark and passes it
// on to the maps reached through it, so the mark on the target names the first step without
// storing a path. If neighbours A and B get 1 and 2 and the target hangs off B, it carries mark 2
// and depth 2, and m_pRouteNext becomes B.
void MyStage::FindRoute() {
    if (!m_bRouteGuide) return;
    // The marks live in the graph itself, so those of the previous search must go first. A mark of
    // -1 means not yet visited.
    for (_AREA_LINK& e : m_vecAreaLink) e.nMark = -1, e.byDepth = -1;
    // On arrival guidance ends only if no name is set. With a name in m_szRouteNpc the target and
    // the guide flag are kept.
    if (g_nTheme == m_nRouteTheme && g_nStage == m_nRouteStage) {
        RouteLineRoute(1100049);
        m_pRouteNext = nullptr;
        if (!m_szRouteNpc[0]) ResetRoute();
        return;
    }
    const auto start = std::find_if(m_vecAreaLink.begin(), m_vecAreaLink.end(),
                                    [](const _AREA_LINK& e) { return e.nTheme == g_nTheme && e.nStage == g_nStage; });
    if (start == m_vecAreaLink.end()) return;

    m_queRoute.clear();
    // Mark 0 keeps the search from entering the start again through a link back, and it differs
    // from the neighbours' marks, which begin at 1.
    start->nMark = 0;
    int c = 0;
    for (_AREA_LINK* n : start->vecLink) {
        if (!n) continue;
        n->nMark = ++c;
        n->byDepth = 1;
        m_queRoute.push_back(n);
    }
    int foundMark = -1, depth = 0;
    while (!m_queRoute.empty()) {
        _AREA_LINK* front = m_queRoute.front();
        m_queRoute.pop_front();
        // The queue is first in, first out, so the first time the target comes off it the depth is
        // the smallest number of map changes.
        if (front->nTheme == m_nRouteTheme && front->nStage == m_nRouteStage) {
            foundMark = front->nMark;
            depth = front->byDepth;
            break;
        }
        for (_AREA_LINK* n : front->vecLink) {
            if (!n || n->nMark != -1) continue;
            n->nMark = front->nMark;
            // The depth byte holds at its top rather than wrapping to a negative count.
            n->byDepth = static_cast<int8_t>(std::min(front->byDepth + 1, 127));
            m_queRoute.push_back(n);
        }
    }
    m_queRoute.clear();

    // Turns the found mark back into a neighbour. The loop also runs when the target was not
    // reached and foundMark is still -1, which lets it come across an empty link.
    for (_AREA_LINK* n : start->vecLink) {
        if (!n) {
            if (g_nAccountGrade == 1 || g_nAccountGrade == 2)
                ShowMessageBox(u"[GM]지역링크파일의 연결상태가 불량합니다. 지역링크파일의 점검이 필요합니다.", 31102, 1, 0, 0,
                               0, 0, 0.0f, 0.0f, -1);
            break;
        }
        if (foundMark < 0 || n->nMark != foundMark) continue;
        m_pRouteNext = n;
        const int seconds = depth * kSecondsPerMapChangeRoute;
        // A depth of 7 gives 140 seconds, shown as 2 minutes and 20 seconds.
        const std::u16string time = FormatFilled(GetStringText(1015053), {int64_t{seconds / 60}, int64_t{seconds % 60}});
        const _WORLDMAP_INFO* target = g_WorldMap.FindMap(m_nRouteTheme, m_nRouteStage, -1, -1);
        const std::u16string targetName(TextOfRoute(target ? target->m_szName : nullptr));
        const std::u16string nextName(TextOfRoute(g_pMapTbl ? g_pMapTbl->GetMapName(n->nTheme, n->nStage) : nullptr));
        RouteLineRoute(FormatFilled(GetStringText(depth < 10 ? 1100040 : 1100041),
                               {targetName, nextName, int64_t{depth}, time}));
        return;
    }
    // Reached when no neighbour was chosen above. The old next step is dropped so that it cannot
    // point towards an earlier target.
    RouteLineRoute(1100070);
    m_pRouteNext = nullptr;
}

void MyStage::SetRouteTarget(const _WORLDMAP_INFO* record, bool withName, const char16_t* name) {
    if (record) SetRouteTarget(record->m_nTheme, record->m_nStage, withName, name);
}

void MyStage::SetRouteTarget(int theme, int stage, bool withName, const char16_t* name) {
    m_nRouteTheme = theme;
    m_nRouteStage = stage;
    m_bRouteGuide = true;
    // The search runs before the name is stored, so its arrival test sees the name set earlier.
    FindRoute();
    // The world map passes the stage's own name, so a true flag leaves it as it is.
    if (withName && name != m_szRouteNpc) SetRouteNpc(name);
}

void MyStage::RouteToSearchResult() {
    if (m_nRouteSearchRow < 0) return;
    CGUIDialog* dialog = FindGameDialog(kSearchDialogRoute);
    auto* list = dialog ? static_cast<CGUIListControl*>(dialog->GetControl(kSearchListRoute, GUI_CONTROL_LISTCONTROL)) : nullptr;
    // The row comes from the list's own selection; m_nRouteSearchRow serves just as a gate above.
    // Column 0 holds the name and column 1 the map name.
    ListCtrlItem* row = list ? list->GetItem(list->m_nSelected) : nullptr;
    if (!row) return;
    const std::u16string name = !row->vecText.empty() ? row->vecText[0] : std::u16string();
    const std::u16string mapName = row->vecText.size() > 1 ? row->vecText[1] : std::u16string();
    const _WORLDMAP_INFO* record = RecordNamedRoute(mapName.c_str());
    if (!record) return;
    m_nRouteTheme = record->m_nTheme;
    m_nRouteStage = record->m_nStage;
    // The name is stored only if the record has it in list O or P, ignoring case. Otherwise the
    // name set earlier stays.
    if (InNameListNoCaseRoute(name.c_str(), ListORoute(*record)) || InNameListNoCaseRoute(name.c_str(), ListPRoute(*record)))
        SetRouteNpc(name.c_str());
    m_bRouteGuide = true;
    // The dialog closes only once a record was found, so a failed lookup leaves it open.
    dialog->SetVisible(false);
    FindRoute();
}

void MyStage::RouteToQuestGoal(int mode, int index) {
    if (mode != 3 || index < 0 || index >= kQuestRecordSlots || !IsDialogShown(kQuestListWindowRoute)) return;
    const char16_t* goal = g_QuestGoalTable.aszText[index];
    std::u16string pattern;
    // Square brackets are dropped, so "[Old Gate]" is looked up as "Old Gate". The length bound
    // ends the loop even if the text fills its slot without a terminator.
    for (int i = 0; i < kQuestGoalChars && goal[i]; ++i)
        if (goal[i] != u'[' && goal[i] != u']') pattern += goal[i];
    if (pattern.empty()) return;
    const int kind = g_QuestGoalTable.anKind[index];
    const _WORLDMAP_INFO* record = nullptr;
    // Kind 1 needs the whole map name, ignoring case. Kinds 2 and 3 accept names that end with the
    // pattern, case included. Other kinds leave without a message.
    switch (kind) {
    case 1: record = RecordNamedRoute(pattern.c_str()); break;
    case 2:
        record = RecordWithNpcRoute(pattern);
        if (record) SetRouteNpc(pattern.c_str());
        break;
    case 3: record = RecordWithNameRoute(pattern, ListNRoute); break;
    default: return;
    }
    if (record) {
        m_nRouteTheme = record->m_nTheme;
        m_nRouteStage = record->m_nStage;
    }
    // A target set earlier counts too.
    if (m_nRouteTheme > 0 && m_nRouteStage > 0) {
        m_bRouteGuide = true;
        FindRoute();
        return;
    }
    // Shown when the lookup failed and no earlier target exists; the text depends on the kind of
    // goal.
    RouteLineRoute(kind == 1 ? 1015464 : kind == 2 ? 1015465 : 1015466);
}

void MyStage::RouteToQuestGoalEx(int, int) {
    // The quest window's goals (gated by its dialog) come from a table nothing fills: every goal
    // text is empty, so a click there sets no target.
}

void MyStage::RouteToName(int mode, const char16_t* text) {
    if (mode != 3 || !IsDialogShown(kQuestListWindowRoute)) return;
    // The name is cleared even when guidance is already on. FindRoute then ends the guidance if
    // the player stands on the target map.
    m_szRouteNpc[0] = 0;
    const std::u16string_view pattern = TextOfRoute(text);
    // With guidance on, the text is not looked up and the search below reruns for the present
    // target.
    if (!m_bRouteGuide) {
        const _WORLDMAP_INFO* record = RecordNamedRoute(text);
        // Tried in order: the whole map name, then endings in lists O and P, then in list N. A
        // match in O or P alone stores the text as the name.
        if (!record && !pattern.empty()) {
            record = RecordWithNpcRoute(pattern);
            if (record) SetRouteNpc(text);
            else record = RecordWithNameRoute(pattern, ListNRoute);
        }
        if (record) {
            m_nRouteTheme = record->m_nTheme;
            m_nRouteStage = record->m_nStage;
            m_bRouteGuide = true;
        }
    }
    if (m_bRouteGuide) FindRoute();
    else RouteLineRoute(1120124);
}
