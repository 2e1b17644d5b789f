/*
 * Turns clicks in the inventory window into field requests, notices and changes of what the window
 * shows. OnInvenWindowEvent picks a handler by control id; the handler checks the game state, then
 * refuses, returns quietly or acts. The side list runs in steps: ShowSideList fills page 0,
 * SideListPrev and SideListNext move g_ConvenientPage and redraw through RefreshSideList,
 * AskSideEntry stores the chosen action, and UseSideEntry sends it once the question is answered.
 * Sorting, discarding and request 572 all read the shared g_HeldItem.
 */
#include "ui/events/items/InvenButtons.h"

#include <cstring>
#include <string>

#include "core/ItemRef.h"
#include "core/MapNumbers.h"
#include "core/NumberText.h"
#include "core/ScreenSize.h"
#include "data/ItemInfo.h"
#include "features/CGiftDoll.h"
#include "features/CTraGrEvent.h"
#include "features/CChaosServerWar.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "stage/MyStage.h"
#include "stage/MyStageCountdowns.h"
#include "tables/StringTbl.h"
#include "ui/GameChecks.h"
#include "ui/GameDialogs.h"
#include "ui/StaticRenderInven.h"
#include "ui/GuiUtilities.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/SharedHandlerOps.h"

// Carries the choice from AskSideEntry to UseSideEntry, because the answer button's event does not
// say which row was asked about.
int32_t g_nInvenSideChoice = -1;

namespace {

constexpr int kInvenWindowDialog = 11000, kStorageWindowDialog = 24000, kGiftBoxDialog = 70563;
constexpr int kFirstSideRow = 11062, kSideRows = 4;

CGUIDialog* Inventory() { return FindGameDialog(kInvenWindowDialog); }

// An id the dialog does not have is passed over, so a range given to ShowRange may contain gaps.
void ShowControl(CGUIDialog& d, int id, bool show) {
    if (CGUIControl* c = d.FindControl(id)) c->SetVisible(show);
}
void ShowRange(CGUIDialog& d, int first, int last, bool show) {
    for (int id = first; id <= last; ++id) ShowControl(d, id, show);
}

// The tab number of the first checked radio of a block, counted from `base`; 0 with none.
int CheckedTab(int dialogId, int firstRadio, int radios, int base) {
    CGUIDialog* d = FindGameDialog(dialogId);
    if (!d) return 0;
    // The radios must have consecutive ids in tab order. With first radio 24001 and base 6, a
    // checked 24003 is i = 2 and gives tab 8.
    for (int i = 0; i < radios; ++i)
        if (CGUIRadioButton* r = d->GetRadioButton(firstRadio + i); r && r->GetChecked()) return base + i;
    return 0;
}

// Both ends count: with 55 and 64, stages 55 and 64 themselves match.
bool StageBetween(int theme, int lo, int hi) { return g_nTheme == theme && g_nStage >= lo && g_nStage <= hi; }

// The byte of a side-list entry at an offset of its record's middle block.
int32_t EntryInt(const TB_CONVENIENTFUNCTION& r, int at) {
    // The block is raw bytes, so the number is copied out rather than read through a cast pointer,
    // which could be misaligned.
    int32_t v = 0;
    std::memcpy(&v, r.aby4 + at, sizeof v);
    return v;
}
int32_t EntryAction(const TB_CONVENIENTFUNCTION& r) { return EntryInt(r, 0); }
// Unsigned, so that an amount above 2147483647, such as 3000000000, stays positive when
// AskSideEntry widens it to 64 bits.
uint32_t EntryAmount(const TB_CONVENIENTFUNCTION& r) { return static_cast<uint32_t>(EntryInt(r, 8)); }
// The number the question shows is the record's fifth field.
int32_t EntryNumber(const TB_CONVENIENTFUNCTION& r) {
    int32_t v = 0;
    // The field is declared as text, but its first four bytes are taken as an integer; they are
    // copied, not parsed as digits.
    std::memcpy(&v, &r.szText16, sizeof v);
    return v;
}

// The dialog's bounding box and control rectangles after a view switch.
void RelayOut(CGUIDialog& d) {
    d.UpdateBoundingBox();
    d.UpdateRects();
}

}  // namespace

