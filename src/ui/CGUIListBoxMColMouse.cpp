/*
 * Handles mouse input for the list box and starts the store purchases and sales that begin with a
 * click. HandleMouse settles focus, offers the message to the scroll bar, then picks a hover or
 * press method by message and control id. Those methods turn the pointer into a (row, half) pair
 * using the text rectangle, row height and scroll position. In the item-pair lists a double click
 * leads to Purchase, and a press with an item on the cursor leads to Sale. Both can end in a
 * quantity or message box, so what is being traded is kept in globals between steps.
 */
#include <algorithm>
#include <climits>
#include <string>

#include "core/ItemRef.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "ui/GameLookups.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "ui/CGUIListBoxMCol.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "ui/GameListRecords.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "protocol/FieldStates.h"
#include "tables/TblClasses.h"
#include "ui/handlers/npc/NpcStoreState.h"
#include "tables/StringTbl.h"
#include "gui/ControlState.h"
#include "gui/GuiEvents.h"

// Purchase also sets this itself when an item needs no question, and clears it once the purchase
// packet has gone out.
bool g_bStoreBuyConfirmed = false;
// Sale copies the carried item here before emptying the cursor, so the item stays known while a
// box is open.
ItemRef g_SellCandidate;
int32_t g_nEmoticonOnCursor = 0;

namespace {
using namespace plat;

// The left and top edges belong to the box, the right and bottom edges do not, so adjoining boxes
// never share a pixel.
bool InBox(int x, int y, int left, int top, int w, int h) { return x >= left && x < left + w && y >= top && y < top + h; }
bool VisibleListBoxMColMouse(int id) {
    CGUIDialog* d = FindGameDialog(id);
    return d && d->m_bVisible;
}
// Reads the number kept on button 27001 of a dialog, which Purchase and Sale use as the NPC id.
// The found flag tells a missing dialog or button from a kept value of 0.
int KeptValue(int dialog, bool& found) {
    CGUIDialog* d = FindGameDialog(dialog);
    CGUIButton* b = d ? d->GetButton(27001) : nullptr;
    found = b != nullptr;
    return b ? b->m_nKeptValue : 0;
}
void Box(int textId, int kind) { ShowMessageBox(GetStringText(textId), kind, true, 0, 0, 0, 0); }
// A data text formatted with one integer (copied as it stands unless its conversions are integers).
void FormatWithIntsPending(char16_t* out, size_t cap, const char16_t* fmt, int v) { FormatWithInts(out, cap, fmt, &v, 1); }
// std::to_string gives only ASCII characters, so widening them one by one is exact.
std::u16string NumListBoxMColMouse(long long v) {
    const std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}


// The store's own id groups; the order of the table is the order of the tests.
struct Group {
    char name;
    // Id of the radio button in the inventory dialog (11000) that Purchase clicks to show where
    // the item will go.
    int tab;
    // Both ends of a range are included. A group with fewer than 18 ranges leaves the rest
    // zero-filled, and GroupOf skips those by their zero upper end.
    int32_t ranges[18][2];
};
// D must stay ahead of F because its ranges lie inside F's: 8990111 is found as D, though
// 8910000-8999998 would match it too. The letter matters, since Purchase always treats F items as
// bought by quantity.
constexpr Group kGroups[] = {
    {'A', 11001, {{7410000, 7419999}, {7910000, 7929999}, {7930000, 7939998}, {7940000, 7949998}, {7991011, 7992255},
                  {8000001, 8004999}, {8005000, 8009999}, {8010000, 8099998}, {8100000, 8109999}, {8110000, 8209998},
                  {9300000, 9399998}, {9510000, 9609998}, {17930000, 17949999}, {17950000, 17959999},
                  {17991011, 17991255}, {17992011, 17992255}, {18010000, 18089999}, {18110000, 18209999}}},
    {'B', 11002, {{7200000, 7299998}, {7510000, 7519998}, {7520000, 7529998}, {7530001, 7530998}, {8210000, 8309998},
                  {8310000, 8409998}, {8410000, 8509998}, {8510000, 8609998}, {8610000, 8689998}, {8699001, 8699999},
                  {8710000, 8799998}, {9410000, 9509998}}},
    {'C', 11003, {{1100001, 1199998}, {1200001, 1299998}, {8800001, 8909998}}},
    {'D', 11004, {{8990111, 8990111}, {8991003, 8991005}}},
    {'E', 11005, {{7810001, 7909998}}},
    {'F', 11004, {{8910000, 8999998}}},
};
const Group* GroupOf(int32_t id) {
    for (const Group& g : kGroups)
        for (const auto& r : g.ranges)
            if (r[1] != 0 && id >= r[0] && id <= r[1]) return &g;
    return nullptr;
}

}  // namespace

