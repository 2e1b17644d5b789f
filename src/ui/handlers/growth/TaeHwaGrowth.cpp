/*
 * Fills the TaeHwa window's skill list for the chosen tab and turns its plus, minus and reset
 * buttons into checked requests or questions. One table ties each tab's radio to the index sent to
 * the server and to the learned-skill list behind it. A button's row is its offset within its
 * family plus the list's scroll position, and that row indexes the skill list directly. Raising
 * goes through MayRaise and is sent at once. Lowering looks for a fitting item with LowerCase and
 * then asks, leaving the row in the message box and, for item 8841019, the mode in
 * g_nTaeHwaLowerMode.
 */
#include "ui/handlers/growth/TaeHwaGrowth.h"

#include <algorithm>
#include <initializer_list>

#include "core/CLog.h"
#include "data/CItemManager.h"
#include "data/ItemRecords.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIScrollBar.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/SkillList.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/GameDialogs.h"
#include "ui/GameLookups.h"
#include "ui/events/AnswerKit.h"

int32_t g_nTaeHwaLowerMode = 0;
int32_t g_nTaeHwaResetButton = -1;
uint8_t g_bTaeHwaAltList = 0;
// The tab indexes run up to 12, hence thirteen rows, though 5 to 10 belong to no tab in the table
// below. Entries of 0 or less are skipped when the list is filled.
int32_t g_anTaeHwaAltIds[13][kTaeHwaAltIds] = {};