// The checks run in order and the first that fails decides which notice appears. The cooldown
// comes last and is silent, so repeated clicks during the wait show nothing and send nothing.
void CInvenWindow::SortItems(int controlId) {
    const auto refuse = [](int textId) { WhiteNotice(textId); };
    for (uint8_t busy : s_abSortBusy)
        if (busy) return refuse(1016008);
    if (s_bActionBusy) return refuse(1020007);
    if (StageBetween(102, 55, 64)) return refuse(1074394);
    if (s_bSortBlocked) return refuse(1074395);
    if (g_HeldItem.nItemID > 0) return refuse(1074233);
    if (g_nInvenSortCooldown > 0) return;
    // Set before the request goes out; until it has counted down to 0, further clicks stop at the
    // check above. Both sort buttons share this one counter.
    g_nInvenSortCooldown = kInvenSortCooldown;
    const int tab = controlId == 24007 ? CheckedTab(kStorageWindowDialog, 24001, 4, 6) : CheckedTab(kInvenWindowDialog, 11001, 5, 1);
    SendFieldRequest(697, {{12, 1, tab}});
}

void CInvenWindow::OpenGiftBox() {
    if (g_nTheme == 102) {
        NoticeLine(1065044, 255, 50, 50, 1000);
        return;
    }
    CGUIDialog* box = FindGameDialog(kGiftBoxDialog);
    const CGiftDoll* panel = g_MyStage.m_pGiftDoll;
    if (!box || !panel || !CGiftDoll::CanOpenGiftWindow() || box->IsVisible()) return;
    // Pending gifts block the window only while the gift flag is clear; with the flag set, or with
    // none pending, it opens.
    if (!panel->m_bGiftFlag && panel->m_nPendingGifts != 0) return;
    box->SetVisible(true);
    box->m_bFocus = false;
    // Leaves 50 pixels to the right of the box and 100 below it: on a screen 1024 wide, a box 200
    // wide starts at x = 774.
    box->SetLocation(GetScreenWidth() - 50 - box->m_width, GetScreenHeight() - 100 - box->m_height);
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    // Set after the topmost dialog's OnFocusOut, so the box ends up with the focus flag even if it
    // was itself the topmost one.
    box->m_bFocus = true;
    box->UpdateRects();
}

void CInvenWindow::DiscardItem() {
    const ItemRef held = g_HeldItem;
    _ITEM_INFO rec;
    g_MyInfoState.GetItem(&rec, held.nPage, held.nSlot);
    // The lock is read from the inventory record at the held page and slot, and counts only when
    // an item is really held.
    if (held.nItemID > 0 && rec.DropLock() > 0) {
        RefuseBox(1075009);
        return;
    }
    SelectedInvenItem pick;
    pick.nItemId = held.nItemID;
    pick.nTab = held.nPage;
    pick.nSlot = held.nSlot;
    // PrepareItemDrop does the remaining checks. Its codes -4 to -1 each lead to a notice here;
    // any other result needs no message from this handler.
    switch (PrepareItemDrop(pick)) {
    case -4: NoticeLine(1010142, 233, 0, 0, 1600); break;
    case -3: NoticeLine(1016090, 233, 0, 0, 1600); break;
    case -2:
    case -1: NoticeLine(1016066, 233, 0, 0, 1600); break;
    default: break;
    }
}

void CInvenWindow::SendItemAction572(CGUIControl*& control) {
    if (!CloseControlDialog(control)) return;
    SendFieldRequest(572, {{12, 1, g_HeldItem.nPage}, {13, 1, g_HeldItem.nSlot}, {16, 4, -1}});
    // Cleared only after the request, which reads the page and slot from the same fields.
    g_HeldItem.nPage = g_HeldItem.nSlot = 0xFF;
}

