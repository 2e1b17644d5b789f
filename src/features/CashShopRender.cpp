// The shop panel's drawing, back to front: the rolling message, the frame and its caption line,
// the ten cells with their names, prices and marks, the page numbers, the storage or gift list,
// the balances, the buttons with the hovered sub-tab's caption, the preview, the dialogs and the
// hover hints last.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/FrameCounter.h"
#include "core/MousePosition.h"
#include "core/NumberText.h"
#include "features/CashShop.h"
#include "features/CashShopMouse.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/HoverInfo.h"
#include "media/PackLookup.h"
#include "media/device/SafeFormat.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "core/ItemMarkIndex.h"
#include "tables/StringTbl.h"
#include "ui/CToolTip.h"

namespace cashrender {

// Colours are 0xAARRGGBB with the alpha in the top byte, the same packing DrawNumber builds by
// hand.
constexpr uint32_t kBlack = 0xFF000000u, kWhite = 0xFFFFFFFFu, kShadow = 0xFF212839u, kGreen = 0xFFA5FB29u;
constexpr uint32_t kGrey = 0xFF969696u, kAffordable = 0xFFACFFDFu, kMileage = 0xFFFFFF64u;
constexpr uint32_t kHintTitle = 0xFFE77B32u;
constexpr uint32_t kLeft = 0x10001u, kCentred = 0x11001u;

// The global is read again at each call, so the helpers below test for null themselves and callers
// can draw without checking.
jFontManager* Fonts() { return g_pFontManager; }

// Draws in whichever font slot is selected, so the caller picks the slot first. The counter goes
// up only when a draw call is really made.
void Text(int x, int y, const char16_t* t, uint32_t flags, float scale, uint32_t colour, uint32_t outline = kBlack) {
    if (!Fonts() || !t) return;
    ++CashShop::s_nTextDrawCalls;
    Fonts()->DrawText(x, y, t, flags, scale, colour, 255, outline);
}
// Four shadow copies one pixel off each corner, then the text.
void Outlined(int x, int y, const char16_t* t, uint32_t flags, float scale, uint32_t colour) {
    // The shadows go first so that the text covers them. One call makes five draw calls and adds
    // five to s_nTextDrawCalls.
    for (const int dy : {1, -1})
        for (const int dx : {1, -1}) Text(x + dx, y + dy, t, flags, scale, kShadow);
    Text(x, y, t, flags, scale, colour);
}
// The 0 for a missing font manager or text also decides results elsewhere: CutItemName then keeps
// a name whole, and right-aligned text starts at its right edge.
int Width(const char16_t* t) { return Fonts() && t ? Fonts()->GetTextWidth(t) : 0; }
void Flush() {
    if (Fonts()) Fonts()->Flush();
}
void Boxed(int x, int y, const char16_t* t, uint32_t colour) {
    if (Fonts() && t) ++CashShop::s_nTextDrawCalls;
    if (Fonts() && t) Fonts()->DrawTextEx(x, y, 1000.0f, 15.0f, t, 1u, 1.0f, colour, false, false, false);
}
void Filter(int f) {
    if (g_pD3DDevice) g_pD3DDevice->SetTextureFilter(f);
}

// Category index of the caption line: 1108 is 0, 1101-1107 are 1-7.
int CaptionIndex(int category) {
    // This index is for m_Categories, where 1108 comes first: 1103 gives 3 and 1108 gives 0. It
    // differs from the index into m_anSubTab, where 1101 is 0 and 1108 is 7. A result of -1 makes
    // Render skip the caption line.
    if (category == 1108) return 0;
    return category >= 1101 && category <= 1107 ? category - 1100 : -1;
}

// kind is matched against a button's m_nKind, category is an index into m_Categories as
// CaptionIndex gives it, and position is an index into that category's captions. The order on
// screen is not the order of the ids: 1112 stands before 1111.
struct CaptionPlace {
    int kind, category, position;
};
// The caption each sub-tab button highlights: the category line and the caption's place in it.
constexpr CaptionPlace kCaptionPlaces[] = {
    {1111, 1, 1}, {1112, 1, 0}, {1113, 1, 2}, {1114, 1, 3}, {1115, 1, 4}, {1116, 1, 5}, {1117, 1, 7}, {1118, 1, 6},
    {1121, 2, 0}, {1122, 2, 1}, {1123, 2, 4}, {1124, 2, 5}, {1125, 2, 2}, {1126, 2, 3}, {1131, 3, 0}, {1132, 3, 1},
    {1133, 3, 2}, {1134, 3, 3}, {1135, 3, 4}, {1136, 3, 5}, {1141, 4, 0}, {1142, 4, 1}, {1143, 4, 2}, {1144, 4, 3},
    {1145, 4, 4}, {1146, 4, 5}, {1147, 0, 0}, {1148, 0, 0}, {1151, 5, 0}, {1152, 5, 1}, {1153, 5, 2}, {1154, 5, 3},
    {1155, 5, 4}, {1156, 5, 5}, {1161, 6, 0}, {1162, 6, 1}, {1163, 6, 2}, {1171, 7, 0}, {1172, 7, 1}, {1173, 7, 2},
    {1174, 7, 3}, {1175, 7, 4}, {1176, 7, 5}, {1181, 0, 0}, {1182, 0, 1}, {1183, 0, 2},
};

// The id of a control in m_Dialog, then the string ids of the hint's title line and of the white
// line under it.
struct HintLines {
    int control, first, second;
};
constexpr HintLines kHints[] = {
    {71808, 170000, 1132103}, {71809, 170002, 170003}, {71811, 1130134, 1130135}, {71812, 1130136, 1130137},
    {71814, 1130102, 1132108},
};

// Only queues the two lines; nothing shows until DrawQueuedBox runs. Font slot 6 stays selected
// afterwards, so the caller has to put its own slot back.
void HintBox(int first, int second) {
    if (!Fonts()) return;
    SelectFontSlot(6);
    Fonts()->MoveBoxPenY(-3);
    Fonts()->AddBoxText(GetStringText(first), 0, 1.0f, kHintTitle, false);
    Fonts()->AddBoxText(GetStringText(second), 0, 1.0f, kWhite, false);
}
// Draws whatever lines are queued, also those added outside this file, 40 pixels below the mouse.
void DrawQueuedBox() {
    if (Fonts()) Fonts()->DrawTextBox(g_nMouseX, g_nMouseY + 40, false, false, false);
}

}  // namespace cashrender