namespace {

constexpr int kTaeHwaWindow = 12000, kSkillList = 12012;
constexpr int kFirstPlus = 12005, kFirstMinus = 12105, kFirstReset = 12120, kTaeHwaGrowthRows = 7;
constexpr int32_t kResetItem = 8841016, kLowerItem = 8841019;
constexpr int kTaeHwaGrowthItemPage = 3;
constexpr int kNoTab = 255;

// Ties a tab's radio button to its two numberings. They part after the fifth tab: radio 12017 is
// tab 11 for the server but reads list 5, so one must not stand in for the other.
struct TaeHwaTab {
    int radio;
    int tabIndex;  // what request 116 names; -1 for the soul panel's tabs
    int list;      // the learned-skill list in storage order
};
constexpr TaeHwaTab kTaeHwaGrowthTabs[] = {
    {12001, 0, 0}, {12002, 1, 1}, {12003, 2, 2}, {12004, 3, 3}, {12014, 4, 4},
    {12017, 11, 5}, {12018, 12, 6}, {12016, -1, 7}, {12015, -1, 8},
};
// Taken by position, so the entry for 12002 must stay second in the table; the reset uses its
// radio and its list.
constexpr TaeHwaTab kSecondTab = kTaeHwaGrowthTabs[1];

const TaeHwaTab* TabOfRadio(int radio) {
    for (const TaeHwaTab& t : kTaeHwaGrowthTabs)
        if (t.radio == radio) return &t;
    return nullptr;
}

// The skills of one list in storage order, with its capacity.
_SKILL_INFO* List(int list, int* capacity) {
    // The capacity is set to 0 before null is returned, so a caller may read it even when there is
    // no list.
    if (list < 0 || list >= MyInfoState::kSkillLists) return *capacity = 0, nullptr;
    const MyInfoState::SkillListRow& row = MyInfoState::kSkillListRows[list];
    *capacity = row.nCapacity;
    return g_MyInfoState.m_aSkillList + row.nOffset;
}

// The record of a row, or null (with a log line) for a row outside the list.
_SKILL_INFO* RowOf(int list, int row) {
    // A valid row may still be an empty entry with no skill id; callers that need a skill test for
    // that themselves.
    int capacity = 0;
    _SKILL_INFO* skills = List(list, &capacity);
    if (!skills || row < 0 || row >= capacity) {
        g_Log.Write("TaeHwa: row %d is outside list %d (%d entries)", row, list, capacity);
        return nullptr;
    }
    return &skills[row];
}

// The sum of TaeHwa levels less one over the lists.
int GrowthSum(std::initializer_list<int> lists) {
    // A skill at level 1 adds nothing: levels 3, 1 and 5 give 2 + 0 + 4 = 6. A list named twice in
    // the argument is counted twice.
    int sum = 0;
    for (int list : lists) {
        int capacity = 0;
        const _SKILL_INFO* skills = List(list, &capacity);
        for (int i = 0; skills && i < capacity; ++i)
            if (skills[i].nSkillID > 0) sum += skills[i].cValue2 - 1;
    }
    return sum;
}

// Over list 0: the five base skills alone.
int BaseSum() {
    // Other ids in list 0 are left out, so raising them does not bring the 18 points that MayRaise
    // asks for any nearer.
    int capacity = 0;
    const _SKILL_INFO* skills = List(0, &capacity);
    int sum = 0;
    for (int i = 0; skills && i < capacity; ++i) {
        const int32_t id = skills[i].nSkillID;
        if (id == 1 || id == 2 || id == 3 || id == 4 || id == 7) sum += skills[i].cValue2 - 1;
    }
    return sum;
}

CGUIDialog* TaeHwaGrowthWindow() { return FindGameDialog(kTaeHwaWindow); }

// The soul panel's tabs have index -1 and are passed over, so null can also mean that one of them
// is checked. A tab returned from here has an index the server knows.
const TaeHwaTab* SelectedTab() {
    CGUIDialog* w = TaeHwaGrowthWindow();
    if (!w) return nullptr;
    for (const TaeHwaTab& t : kTaeHwaGrowthTabs) {
        const CGUIRadioButton* r = t.tabIndex >= 0 ? w->GetRadioButton(t.radio) : nullptr;
        if (r && r->GetChecked()) return &t;
    }
    return nullptr;
}

// Without the window, the list or its scroll bar this is 0, and button offsets then count from the
// first entry.
int TopRow() {
    CGUIDialog* w = TaeHwaGrowthWindow();
    CGUIControl* list = w ? w->FindControl(kSkillList) : nullptr;
    CGUIScrollBar* bar = list ? list->GetScrollBar() : nullptr;
    return bar ? bar->GetTrackPos() : 0;
}

void TaeHwaGrowthLine(int textId) { NoticeLine(textId, 255, 50, 50, 1600); }
// Returns false so that a rule can be written as a condition followed by "|| Refuse(...)", which
// shows both lines when the condition fails.
bool Refuse(int first, int second) {
    TaeHwaGrowthLine(first);
    TaeHwaGrowthLine(second);
    return false;
}

void ShowButtons(CGUIDialog& w, int first, bool shown) {
    for (int i = 0; i < kTaeHwaGrowthRows; ++i)
        if (CGUIControl* b = w.FindControl(first + i)) b->SetVisible(shown);
}

// Tab 12002: the reset buttons follow the last item of page 3 the item table knows.
void ApplyResetRule(CGUIDialog& w) {
    for (int s = 0; s < MyInfoState::kInvenSlots; ++s) {
        const int32_t id = g_MyInfoState.m_aInven[kTaeHwaGrowthItemPage - 1][s].nItemID;
        if (g_ItemManager.FindItem8800000(id)) ShowButtons(w, kFirstReset, id == kResetItem);
    }
}

// The required player level of a skill's next TaeHwa level: the float table read by entry
// (one kind cell and forty values an effect), truncated.
int RequiredLevel(const SkillDataRec& rec, int entry) {
    // With forty values an effect has 41 cells. Entry 168 is then effect 4 (168 / 41) and value 3
    // (168 % 41 - 1), the fourth value.
    constexpr int kCellsPerEffect = kSkillLevels + 1;
    const int effect = entry / kCellsPerEffect, value = entry % kCellsPerEffect - 1;
    const SkillEffect* row = M000011Tbl::GetValueRow(&rec, effect);
    // An entry that falls on a kind cell gives value -1 and so a requirement of 0: base 165 with
    // level 40 is 205, exactly 5 * 41.
    if (!row || value < 0 || value >= kSkillLevels) return 0;
    return static_cast<int>(row->values[value]);
}

// A level requirement of the listed skills; false (with its red line) when the player is below.
bool MeetsLevel(const _SKILL_INFO& skill, std::initializer_list<int32_t> ids, int base, bool unlessExcluded) {
    // A skill that is not in the given ids, or has no record, passes without a level test.
    if (std::find(ids.begin(), ids.end(), skill.nSkillID) == ids.end()) return true;
    const SkillDataRec* rec = g_M000011Tbl.Find(skill.nSkillID);
    if (!rec) return true;
    // Tab 12 passes true here, so a record with a nonzero b4 is let through whatever the player's
    // level; tab 2 tests its skills regardless of b4.
    if (unlessExcluded && rec->b4 != 0) return true;
    // The bases 165 and 1 each land one cell past a kind cell, so adding the current level picks
    // the next level's value. A skill at level 3 reads the fourth value, the requirement for level
    // 4.
    const int required = RequiredLevel(*rec, base + skill.cValue2);
    if (g_MyInfoState.m_byLevel >= required) return true;
    const char16_t* pattern = GetStringText(1015061);
    g_SystemMsg.AddMsg(FormatFilled(pattern ? pattern : u"", {int64_t{required}}), 255, 100, 100, 1600);
    return false;
}

constexpr std::initializer_list<int32_t> kSecondLevelSkills = {21105, 22105, 21205, 22205, 21305, 22305,
                                                               21405, 22405, 21505, 22505, 23205, 23305,
                                                               23505, 23105, 23405, 21605, 22605};
constexpr std::initializer_list<int32_t> kTwelfthLevelSkills = {61101, 61201, 61301, 61401, 61501, 61601,
                                                                62101, 62201, 62301, 62401, 62501, 62601,
                                                                63201, 63301, 63501, 63101, 63401};

bool IsBaseRefused(int32_t id) {
    return id == 5 || id == g_MyInfoState.m_nTaeHwaLockedSkill || (id >= 2010 && id <= 3037);
}

// Skills not named here, other than those refused beforehand, stop at 20.
int BaseCap(int32_t id) {
    if (id == 1 || id == 2) return 5;
    if (id == 1001) return 1;
    if (id == 3 || id == 4 || id == 7) return 6;
    return 20;
}

// Shows the red line for a refusal itself, so the caller just stops on false. The base tab
// measures cLevel against a fixed cap, while the other tabs measure cValue2 against the skill's
// own maximum.
bool MayRaise(int tabIndex, const _SKILL_INFO& skill) {
    if (tabIndex == 0) {
        if (IsBaseRefused(skill.nSkillID)) return TaeHwaGrowthLine(1074250), false;
        if (skill.cLevel >= BaseCap(skill.nSkillID)) return TaeHwaGrowthLine(1010070), false;
        return true;
    }
    // The skill's highest level is the skill list's (0 for a skill it does not hold).
    if (skill.cValue2 >= GetSkillMaxLevel(skill.nSkillID)) return TaeHwaGrowthLine(1010070), false;
    switch (tabIndex) {
    // 18 is the sum of levels above the first over the five base skills: 17 is refused with two
    // lines, 18 passes.
    case 1: return BaseSum() >= 18 || Refuse(1090020, 1090116);
    case 2:
        if (!MeetsLevel(skill, kSecondLevelSkills, 165, false)) return false;
        return BaseSum() >= 18 || Refuse(1090020, 1090116);
    case 3:
    case 4:
        // The base skills are tested first, so a player short of both sums is told about the base
        // skills and not about list 1.
        if (BaseSum() < 18) return Refuse(1090020, 1090116);
        return GrowthSum({1}) >= 60 || Refuse(1090003, tabIndex == 3 ? 1090004 : 1090124);
    case 11: return GrowthSum({1, 2, 3, 4}) >= 120 || Refuse(1090126, 1090127);
    // With 100 points over lists 1 to 4, 20 in list 5 and 10 in list 6, the sum is 100 + 20 + 10 +
    // 20 = 150 and just passes.
    case 12:
        if (!MeetsLevel(skill, kTwelfthLevelSkills, 1, true)) return false;
        // List 5 counts twice, as the window always summed it.
        return GrowthSum({1, 2, 3, 4, 5, 6, 5}) >= 150 || Refuse(1090126, 1090146);
    default: return true;
    }
}

// The lowering case of a tab and item: 1 the base tab's item, 2/3 the second and third tabs'
// own, 22-77 item 8841019 on tabs 12002-12018 (its mode kept); 0 none.
int LowerCase(const TaeHwaTab& tab) {
    // The smaller of the two counts keeps the scan inside the inventory array and within the slots
    // the player has.
    const int usable = std::min(GetInvenSlotCount(kTaeHwaGrowthItemPage), MyInfoState::kInvenSlots);
    int found = 0;
    for (int s = 0; s < usable; ++s) {
        const int32_t id = g_MyInfoState.m_aInven[kTaeHwaGrowthItemPage - 1][s].nItemID;
        const ItemRec8800000* rec = g_ItemManager.FindItem8800000(id);
        if (!rec) continue;
        // The record's type and sub-type (the 32-bit fields after its sex byte): type 19 are the
        // lowering items.
        const bool own = static_cast<int32_t>(rec->d1) == 19;
        // The base tab notes its item and goes on, while the other tabs return at the first
        // fitting slot. On tabs 12002 and 12003 the item in the lower slot therefore decides
        // between the tab's own case and item 8841019.
        switch (tab.radio) {
        case 12001:
            if (own && rec->baseValue == 1) found = 1;
            break;
        case 12002:
        case 12003: {
            const bool second = tab.radio == 12002;
            if (own && rec->baseValue == 2) return second ? 2 : 3;
            if (id == kLowerItem) return g_nTaeHwaLowerMode = second ? 1 : 2, second ? 22 : 33;
            break;
        }
        default:
            if (id != kLowerItem) break;
            // Each return stores the mode first and yields the value after the comma: tab 12017
            // sets mode 11 and returns 66. The mode is written just for item 8841019; other
            // results leave the earlier value in place.
            switch (tab.radio) {
            case 12004: return g_nTaeHwaLowerMode = 3, 44;
            case 12014: return g_nTaeHwaLowerMode = 4, 55;
            case 12017: return g_nTaeHwaLowerMode = 11, 66;
            case 12018: return g_nTaeHwaLowerMode = 12, 77;
            default: break;
            }
        }
    }
    return found;
}

}  // namespace

