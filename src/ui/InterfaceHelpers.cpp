/*
 * Holds routines that put shared windows into a known state, and the sorting of the friend list.
 * The dialog routines look a window up by id, leave a missing one alone and switch ranges of its
 * controls through Show and small null-checking helpers, while the globals record the resulting
 * state. The two sort functions check the key first, then give StableSortBlocks a comparison that
 * reads raw bytes, so their arrays must consist of whole blocks of the fixed sizes.
 */
#include "ui/InterfaceHelpers.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/ScreenSize.h"
#include "features/CPvpLeague.h"
#include "ui/events/minigames/Attendance.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "ui/CGUIListBoxMCol.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIStatic.h"
#include "gui/UILoaders.h"
#include "ui/GuiEventWindows.h"
#include "ui/QuestList.h"

int g_nDialog15302View = 0;
int g_nDialog15302Selected = -1;
int g_nDialog15302PendingInput = 0;
bool g_bInventorySecondView = false;
bool g_bQuestPanelsHiddenByEvent = false;
bool g_bWarpPending = false;

namespace {
// Both ends are included; a single control is written with the same id twice.
struct IdRangeInterfaceHelpers {
    int first, last;
};
// Ids without a control are skipped, so a range may run across gaps in the numbering.
void Show(CGUIDialog* d, std::initializer_list<IdRangeInterfaceHelpers> ranges, bool show) {
    for (const IdRangeInterfaceHelpers& r : ranges)
        for (int id = r.first; id <= r.last; ++id)
            if (CGUIControl* c = d->FindControl(id)) c->SetVisible(show);
}
void InterfaceCheck(CGUIDialog* d, int id, bool on) {
    if (CGUIRadioButton* r = d->GetRadioButton(id)) r->SetChecked(on);
}
void EmptySlot(CGUIDialog* d, int id) {
    if (CGUISlot* s = d->GetSlot(id)) s->m_nShownId = 0;
}
void EmptyText(CGUIDialog* d, int id) {
    if (CGUIStatic* s = d->GetStatic(id)) s->SetText(u"");
}
void EmptyEdit(CGUIDialog* d, int id) {
    if (CGUIIMEEditBox* e = d->GetIMEEditBox(id)) e->SetText(u"");
}
}  // namespace

// The two directions are not mirror images: hiding closes both the quest window and the notice,
// showing brings back the quest window alone.
void HideQuestPanels(bool hide) {
    if (IsLeagueArenaMap()) return;
    CGUIDialog* quest = FindGameDialog(kQuestWindowId);
    if (hide) {
        // Raised even when neither panel was open, so the mark tells that hiding was asked for,
        // not that something was closed.
        g_bQuestPanelsHiddenByEvent = true;
        for (CGUIDialog* d : {FindGameDialog(kQuestNoticeDialogId), quest})
            if (d && d->IsVisible()) d->SetVisible(false);
        return;
    }
    // No window of the game keeps the quest panels hidden past its own close: they come back.
    g_bQuestPanelsHiddenByEvent = false;
    if (!quest) return;
    quest->SetVisible(true);
    // The x position is worked out anew from the screen width, so the window ends at the right
    // edge even after a change of resolution; its y stays as it was.
    quest->SetLocation(GetScreenWidth() - quest->m_width, quest->m_y);
    UpdateQuestList();
}

bool IsQuestPanelShown() {
    for (int id : {kQuestWindowId, kQuestNoticeDialogId})
        if (CGUIDialog* d = FindGameDialog(id); d && d->IsVisible()) return true;
    return false;
}

