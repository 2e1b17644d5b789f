// One table of the option dialogs' members, one builder: the dialog is emptied, then the caption,
// the option list with its four radios (or the notice when the condition fails) and the buttons.
#include "ui/handlers/npc/NpcOptionDialogs.h"

#include <algorithm>
#include <initializer_list>

#include "data/ItemInfo.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/GameLookups.h"
#include "ui/NpcDialog.h"
#include "ui/events/AnswerKit.h"

// BuildOptionDialog stores the opened member's kind here; members marked kOptionUnchanged leave
// the earlier value standing.
int32_t g_nOptionDialogKind = 0;
int32_t g_nNpcExchangeItem = 0;
// Two bytes gate button 49233: [2] must lie between 1 and 4, and [1] must be 0.
uint8_t g_abNpcGiftState[5] = {};

namespace {

// What is put away before the option dialog opens: the NPC dialog, nothing, or the dialog that
// holds the pressed control, the last with or without an exception for the inventory.
enum class OptionHide { NpcDialog, None, Own, OwnButInventory };
enum class OptionObject { A, B, C };
// Count and Relics look at the inventory, and failing them still opens the dialog, with a notice
// in place of the list. Equipped and GiftState refuse with a box before anything is hidden, and
// count as met afterwards.
enum class OptionCheck { Count, None, Relics, Equipped, GiftState };

constexpr int kOptionUnchanged = -1;

// One button's whole option dialog as data. The fields are filled by position, so a new field in
// the middle shifts the values of every table row.
struct OptionMember {
    int button;
    OptionObject object;
    OptionHide hide;
    OptionCheck check;
    // Inventory page for the Count check, numbered from 1. Members with another check do not use
    // it.
    int page;
    int32_t items[4];  // any of them counts toward the minimum
    // Compared with the sum over all listed items and stacks: for 49163, stacks of 30 and 20 reach
    // the 50.
    int minimum;
    int32_t kind, exchangeItem;
    int caption, list, listWidth, firstRadio;
    int description, descX, descW, descH;
    int ok, okX, okY;
    // A zero notMetButton leaves the notice without a button of its own, as for 49089 and 49204.
    int notMetStatic, notMetY, notMetButton, notMetX, notMetButtonY;
    // String ids, ended by the first zero or by the array's end; 49039 uses all twenty.
    int rows[20];
};

// Zero in a coordinate or size means the common one.
const OptionMember kOptionMembers[] = {
    {49316, OptionObject::A, OptionHide::NpcDialog, OptionCheck::Count, 4, {8980148}, 2, 700004, 8980148, 24101, 24122, 0, 24116,
     49172, 0, 0, 0, 24354, 0, 0, 24199, 0, 24121, 0, 0, {1140290, 1140289, 1140293, 1140292, 1140291}},
    {49283, OptionObject::A, OptionHide::NpcDialog, OptionCheck::Count, 4, {8980101}, 5, 700004, 8980101, 24101, 24122, 0, 24116,
     24197, 0, 0, 0, 24347, 0, 0, 24199, 0, 24121, 0, 0, {1140295, 1140294, 1140297, 1140298, 1140296}},
    {49270, OptionObject::A, OptionHide::NpcDialog, OptionCheck::Equipped, 0, {}, 0, 700007, 0, 49271, 24145, 0, 24146,
     49273, 0, 216, 82, 49272, 0, 0, 0, 0, 0, 0, 0, {}},
    {49233, OptionObject::A, OptionHide::NpcDialog, OptionCheck::GiftState, 0, {}, 0, 700007, 0, 24313, 24122, 0, 24116,
     24314, 0, 216, 82, 24312, 0, 0, 0, 0, 0, 0, 0, {1140228, 1140229, 1140230, 1140231, 1140232}},
    {49089, OptionObject::A, OptionHide::None, OptionCheck::Count, 3, {8890102}, 1, 700001, 0, 70398, 70401, 0, 70404,
     0, 0, 0, 0, 70402, 0, 0, 70400, 0, 0, 0, 0, {1110026, 1110028, 1110027, 1110031, 1110032, 1110030, 1110029}},
    {49204, OptionObject::A, OptionHide::None, OptionCheck::Count, 3, {8890102}, 1, 700002, 0, 70398, 70401, 0, 70404,
     0, 0, 0, 0, 70518, 0, 283, 70400, 0, 0, 0, 0, {1110033, 1110035, 1110034, 1110038, 1110039, 1110037, 1110036}},
    {49235, OptionObject::A, OptionHide::None, OptionCheck::Count, 4, {8990111, 8990112, 8990113, 8990114}, 1, 700008, 0,
     49236, 49237, 0, 49239, 49238, 30, 0, 0, 49243, 0, 0, 49245, 0, 49244, 0, 0, {300113, 300114, 300111, 300112}},
    {49163, OptionObject::A, OptionHide::None, OptionCheck::Count, 4, {8919001}, 50, 700004, 8919001, 49164, 24122, 0, 24116,
     49166, 0, 0, 0, 49165, 0, 0, 24199, 0, 24121, 0, 0, {1110040, 1110042, 1110041, 1110043}},
    {49033, OptionObject::A, OptionHide::None, OptionCheck::Count, 4, {8990049}, 5, 700004, 8990049, 24101, 24122, 0, 24116,
     24197, 0, 0, 0, 24120, 0, 0, 24199, 0, 24121, 0, 0,
     {1012182, 1012187, 1012172, 1012173, 1012176, 1012180, 1012183, 1012186, 1012149, 1012174, 1012178, 1012185}},
    {49223, OptionObject::A, OptionHide::None, OptionCheck::Count, 4, {8990124}, 1, 700006, 8990124, 49222, 49224, 0, 49226,
     49225, 30, 0, 0, 49230, 0, 0, 24199, 0, 49231, 0, 0, {1012096, 1012099, 1012097, 1012098}},
    {49039, OptionObject::A, OptionHide::OwnButInventory, OptionCheck::None, 0, {}, 0, 700005, 0, 24144, 24145, 0, 24146,
     24195, 0, 0, 0, 24150, 0, 0, 0, 0, 0, 0, 0,
     {1012167, 1012169, 1012170, 1012163, 1012164, 1012154, 1012162, 1012158, 1012160, 1012168,
      1012156, 1012166, 1012161, 1012152, 1012155, 1012165, 1012157, 1012151, 1012159, 1012153}},
    {49043, OptionObject::B, OptionHide::Own, OptionCheck::Relics, 4, {}, 0, kOptionUnchanged, 0, 70308, 70307, 0, 70311,
     70309, 0, 0, 0, 70325, 0, 283, 70310, 185, 70326, 0, 283, {1074543, 1074542, 1074541, 1074547, 1074546, 1074545}},
    {49060, OptionObject::C, OptionHide::Own, OptionCheck::Count, 4, {8980045}, 10, kOptionUnchanged, 0, 70352, 70351, 130,
     70355, 70353, 0, 0, 0, 70361, 62, 283, 70354, 185, 70362, 62, 283, {1012171, 1012173, 1012176, 1012180, 1012183}},
    {49063, OptionObject::A, OptionHide::Own, OptionCheck::Count, 3, {8890065}, 10, kOptionUnchanged, 0, 24101, 24122, 0,
     24116, 24197, 0, 0, 0, 70363, 0, 0, 24199, 185, 24121, 0, 0,
     {1012148, 1012177, 1012184, 1012150, 1012175, 1012179, 1012181}},
    {49054, OptionObject::A, OptionHide::Own, OptionCheck::Count, 4, {8980044}, 30, 700000, 8980044, 24101, 24164, 0, 24165,
     24197, 0, 0, 0, 24169, 0, 0, 24199, 0, 24170, 0, 0, {1110055, 1110057, 1110056, 1110058, 1110060, 1110059}},
    {49087, OptionObject::A, OptionHide::Own, OptionCheck::Count, 4, {8980050}, 10, kOptionUnchanged, 8980050, 24101, 24171, 0,
     24172, 24197, 0, 0, 0, 24176, 0, 0, 24199, 0, 24177, 0, 0, {1110062, 1110063, 1110061, 1110064, 1110065}},
};

// Wearing one of these refuses button 49270; having one on the first inventory page changes the
// rows it offers.
constexpr int32_t kListedWeapons[] = {7940051, 8010051, 8030051, 8060051, 8070051};
constexpr int kFirstPageSlots = 72;

CGUIDialog& OptionDialog(OptionObject o) {
    return o == OptionObject::A ? g_Dialog24100 : o == OptionObject::B ? g_Dialog24100b : g_Dialog24100c;
}

// The count of the items on a page; -1 when the page has no usable slot.
int OptionItemCount(int page, std::initializer_list<int32_t> items) {
    // The clamp keeps the loop inside the page's array whatever slot count is reported.
    const int slots = std::clamp(GetInvenSlotCount(page), 0, MyInfoState::kInvenSlots);
    if (page < 1 || page > MyInfoState::kInvenPages || slots == 0) return -1;
    int sum = 0;
    for (int k = 0; k < slots; ++k) {
        const _ITEM_INFO& rec = g_MyInfoState.m_aInven[page - 1][k];
        // Unused places in a member's item list are zero, so without the test for a positive id an
        // empty slot with id 0 would match them.
        if (rec.nItemID > 0 && std::find(items.begin(), items.end(), rec.nItemID) != items.end()) sum += rec.sCount;
    }
    return sum;
}

bool OptionConditionMet(const OptionMember& m) {
    switch (m.check) {
    case OptionCheck::Count: {
        const int sum = OptionItemCount(m.page, {m.items[0], m.items[1], m.items[2], m.items[3]});
        // An unusable page gives -1 and fails here even for a minimum of 0.
        return sum >= 0 && sum >= m.minimum;
    }
    case OptionCheck::Relics: {
        // One 8980034, fifty 8980035 and one 8980036 are all required before the pieces are looked
        // at.
        if (OptionItemCount(4, {8980034}) < 1 || OptionItemCount(4, {8980035}) < 50 || OptionItemCount(4, {8980036}) < 1)
            return false;
        // The four pieces are not added together: ten of a single one are enough, while nine of
        // each are not.
        for (int32_t piece : {8980037, 8980038, 8980039, 8980040})
            if (OptionItemCount(4, {piece}) >= 10) return true;
        return false;
    }
    // The remaining checks were settled by PassesOptionRefusals, or there is nothing to check.
    default: return true;
    }
}

// The callers pass page 0 with the equipment slot count and page 1 for the first inventory page.
bool HoldsListedWeapon(unsigned page, int slots) {
    for (int k = 0; k < slots; ++k) {
        _ITEM_INFO rec;
        g_MyInfoState.GetItem(&rec, page, static_cast<unsigned>(k));
        if (std::find(std::begin(kListedWeapons), std::end(kListedWeapons), rec.nItemID) != std::end(kListedWeapons))
            return true;
    }
    return false;
}

// The rows of 49270: whether the first inventory page holds one of the listed weapons.
void WeaponExchangeRows(int (&rows)[20]) {
    static constexpr int kWithout[] = {1140210, 1140211, 1140208, 1140209, 1140212, 1140215, 1140214, 1140213, 1140216, 1140217};
    static constexpr int kWith[] = {1140220, 1140221, 1140218, 1140219, 1140222, 1140225, 1140224, 1140223, 1140226, 1140227};
    const int* src = HoldsListedWeapon(1, kFirstPageSlots) ? kWith : kWithout;
    // Only ten of the twenty places are written. The rest stay zero from the table's empty list,
    // and that ends the rows.
    std::copy(src, src + 10, rows);
}

// False when the member refuses before anything else.
bool PassesOptionRefusals(const OptionMember& m) {
    if (m.check == OptionCheck::Equipped && HoldsListedWeapon(0, MyInfoState::kEquipSlots)) {
        RefuseBox(1140016);
        return false;
    }
    if (m.check == OptionCheck::GiftState) {
        // The range is tested first, so a state outside 1 to 4 gets its own message even when [1]
        // is set too.
        if (g_abNpcGiftState[2] < 1 || g_abNpcGiftState[2] > 4) return RefuseBox(1130111), false;
        if (g_abNpcGiftState[1] != 0) return RefuseBox(1016041), false;
    }
    return true;
}

// False when nothing at all happens (a control without a dialog).
bool HideForOption(const OptionMember& m, CGUIControl* control) {
    switch (m.hide) {
    case OptionHide::NpcDialog:
        g_NpcDialog.m_bFocus = false;
        if (CGUIButton* b = g_NpcDialog.GetButton(m.button)) b->m_bMouseOver = false;
        g_NpcDialog.SetVisible(false);
        return true;
    case OptionHide::None: return true;
    case OptionHide::Own:
    case OptionHide::OwnButInventory: {
        CGUIDialog* own = control ? control->GetDialog() : nullptr;
        // Without an owning dialog the caller opens nothing, though it still reports the button as
        // handled.
        if (!own) return false;
        // The inventory stays open beside the option dialog.
        if (m.hide == OptionHide::OwnButInventory && own == &g_Dialog11000) return true;
        own->m_bFocus = false;
        control->m_bMouseOver = false;
        own->SetVisible(false);
        return true;
    }
    }
    return true;
}

void AddOptionList(CGUIDialog& d, const OptionMember& m, const int (&rows)[20]) {
    CGUIListControl* list = nullptr;
    // The height of 104 shows four rows of 26, one for each radio; further rows are reached by
    // scrolling.
    d.AddListControl(m.list, 54, 73, m.listWidth ? m.listWidth : 192, 104, 1, nullptr, 0, 0, &list);
    jSprite* radio = DialogSprite(u"Radio_Setting.spr");
    if (list) {
        list->m_nSBWidth = 16;
        list->m_nItemHeight = 26;
        list->SetColumnWidth(0, 200);
        // The first row is added without a zero test, so a member that can reach this point needs
        // at least one row.
        list->AddItem(GetStringText(rows[0]), 0xFFFFFFFFu, 0, 0);
    }
    d.AddRadioButton(m.firstRadio, 1, 30, 81, radio, 0, false, true);
    if (list)
        if (ListCtrlItem* first = list->GetItem(0)) first->bSelected = true;
    // The spacing must equal the list's item height: the radios stand at 81, 107, 133 and 159. All
    // four are added even when the list has fewer rows.
    for (int i = 1; i < 4; ++i) d.AddRadioButton(m.firstRadio + i, 1, 30, 81 + 26 * i, radio, 0, false, false);
    if (list) {
        for (int i = 1; i < 20 && rows[i] != 0; ++i) list->AddItem(GetStringText(rows[i]), 0xFFFFFFFFu, 0, 0);
        list->UpdateRects();
    }
}

void BuildOptionDialog(const OptionMember& m, CGUIDialog& d, bool met, const int (&rows)[20]) {
    // Focus is cleared before the controls go, so that it does not rest on one that is being
    // removed.
    CGUIDialog::ClearFocus();
    d.SetVisible(true);
    // Members of the same object share one dialog, so whatever the previous member built has to be
    // cleared first.
    d.RemoveAllControls();
    d.AddStatic(m.caption, 30, 49, nullptr, 0, false);
    if (m.exchangeItem) g_nNpcExchangeItem = m.exchangeItem;
    jSprite* okSprite = DialogSprite(u"btn_ok.spr");
    if (!met) {
        d.AddStatic(m.notMetStatic, 30, m.notMetY ? m.notMetY : 186, nullptr, 0, false);
        // With no button of its own, the notice leaves only the cancel and close buttons added
        // below.
        if (m.notMetButton)
            d.AddButton(m.notMetButton, m.notMetX ? m.notMetX : 92, m.notMetButtonY ? m.notMetButtonY : 282, okSprite, 0, false);
    } else {
        // These two members show a text at this spot; the others get a hidden static in the same
        // place further down.
        if (m.button == 49089 || m.button == 49204) d.AddStatic(m.button == 49089 ? 70399 : 70520, 30, 186, nullptr, 0, false);
        AddOptionList(d, m, rows);
        if (m.description) {
            CGUIStatic* desc = nullptr;
            d.AddStatic(m.description, m.descX ? m.descX : 22, 180, nullptr, 0, false, &desc);
            // A width of zero keeps the static's own size; 49270 and 49233 set 216 by 82.
            if (desc && m.descW) desc->SetSize(m.descW, m.descH);
        }
        if (m.button != 49089 && m.button != 49204) {
            // For objects B and C this is the id that the notice uses when the condition fails, so
            // the control exists in both layouts, here invisible.
            const int hidden = m.object == OptionObject::A ? 24198 : m.object == OptionObject::B ? 70310 : 70354;
            CGUIStatic* s = nullptr;
            d.AddStatic(hidden, 30, 186, nullptr, 0, false, &s);
            if (s) s->SetVisible(false);
        }
        d.AddButton(m.ok, m.okX ? m.okX : 92, m.okY ? m.okY : 282, okSprite, 0, false);
    }
    jSprite* cancel = DialogSprite(u"btn_Cancel.spr");
    // The cancel button's id depends on the dialog object, and within A also on the member: 49089
    // and 49204 use 70403.
    if (m.object == OptionObject::A) d.AddButton(m.button == 49089 || m.button == 49204 ? 70403 : 24103, 137, 282, cancel, 0, false);
    else if (m.object == OptionObject::B) d.AddButton(70324, 137, 283, cancel, 0, false);
    else d.AddButton(70360, 107, 283, cancel, 0, false);
    jSprite* close = DialogSprite(u"btn_CloseDialog.spr");
    if (m.object == OptionObject::C) d.AddButton(1, 174, 7, close, 0, false);
    else d.AddButton(1, SprW(u"Dialog_Event.spr") - 30, 7, close, 0, false);
    if (m.kind != kOptionUnchanged) g_nOptionDialogKind = m.kind;
    if (d.IsVisible()) d.UpdateRects();
}

}  // namespace

// True means the id is in the table, even if a refusal or a missing owner kept the dialog from
// opening.
bool OpenNpcOptionDialog(int buttonId, CGUIControl* control) {
    const OptionMember* m = nullptr;
    // The search runs to the end, so a button listed twice would take its last entry; the table's
    // ids are all different.
    for (const OptionMember& e : kOptionMembers)
        if (e.button == buttonId) m = &e;
    if (!m) return false;
    int rows[20] = {};
    // The rows are copied because the table is constant and WeaponExchangeRows replaces them for
    // 49270.
    std::copy(std::begin(m->rows), std::end(m->rows), rows);
    // Refusals come before hiding, so the dialog the player pressed in stays on screen behind the
    // message.
    if (!PassesOptionRefusals(*m)) return true;
    if (m->check == OptionCheck::Equipped) WeaponExchangeRows(rows);
    if (!HideForOption(*m, control)) return true;
    CGUIDialog& d = OptionDialog(m->object);
    if (m->exchangeItem) g_nNpcExchangeItem = m->exchangeItem;
    // The condition only picks the layout, list or notice; by now the earlier dialog is already
    // put away.
    BuildOptionDialog(*m, d, OptionConditionMet(*m), rows);
    return true;
}