// The text-input box (33000) opened for a quantity: its text, limits and first text, the focus
// moved into the edit box and cleared again so the next release gives it back.
void OpenQuantityBox(int textId, int byteLimit, int widthLimit, const std::u16string& first, int action) {
    CGUIDialog* d = FindGameDialog(33000);
    if (!d) return;
    // The OK button carries the action that tells the two uses of this box apart: Purchase passes
    // 1 and Sale passes 2.
    if (CGUIButton* b = d->GetButton(33003)) b->m_nKeptValue = action;
    if (CGUIStatic* s = d->GetStatic(33001)) s->SetText(GetStringText(textId));
    CGUIIMEEditBox* edit = d->GetIMEEditBox(33002);
    if (edit) {
        edit->m_Buffer.Clear();
        // Purchases and sales share this one edit box with different limits (1 and 8, 4 and 32, 4
        // and 36), so both limits are set afresh at each opening.
        edit->m_nByteLimit = byteLimit;
        edit->m_nWidthLimit = widthLimit;
    }
    d->SetVisible(true);
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    if (edit) {
        edit->SetText(first.c_str());
        d->RequestFocus(edit);
    }
    CGUIDialog::ClearFocus();
    d->m_bFocus = true;
    d->UpdateRects();
}

bool HasFreeTabSlot(int tab) {
    // Only tabs 1-5 hold items; an id outside them (-1) has no free slot and reads none.
    if (tab < 1 || tab > 5) return false;
    // On the other tabs this is -1, which no slot index equals, so no slot is held back.
    const int reserved = tab == 5 ? g_MyInfoState.m_nSummonedPetCell : -1;
    const int slots = GetInvenSlotCount(tab);
    for (int k = 0; k < slots; ++k) {
        // The pet's cell is passed over even when it reads as empty; a tab with only that cell
        // left counts as full.
        if (k == reserved) continue;
        _ITEM_INFO rec;
        g_MyInfoState.GetItem(&rec, tab, k);
        // Item id 0 marks an empty slot.
        if (rec.nItemID == 0) return true;
    }
    return false;
}

namespace {
}  // namespace

char StoreGroupOf(int32_t itemId) {
    const Group* g = GroupOf(itemId);
    return g ? g->name : 0;
}

bool CGUIListBoxMCol::HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) {
    if (!m_bVisible) return false;
    // Focus is requested before the scroll bar sees the message, so a press on the scroll bar also
    // gives this control the focus.
    if (msg == WM_LBUTTONDOWN && !m_bHasFocus && m_pDialog) m_pDialog->RequestFocus(this);
    // A message the scroll bar takes never reaches the rows, so dragging the thumb does not hover
    // or select anything.
    if (m_ScrollBar.HandleMouse(msg, x, y, wp, lp)) return true;
    switch (msg) {
    case WM_MOUSEMOVE:
        Hover(x, y);
        return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        switch (m_nID) {
        case 14701: return PressEmoticon(x, y);
        case 70703:
        case 70720:
        case 70786: return PressAuction(x, y);
        // A press on these lists is reported as handled but selects nothing.
        case 71632: case 71633: case 71634: case 71679: case 71682: case 73936:
        case 73937: case 71977: case 71978: case 71979: case 71980: case 71981: return true;
        // Only this method needs the message itself, to tell a double click from a press; the
        // other lists treat both alike.
        default: return PressItemPairs(msg, x, y);
        }
    case WM_MOUSEWHEEL: {
        // The high word is signed, and the cast keeps that sign. One notch up is 120, so with 3
        // lines per notch the call is Scroll(-3); a delta under 120 divides to 0 and does not move
        // the list.
        const int delta = static_cast<int16_t>(win::HiWord(wp));
        m_ScrollBar.Scroll(-(delta / 120) * win::WheelScrollLines());
        return true;
    }
    default:
        return false;
    }
}