// The dialog is taken from the clicked radio itself. If the control is null, is no known tab or
// has no list beside it, the old contents stay.
void OnTaeHwaTab(CGUIControl* tab) {
    const TaeHwaTab* t = tab ? TabOfRadio(tab->m_nID) : nullptr;
    CGUIDialog* w = t ? tab->m_pDialog : nullptr;
    auto* list = w ? static_cast<CGUIListBoxSCol*>(w->GetControl(kSkillList, GUI_CONTROL_LISTBOX_SCOL)) : nullptr;
    if (!list) return;
    list->RemoveAllItems();
    // The base tab hides the reset buttons and leaves plus and minus as they are. The soul panel's
    // tabs, with index -1, change no buttons.
    if (t->radio == 12001) {
        ShowButtons(*w, kFirstReset, false);
    } else if (t->tabIndex > 0) {
        ShowButtons(*w, kFirstPlus, true);
        ShowButtons(*w, kFirstMinus, true);
        if (t->radio == 12002)
            ApplyResetRule(*w);
        else
            ShowButtons(*w, kFirstReset, false);
    }
    // The index test keeps the soul panel's -1 from reaching the array; those tabs show their
    // learned skills even while the alternative list is on.
    if (g_bTaeHwaAltList && t->tabIndex >= 0) {
        for (int32_t id : g_anTaeHwaAltIds[t->tabIndex])
            if (id > 0) list->AddItemId(id);
        return;
    }
    int capacity = 0;
    const _SKILL_INFO* skills = List(t->list, &capacity);
    for (int i = 0; skills && i < capacity; ++i)
        if (skills[i].nSkillID > 0) list->AddItemId(skills[i].nSkillID);
}

