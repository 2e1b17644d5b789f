// The quest a carried quest item names: its rewards in the reward display table, the quest item
// window's texts, goals and rewards, and the window's buttons by the quest's state.
#include <algorithm>
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "features/MonsterDictionary.h"
#include "data/CItemManager.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "game/QuestRewards.h"
#include "game/ScriptEngine.h"
#include "game/ScriptFiles.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/GameDialogs.h"

// Finds the quest named by a carried quest item, asks the quest scripts for its data, and shows
// the result in dialog 16024. LoadQuestItemRewards fills g_QuestReward and yields the quest id;
// UpdateUseItemQuestData and RefreshQuestItemButtons both start with it and stop on 0. The window
// keeps a second reward set in the g_QuestItemReward globals, so the two sets can be reset apart.
// A reset leaves -1 in these globals.
int32_t g_nRewardQuestId = -1;
int32_t g_anRewardSelection[2] = {-1, -1};
QuestRewardEntry g_QuestItemReward[4];
int32_t g_nQuestItemRewardQuestId = -1;
int32_t g_nQuestItemRewardChoice = -1;
int32_t g_nQuestItemRewardSelection2 = -1;

namespace {

constexpr int32_t kQuestItem = 8890155;
constexpr int kRewardEntries = 4;
constexpr size_t kContentsChars = 1023;

void ResetEntries(QuestRewardEntry (&entries)[4]) {
    for (QuestRewardEntry& e : entries) e = {-1, -1, -1};
}

const char16_t* Text(int id) {
    const char16_t* t = g_pStringTbl ? g_pStringTbl->String(id) : nullptr;
    return t ? t : u"NonData";
}

CGUIStatic* WindowStatic(int id) { return g_Dialog16024.GetStatic(id); }

void SetStatic(int id, const std::u16string& text) {
    if (CGUIStatic* s = WindowStatic(id)) s->SetText(text.c_str());
}

// The held count of an item over the page its id belongs to (slots 0-71).
int HeldCount(const MyInfoState& me, int32_t item) {
    // GetInvenTab's pages are used as counting from 1, while m_aInven counts from 0. A page
    // outside 1..kInvenPages gives 0.
    const int page = g_ItemManager.GetInvenTab(item, 1);
    if (page < 1 || page > MyInfoState::kInvenPages) return 0;
    int held = 0;
    for (const _ITEM_INFO& it : me.m_aInven[page - 1])
        if (it.nItemID == item) held += it.sCount;
    return held;
}

void SetButtonVisible(int id, bool visible) {
    if (CGUIButton* b = g_Dialog16024.GetButton(id)) b->m_bVisible = visible;
}

}  // namespace

// Writes just the entries it has data for, so the caller must reset the table first. The result is
// the script's own count, not the number of entries written: with 6 kinds and no skill, items 1 to
// 4 are asked for and 6 is returned, so a caller must clamp it before indexing the array.
int FillQuestRewards(QuestRewardEntry* entries, int questId, bool askKindsAlways) {
    const int skill = QuestScriptInt("getRewardSkill", questId);
    const int kinds = askKindsAlways || skill <= 0 ? QuestScriptInt("getRewardItemKind", questId) : 0;
    if (skill > 0) {
        // A skill takes entry 0 alone. Its nCount keeps the reset value -1, and no reward items
        // are read.
        entries[0].nId = skill;
        return kinds;
    }
    // The record has four entries, whatever the script answers.
    for (int n = 1; n <= std::min(kinds, kRewardEntries); ++n)
        if (const int item = QuestScriptInt("getRewardItem", questId, n); item > 0) {
            // The scripts count from 1 and the entries from 0. A number without an item leaves its
            // entry at -1 instead of moving later ones up.
            entries[n - 1].nId = item;
            entries[n - 1].nCount = QuestScriptInt("getRewardItemCount", questId, n);
        }
    return kinds;
}

void ResetQuestReward() {
    ResetEntries(g_QuestReward);
    g_nRewardQuestId = -1;
    g_anRewardSelection[0] = g_anRewardSelection[1] = -1;
}

void ResetQuestItemReward() {
    ResetEntries(g_QuestItemReward);
    g_nQuestItemRewardQuestId = -1;
    g_nQuestItemRewardChoice = g_nQuestItemRewardSelection2 = -1;
}

// The first 8890155 in m_aInven[2] with a non-zero nState4 names the quest; later ones are
// ignored. With none, g_nRewardQuestId ends as 0, not the -1 of a reset. The id is returned as
// int16_t, so it must fit in 16 bits.
int16_t MyInfoState::LoadQuestItemRewards() {
    int32_t quest = 0;
    for (const _ITEM_INFO& it : m_aInven[2])
        if (it.nItemID == kQuestItem && it.nState4 != 0) {
            quest = it.nState4;
            break;
        }
    ResetQuestReward();
    // The scripts are asked whatever the quest is, 0 included.
    FillQuestRewards(g_QuestReward, quest, false);
    g_nRewardQuestId = quest;
    return static_cast<int16_t>(quest);
}

