/*
 * Decides which quests the player may take, lists the script quests among them in category 0 of a
 * tree, and drives the level-quest tab from offer to completion. Both table layouts are first
 * reduced to QuestConditions, so one filter serves them. On the level-quest tab,
 * UpdateLevelQuestButtons says whether there is a quest to show, and FillLevelQuestDetail then
 * writes its texts and stores its id. The button choice and CompleteLevelQuest work from that
 * stored id, so the detail has to be filled before them.
 */
#include "ui/handlers/quests/QuestWindowLevel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/ListTables.h"
#include "data/CItemManager.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "media/device/SafeFormat.h"
#include "scenes/MyCharSelect.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/GameLookups.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/windows/QuestButtons.h"
#include "ui/events/windows/QuestTree.h"
#include "ui/handlers/quests/QuestTreeFill.h"
#include "ui/handlers/quests/QuestWindowKit.h"

int16_t g_nLevelQuestId = 0;
int16_t g_nLevelQuestLevel = 0;
uint8_t g_bLevelQuestGoalDone = 0;
int32_t g_nQuestWindowRewardSel = -1;
int32_t g_nQuest1100State = 0;

namespace {

constexpr int kLqAccept = 16050, kLqCancel = 16051, kLqComplete = 16052;
constexpr int kLqFirstLevelQuest = 1600, kLqLastLevelQuest = 1799;
constexpr int kLqLevelQuestGoalsKept = 4;

// Entries store the quest id less one: a field of 1599 is quest 1600, the first level quest.
int LqQuestIdOf(const QuestListEntry& e) { return questkit::ScriptField(e, 0) + 1; }
bool LqIsLevelQuest(int q) { return q >= kLqFirstLevelQuest && q <= kLqLastLevelQuest; }

std::u16string LqText(int id) {
    const char16_t* t = GetStringText(id);
    return t ? std::u16string(t) : std::u16string();
}

// A 64-character buffer's worth of a formatted text.
std::u16string LqCut(std::u16string s, size_t chars) {
    // One unit is kept back for a terminator: with chars at 64, a text of 70 is cut to 63. chars
    // must be at least 1, or the subtraction wraps and nothing is cut.
    if (s.size() > chars - 1) s.resize(chars - 1);
    return s;
}

void LqEmptyDetail(CGUIDialog& w, int last) {
    for (int id = 16045; id <= last; ++id) questkit::EmptyStatic(w, id);
}

void LqShowLevelNotice(CGUIDialog& w) {
    LqEmptyDetail(w, 16048);
    questkit::SetStatic(w, 16049, LqCut(FormatFilled(LqText(1032021), {}), 64).c_str());
}

void LqShowLevelDetail(const QuestListEntry& e) {
    CGUIDialog& w = questkit::QuestWindow();
    const int q = LqQuestIdOf(e);
    const int level = e.abySetting[0];
    const std::u16string name = QuestScriptText("getName", q);
    const std::u16string title =
        LqCut(FormatFilled(u"{0xFF00FF00}[%d] %s{END}", {int64_t{level}, name}), 512);
    questkit::SetStatic(w, 16045, title.c_str());
    g_nLevelQuestLevel = static_cast<int16_t>(level);
    // Storing the id makes this the quest that the button choice and the completion request act
    // on.
    g_nLevelQuestId = static_cast<int16_t>(q);
    const std::vector<std::u16string> info = QuestScriptList("getInfo", q);
    questkit::SetStatic(w, 16046, info.empty() ? u"" : info.front().c_str());
    const int money = QuestScriptInt("getRewardMoney", q);
    const int exp = QuestScriptInt("getRewardExp", q);
    // A reward of zero or less leaves its line blank. The formatted temporary lives until the end
    // of the full expression, so its c_str() stays valid during the SetStatic call.
    questkit::SetStatic(w, 16047, money > 0 ? LqCut(FormatFilled(LqText(1015557), {int64_t{money}}), 64).c_str() : u"");
    questkit::SetStatic(w, 16048, exp > 0 ? LqCut(FormatFilled(LqText(1015558), {int64_t{exp}}), 64).c_str() : u"");
}

void LqAfterCompletionRequest(CGUIDialog& w, bool last) {
    g_bLevelQuestGoalDone = 0;
    if (UpdateLevelQuestButtons()) {
        questkit::ShowControl(w, kLqComplete, false);
        questkit::ShowControl(w, kLqCancel, false);
        questkit::ShowControl(w, kLqAccept, true);
    } else if (last) {
        questkit::ShowControl(w, kLqComplete, false);
    }
}

}  // namespace

// The signed casts turn a stored 255 into -1, which the filter reads as no requirement for job,
// faction and transform.
QuestConditions QuestConditions::Of(const QuestListEntry& e) {
    QuestConditions c;
    c.byListed = e.byFlag;
    c.byMinLevel = e.abySetting[0];
    c.byMaxLevel = e.abySetting[1];
    c.cJob = static_cast<int8_t>(e.abySetting[2]);
    c.cFaction = static_cast<int8_t>(e.abySetting[3]);
    c.cFactionSwitch = static_cast<int8_t>(e.abySetting[4]);
    c.cTransform = static_cast<int8_t>(e.abySetting[5]);
    c.cSex = static_cast<int8_t>(e.bySetting9);
    c.sNumber = questkit::ScriptField(e, 0);
    c.sBefore = questkit::ScriptField(e, 1);
    c.sBeforeState = questkit::ScriptField(e, 2);
    return c;
}

