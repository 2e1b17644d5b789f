// The quest progress of the local player: the quest list (message 121) that replaces it, the
// update of one quest (128), and the kill counters of the quests the progress list tracks.
#include <cstring>
#include <iterator>
#include <map>
#include <tuple>
#include <vector>

#include "core/CLog.h"
#include "features/CWorldMap.h"
#include "core/CMonitorWnd.h"
#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "game/QuestMarks.h"
#include "game/LuaDispatcher.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/QuestList.h"

namespace {

constexpr int kRecords = 14;
constexpr int kFirstRecord = 12, kRecordBytes = 16, kStateBlock = 252, kStateBytes = 2000;
constexpr int kQuests = 4000;

// One quest record of messages 121 and 128, as the server lays it out.
struct QuestRecord {
    int32_t nKills;
    int32_t nInfo;
    int16_t sQuestId;
    uint8_t byState;
    int8_t cMet;
};

template <class Record>
QuestRecord ReadQuestRecord(const Record& r, size_t at) {
    return {r.template Get<int32_t>(at), r.template Get<int32_t>(at + 8), r.template Get<int16_t>(at + 12),
            r.template Get<uint8_t>(at + 14), r.template Get<int8_t>(at + 15)};
}

// The two quests of a state byte: the low state first, then the high one; false for a
// character outside the nine valid ones.
bool SplitStateChar(uint8_t c, int& low, int& high) {
    const int v = c - '0';
    if (v < 0) return false;
    low = v % 10, high = v / 10;
    return low <= 2 && high <= 2;
}

bool MapLoaded() { return g_nTheme != -1 && g_nStage != -1; }

// The stage's record search for a text of the string table (the world map's names), then its
// first row selected and shown.
void SearchRecords(int textId) {
    const char16_t* pattern = g_pStringTbl ? g_pStringTbl->String(textId) : nullptr;
    g_MyStage.SearchWorldMapNames(pattern ? pattern : u"NonData");
    g_MyStage.m_nRouteSearchRow = 0;
    CGUIDialog* d = FindGameDialog(24337);
    if (auto* list = d ? static_cast<CGUIListControl*>(d->GetControl(24342, GUI_CONTROL_LISTCONTROL)) : nullptr)
        list->m_nSelected = 0;
    g_MyStage.RouteToSearchResult();
}

void ReactToSpecialQuest(int questId) {
    switch (questId) {
        case 1112: SearchRecords(1015190); break;
        case 1518:
            if (!g_MyInfoState.m_bQuest1518Shown) {
                g_MyInfoState.m_bQuest1518Shown = true;
                g_MyInfoState.m_byQuest1518Flag = 1;
            }
            break;
        case 1113:
            if (MapLoaded()) g_WorldMap.GuideToQuestGoal(1, questId);
            break;
        case 1340:
            if (MapLoaded()) g_WorldMap.GuideToQuestGoal(2, questId);
            break;
        case 1114:
            if (MapLoaded()) SearchRecords(1180015);
            break;
        case 1344:
            if (MapLoaded()) SearchRecords(1015191);
            break;
        default: break;
    }
}

// The goals a quest record brings: info, the kill count, the delivery and the NPCs met.
void ApplyRecordGoals(QUESTDATA& q, const QuestRecord& r) {
    q.info = r.nInfo;
    const int id = r.sQuestId;
    if (const int monster = QuestScriptInt("getkillMonsterID", id); monster > 0) q.killMonster[monster] = r.nKills;
    const int npc = QuestScriptInt("getdeliveryNpcID", id);
    const int item = QuestScriptInt("getdeliveryItemID", id);
    if (npc > 0 && item > 0) q.delivery[npc] = item;
}

}  // namespace

