/*
 * Builds the quest window's progress list from the player's quest state, the quest text records
 * and script queries. UpdateQuestList clears the list, collects and sorts the quests in progress
 * in g_ActiveQuestOrder, then has FillQuestProgressList write their titles and goals. Each text
 * line goes through AddQuestListLine, which looks the list box up again and wraps the text.
 * Without the window nothing is shown, but the order is still rebuilt.
 */
#include "ui/QuestList.h"
#include "features/MonsterDictionary.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/CLog.h"
#include "core/ListTables.h"
#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "game/LuaDispatcher.h"
#include "ui/CGUIListBoxTree.h"
#include "media/device/SafeFormat.h"
#include "media/text/CharWidths.h"
#include "media/text/jFontManager.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "ui/GuiEventWindows.h"

// Filled from the front by UpdateQuestList; entries past the quests found keep id -1.
QuestSortEntry g_ActiveQuestOrder[kActiveQuestSlots];

QUESTDATA& GetQuestEntry(int32_t questId) { return g_MyInfoState.m_QuestData[questId]; }

namespace {
constexpr int kInvenSlots = 72;
constexpr int kChargeTab = 2;
constexpr int32_t kChargeItems[] = {8590001, 8590002, 8590007, 8590009, 8510011, 8510012, 8510021, 8510031};

CGUIDialog* QuestWindow() { return FindGameDialog(kQuestWindowId); }
CGUIListBox* QuestList() {
    CGUIDialog* d = QuestWindow();
    return d ? static_cast<CGUIListBox*>(d->GetControl(kQuestListId, GUI_CONTROL_LISTBOX)) : nullptr;
}

// Without a font manager each text measures 0, so the width does not cause a split in a window
// wider than 30.
int WidthQuestList(const std::u16string& s) { return g_pFontManager ? g_pFontManager->GetTextWidth(s.c_str()) : 0; }

// Each character's share of the measured width, or empty when only whole measures are right.
std::vector<int> CharWidths(const std::u16string& s) {
    std::vector<int> widths;
    if (g_pFontManager) GetCharWidths(*g_pFontManager, s, widths);
    return widths;
}

// The marker is two characters in the text, a backslash and an 'n', not a real line break.
bool IsMarker(const std::u16string& s, size_t i) { return i + 1 < s.size() && s[i] == u'\\' && s[i + 1] == u'n'; }

std::u16string Format(const char16_t* format, const std::vector<FormatArg>& args) { return FormatSafe(format, args); }

void AddTitle(int q) {
    const int level = QuestScriptInt("getNeedLevel", q);
    AddQuestListLine(Format(u"[%d]%s", {level, QuestScriptText("getName", q)}).c_str(), kQuestTitleColour);
    if (CGUIListBox* list = QuestList()) list->UpdateRects();
}

// A monster id of 0 or below means the quest has no kill goal. The shown count stops at the
// requirement: 12 kills of 10 read "10 / 10".
void AddKillGoal(int q) {
    const int monster = QuestScriptInt("getkillMonsterID", q);
    if (monster <= 0) return;
    const int required = QuestScriptInt("getkillMonsterCount", q);
    const int count = GetQuestEntry(q).killMonster[monster];
    char16_t monsterName[64] = {};
    g_MonsterDictionary.GetMonsterName(monster, monsterName, std::size(monsterName));
    const std::u16string name = monsterName;
    const bool met = count >= required;
    AddQuestListLine(Format(u"     %s %d / %d\n", {name, met ? required : count, required}).c_str(),
                     met ? kQuestMetColour : kQuestPlainColour);
}

// Adds up the stacks of the item in its own tab, so stacks of 30 and 15 count as 45. Tabs are
// numbered from 1 but stored from 0, and a tab outside 1-5 gives 0 before the array is touched.
int HeldCount(int32_t item) {
    const int tab = g_ItemManager.GetInvenTab(item, 1);
    if (tab < 1 || tab > 5) return 0;
    int count = 0;
    for (int s = 0; s < kInvenSlots; ++s)
        if (g_MyInfoState.m_aInven[tab - 1][s].nItemID == item) count += g_MyInfoState.m_aInven[tab - 1][s].sCount;
    return count;
}

bool IsChargeItem(int32_t item) {
    for (int32_t c : kChargeItems)
        if (c == item) return true;
    return false;
}

// Whether a held charge item of the id reached a full charge: its slot's soul value against its
// record's capacity.
bool FullyCharged(int32_t item) {
    const uint32_t maximum = g_ItemManager.GetMaxDurability(item);
    // Also keeps the division below from dividing by zero.
    if (maximum == 0) return false;
    for (int s = 0; s < kInvenSlots; ++s) {
        const _ITEM_INFO& slot = g_MyInfoState.m_aInven[kChargeTab - 1][s];
        if (slot.nItemID != item) continue;
        // Widened to 64 bits so the multiplication cannot overflow. The division rounds down: with
        // a capacity of 300, a value of 299 gives 99 and is not full, while 300 gives 100.
        const int64_t charge = static_cast<int64_t>(slot.sPercent) * 100 / maximum;
        if (charge >= 100) return true;
    }
    return false;
}

// The script numbers goals from 1. The name may be null, so it is replaced by an empty text before
// formatting.
void AddItemGoals(int q, int goals) {
    for (int j = 1; j <= goals; ++j) {
        const int32_t item = QuestScriptInt("getGoalItem", q, j);
        const int required = QuestScriptInt("getGoalItemCount", q, j);
        const int count = HeldCount(item);
        int shown = count;
        bool met = count >= required;
        // A held charge item counts all or nothing: one uncharged item of 1 required shows "0 /
        // 1", and a full one shows "1 / 1". One full slot is enough, provided the held count also
        // reaches the requirement.
        if (IsChargeItem(item) && count >= 1) {
            met = FullyCharged(item) && count >= required;
            shown = met ? required : 0;
        } else if (met) {
            shown = required;
        }
        const char16_t* name = g_ItemManager.GetName(item);
        AddQuestListLine(Format(u"     %s  %d / %d\n", {std::u16string(name ? name : u""), shown, required}).c_str(),
                         met ? kQuestMetColour : kQuestPlainColour);
    }
}

// Adds nothing while the quest id is 0 or the letter quest table is not loaded.
void AddLetterQuest() {
    const int32_t id = g_LetterQuestProgress.nQuestId;
    if (id == 0 || !g_pLetterQuestTbl) return;
    g_pLetterQuestTbl->Walk([&](const TB_LETTERQUEST& r) {
        if (r.nGroupID != id) return false;
        auto text = [](TblText t) {
            const char16_t* s = g_pLetterQuestTbl->Text(t);
            return std::u16string(s ? s : u"");
        };
        AddQuestListLine(Format(u"[%d ~ %d] %s", {int(r.by9), int(r.by10), text(r.szQuestName)}).c_str(),
                         kQuestTitleColour);
        const int count = g_LetterQuestProgress.nCount;
        AddQuestListLine(Format(u"     %s %d / %d\n", {text(r.szGoalName), count, int(r.wGoalCount)}).c_str(),
                         count == r.wGoalCount ? kQuestMetColour : kQuestPlainColour);
        return false;
    });
}
}  // namespace