void ResetDialog73001() {
    CGUIDialog* d = FindGameDialog(73001);
    if (!d) return;
    Show(d,
         {{73901, 73908}, {71106, 71114}, {71149, 71149}, {71736, 71736}, {71920, 71923}, {71925, 71964},
          {73003, 73005}, {73008, 73008}, {73012, 73012}, {73014, 73015}, {73921, 73935}, {73938, 73943},
          {73946, 73946}, {73949, 73949}},
         false);
    // The buttons were just hidden; clearing the hover mark keeps them from appearing highlighted
    // when they are shown again.
    for (int id : {73003, 73004, 73005, 73008, 73012, 73014, 73015})
        if (CGUIButton* b = d->GetButton(id)) b->m_bMouseOver = false;
    // The static cast relies on the control type passed to GetControl, so both must name the same
    // class.
    auto list = [d](int id) { return static_cast<CGUIListBoxMCol*>(d->GetControl(id, GUI_CONTROL_LISTBOX_MCOL)); };
    if (CGUIListBoxMCol* l = list(71682)) l->ClearList7();
    for (int id : {73936, 73937}) {
        CGUIListBoxMCol* l = list(id);
        if (!l) continue;
        // Each list has its own clearing routine, so the ids cannot be exchanged. These two are
        // hidden as well, while 71682 above is emptied and keeps its visibility.
        id == 73936 ? l->ClearList8() : l->ClearList9();
        l->SetVisible(false);
    }
    ClearPageAskedFlags();
}

void SetDialog15302View(int view) {
    CGUIDialog* d = FindGameDialog(15302);
    // Tested before the dialog, so the pending input is cleared even when dialog 15302 does not
    // exist. A valid view without the dialog changes nothing, not even the remembered view.
    if (view < 0 || view > 2) {
        g_nDialog15302PendingInput = 0;
        return;
    }
    if (!d) return;
    g_nDialog15302View = view;
    switch (view) {
    case 0:
        // The pet tab gives way too: a visit to the pet page otherwise leaves two tabs chosen.
        InterfaceCheck(d, 15304, true);
        InterfaceCheck(d, 15312, false);
        InterfaceCheck(d, 15330, false);
        EmptySlot(d, 15305);
        if (CGUICheckBox* c = d->GetCheckBox(15306)) c->SetChecked(true);
        EmptyEdit(d, 15307);
        EmptyEdit(d, 15309);
        EmptyText(d, 15308);
        // In each view the shown and hidden ranges together cover 15305-15310, 15313-15329 and
        // 15331-15334, so the result does not depend on the view before. A control added to one
        // view needs an entry in all three.
        Show(d, {{15305, 15310}, {15328, 15328}}, true);
        Show(d, {{15313, 15327}, {15329, 15329}, {15331, 15334}}, false);
        EmptySlot(d, 15331);
        // Comes after Show, so the edit box is already visible when it asks for the focus.
        if (CGUIIMEEditBox* e = d->GetIMEEditBox(15309)) d->RequestFocus(e);
        break;
    case 1:
        InterfaceCheck(d, 15312, true);
        InterfaceCheck(d, 15304, false);
        InterfaceCheck(d, 15330, false);
        // -1 stands for no selection; entry texts 15325, 15326 and 15329 are emptied with it so
        // that they do not describe an earlier choice.
        g_nDialog15302Selected = -1;
        for (int id : {15325, 15326, 15329}) EmptyText(d, id);
        Show(d, {{15313, 15327}, {15329, 15329}, {15334, 15334}}, true);
        Show(d, {{15305, 15310}, {15328, 15328}, {15331, 15333}}, false);
        EmptyText(d, 15332);
        EmptySlot(d, 15331);
        break;
    case 2:
        InterfaceCheck(d, 15330, true);
        InterfaceCheck(d, 15304, false);
        InterfaceCheck(d, 15312, false);
        EmptyText(d, 15332);
        EmptySlot(d, 15331);
        Show(d, {{15310, 15310}, {15328, 15328}, {15331, 15333}}, true);
        Show(d, {{15305, 15309}, {15313, 15327}, {15329, 15329}, {15334, 15334}}, false);
        break;
    }
    d->UpdateRects();
}

void HideDialog15302() {
    if (CGUIDialog* d = FindGameDialog(15302)) d->SetVisible(false);
}

void ResetInventoryExpandView() {
    CGUIDialog* d = FindGameDialog(11000);
    if (!d) return;
    CGUIRadioButton* second = d->GetRadioButton(11084);
    // Nothing is touched unless the second view's radio is checked, so calling this in the first
    // view leaves the controls as they are.
    if (!second || !second->GetChecked()) return;
    Show(d, {{11074, 11081}, {11085, 11085}, {11089, 11089}, {11093, 11093}}, false);
    g_bInventorySecondView = false;
    second->SetChecked(false);
    InterfaceCheck(d, 11083, true);
    Show(d, {{11008, 11016}, {11018, 11019}, {11022, 11026}, {11054, 11056}}, true);
}