void OnTaeHwaRaise(int controlId) {
    if (g_MyInfoState.m_wSkillPoint == 0) return;
    const TaeHwaTab* tab = SelectedTab();
    // With the list scrolled down by 3, button 12007 is row 3 + 2 = 5.
    const int row = TopRow() + controlId - kFirstPlus;
    // With no tab checked no list's rules apply: the server hears of no tab.
    if (tab) {
        // The row must exist in the tab's list before the rules read it. Any refusal ends here and
        // nothing is sent.
        const _SKILL_INFO* skill = RowOf(tab->list, row);
        if (!skill || !MayRaise(tab->tabIndex, *skill)) return;
    }
    PKT_116 r;
    r.Init();
    r.Set<uint8_t>(12, static_cast<uint8_t>(tab ? tab->tabIndex : kNoTab));
    r.Set<uint8_t>(13, static_cast<uint8_t>(row));
    g_FieldServer.SendReq116(r.Data());
}

void OnTaeHwaLower(int controlId) {
    const TaeHwaTab* tab = SelectedTab();
    if (!tab) return;
    const int row = TopRow() + controlId - kFirstMinus;
    // This first lookup uses the clicked tab's list, since the refusal below concerns the skill
    // the player sees.
    const _SKILL_INFO* clicked = RowOf(tab->list, row);
    if (!clicked) return;
    if (tab->tabIndex == 0 && IsBaseRefused(clicked->nSkillID)) return NoticeLine(1010056, 255, 50, 50, 1600);
    const int c = LowerCase(*tab);
    // The answers read the row from the box (a box still showing keeps its own value).
    g_MessageBoxDialog.m_nUserValue = row;
    // The case's own list: the base list for case 1, lists 1-6 for the others.
    const int list = c == 1 ? 0 : c == 2 ? 1 : c == 3 ? 2 : c >= 22 ? c / 11 - 1 : -1;
    // Dividing by 11 turns the item cases into lists: 22 gives 1, 66 gives 5 and 77 gives 6. Case
    // 0 gives -1, so without a lowering item no question is asked.
    const _SKILL_INFO* skill = list >= 0 ? RowOf(list, row) : nullptr;
    // A skill at level 1 or below has nothing left to lower.
    if (!skill || skill->nSkillID <= 0 || skill->cLevel <= 1) return;
    switch (c) {
    case 1: return AskBox(1074114, 37540);
    case 2: return AskBox(1074065, 37541);
    case 3: return AskBox(1074065, 37542);
    default: {
        // One question serves the cases from 22 to 77; the stored mode is what tells them apart
        // afterwards.
        const char16_t* pattern = GetStringText(1073118);
        const char16_t* name = g_ItemManager.GetName(kLowerItem);
        ShowMessageBox(FormatFilled(pattern ? pattern : u"", {std::u16string(name ? name : u"")}), 70926, 1, 0, 0, 0, 0,
                       8.0f, 53.0f, -1);
    }
    }
}