// Makes at most two list lines of one text; the second is not measured or split again. The texts
// are passed on in the given colour.
void AddQuestListLine(const char16_t* text, uint32_t colour) {
    CGUIListBox* list = QuestList();
    if (!list || !text) return;
    std::u16string s(text);
    if (s.size() > static_cast<size_t>(kQuestLineChars)) s.resize(kQuestLineChars);
    // The window exists here, because the list was found through it.
    const int limit = QuestWindow()->m_width - 30;
    std::u16string first, second;
    bool hasSecond = false;
    // With a window 300 wide the limit is 270. Thirty characters of width 10 reach it at the 27th,
    // so 26 stay on the first line and four move to the second.
    if (WidthQuestList(s) > limit) {
        bool keepNext = false;
        const std::vector<int> widths = CharWidths(s);
        int firstWidth = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            if (IsMarker(s, i)) {
                // Skips the marker and the one character after it; the min keeps substr from
                // throwing when the text ends there.
                second = std::u16string(8, u'\t') + s.substr(std::min(s.size(), i + 3));
                hasSecond = true;
                break;
            }
            if (keepNext) {
                // The ']' that reached the limit stayed; the split falls here.
                second = std::u16string(8, u'\t') + s.substr(i);
                hasSecond = true;
                break;
            }
            first.push_back(s[i]);
            // Without single widths the whole first part is measured again after each character.
            firstWidth = widths.empty() ? WidthQuestList(first) : firstWidth + widths[i];
            if (firstWidth >= limit) {
                // A closing bracket that reaches the limit stays on the first line, so a bracketed
                // name keeps its end. If it is the last character, no second line is made.
                if (s[i] == u']') {
                    keepNext = true;
                    continue;
                }
                first.pop_back();
                second = std::u16string(8, u'\t') + s.substr(i);
                hasSecond = true;
                break;
            }
        }
    } else {
        // A text that fits is split just at the marker, and a marker with nothing left after it
        // adds no second line.
        const size_t m = s.find(u"\\n");
        if (m != std::u16string::npos) {
            first = s.substr(0, m);
            const std::u16string rest = s.substr(std::min(s.size(), m + 3));
            if (!rest.empty()) {
                second = std::u16string(7, u'\t') + rest;
                hasSecond = true;
            }
        } else {
            first = s;
        }
    }
    list->AddItem(first.c_str(), colour, 0);
    if (hasSecond) list->AddItem(second.c_str(), colour, 0);
}