// Byte 0 of a record is the listed flag, so the level, job, faction and transform conditions sit
// one place later than in abySetting: the minimum level is aby[1], not aby[0].
QuestConditions QuestConditions::Of(const TextEntry& e) {
    QuestConditions c;
    c.byListed = e.aby[0];
    c.byMinLevel = e.aby[1];
    c.byMaxLevel = e.aby[2];
    c.cJob = static_cast<int8_t>(e.aby[3]);
    c.cFaction = static_cast<int8_t>(e.aby[4]);
    c.cFactionSwitch = static_cast<int8_t>(e.aby[5]);
    c.cTransform = static_cast<int8_t>(e.aby[6]);
    c.cSex = static_cast<int8_t>(e.aby[9]);
    c.sNumber = questkit::TableField(e, 0);
    c.sBefore = questkit::TableField(e, 1);
    c.sBeforeState = questkit::TableField(e, 2);
    return c;
}

bool PassesAvailabilityFilter(int index, const QuestConditions& e) {
    const MyInfoState& me = g_MyInfoState;
    // The numbers are positions in the list, not quest ids.
    if (index >= 745 && index <= 747 && g_MyCharSelect.GetServerIndex() != 5) return false;
    if (e.byListed == 0) return false;
    if (me.m_byLevel < e.byMinLevel || me.m_byLevel > e.byMaxLevel) return false;
    // A negative cJob accepts everyone, 0 only a player whose m_cJob1 is 0, 21 any nonzero job,
    // and another positive value exactly that job. A player with job 3 passes -1, 21 and 3 but
    // fails 0 and 4.
    if (e.cJob == 0 && me.m_cJob1 != 0) return false;
    if (e.cJob > 0 && e.cJob != 21 && (me.m_cJob1 == 0 || me.m_cJob1 != e.cJob)) return false;
    if (e.cJob == 21 && me.m_cJob1 == 0) return false;
    // The faction is compared only while cFactionSwitch is at most 31; a higher switch lets every
    // faction through.
    if (e.cFaction >= 0 && e.cFactionSwitch <= 31 && me.m_cFaction != e.cFaction) return false;
    if (e.cTransform >= 0 && me.m_cTransformer == 0) return false;
    if (e.cSex > 0 && me.m_cSex != e.cSex) return false;
    if ((e.sNumber == 59 || e.sNumber == 63) && me.m_cFaction >= 0) return false;
    const int q = e.sNumber + 1;
    // Recorded before the next test turns a started quest away, so the stored state can be
    // nonzero. An entry rejected by an earlier test leaves the old value in place.
    if (q == 1100) g_nQuest1100State = questkit::QuestState(1100);
    if (questkit::QuestState(q) != 0) return false;
    // The earlier quest is also stored less one: sBefore 99 with sBeforeState 2 requires quest 100
    // to be in state 2. A state outside 0-2 switches the test off.
    if (e.sBefore != -1 && e.sBeforeState >= 0 && e.sBeforeState <= 2 && questkit::QuestState(e.sBefore + 1) != e.sBeforeState)
        return false;
    return true;
}

void FillAvailableQuestsInto(CGUIListBoxTree& tree, int list) {
    for (int i = 0; i < questkit::ScriptQuestCount(); ++i) {
        const QuestListEntry& e = *questkit::ScriptQuest(i);
        if (!PassesAvailabilityFilter(i, QuestConditions::Of(e))) continue;
        // An offered quest is added under the all group first, then again under its band or kind
        // group. When there is no such group, parent stays -1 and the quest appears only once.
        tree.AddItem(0, QuestTreeTopNode(list, 0, 0), i, u"");
        const int kind = questkit::ScriptField(e, 3);
        int32_t parent = -1;
        if (kind == 0) {
            const int band = QuestLevelBand(e.abySetting[0]);
            if (band >= 0) parent = QuestTreeLevelNode(list, 0, band);
        } else {
            parent = QuestKindGroup(list, 0, kind);
        }
        if (parent >= 0) tree.AddItem(0, parent, i, u"");
    }
}

void FillAvailableQuests() {
    if (CGUIListBoxTree* tree = questkit::QuestWindowTree()) FillAvailableQuestsInto(*tree, 0);
}

void ShowAvailableQuests() {
    CGUIDialog& w = questkit::QuestWindow();
    w.RemoveTempControls();
    questkit::EmptyStatic(w, 16008);
    LqEmptyDetail(w, 16049);
    CGUIListBoxTree* tree = questkit::QuestWindowTree();
    if (!tree) return;
    // The old nodes go first, then the groups are built, because the fill looks up its parent
    // nodes among them.
    questkit::RemoveCategory(*tree, 0);
    BuildQuestTreeNodes(0);
    FillAvailableQuests();
    questkit::RelayoutTree(*tree, false);
}