bool PrepareWarp() {
    // Comes first so that a refused warp neither closes dialog 27000 nor raises the pending flag.
    if (g_bWarpBlocked) return false;
    if (CGUIDialog* shop = FindGameDialog(27000); shop && shop->IsVisible()) shop->SetVisible(false);
    g_bWarpPending = true;
    return true;
}

void ReloadSprite(jSprite*& holder, const char16_t* path) { LoadSprite(holder, path); }
bool ReloadMotion(jMotion*& holder, const char16_t* path) { return LoadMotion(holder, path); }

namespace {
int Sign(int v) { return (v > 0) - (v < 0); }
// Copies the bytes instead of casting the pointer, because the address inside a byte block need
// not be aligned for a 32-bit read.
int32_t I32(const uint8_t* p) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
// 255 is read as 127, so it ties with a real 127 and sorts below a value such as 200.
int Byte28(const uint8_t* r) { return r[28] == 255 ? 127 : r[28]; }
}  // namespace

int CompareFriendRecords(const uint8_t* a, const uint8_t* b, int key) {
    switch (key) {
    case 0: {
        const int32_t x = I32(a + 20), y = I32(b + 20);
        // Compared rather than subtracted, because the difference of two 32-bit values can
        // overflow.
        return (x > y) - (x < y);
    }
    // The limit of 20 lets a name fill its whole field without a terminating zero.
    case 1: return Sign(std::strncmp(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b), 20));
    case 3: return Sign(Byte28(a) - Byte28(b));
    case 5: return Sign(int(a[33]) - int(b[33]));
    default: return 0;
    }
}

int CompareFriendKeys(const uint8_t* a, const uint8_t* b, int key) {
    if (key == 2) return Sign(std::strncmp(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b), 20));
    if (key == 4) {
        // Walks up to 22 units, at offsets 20 to 62, and builds each from its low byte first.
        for (size_t i = 20; i + 1 < kFriendKeyBytes; i += 2) {
            const uint16_t x = static_cast<uint16_t>(a[i] | (a[i + 1] << 8));
            const uint16_t y = static_cast<uint16_t>(b[i] | (b[i + 1] << 8));
            if (x != y) return x < y ? -1 : 1;
            // Reached when both units are equal, so a zero here ends both names together. If one
            // name is shorter, its zero has already compared below the other's unit.
            if (x == 0) return 0;
        }
        return 0;
    }
    return 0;
}

namespace {
// Sorts copies of the blocks and writes them back, since the block size is known at run time and
// the array cannot be sorted as typed elements. A null array or fewer than two blocks is left
// alone.
template <typename Compare>
void StableSortBlocks(uint8_t* data, size_t count, size_t size, Compare cmp, bool descending) {
    if (!data || count < 2) return;
    std::vector<std::vector<uint8_t>> blocks(count);
    for (size_t i = 0; i < count; ++i) blocks[i].assign(data + i * size, data + (i + 1) * size);
    std::stable_sort(blocks.begin(), blocks.end(), [&](const auto& x, const auto& y) {
        const int c = cmp(x.data(), y.data());
        // Descending turns the test round instead of reversing the result, so equal blocks keep
        // their order: keys 5a, 7, 5b become 7, 5a, 5b.
        return descending ? c > 0 : c < 0;
    });
    for (size_t i = 0; i < count; ++i) std::memcpy(data + i * size, blocks[i].data(), size);
}
}  // namespace

void SortFriendRecords(uint8_t* records, size_t count, int key, bool descending) {
    // Returns before any copying for keys that CompareFriendRecords treats as equal, including the
    // key list's 2 and 4.
    if (key != 0 && key != 1 && key != 3 && key != 5) return;
    StableSortBlocks(records, count, kFriendRecordBytes,
                     [key](const uint8_t* a, const uint8_t* b) { return CompareFriendRecords(a, b, key); }, descending);
}

void SortFriendKeys(uint8_t* keys, size_t count, int key, bool descending) {
    if (key != 2 && key != 4) return;
    StableSortBlocks(keys, count, kFriendKeyBytes,
                     [key](const uint8_t* a, const uint8_t* b) { return CompareFriendKeys(a, b, key); }, descending);
}