// Two limits apply: a name up to 130 wide stays whole, a wider one is cut to at most 120 before
// the dots are added. A name 125 wide is therefore untouched, while one 131 wide loses its end. A
// null name gives an empty string.
std::u16string CashShop::CutItemName(const char16_t* name) {
    using cashrender::Width;
    std::u16string s = name ? name : u"";
    if (Width(s.c_str()) <= 130) return s;
    std::u16string kept;
    for (char16_t c : s) {
        // The whole prefix is measured again with the next character added, so kept never grows
        // past 120.
        std::u16string next = kept + c;
        if (Width(next.c_str()) > 120) break;
        kept = std::move(next);
    }
    return kept + u"...";
}

// The digit sprite holds ten frames per highlight value, so a highlighted 7 is frame 17. 42 is
// drawn as 4 at x - 4 and 2 at x + 3; a single digit sits at x itself, and a value below 0 shows
// as 0.
void CashShop::DrawNumber(int highlight, int x, int y, int value, int alpha, float scale) {
    if (!m_pSprDigits) return;
    const uint32_t colour = (static_cast<uint32_t>(alpha & 0xFF) << 24) | 0xFFFFFFu;
    auto digit = [&](int d, int at) { m_pSprDigits->DrawCenterEx(highlight * 10 + d, at, y, 1, scale, 0.0f, colour, 0.0f, 0.0f); };
    if (value >= 10) {
        digit((value / 10) % 10, x - 4);
        digit(value % 10, x + 3);
    } else {
        digit(value > 0 ? value : 0, x);
    }
}

// A shop row under the mouse wins over a storage slot. The index passed on is a box position for
// kind 23 and a row of the whole list for kind 24. Only a shop row hands its period to the
// tooltip.
void CashShop::ShowHoverTooltip() {
    if (m_Hover.nStorageItemID > 0 && m_Hover.nItemID <= 0) {
        g_HoverInfo.nKind = 23;
        g_HoverInfo.nIndex = static_cast<int16_t>(m_Hover.nStorageSlot);
        g_ToolTip.SetItem(m_Hover.nStorageItemID, 0, 0);
    } else if (m_Hover.nItemID > 0) {
        g_HoverInfo.nKind = 24;
        g_HoverInfo.nIndex = static_cast<int16_t>(m_Hover.nPosition);
        g_ToolTip.SetItem(m_Hover.nItemID, m_Hover.nPeriod, 0);
    }
}