// Finds what lies under the pointer and stores it in m_nMouseOver and m_cMouseOverHalf. Inside the
// visible rows, the lists are tried in a fixed order and the first that claims the row ends the
// search. Most are chosen by their contents, some by control id as well, so leaving old entries in
// an earlier list would hide a later one.
void CGUIListBoxMCol::Hover(int x, int y) {
    if (PtInRect(m_rcBoundingBox, x, y)) OnMouseEnter();
    if (g_bChatResizing) return;
    const int L = m_rcText.left, T = m_rcText.top, h = m_nItemHeight, B = m_nBorder, W = m_nColWidth;
    const int s = m_ScrollBar.GetTrackPos(), page = m_ScrollBar.GetPageSize();
    // Absolute row under the pointer: with T = 100, h = 40, s = 3 and y = 185 this is 85 / 40 + 3
    // = 5. A zero row height gives -1 instead of a division by zero.
    const int row = h ? (y - T) / h + s : -1;
    // Turns the absolute row back into a screen position. For row 5 in the example above and a
    // border of 2 it is 100 + 2 * 40 + 2 = 182.
    const int top = T + (row - s) * h + B;
    auto set = [this](int r, int half) {
        m_nMouseOver = r;
        m_cMouseOverHalf = static_cast<int8_t>(half);
    };
    if (s <= row && row < s + page) {
        if (row < m_Items.GetSize()) {
            if (InBox(x, y, L, top, 34, 34)) set(row, 0);
            else if (InBox(x, y, L + W, top, 34, 34)) set(row, 1);
            else set(-1, -1);
            return;
        }
        // The auction lists are drawn a page at a time, so the stored index is counted from the
        // page's first entry: with g_nAuctionFirst at 10, row 2 is entry 12.
        if (g_nAuctionFirst + row < m_List2.GetSize() || g_nAuctionFirst + row < m_List3.GetSize()) {
            if (InBox(x, y, L, top, 34, 34)) set(g_nAuctionFirst + row, 0);
            return;
        }
        if (row <= m_List4.GetSize() + 1 && m_List4.GetSize()) {
            if (m_nID == 71632 && x >= L + 72 && x < L + 108 && y >= top && y < top + 34) {
                set(row, 0);
                g_HoverInfo.nKind = 1000;
            } else if (m_nID == 71633) {
                // Extra pixels by which each of the eight reward boxes sits below its regular row
                // position. All eight are tested, because the row computed from y does not account
                // for these offsets.
                static constexpr int kDy[8] = {0, 0, 15, 16, 32, 33, 48, 64};
                for (int k = 0; k < 8; ++k) {
                    const int tk = T + (k - s) * h + B + kDy[k];
                    if (x >= L + 67 && x < L + 103 && y >= tk && y < tk + 34) {
                        set(k, 0);
                        // The first box hit wins, so the lowest index is kept should two boxes
                        // overlap.
                        break;
                    }
                }
                g_HoverInfo.nKind = 1000;
            }
            return;
        }
        if (row <= m_List7.GetSize() + 1 && m_nID == 71682) {
            // Item A and B boxes of each calendar day by its week, moved down a row per week.
            for (int k = 0; k < m_List7.GetSize() && k < 28; ++k) {
                // Seven days to a week: k = 13 is still week 1 and k = 14 begins week 2.
                const int w = k < 7 ? 0 : (k < 14 ? 1 : (k < 21 ? 2 : 3));
                struct Rc { int l, t, r, b; };
                Rc a, bx;
                switch (w) {
                case 0: a = {L + 1 + 99 * k, T + 110, L + 31 + 95 * k, T + 147};
                        bx = {L + 57 + 96 * k, T + 110, L + 94 + 96 * k, T + 147}; break;
                // The day index k is not restarted for each week, so the later weeks' constants
                // subtract the columns already passed. For k = 7 the left edge is L - 655 + 665 =
                // L + 10, back in the first column.
                case 1: a = {L - 655 + 95 * k, T + 97, L - 627 + 95 * k, T + 134};
                        bx = {L - 608 + 95 * k, T + 97, L - 568 + 95 * k, T + 134}; break;
                case 2: a = {L - 1343 + 96 * k, T + 90, L - 1306 + 96 * k, T + 127};
                        bx = {L - 1287 + 96 * k, T + 90, L - 1250 + 96 * k, T + 127}; break;
                default: a = {L - 2057 + 98 * k, T + 90, L - 2125 + 103 * k, T + 127};
                         bx = {L - 1959 + 96 * k, T + 85, L - 1922 + 96 * k, T + 122}; break;
                }
                const int dy = w * h;
                // The stored index is the day (0-27), not the row, and the half tells item A (0)
                // from item B (1).
                if (x >= a.l && x < a.r && y >= a.t + dy && y < a.b + dy) set(k, 0), g_HoverInfo.nKind = 1000;
                if (x >= bx.l && x < bx.r && y >= bx.t + dy && y < bx.b + dy) set(k, 1), g_HoverInfo.nKind = 1000;
            }
            return;
        }
        // Ten level rewards are split over two controls, each with its own list: 73936 tests
        // entries 0-4 and 73937 entries 5-9.
        const bool first = m_nID == 73936 && row <= m_List8.GetSize() + 1;
        const bool second = m_nID == 73937 && row <= m_List9.GetSize() + 1;
        if (first || second) {
            const int count = first ? m_List8.GetSize() : m_List9.GetSize();
            for (int k = first ? 0 : 5; k < (first ? 5 : 10) && k < count; ++k) {
                // The second control starts again at the left edge while k stays the list index: k
                // = 7 is slot 2, so its box runs from L + 230 to L + 267.
                const int slot = first ? k : k - 5;
                if (x >= L + 10 + 110 * slot && x < L + 47 + 110 * slot && y >= T + 25 && y < T + 62) {
                    set(k, 0);
                    g_HoverInfo.nKind = 1000;
                }
            }
            return;
        }
    }
    // Reached when the pointer is outside the visible rows: the list scrolls one row toward it.
    // Without the page test a list with no visible rows would scroll too.
    if (row >= s + page && page > 0) {
        m_ScrollBar.Scroll(1);
        const int pos = m_ScrollBar.GetTrackPos();
        // Selects the last visible row without passing the end of the list: position 4, page 5 and
        // 8 rows give min(9, 8) - 1 = 7. An empty list gives -1, no selection.
        m_nSelected = std::min(pos + page, m_Items.GetSize()) - 1;
    } else if (row < s) {
        m_ScrollBar.Scroll(-1);
        m_nSelected = s;
    }
}