void CInvenWindow::SendTabRequest640(CGUIControl*& control) {
    if (!CloseControlDialog(control)) return;
    CGUIDialog* inv = Inventory();
    CGUIInvenListBox* grid = inv ? inv->GetInvenListBox(11007) : nullptr;
    // Without the inventory window or its grid the tab is sent as -1.
    SendFieldRequest(640, {{12, 1, grid ? grid->GetTabIndex() : -1}});
}

void CInvenWindow::ShowSideList() {
    if (CChaosServerWar::IsWarLobby(g_nTheme, g_nStage) || CChaosServerWar::IsWarMap(g_nTheme, g_nStage)) {
        RefuseBox(1065207);
        return;
    }
    if (IsTraGrMap()) {
        RedNotice(1010141);
        return;
    }
    for (uint8_t busy : s_abSideListBusy)
        if (busy) return;
    CGUIDialog* inv = Inventory();
    if (!inv) return;
    g_MyStage.m_bDrawerMoving = 1;
    g_ConvenientPage = 0;
    FillConvenientPage(*inv);
    // An action of 0 in the first slot means the page has no entry to offer, so the row and page
    // buttons are left as they are.
    if (EntryAction(g_ConvenientPageSlots[0]) == 0) return;
    ShowRange(*inv, kFirstSideRow, kFirstSideRow + kSideRows - 1, false);
    ShowRange(*inv, 11060, 11061, false);
}

void CInvenWindow::RefreshSideList() {
    CGUIDialog* inv = Inventory();
    if (!inv) return;
    // The upper limit is applied before the lower one, so an empty list ends on page 0: with a
    // page count of 0 the page becomes -1 here and 0 on the next line.
    if (g_ConvenientPage > g_ConvenientPageCount - 1) g_ConvenientPage = g_ConvenientPageCount - 1;
    if (g_ConvenientPage < 0) g_ConvenientPage = 0;
    // All four rows are hidden first, so a row that the new page does not show cannot linger from
    // the previous one.
    ShowRange(*inv, kFirstSideRow, kFirstSideRow + kSideRows - 1, false);
    ShowConvenientPage(*inv, g_MyStage.m_acDrawerSlotState);
}

void CInvenWindow::SideListPrev() {
    if (g_ConvenientPage > 0) --g_ConvenientPage;
    RefreshSideList();
}

void CInvenWindow::SideListNext() {
    // Stops at the last page: with 3 pages, page 2 stays 2. The list is redrawn either way.
    if (g_ConvenientPage < g_ConvenientPageCount - 1) ++g_ConvenientPage;
    RefreshSideList();
}