void CashShop::ShowHoverHints() {
    using namespace cashrender;
    if (cashshop::Shown(cashshop::kPayWaitDialog) || cashshop::Shown(cashshop::kLimitedDialog)) return;
    SelectFontSlot(1);
    const int mx = g_nMouseX, my = g_nMouseY, x = m_nX, y = m_nY;
    // Two areas side by side share this height. With the panel at 100, 50 the band runs from 132
    // to 164 and the first area from 460 to 543. The first may queue its own hint before drawing;
    // the second draws only what is already queued.
    const bool band = my >= y + 82 && my <= y + 114;
    if (band && mx >= x + 360 && mx <= x + 443) {
        if (m_byChargeHint == 1 || m_byChargeHint == 2) HintBox(1130097, 1132107);
        DrawQueuedBox();
    } else if (band && mx >= x + 444 && mx <= x + 516) {
        DrawQueuedBox();
    }
    if (m_Dialog.IsVisible()) {
        const CGUIControl* c = m_Dialog.GetControlAtPoint(mx, my);
        // With no control under the mouse the id is 0, which matches no hint below.
        const int id = c ? c->m_nID : 0;
        // These two controls have no entry in kHints, so they show only lines queued elsewhere.
        if (id == 71810 || id == 71813) DrawQueuedBox();
        for (const HintLines& h : kHints) {
            if (h.control != id) continue;
            // Under service code 1009 control 71809 takes another pair of strings; its position
            // and look stay the same.
            const bool partner = id == 71809 && cashshop::ServiceCode() == 1009;
            HintBox(partner ? 1130015 : h.first, partner ? 940019 : h.second);
            DrawQueuedBox();
        }
    }
    // HintBox leaves slot 6 selected, so slot 0 is put back for the text drawn next.
    SelectFontSlot(0);
}