void UpdateQuestList() {
    if (CGUIListBox* list = QuestList()) list->RemoveAllItems();
    for (QuestSortEntry& e : g_ActiveQuestOrder) e = QuestSortEntry{};
    int n = 0, skipped = 0;
    // The clamp keeps the loop inside the entries array whatever the stored count is.
    const int listed = std::clamp(g_TextEntryTable.nCount, 0, kListTableEntries);
    for (int i = 0; i < listed; ++i) {
        // The quest list's copy: its first byte is the quest's kind, its first number the index.
        const TextEntry& r = g_TextEntryTable.entries[i];
        // The record holds an index counted from 0 while quest ids start at 1, so index 41 is
        // quest 42.
        const int id = static_cast<int16_t>(r.awValue[0]) + 1;
        if (GetQuestEntry(id).state != 1) continue;
        // The scan goes on after the order is full so that the log gives the full number left out.
        // Places are given in record order, before sorting, so a later quest with a lower level
        // does not displace an earlier one.
        if (n >= kActiveQuestSlots) {
            ++skipped;
            continue;
        }
        g_ActiveQuestOrder[n].id = id;
        g_ActiveQuestOrder[n].needLevel = static_cast<int16_t>(QuestScriptInt("getNeedLevel", id));
        g_ActiveQuestOrder[n].kind = r.aby[0];
        ++n;
    }
    if (skipped) g_Log.Write("quest list: %d quests in progress past the %d listed", skipped, kActiveQuestSlots);
    // Sorts by needed level, lowest first. Quests of equal level can change places: levels 5, 5, 1
    // swap the first with the last, which reverses the two fives.
    for (int p = 0; p < n; ++p)
        for (int k = p + 1; k < n; ++k)
            if (g_ActiveQuestOrder[k].needLevel < g_ActiveQuestOrder[p].needLevel)
                std::swap(g_ActiveQuestOrder[k], g_ActiveQuestOrder[p]);
    FillQuestProgressList(n);
}

// Appends without clearing, so the list must be emptied first, as UpdateQuestList does. It expects
// the first count entries of the order to be filled.
void FillQuestProgressList(int count) {
    if (count > kActiveQuestSlots) count = kActiveQuestSlots;
    for (int i = 0; i < count; ++i) {
        const int q = g_ActiveQuestOrder[i].id;
        const int kind = g_ActiveQuestOrder[i].kind;
        const int goals = QuestScriptInt("getGoalItemKind", q);
        const int monster = QuestScriptInt("getkillMonsterID", q);
        // Quests 1600-1799 get a title and kill goal here whatever their kind; outside that range,
        // a quest of kind 0 gets no lines.
        if (q >= 1600 && q < 1800) {
            AddTitle(q);
            AddKillGoal(q);
        }
        if (kind != 0 && (goals > 0 || monster > 0)) {
            AddTitle(q);
            AddItemGoals(q, goals);
            AddKillGoal(q);
        }
    }
    CGUIListBox* list = QuestList();
    // The size is checked before the letter quest is added, so its id is tested as well; the
    // notice appears just when neither sort of quest has anything to show.
    if (list && list->GetSize() == 0 && g_LetterQuestProgress.nQuestId == 0) {
        for (int i = 0; i < 4; ++i) list->AddItem(u"", kQuestPlainColour, 0);
        AddQuestListLine(GetStringText(1032007), kQuestPlainColour);
        list->UpdateRects();
    }
    AddLetterQuest();
}