// Selects the emoticon under the pointer and puts it on the cursor. The row comes from the
// pointer's height, then the half from the two 34-pixel pictures.
bool CGUIListBoxMCol::PressEmoticon(int x, int y) {
    if (m_NameList.GetSize() == 0 || !PtInRect(m_rcSelection, x, y)) return false;
    const int s = m_ScrollBar.GetTrackPos(), h = m_nItemHeight;
    const int row = h ? (m_cRowInset - m_rcText.top + m_nBorder + y) / h + s : -1;
    if (row < s || row >= m_NameList.GetSize() || row > s + m_ScrollBar.GetPageSize()) return false;
    const int top = m_rcText.top + (row - s) * h + m_nBorder;
    int half = -1;
    if (InBox(x, y, m_rcText.left, top, 34, 34)) half = 0;
    else if (InBox(x, y, m_rcText.left + m_nColWidth, top, 34, 34)) half = 1;
    // A press on the row but beside both pictures is taken, and the earlier selection stays.
    if (half < 0) return true;
    m_nSelected = row;
    m_cSelHalf = static_cast<int8_t>(half);
    // The cursor carries the emoticon whose picture was clicked. Counting the click into the
    // page's shortcut list instead would carry another emoticon, or none, whenever an earlier
    // emoticon of the page has no shortcut.
    if (const EmoticonPairRow* clicked = GetNameItem(row); clicked && clicked->nID[half] > 0)
        g_nEmoticonOnCursor = clicked->nID[half];
    return true;
}