// Draws from what Update left behind: the roll position, the hovered row and the buttons' actions.
// The order of the steps is the stacking order, so moving one changes what it covers.
void CashShop::Render() {
    using namespace cashrender;
    if (!m_bActive) return;
    const int x = m_nX, y = m_nY;
    // 1. The rolling message.
    SelectFontSlot(1);
    if (m_pRollText) Text(x + static_cast<int>(m_fRollX), y + 10, m_pRollText, kLeft, 0.75f, kGreen);
    SelectFontSlot(0);
    // Flushed here so that the message lies beneath the background and the frame drawn next.
    Flush();
    // 2-3. Background, frame and the category's caption line.
    if (m_pSprBack) m_pSprBack->Draw(0, 0, 0);
    if (m_pMenuTbl) {
        if (m_pSprFrame) m_pSprFrame->Draw(0, x, y);
        const int c = CaptionIndex(m_nCategory);
        if (c >= 0 && c < static_cast<int>(m_Categories.size())) {
            SelectFontSlot(8);
            Boxed(x + 43, y + 123, m_Categories[c].szLine, 0xFFE7EFB5u);
        }
    }
    // 4. The cells.
    const bool category = m_nCategory >= 1101 && m_nCategory <= 1108;
    const int subTab = category ? m_anSubTab[m_nCategory - 1101] : 0;
    // Held in 64 bits so that the sum of cash and second balance below cannot overflow: two
    // balances of 2,000,000,000 would not fit in 32.
    const int64_t cash = m_Balance.Cash(), second = m_Balance.Second(), mileage = m_Mileage.Mileage();
    if (m_pSprStand) {
        m_pSprStand->Draw(0, x + 43, y + 144);
        if (m_nPage >= 0) {
            const int selected = Selected(subTab);
            int selectedCell = -1;
            // Selected gives a row of the whole list, so it is compared with page times rows plus
            // cell. With ten rows to a page, row 23 is cell 3 of page 2; on another page no cell
            // matches and selectedCell stays -1.
            for (int k = 0; k < kPageRows; ++k)
                if (selected >= 0 && kPageRows * m_nPage + k == selected) selectedCell = k;
            if (selectedCell >= 0) {
                const CashShopPoint& c = m_aptCell[selectedCell];
                m_pSprStand->Draw(1, c.x - 40, c.y - 40);
                m_pSprStand->Draw(4, c.x - 31, c.y - 31);
            }
            Filter(1);
            // The three blink clocks come from the shared frame count, so the marks of different
            // cells change in step.
            const int t35 = g_nFrameCount % 35, t60 = g_nFrameCount % 60, t40 = g_nFrameCount % 40;
            for (int k = 0; k < kPageRows; ++k) {
                const int32_t id = m_Page.nItemID[k];
                jSprite* icon = id > 0 ? GetItemIconSprite(id) : nullptr;
                // Without an item or an icon the whole cell stays blank, its name and price
                // included.
                if (!icon) continue;
                const CashShopPoint& c = m_aptCell[k];
                // The selected cell already has its own two stand frames, drawn before the loop.
                if (k != selectedCell) m_pSprStand->Draw(3, c.x - 31, c.y - 31);
                icon->DrawCenterEx(0, c.x + 2, c.y + 1, 1, 2.0f, 0.0f, kWhite, 0.0f, 0.0f);
                SelectFontSlot(0);
                const std::u16string name = CutItemName(g_MyInfoState.GetItemName(id, false));
                const int period = m_Page.nPeriod[k], count = m_Page.nCount[k], amount = m_Page.nAmount[k];
                // A count is shown only for rows without a period. Period -1 and count 5 give the
                // name with "x 5" beside the icon. Period 3600, count 5 and amount 3 fall to the
                // next case, where amount goes into the name line. An amount outside 1 to 100
                // leaves the plain name.
                if (period <= 0 && count > 1) {
                    Text(c.x + 110, c.y - 28, name.c_str(), kCentred, 1.0f, kGreen);
                    SelectFontSlot(5);
                    // For special amount items the number shown is the row's amount, although it
                    // is the count that led into this branch.
                    const int n = IsSpecialAmountItem(id) ? amount : count;
                    const std::u16string a = FormatSafe(u" %s %d", {std::u16string(u"x"), static_cast<int64_t>(n)});
                    Text(c.x + 30 - Width(a.c_str()), c.y + 15, a.c_str(), 1u, 1.0f, 0xFF00FF18u, 0xFF001EFFu);
                    SelectFontSlot(8);
                } else if (amount >= 1 && amount <= 100) {
                    const std::u16string line = FormatFilled(GetStringText(10000013), {name, static_cast<int64_t>(amount)});
                    Text(c.x + 111, c.y - 28, line.c_str(), kCentred, 1.0f, kGreen);
                } else {
                    Text(c.x + (period > 0 ? 110 : 111), c.y - 28, name.c_str(), kCentred, 1.0f, kGreen);
                }
                SelectFontSlot(3);
                char16_t price[32];
                FormatThousands(m_Page.nPrice[k], price);
                const int pw = Width(price);
                const int64_t p = m_Page.nPrice[k];
                // Category 1107 is paid from mileage alone, the others from cash and second
                // balance together. With 500 cash and 300 second balance, a price of 800 still
                // shows as affordable and 801 turns grey.
                if (m_nCategory == 1107) Outlined(c.x + 170 - pw, c.y - 7, price, 1u, 1.0f, p > mileage ? kGrey : kMileage);
                else if (p > cash + second) Outlined(c.x + 170 - pw, c.y - 7, price, 1u, 1.0f, kGrey);
                else Text(c.x + 170 - pw, c.y - 7, price, 1u, 1.0f, kAffordable);
                // A list price that differs from the price marks a reduced row: the old price is
                // struck through and a blinking icon is added.
                if (m_Page.nListPrice[k] != m_Page.nPrice[k]) {
                    char16_t list[32];
                    FormatThousands(m_Page.nListPrice[k], list);
                    const int w = Width(list);
                    Outlined(c.x + 115 - w, c.y - 7, list, 1u, 1.0f, kGreen);
                    // The digits have to be out before the red bar, or it would not lie over them.
                    // The bar overhangs the text by two pixels on both sides: for a width of 40
                    // the text spans 75 to 115 and the bar 73 to 117 from the cell's centre.
                    Flush();
                    if (m_pSprWhite) m_pSprWhite->DrawStretch(0, c.x - w + 113, c.y + 1, w + 4, 2, 1, 0x96FF0000u);
                    if (m_pSprMiniIcon) {
                        // Frame 18 holds for 20 of the 35 ticks, then frames 19, 20 and 21 follow
                        // for five each, two pixels higher.
                        if (t35 < 20) m_pSprMiniIcon->Draw(18, c.x + 1, c.y - 24);
                        else m_pSprMiniIcon->Draw(t35 < 25 ? 19 : (t35 < 30 ? 20 : 21), c.x + 1, c.y - 26);
                    }
                }
                const int mark = m_Page.nMark[k];
                if (m_pSprMiniIcon && (mark == 1 || mark == 2))
                    m_pSprMiniIcon->Draw((mark == 1 ? 22 : 24) + (t60 < 30 ? 0 : 1), c.x - 19, c.y - 26);
                if (m_Page.chSeanceBonus[k] > 0) {
                    if (m_pSprSeanceBonus) m_pSprSeanceBonus->Draw(0, c.x + 137, c.y + 14);
                    if (m_Page.bySeanceEvent[k] && m_pSprSeanceEvent)
                        m_pSprSeanceEvent->Draw(0, c.x + 131, t40 < 20 ? c.y + 10 : c.y + 9);
                    const std::u16string bonus = FormatSafe(u"x%d", {static_cast<int64_t>(m_Page.chSeanceBonus[k])});
                    Text(c.x + 159, c.y + 19, bonus.c_str(), 0x11u, 1.0f, kWhite);
                    Flush();
                }
            }
        }
    }
    // 5. Page numbers.
    Flush();
    SelectFontSlot(1);
    Filter(2);
    if (m_nPage >= 0)
        for (int i = 0; i < 5; ++i) {
            // Pages are shown in groups of five. On page index 7 of 8 the group starts at 5, so 6,
            // 7 and 8 are drawn with 8 highlighted, and the loop ends at index 8.
            const int m = i + 5 * (m_nPage / 5);
            if (m >= m_nPageCount) break;
            DrawNumber(i == m_nPage % 5 ? 1 : 0, m_aptPageButton[i].x, m_aptPageButton[i].y - 1, m + 1, 255, 1.0f);
        }
    // 6. Storage or gifts.
    SelectFontSlot(1);
    const bool storage = m_nInvenMode == 0;
    for (int s = 0; s < 10; ++s) {
        // Storage scrolls by rows of five: row 3 shows slots 15 to 24. Gifts do not scroll, so box
        // and entry are the same. The range check below keeps a row near the end from reading past
        // the arrays.
        const int q = storage ? 5 * m_nStorageRow + s : s;
        if (q < 0 || q >= (storage ? CashShopStorage::kSlots : CashShopGiftList::kEntries)) continue;
        const int32_t id = storage ? m_Storage.ItemId(q) : m_GiftList.ItemId(q);
        jSprite* icon = id > 0 ? GetItemIconSprite(id) : nullptr;
        if (!icon) continue;
        const CashShopPoint& p = m_aptStorage[s];
        // The selection is kept as a slot or entry index and compared with q, while the hover test
        // further down compares s, the box on screen.
        if (m_pSprSelect && q == (storage ? m_nStorageSel : m_nGiftSel)) m_pSprSelect->Draw(0, p.x - 1, p.y - 1);
        if (storage && m_pSprOverlay && m_Storage.Option(q)[19]) m_pSprOverlay->Draw(0, p.x - 1, p.y - 1);
        icon->DrawCenter(0, p.x + 18, p.y + 18);
        const int count = storage ? m_Storage.Count(q) : m_GiftList.Count(q);
        if (count > 1) {
            const std::u16string n = FormatSafe(u"%d", {static_cast<int64_t>(count)});
            Text(p.x + 1, p.y + 1, n.c_str(), 1u, 0.54f, kWhite);
        }
        if (m_pSprMiniIcon && (storage ? m_Storage.Mark(q) : m_GiftList.Mark(q))) m_pSprMiniIcon->Draw(16, p.x + 2, p.y + 2);
        if (m_Hover.nStorageItemID > 0 && s == m_Hover.nStorageSlot) {
            int32_t second = 0;
            // A further array of four-byte ids lies past the named offsets in both records. Since
            // q is already in range, the last storage read ends at byte 3776 of 5056 and the last
            // gift read at 212 of 372. The local second hides the balance of the same name.
            const uint8_t* at = storage ? m_Storage.abBytes + 3456 + 4 * q : m_GiftList.abBytes + 172 + 4 * q;
            std::memcpy(&second, at, 4);
            if (second > 0 && m_pSprMiniIcon) m_pSprMiniIcon->DrawCenter(GetItemMarkIndex(second), p.x + 18, p.y + 18);
        }
    }
    // 7. The thumb.
    if (storage && m_pSprThumb) m_pSprThumb->Draw(0, m_rcThumb.left, m_rcThumb.top);
    // 8. Balances.
    SelectFontSlot(3);
    char16_t money[32];
    FormatThousands(cash, money);
    Text(x + 770 - Width(money), y + 384, money, 1u, 1.0f, kAffordable);
    FormatThousands(second, money);
    Outlined(x + 770 - Width(money), y + 414, money, 1u, 1.0f, 0xFFFFA500u);
    Flush();
    SelectFontSlot(1);
    // 9. Buttons and the hovered sub-tab's caption.
    const RECT view = cashshop::ButtonView();
    const bool paying = m_nPayMode != 0;
    for (int i = 0; i < m_nButtonCount && i < kButtons; ++i) {
        jObject& b = m_pButtons[i];
        if (!b.m_bActive || !b.m_bShow) continue;
        const int kind = b.m_nKind;
        // These buttons are left out while m_nPayMode is set, the two page group buttons 1009 and
        // 1010 among them.
        if (paying && ((kind >= 1030 && kind <= 1049) || kind == 1009 || kind == 1010)) continue;
        uint32_t tint = kWhite;
        if (kind == 1184) {
            // The limited edition button appears only while something is on sale and the sale has
            // not ended; when sold out it stays, but darkened.
            if (m_LimitedEdition.CountSaleItems() < 1 || m_LimitedEdition.m_bEnded) continue;
            if (m_LimitedEdition.IsSoldOut()) tint = 0xFF646464u;
        }
        if (kind < 1111 || kind > 1183) {
            b.Draw(view, tint);
            continue;
        }
        // Sub-tab buttons never draw a sprite of their own. Action 0 is their idle state, and any
        // other action draws a caption over the category line.
        if (b.GetAction() == 0) continue;
        for (const CaptionPlace& place : kCaptionPlaces) {
            if (place.kind != kind || place.category >= static_cast<int>(m_Categories.size())) continue;
            const std::vector<CashShopSubTabCaption>& caps = m_Categories[place.category].captions;
            if (place.position >= static_cast<int>(caps.size())) break;
            // The caption at the button's place does not have to be the one drawn: its nHighlight
            // names the entry of the same list to draw. Both indexes come from table data, so both
            // are checked against the list's size.
            const int h = caps[place.position].nHighlight;
            if (h < 0 || h >= static_cast<int>(caps.size())) break;
            SelectFontSlot(8);
            Boxed(x + 43 + caps[h].nX, y + 123, caps[h].szText, 0xFFA5FF29u);
            break;
        }
    }
    // 10. The preview figure.
    Flush();
    if (m_PreviewAvatar.m_bActive) m_PreviewAvatar.Draw(view, kWhite);
    m_LimitedEdition.Render();
    // 11. Dialogs, the tooltip and the hints, the waiting box and the notice.
    if (m_Dialog.IsVisible()) m_Dialog.OnRender();
    for (int id : {cashshop::kBuyDialog, cashshop::kGiftDialog})
        if (CGUIDialog* d = cashshop::Shown(id)) d->OnRender();
    ShowHoverTooltip();
    // Placed after the buy and gift dialogs so the hints lie over them, and before the waiting box
    // and the notice, which cover the hints.
    ShowHoverHints();
    for (int id : {cashshop::kPayWaitDialog, cashshop::kNoticeDialog})
        if (CGUIDialog* d = cashshop::Shown(id)) d->OnRender();
}