void CInvenWindow::AskSideEntry(int controlId) {
    // Button 11066 stands for slot 0 and 11069 for slot 3; any other id is refused before it can
    // index the page.
    const int i = controlId - 11066;
    if (i < 0 || i >= kSideRows) return;
    const TB_CONVENIENTFUNCTION& r = g_ConvenientPageSlots[i];
    g_nInvenSideChoice = EntryAction(r);
    char16_t amount[32];
    FormatThousands(static_cast<int64_t>(EntryAmount(r)), amount);
    const char16_t* pattern = GetStringText(111089);
    const std::u16string text =
        FormatSafe(pattern ? pattern : u"", {FormatArg(int64_t{EntryNumber(r)}), FormatArg(std::u16string(amount))});
    ShowMessageBox(text, controlId, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

void CInvenWindow::UseSideEntry(CGUIControl*& control) {
    // The request goes out before the box is looked at, so it does not depend on the box still
    // being visible.
    if (g_nInvenSideChoice != -1) SendFieldRequest(742, {{12, 4, g_nInvenSideChoice}});
    if (!g_MessageBoxDialog.IsVisible()) return;
    // The answer button is one of the box's own: it goes with the box, and is forgotten first.
    if (control && control->m_pDialog == &g_MessageBoxDialog) {
        HideControlDialog(control);
        return;
    }
    // Reached when the control is null or belongs to another dialog; the box is then closed by
    // hand, and its temporary controls are removed last.
    CGUIDialog::ClearFocus();
    g_MessageBoxDialog.SetVisible(false);
    g_MessageBoxDialog.RemoveTempControls();
}

// The counterpart of ShowExpandedSlots: each switches one group of controls on and the other off,
// so a control added to one view needs a line in both.
void CInvenWindow::ShowBasicSlots() {
    CGUIDialog* inv = Inventory();
    if (!inv) return;
    CGUIDialog::ClearFocus();
    ShowRange(*inv, 11008, 11016, true);
    ShowRange(*inv, 11018, 11019, true);
    ShowRange(*inv, 11022, 11026, true);
    ShowRange(*inv, 11054, 11056, true);
    ShowRange(*inv, 11074, 11081, false);
    ShowControl(*inv, 11089, false);
    ShowControl(*inv, 11093, false);
    ShowControl(*inv, 11085, false);
    RelayOut(*inv);
}

void CInvenWindow::ShowExpandedSlots() {
    CGUIDialog* inv = Inventory();
    if (!inv) return;
    CGUIDialog::ClearFocus();
    ShowRange(*inv, 11008, 11016, false);
    ShowRange(*inv, 11018, 11020, false);
    ShowRange(*inv, 11022, 11026, false);
    ShowRange(*inv, 11054, 11056, false);
    ShowRange(*inv, 11074, 11081, true);
    const TaehwaState& s = g_TaehwaState;
    // These controls follow the Taehwa state at the moment of the switch: 11089 and 11093 appear
    // only in slot state 2, and 11085 is hidden at stage 5.
    ShowControl(*inv, 11089, s.nSlotState == 2);
    ShowControl(*inv, 11093, s.nSlotState == 2);
    ShowControl(*inv, 11085, s.nStage != 5);
    RelayOut(*inv);
}

// Only asks for the change: g_TaehwaState and the window are left untouched here. The lock is
// tested before the slot state, so a locked slot gives 1015244 even in state 1. In state 2 the
// mode sent is 1, in state 0 it is 0.
void CInvenWindow::ToggleTaehwaSlot() {
    const TaehwaState& s = g_TaehwaState;
    if (s.bSlotLocked) {
        RefuseBox(1015244);
        return;
    }
    if (s.nSlotState == 1) {
        RefuseBox(1015245);
        return;
    }
    // State 1 was refused above, so only the closing mode of state 2 is left to ask for.
    const int mode = s.nSlotState == 2 ? 1 : 0;
    SendFieldRequest(981, {{12, 1, 0}, {13, 1, mode}});
}

// The event number is ignored; the control id alone decides. The control is passed on by reference
// to handlers that close its dialog, and is not used here after they return.
void OnInvenWindowEvent(int, int id, CGUIControl*& control) {
    if (id >= 11001 && id <= 11005) {
        SelectInventoryTab(id);
        HideDialogIfShown(75021);
        return;
    }
    if (id >= 11066 && id <= 11069) return CInvenWindow::AskSideEntry(id);
    switch (id) {
    case 11035: return CInvenWindow::OpenGiftBox();
    case 11036: return CInvenWindow::DiscardItem();
    case 11038: return CInvenWindow::SendItemAction572(control);
    case 11050: return CInvenWindow::SendTabRequest640(control);
    case 11053:
    // The storage window's sort button shares the handler, which uses the id to choose whose tab
    // radios to read.
    case 24007: return CInvenWindow::SortItems(id);
    case 11059: return CInvenWindow::ShowSideList();
    case 11060: return CInvenWindow::SideListPrev();
    case 11061: return CInvenWindow::SideListNext();
    case 11070: return CInvenWindow::UseSideEntry(control);
    case 11083: return CInvenWindow::ShowBasicSlots();
    case 11084: return CInvenWindow::ShowExpandedSlots();
    case 11085: return CInvenWindow::ToggleTaehwaSlot();
    default: return;
    }
}