bool CGUIListBoxMCol::PressAuction(int x, int y) {
    // Control 70786 shows list 3; the other two auction controls show list 2.
    const int count = m_nID == 70786 ? m_List3.GetSize() : m_List2.GetSize();
    if (count == 0 || !PtInRect(m_rcSelection, x, y)) return false;
    const int s = m_ScrollBar.GetTrackPos(), h = m_nItemHeight;
    const int row = h ? (m_cRowInset - m_rcText.top + m_nBorder + y) / h + s : -1;
    if (row < s || row >= count || row > s + m_ScrollBar.GetPageSize()) return false;
    const int top = m_rcText.top + (row - s) * h + m_nBorder;
    // The selection is the bare row, whereas Hover adds g_nAuctionFirst to m_nMouseOver. Code that
    // compares the two has to allow for that offset.
    if (InBox(x, y, m_rcText.left, top, 471, 136)) m_nSelected = row, m_cSelHalf = 0;
    else if (InBox(x, y, m_rcText.left + m_nColWidth, top, 471, 136)) m_nSelected = row, m_cSelHalf = 1;
    return true;
}

bool CGUIListBoxMCol::PressItemPairs(uint32_t msg, int x, int y) {
    const bool inside = PtInRect(m_rcSelection, x, y);
    // An empty list has nothing to select, so a press inside it only brings up a message, chosen
    // by whether the shop view is on or an item is being carried.
    if (m_Items.GetSize() == 0) {
        if (inside && g_bShopView) Box(1074313, 31102);
        else if (inside && g_HeldItem.nItemID > 0) Box(60000000, 31102);
        return false;
    }
    if (!inside) return false;
    const int s = m_ScrollBar.GetTrackPos(), h = m_nItemHeight;
    const int row = h ? (m_cRowInset - m_rcText.top + m_nBorder + y) / h + s : -1;
    // With an item on the cursor the press is a sale. This comes before the row checks, so the
    // item may be dropped on the blank space under the last row.
    if (g_HeldItem.nItemID > 0) return Sale();
    if (row < s || row >= m_Items.GetSize() || row > s + m_ScrollBar.GetPageSize()) return false;
    const int top = m_rcText.top + (row - s) * h + m_nBorder;
    const bool left = InBox(x, y, m_rcText.left, top, 136, 136);
    const bool right = !left && InBox(x, y, m_rcText.left + m_nColWidth, top, 136, 136);
    if (msg == WM_LBUTTONDOWN) {
        if (left) m_nSelected = row, m_cSelHalf = 0;
        else if (right) m_nSelected = row, m_cSelHalf = 1;
        return true;
    }
    // A double click buys the half the press before it chose.
    if ((left || right) && row >= 0 && m_cSelHalf >= 0) return Purchase(m_nSelected, m_cSelHalf);
    return false;
}