void MyInfoState::UpdateUseItemQuestData() {
    const int quest = LoadQuestItemRewards();
    if (quest == 0) return;
    ResetQuestItemReward();
    g_nQuestItemRewardQuestId = quest;
    const int items = std::min(FillQuestRewards(g_QuestItemReward, quest, true), kRewardEntries);

    for (int id = 16025; id <= 16031; ++id) SetStatic(id, u"");
    // Both goal texts start from the same place. A quest with a monster moves 16030 down further
    // on, and without this the shift would carry over to the next quest shown.
    for (int id : {16029, 16030})
        if (CGUIStatic* s = WindowStatic(id)) s->SetLocation(250, 137);
    SetStatic(16025, FormatSafe(u"%s", {QuestScriptText("getName", quest)}));

    const std::vector<std::u16string> contents = QuestScriptList("getContents", quest);
    if (!contents.empty()) {
        std::u16string joined;
        for (const std::u16string& line : contents) joined += line;
        // 1023 characters still fit, 1024 do not. A longer text is refused whole, and the return
        // leaves the info, goal and reward texts blank as cleared above, with the title already
        // set.
        if (joined.size() > kContentsChars) {
            if (g_nAccountGrade >= 2)
                ShowMessageBox(u"[GM]MyInfoState::UpdateUseItemQuestData()함수에서 의행내용 삽입시 버퍼크기보다 내용이 "
                               u"큼.컨텐츠 수정 요함",
                               31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
            return;
        }
        SetStatic(16026, joined);
    }
    const std::vector<std::u16string> info = QuestScriptList("getInfo", quest);
    SetStatic(16028, info.empty() ? u"" : info.front());

    const int monster = QuestScriptInt("getkillMonsterID", quest);
    if (monster > 0) {
        const int need = QuestScriptInt("getkillMonsterCount", quest);
        const int have = m_QuestData[quest].killMonster[monster];
        char16_t name[64] = {};
        g_MonsterDictionary.GetMonsterName(monster, name, std::size(name));
        // The kill count is capped for display: 12 kills of 10 read 10 / 10. The goal items below
        // show the held count uncapped.
        SetStatic(16029, FormatSafe(u"[%s] %d / %d\n", {std::u16string(name), int64_t{std::min(have, need)}, int64_t{need}}));
    }
    std::u16string goals;
    const int goalKinds = QuestScriptInt("getGoalItemKind", quest);
    for (int n = 1; n <= goalKinds; ++n) {
        const int item = QuestScriptInt("getGoalItem", quest, n);
        const int need = QuestScriptInt("getGoalItemCount", quest, n);
        if (item <= 0) continue;
        const char16_t* itemName = g_ItemManager.GetName(item);
        goals += FormatSafe(u"[%s] %d / %d\n",
                            {std::u16string(itemName ? itemName : u""), int64_t{HeldCount(*this, item)}, int64_t{need}});
    }
    SetStatic(16030, goals);
    // The goal items go 15 below the kill line so that the two texts do not share one spot: with
    // 16029 at y 137 they start at 152.
    if (monster > 0)
        if (CGUIStatic* hunt = WindowStatic(16029); hunt)
            if (CGUIStatic* s = WindowStatic(16030)) s->SetLocation(s->GetX(), hunt->GetY() + 15);

    for (int n = 0; n < items; ++n) {
        // Entry n belongs to slot control 16032 + n, so the four entries reach 16035. With a skill
        // reward the entries after the first are still -1 and are skipped here.
        if (g_QuestItemReward[n].nId <= 0) continue;
        if (auto* slot = static_cast<CGUISlot*>(g_Dialog16024.GetControl(16032 + n, GUI_CONTROL_SLOT)))
            slot->m_nShownId = g_QuestItemReward[n].nId;
    }
    const int money = QuestScriptInt("getRewardMoney", quest), exp = QuestScriptInt("getRewardExp", quest);
    const int fame = QuestScriptInt("getRewardFame", quest), mileage = QuestScriptInt("getRewardMileage", quest);
    const int pvp = QuestScriptInt("getRewardPvpPoint", quest);
    SetStatic(16031, FormatFilled(Text(140002), {int64_t{money}, int64_t{pvp}}) + u"\n" +
                         FormatFilled(Text(140003), {int64_t{exp}, int64_t{fame}, int64_t{mileage}}));
}

void MyInfoState::RefreshQuestItemButtons() {
    const int quest = LoadQuestItemRewards();
    if (quest == 0) return;
    const auto it = m_QuestData.find(quest);
    // Looking up with find adds no entry, so a quest without a record leaves the buttons as they
    // are.
    if (it != m_QuestData.end()) {
        switch (it->second.state) {
            case 0:
                SetButtonVisible(16036, true);
                SetButtonVisible(16037, false);
                SetButtonVisible(16038, false);
                break;
            case 1: {
                SetButtonVisible(16036, false);
                SetButtonVisible(16037, true);
                SetButtonVisible(16038, false);
                // The script file has to run before npcsay is called. A non-zero result leaves the
                // method without that call and without the UpdateRects below.
                if (RunScriptFile(g_pLuaState, ScriptFilePath("npc_300117.luc").c_str()) != 0) return;
                LuaDispatcher say(g_pLuaState, "npcsay", 0, 4300117);
                break;
            }
            default: break;
        }
    }
    g_Dialog16024.UpdateRects();
}