void OnTaeHwaResetConfirm(int resetButtonId) {
    CGUIDialog* w = TaeHwaGrowthWindow();
    // The selection may have changed since the question was asked, so the second tab must still be
    // checked when the answer comes.
    const CGUIRadioButton* second = w ? w->GetRadioButton(kSecondTab.radio) : nullptr;
    if (!second || !second->GetChecked()) return;
    const CGUIButton* button = w->GetButton(resetButtonId);
    // The id must lie in 12120 to 12126, which keeps the row offset within 0 to 6, and a button in
    // state -1 or 3 is not accepted.
    if (!button || resetButtonId < kFirstReset || resetButtonId >= kFirstReset + kTaeHwaGrowthRows || button->m_nState == -1 ||
        button->m_nState == 3)
        return;
    const int row = TopRow() + resetButtonId - kFirstReset;
    const _SKILL_INFO* skill = RowOf(kSecondTab.list, row);
    PKT_746 r;
    r.Init();
    // The lowest slot holding the reset item is the one named in the request, along with the
    // skill's id and its row.
    for (int s = 0; s < MyInfoState::kInvenSlots; ++s)
        if (g_MyInfoState.m_aInven[kTaeHwaGrowthItemPage - 1][s].nItemID == kResetItem) {
            r.Set<int32_t>(12, skill ? skill->nSkillID : 0);
            r.Set<int32_t>(16, row);
            r.Set<uint8_t>(20, static_cast<uint8_t>(s));
            break;
        }
    g_FieldServer.Send(r.Data(), PKT_746::kSize);
    // Forgets the button the question was about once its request has gone out.
    g_nTaeHwaResetButton = -1;
}

void OnTaeHwaEvent(int, int controlId, CGUIControl*& control) {
    // The plus, minus and tab ids do not overlap, so the order of these tests does not matter. The
    // reset buttons from 12120 match none of them.
    if (controlId >= kFirstPlus && controlId < kFirstPlus + kTaeHwaGrowthRows) return OnTaeHwaRaise(controlId);
    if (controlId >= kFirstMinus && controlId < kFirstMinus + kTaeHwaGrowthRows) return OnTaeHwaLower(controlId);
    if (TabOfRadio(controlId)) OnTaeHwaTab(control);
}