// Starts buying one half of a row. It settles the NPC and price, checks for a free slot and notes
// the purchase in g_PendingPurchase. It then ends in a quantity box, a question or, on a call made
// with g_bStoreBuyConfirmed set, the packet.
bool CGUIListBoxMCol::Purchase(int rowIndex, int half) {
    const MColPairRow* row = GetItem(rowIndex);
    if (!row || half < 0 || half > 1) return false;
    const int32_t item = row->nItemID[half];
    // The full price: a price past 32 bits is neither cut for display nor for the money check.
    int64_t price = row->nPrice[half];
    g_nStoreListedPrice = price;
    const int32_t key = row->nCurrencyKey[half];
    int npc = 0;
    bool found = false;
    if (g_bShopView) {
        if (g_pNpcStoreItemTbl)
            g_pNpcStoreItemTbl->Walk([&](const TB_NPCSTOREITEM& r) {
                if (!r.byOnSale || r.nStoreNumber != g_nStoreNpcId || r.nItemID != item) return false;
                // The store may list one item under several kinds of payment, and the row's
                // currency key picks among them. Kind 0 needs key -1, kind 1 takes any key, and
                // kind 2 needs the key to be its exchange item.
                if ((r.byPayKind == 0 && key == -1) || r.byPayKind == 1 || (r.byPayKind == 2 && r.nExchangeItem == key)) {
                    g_sSelItemKey = static_cast<int16_t>(r.nID);
                    g_sSelItemKind = r.byPayKind;
                    g_nSelExchangeItem = r.nExchangeItem;
                    return true;
                }
                return false;
            });
        int dialog = 0;
        if (VisibleListBoxMColMouse(27000)) dialog = 27000;
        else if (VisibleListBoxMColMouse(27010)) dialog = 27010;
        if (!dialog) return false;
        npc = KeptValue(dialog, found);
        if (!found) return false;
        // NPC 4200004 in dialog 27000 sells at the listed price; neither discount applies.
        if (!(dialog == 27000 && npc == 4200004)) {
            if (TerritoryDiscountApplies(false)) price = ApplyTerritoryDiscount(price);
            // The fame discount works on 32-bit prices and comes after the territory discount. A
            // price outside that range skips it rather than being cut.
            if (price >= INT32_MIN && price <= INT32_MAX)
                price = g_MyInfoState.ApplyFameDiscount(static_cast<int32_t>(price), item);
        }
    } else {
        // Outside the shop view the NPC comes from dialog 27006 and the row's price is used
        // without a discount.
        npc = KeptValue(27006, found);
        if (!found) return false;
    }
    if (npc <= 0) return false;

    const int tab = g_ItemManager.GetInvenTab(item, -1);
    const Group* g = GroupOf(item);
    // An item in none of the store's groups ends the purchase here, before anything is noted or
    // asked.
    if (!g) return true;
    // An id outside the inventory tabs has no slot to read: the purchase ends without a word.
    if (tab < 1 || tab > 5) return true;
    // Room is checked before any question or packet, so a full tab stops the purchase early with a
    // message naming that tab.
    if (!HasFreeTabSlot(tab)) {
        std::u16string text = GetStringText(110020);
        const char16_t* tabName = GetStringText(110899 + tab);
        const size_t at = text.find(u"%s");
        if (at != std::u16string::npos) text.replace(at, 2, tabName ? tabName : u"");
        ShowMessageBox(text, 11051, 1, 0, 0, 0, 0, 0.0f, 0.0f, 0);
        return false;
    }
    if (VisibleListBoxMColMouse(11000)) {
        CGUIDialog* inv = FindGameDialog(11000);
        CGUIRadioButton* tabButton = inv ? inv->GetRadioButton(g->tab) : nullptr;
        if (tabButton && !tabButton->GetChecked()) {
            // Sends the tab button a click event instead of only marking it, so the inventory
            // dialog reacts as it would to the player's own click.
            inv->SendEvent(EVENT_BUTTON_CLICKED, true, tabButton);
            PlayEffectSound(401, u"sound/Ui_Effect/UI_buttonselect.wav", 0, 0);
        }
    }
    g_PendingPurchase.nNpcId = npc;
    g_PendingPurchase.nItemId = item;
    g_PendingPurchase.nPrice = price;
    const int n = g_ItemManager.GetStackLimit(item);
    const int kind = g_sSelItemKind;
    const bool ab = g->name == 'A' || g->name == 'B';
    const bool f = g->name == 'F';
    // Group F never counts as a single purchase. A and B do unless the pay kind is 0, and the rest
    // go by the stack limit: a C item with limit 1 gives true, one with limit 10 gives false.
    g_bSinglePurchase = f ? false : (ab ? kind != 0 : n < 2);
    if (g_bShopView) {
        // Quantities are asked for only in the shop view. A and B need pay kind 0 and a stackable
        // item, C to E need just a stackable item, and F is asked even when the stack limit is 1.
        if (ab && kind == 0 && n > 1) {
            OpenQuantityBox(1110005, 1, 8, u"1", 1);
            return true;
        }
        if (!ab && !f && n > 1) {
            OpenQuantityBox(kind == 0 ? 1110005 : 1110006, 4, 32, u"1", 1);
            return true;
        }
        if (f) {
            OpenQuantityBox(1110005, 4, 32, u"1", 1);
            return true;
        }
    }
    if (!g_bStoreBuyConfirmed) {
        // What gets this far is confirmed by name when it does not stack or, depending on the
        // group, is paid for in certain ways. A stackable A item of pay kind 0 outside the shop
        // view is not asked about.
        const bool ask = f ? false : (ab ? (kind == 1 || kind == 2 || n == 1) : (kind == 2 || kind == 3 || n == 1));
        if (ask) {
            std::u16string text = GetStringText(1046028);
            const char16_t* name = g_ItemManager.GetName(item);
            const size_t at = text.find(u"%s");
            if (at != std::u16string::npos) text.replace(at, 2, name ? name : u"");
            ShowMessageBox(text, 72010, 1, 0, 0, 0, 0, 0.0f, 0.0f, 0);
            return true;
        }
        // No question is needed, so the confirmation is set here and no packet is sent yet; a
        // following call for the item goes on to the money check.
        g_bStoreBuyConfirmed = true;
        return false;
    }
    if (price > g_MyInfoState.m_i64Money) {
        g_SystemMsg.AddMsg(GetStringText(1071016), 255, 50, 50, 1600);
        return false;
    }
    CGUIDialog* back = FindGameDialog(27006);
    auto* list = back ? static_cast<CGUIListBoxMCol*>(back->GetControl(27008, GUI_CONTROL_LISTBOX_MCOL)) : nullptr;
    if (!list || list->m_cSelHalf < 0) return false;
    PKT_CS_755 packet;
    packet.Init();
    // Flattens the pair into one index: row 3, half 1 is 7. The check above keeps out a half of
    // -1, which would name the previous row's second item.
    packet.Set<int32_t>(12, list->m_nSelected * 2 + list->m_cSelHalf);
    packet.Set<int32_t>(16, g_PendingPurchase.nItemId);
    g_FieldServer.Send(packet.Data(), PKT_CS_755::kSize);
    // Cleared so that the confirmation covers this one purchase and the next is asked about again.
    g_bStoreBuyConfirmed = false;
    return true;
}