void MyInfoState::SetQuest(const PKT_QUEST_LIST& r) {
    CMonitorWnd::Print("SetQuest Start");
    if (!m_bLoaded) return;
    ClearQuests();
    // Every list places quests 1-4000, so the last list's tree serves again in place, each quest
    // as a new one: taking its 4,000 nodes out one by one and putting them back rebalanced the
    // tree twice per quest, a fifth of a list's cost. What no list places goes first.
    m_QuestData.swap(m_SpareQuests);
    m_QuestData.erase(m_QuestData.begin(), m_QuestData.lower_bound(1));
    m_QuestData.erase(m_QuestData.upper_bound(kQuests), m_QuestData.end());
    for (auto& entry : m_QuestData) entry.second.Reset();
    ResetQuestMarkCache();
    for (int i = 0; i < kRecords; ++i) {
        const QuestRecord rec = ReadQuestRecord(r, kFirstRecord + i * kRecordBytes);
        // A record that names no quest of the list or no state is dropped, as is one that
        // claims NPCs met below none.
        if (rec.sQuestId < 0 || rec.sQuestId > kQuests || rec.byState > 2 || rec.cMet < 0) {
            g_Log.Write("quest list: record %d (quest %d, state %u, met %d) dropped", i, rec.sQuestId, rec.byState,
                        rec.cMet);
            continue;
        }
        // A quest listed twice keeps its last record only: the NPCs met are not counted twice.
        QUESTDATA& q = m_QuestData.try_emplace(rec.sQuestId).first->second;
        q.Reset();
        q.idx = static_cast<uint32_t>(rec.sQuestId);
        q.state = rec.byState;
        g_MyStage.StartQuestTrigger(rec.sQuestId, rec.byState, 0);
        if (rec.sQuestId > 0) {
            ApplyRecordGoals(q, rec);
            for (int j = 1; j <= rec.cMet; ++j)
                if (const int npc = QuestScriptInt("getmeetNpcID", rec.sQuestId, j); npc != 0) q.meetNpc.push_back(npc);
        }
        if (rec.byState == 1) ReactToSpecialQuest(rec.sQuestId);
    }
    // Each half of the block names its quests in rising order, so each quest goes right after
    // the one before it in its half: a hint there spares a search of the whole list per quest.
    auto lowNext = m_QuestData.end(), highNext = m_QuestData.end();
    for (int k = 0; k < kStateBytes; ++k) {
        const int lowQuest = k < 1000 ? k + 1 : k + 1001;
        const int highQuest = k < 1000 ? k + 1001 : k + 2001;
        int low = 0, high = 0;
        const bool valid = SplitStateChar(r.Get<uint8_t>(kStateBlock + k), low, high);
        for (const auto& [id, state, hint] :
             {std::tuple{lowQuest, low, &lowNext}, std::tuple{highQuest, high, &highNext}}) {
            const auto at = m_QuestData.try_emplace(*hint, id);
            *hint = std::next(at);
            QUESTDATA& q = at->second;
            q.idx = static_cast<uint32_t>(id);
            if (valid) q.state = static_cast<uint8_t>(state);
            q.limitTime = QuestScriptInt("getLimitTime", id);
        }
    }
    RefreshNpcQuestMarks();
    CountNewQuests();
    UpdateQuestList();
    CMonitorWnd::PrintW(u"SetQuest End");
}

void MyInfoState::ClearQuests() {
    // The tree is kept whole (a swap) unless one is kept already; the next list cuts it to its own
    // quests. Freeing a tree that held a quest looked up outside the list, only to allocate the
    // next list's 4,000 again, cost a tenth of a list.
    if (m_SpareQuests.empty()) m_SpareQuests.swap(m_QuestData);
    m_QuestData.clear();
}

void MyInfoState::UpdateQuest(const PKT_QUEST_UPDATE& r) {
    const QuestRecord rec = ReadQuestRecord(r, kFirstRecord);
    if (!m_bLoaded || rec.sQuestId < 1) return;
    QUESTDATA& q = m_QuestData[rec.sQuestId];
    if (q.idx != static_cast<uint32_t>(rec.sQuestId)) return;  // not in the last quest list
    // States run 0-2, as in the list, which drops a record of any other.
    if (rec.byState > 2) {
        g_Log.Write("quest update: quest %d with state %u dropped", rec.sQuestId, rec.byState);
        return;
    }
    q.state = rec.byState;
    ApplyRecordGoals(q, rec);
    // One update adds at most the NPC met last.
    if (rec.cMet > 0 && q.meetNpc.size() + 1 == static_cast<size_t>(rec.cMet))
        if (const int npc = QuestScriptInt("getmeetNpcID", rec.sQuestId, rec.cMet); npc != 0) q.meetNpc.push_back(npc);
    RefreshNpcQuestMarks();
}

void MyInfoState::RefreshTrackedQuests() {
    CGUIDialog* window = FindGameDialog(kQuestWindowId);
    if (!window || !window->IsVisible()) return;
    for (const QuestSortEntry& e : g_ActiveQuestOrder) {
        if (e.id <= 0) continue;
        QUESTDATA& q = m_QuestData[e.id];
        if (const int monster = QuestScriptInt("getkillMonsterID", e.id); monster > 0) q.killMonster.try_emplace(monster, 0);
    }
    UpdateQuestList();
}