bool UpdateLevelQuestButtons() {
    CGUIDialog& w = questkit::QuestWindow();
    const int level = g_MyInfoState.m_byLevel;
    if (level < 17) {
        LqShowLevelNotice(w);
        for (int id : {kLqAccept, kLqCancel, kLqComplete})
            if (questkit::ControlShown(w, id)) {
                questkit::ShowControl(w, id, false);
                break;
            }
        return false;
    }
    for (int i = 0; i < questkit::ScriptQuestCount(); ++i) {
        const QuestListEntry& e = *questkit::ScriptQuest(i);
        const int q = LqQuestIdOf(e);
        if (!LqIsLevelQuest(q)) continue;
        // A running quest answers true without touching the buttons; ShowLevelQuestTab picks
        // cancel or complete from the goal flag.
        if (questkit::QuestState(q) == 1) {
            questkit::EmptyStatic(w, 16049);
            return true;
        }
        if (e.abySetting[0] == level) {
            questkit::EmptyStatic(w, 16049);
            questkit::ShowControl(w, kLqAccept, true);
            return true;
        }
        // 194 is the last level with a level quest.
        if (level >= 194 && questkit::QuestState(g_nLevelQuestId) != 1) {
            LqShowLevelNotice(w);
            for (int id : {kLqAccept, kLqCancel, kLqComplete})
                if (questkit::ControlShown(w, id)) questkit::ShowControl(w, id, false);
            return false;
        }
    }
    return false;
}

void FillLevelQuestDetail() {
    for (int i = 0; i < questkit::ScriptQuestCount(); ++i) {
        const QuestListEntry& e = *questkit::ScriptQuest(i);
        const int q = LqQuestIdOf(e);
        if (!LqIsLevelQuest(q)) continue;
        // A running quest ends the search, while a level match fills the detail and lets the loop
        // go on. At level 31 with the level-30 quest still running, the running one ends up in the
        // detail whichever entry comes first.
        if (questkit::QuestState(q) == 1) return LqShowLevelDetail(e);
        if (e.abySetting[0] == g_MyInfoState.m_byLevel) LqShowLevelDetail(e);
    }
}

void ShowLevelQuestTab() {
    CGUIDialog& w = questkit::QuestWindow();
    w.RemoveTempControls();
    // All three buttons share one position, so the branches below leave at most one of them
    // visible.
    questkit::AddBottomButton(w, kLqAccept, 230);
    questkit::AddBottomButton(w, kLqCancel, 231);
    questkit::AddBottomButton(w, kLqComplete, 232);
    LqEmptyDetail(w, 16049);
    if (UpdateLevelQuestButtons()) FillLevelQuestDetail();
    // Tested only after the fill above, which may have just changed g_nLevelQuestId.
    if (questkit::QuestState(g_nLevelQuestId) == 1) {
        questkit::ShowControl(w, kLqCancel, !g_bLevelQuestGoalDone);
        questkit::ShowControl(w, kLqComplete, g_bLevelQuestGoalDone != 0);
        questkit::ShowControl(w, kLqAccept, false);
    } else {
        questkit::ShowControl(w, kLqAccept, UpdateLevelQuestButtons());
        questkit::ShowControl(w, kLqCancel, false);
        questkit::ShowControl(w, kLqComplete, false);
    }
    questkit::EmptyStatic(w, 16008);
    if (CGUIListBoxTree* tree = questkit::QuestWindowTree()) questkit::RelayoutTree(*tree, false);
}

void CompleteLevelQuest() {
    const int q = g_nLevelQuestId;
    CGUIDialog& w = questkit::QuestWindow();
    const int kinds = QuestScriptInt("getRewardItemKind", q);
    // A choice is demanded only when there are two or more reward kinds; while it is lacking,
    // nothing is sent.
    if (kinds > 1 && g_nQuestWindowRewardSel < 0) return NoticeLine(1074173, 255, 0, 0, 1600);
    struct Goal {
        int32_t item;
        int count, tab;
    } goals[kLqLevelQuestGoalsKept] = {};
    int kept = 0;
    const int n = QuestScriptInt("getGoalItemKind", q);
    // Script goal indices start at 1. An item of 0 or less is skipped without using up a slot, so
    // with n at 6 and only goal 2 empty, goals 1, 3, 4 and 5 are kept.
    for (int i = 1; i <= n && kept < kLqLevelQuestGoalsKept; ++i) {
        const int item = QuestScriptInt("getGoalItem", q, i);
        const int count = QuestScriptInt("getGoalItemCount", q, i);
        if (item > 0) goals[kept++] = {item, count, g_ItemManager.GetInvenTab(item, -1)};
    }
    for (int i = 0; i < kept; ++i) {
        if (goals[i].item <= 0 || GetInvenSlotCount(goals[i].tab) <= 0) continue;
        SendQuestComplete(q, goals[i].item, 0);
        LqAfterCompletionRequest(w, false);
    }
    // Goes out whatever the goals were, so a quest without goal items still sends one request,
    // with item 0.
    SendQuestComplete(q, 0, 0);
    LqAfterCompletionRequest(w, true);
}