namespace {
// Shows the common refusal for a sale; with forget set it also drops the item noted in
// g_SellCandidate.
void RefuseListBoxMColMouse(bool forget) {
    g_SystemMsg.AddMsg(GetStringText(1074315), 255, 50, 50, 1600);
    PlayErrorSound();
    if (forget) g_SellCandidate.Reset();
}
// The collector's offer for a price: NPC 4213007 pays a tenth less a tenth of the price by 11,
// NPC 4214006 the price by 1.1; both a fifth of it, 0.2 and 1.1 being single-precision values.
int32_t CollectorOffer(int npc, int32_t price) {
    // The integer division comes first and drops the remainder: 1000 / 11 = 90, times 10 is 900,
    // and a fifth of that is 180. The formula below gives 181 for the same price, so the two are
    // not interchangeable.
    if (npc == 4213007) return static_cast<int32_t>(static_cast<double>((price / 11) * 10) * static_cast<double>(0.2f));
    return static_cast<int32_t>(static_cast<double>(price) / static_cast<double>(1.1f) * static_cast<double>(0.2f));
}
// Looks up the item in one of the collector price lists and shows the offer. In list 0 an item
// without a price is shown with an offer of 0.
void Offer(int list, int32_t item, int npc, const _ITEM_INFO& rec) {
    int32_t price = 0;
    std::u16string text;
    if (FindCollectorPrice(list, item, price)) {
        const int v = CollectorOffer(npc, price);
        char16_t out[256];
        FormatWithIntsPending(out, 256, GetStringText(1130002), v);
        text = out;
    } else if (list == 0) {
        char16_t out[256];
        FormatWithIntsPending(out, 256, GetStringText(1130002), 0);
        text = out;
    }
    // Trade state 2 or item kind 2 replaces the offer with a fixed text, in a box of the same
    // kind.
    if (rec.TradeState() != 2 && g_ItemManager.GetItemKind(item) != 2) ShowMessageBox(text, 37576, 1, 0, 0, 0, 0, 0.0f, 0.0f, 0);
    else Box(1130037, 37576);
}
}  // namespace

int32_t CollectorOfferFor(int npc, int32_t price) { return CollectorOffer(npc, price); }

// Handles dropping the carried item on the list. Every path empties the cursor, and nothing is
// sent from here: the sale goes on through a quantity or message box, or ends in a refusal.
// Collector items are sorted out first, then pages other than 5, then the rest of page 5.
bool CGUIListBoxMCol::Sale() {
    // While any of these three dialogs is visible, the drop only empties the cursor.
    if (VisibleListBoxMColMouse(70344) || VisibleListBoxMColMouse(70366) || VisibleListBoxMColMouse(70378)) {
        g_HeldItem.Reset();
        return false;
    }
    _ITEM_INFO rec;
    g_MyInfoState.GetItem(&rec, g_HeldItem.nPage, g_HeldItem.nSlot);
    // The lock is read from the inventory record, not the cursor, and is tested before
    // g_SellCandidate is overwritten.
    if (rec.DropLock() > 0) {
        Box(1075008, 31102);
        g_HeldItem.Reset();
        return false;
    }
    g_SellCandidate = g_HeldItem;
    g_HeldItem.Reset();
    bool found = false;
    // A missing button gives NPC 0, which matches neither collector below.
    const int npc = KeptValue(g_bShopView ? 27000 : 27006, found);
    const int32_t item = g_SellCandidate.nItemID;
    const int page = g_SellCandidate.nPage;
    const CItemManager& im = g_ItemManager;

    if ((page == 5 && item >= 9210000 && item <= 9299999) || (item >= 9230000 && item <= 9239999)) {
        // These ids go only to NPC 4213007, through price list 0, and are settled before the
        // collector lock is looked at.
        if (item >= 9220011 && item <= 9229999) {
            if (npc != 4213007) {
                PlayErrorSound();
                Box(1110018, 31102);
                return true;
            }
            Offer(0, item, npc, rec);
            return true;
        }
        const int lock = im.GetCollectorLock(item);
        // A negative lock ends the sale without a message, while 2 is refused aloud.
        if (lock < 0) return true;
        if (lock == 2) {
            PlayErrorSound();
            Box(1110020, 31102);
            return true;
        }
        if (npc == 4213007) {
            if (item < 9210011 || item > 9219999) {
                PlayErrorSound();
                Box(1110016, 31102);
                return true;
            }
            // Trade state 1 gets its own text in place of an offer.
            if (rec.TradeState() == 1) Box(1130096, 37576);
            else Offer(1, item, npc, rec);
            return true;
        }
        if (npc == 4214006 && item >= 9230000 && item <= 9239999) {
            _ITEM_INFO five;
            g_MyInfoState.GetItem(&five, 5, g_SellCandidate.nSlot);
            // The first reason that holds decides the message, so the order of the tests matters
            // when several apply; 0 means there is none.
            const int refusal = five.CollectorBlock() > 0 ? 1113013
                                : im.IsTradeBlockedA(item) ? 1110021
                                : im.IsTradeBlockedC(item) ? 1113097
                                : im.IsTradeBlockedB(item) ? 1110075 : 0;
            if (refusal) {
                Box(refusal, 31102);
                return false;
            }
            if (rec.TradeState() == 1) Box(1130096, 37576);
            else Offer(2, item, npc, rec);
            return true;
        }
        PlayErrorSound();
        Box(1110016, 31102);
        return true;
    }
    if (page != 5) {
        const int tab = im.GetInvenTab(item, -1);
        // Items of tabs 1 and 2 are sold one at a time: the box starts at 1 with the tightest
        // limits, and the single flag is set.
        if (tab == 1 || tab == 2) {
            if (!im.IsTradable(item) || im.GetItemKind(item) != 0) {
                RefuseListBoxMColMouse(true);
                return true;
            }
            if (!g_bShopView) {
                Box(60000000, 31102);
                return false;
            }
            OpenQuantityBox(1074308, 1, 8, u"1", 2);
            g_bSinglePurchase = true;
            return true;
        }
        if (!im.IsTradable(item) || im.GetItemKind(item) > 0 || im.IsTradeBlockedB(item)) {
            RefuseListBoxMColMouse(false);
            return true;
        }
        // Pages 3 and 4 suggest the whole stack as the quantity; elsewhere the box starts at 0.
        const std::u16string first = page == 3 || page == 4 ? NumListBoxMColMouse(rec.sCount) : u"0";
        OpenQuantityBox(1074308, 4, 36, first, 2);
        g_bSinglePurchase = false;
        if (!g_bShopView) {
            Box(60000000, 31102);
            return false;
        }
        return true;
    }
    if (im.GetItemKind(item) != 0 || !im.IsTradable(item)) {
        RefuseListBoxMColMouse(true);
        return true;
    }
    if (item == 7830031 || item == 7849011) {
        ShowMessageBox(u"경험치 상자는 판매할 수 없는 아이템 입니다.", 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, 0);
        return false;
    }
    if (!g_bShopView) {
        Box(60000000, 31102);
        return false;
    }
    // A stack asks how many to sell, with the full count filled in; a single piece goes straight
    // to a message box.
    if (rec.sCount > 1) {
        OpenQuantityBox(1074308, 4, 32, NumListBoxMColMouse(rec.sCount), 2);
        g_bSinglePurchase = false;
    } else {
        Box(1074239, 37524);
    }
    return true;
}
