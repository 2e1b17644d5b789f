// The Seance quick slot of the character panel (18000): the equipped card with its summon key
// and cool-down, the list of up to five usable cards of kind 1, page 1 below it, and the two
// key actions that step through that list.
#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "data/CItemManager.h"
#include "data/ItemRecords.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CSeanceAlbum.h"
#include "features/CTraGrEvent.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIManager.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/input/CKeyConfig.h"
#include "media/input/cInputLayer.h"
#include "media/misc/CSystemMsg.h"
#include "platform/Clock.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"

// Runs the quick slot on the character panel and the card list under it. PanelMove takes the mouse
// messages and hands presses and releases to the QuickSlotPress and QuickListRelease steps, while
// the key actions go through UseCard; both ways of using a card end in the same SendMove to the
// equip slot. m_nQuickCursor is a cell index from which the list and the searches start, whereas
// m_anQuickList and m_nQuickSelection hold control ids, with 0 for none. UpdateQuickCount has to
// run before BuildQuickList and OpenQuickList, which rely on its count. m_bUseReady and
// m_bSummonPending block further use.
void SeanceAlbumSound(int slot);
void SeanceAlbumBox(int text);

namespace {

constexpr uint32_t kQuickMsgMove = 512, kQuickMsgDown = 513, kQuickMsgUp = 514, kQuickMsgRight = 516;
constexpr int kQuickSpriteBack = 492;

void QuickLine(int text, int r, int g, int b, int life) { g_SystemMsg.AddMsg(GetStringText(text), r, g, b, life); }

// True when some entry of the action map holds the summon action; without an input layer no key
// counts as bound.
bool SummonKeyBound() {
    if (!g_pInputLayer) return false;
    for (int32_t a : g_pInputLayer->m_anActionMap)
        if (a == CSeanceAlbum::kSummonAction) return true;
    return false;
}

bool ChaosWarRunning() { return CChaosWar::IsWarMap(g_nTheme, g_nStage) && g_ChaosWar.GetState() == 1; }
bool ServerWarRunning() { return CChaosServerWar::IsWarMap(g_nTheme, g_nStage) && g_ChaosServerWar.GetState() == 1; }

uint32_t QuickNow() {
    const uint32_t t = plat::clock::TickMs();
    return t ? t : 1;
}

}  // namespace

void CSeanceAlbum::UpdateQuickCount() {
    const int n = CountUsableCards(1, 0);
    // Limits the count to 0 to 5, which bounds the entries BuildQuickList writes and the rows that
    // are drawn.
    m_nQuickCount = n < 0 ? 0 : (n > 5 ? 5 : n);
}

// Collects up to m_nQuickCount usable cards in cell order, starting at the cursor and wrapping
// round. With the cursor at 3 and usable cells 1, 3 and 5, the list holds cells 3, 5 and 1.
// Entries left over stay 0.
void CSeanceAlbum::BuildQuickList() {
    for (int32_t& e : m_anQuickList) e = 0;
    int found = 0;
    for (int k = 0; k < kCells && found < m_nQuickCount; ++k) {
        const int cell = (m_nQuickCursor + k) % kCells;
        // The kPages * kCells cards of kind 0 come first in the array, so this index is kind 1,
        // page 0 plus the cell.
        const SeanceCard& c = m_aCards[kPages * kCells + cell];
        if (IsCardId(c.nId) && c.nTime > 0) m_anQuickList[found++] = kFirstCell + cell;
    }
}

// Searches forward from the cell after the cursor and wraps round. With 8 cells, nine tries come
// back to the cursor's own cell, so a single usable card is still found; -1 means there is none.
int CSeanceAlbum::NextUsableCell() const {
    for (int t = 0, cell = (m_nQuickCursor + 1) % kCells; t < 9; ++t, cell = (cell + 1) % kCells) {
        const SeanceCard& c = m_aCards[kPages * kCells + cell];
        if (c.nId > 0 && c.nTime > 0) return cell;
    }
    return -1;
}

int CSeanceAlbum::PrevUsableCell() const {
    // Adding 7 steps back one cell when kCells is 8: from cursor 0 the search looks at 7, then 6,
    // and so on.
    for (int t = 0, cell = (m_nQuickCursor + 7) % kCells; t < 9; ++t, cell = (cell + 7) % kCells) {
        const SeanceCard& c = m_aCards[kPages * kCells + cell];
        if (c.nId > 0 && c.nTime > 0) return cell;
    }
    return -1;
}

void CSeanceAlbum::OpenQuickList() {
    CGUIDialog* panel = FindGameDialog(kPanel);
    if (!panel) return;
    // Each row is 34 high and 28 more are added below the background: three cards make the panel
    // 130 taller and the list 102 high.
    panel->SetSize(panel->m_width, SpriteFrameH(panel->m_pBackgroundSprite) + m_nQuickCount * 34 + 28);
    if (CGUIControl* list = panel->FindControl(kQuickList)) list->SetSize(34, m_nQuickCount * 34);
    SeanceAlbumSound(534);
    for (int id : {kQuickUp, kQuickDown, kQuickList})
        if (CGUIControl* c = panel->FindControl(id)) c->SetVisible(true);
    panel->UpdateBoundingBox();
    panel->UpdateRects();
}

void CSeanceAlbum::CloseQuickList() {
    CGUIDialog* panel = FindGameDialog(kPanel);
    if (!panel) return;
    panel->SetSize(panel->m_width, SpriteFrameH(panel->m_pBackgroundSprite));
    for (int id : {kQuickUp, kQuickDown, kQuickList})
        if (CGUIControl* c = panel->FindControl(id)) c->SetVisible(false);
    panel->UpdateBoundingBox();
    panel->UpdateRects();
}

// Call this after the cards on that page change: it recounts, rebuilds the list and, if the list
// is visible, closes and reopens it so the panel's height fits the new count.
void CSeanceAlbum::RefreshCardsOnPage1() {
    UpdateQuickCount();
    BuildQuickList();
    CGUIDialog* panel = FindGameDialog(kPanel);
    CGUIControl* list = panel ? panel->FindControl(kQuickList) : nullptr;
    if (list && list->GetVisible()) {
        CloseQuickList();
        OpenQuickList();
    }
}

// Asks the server to equip a card from the quick list. Going forward, the cursor moves first and
// the card it lands on is used; going back, the card at the cursor is used and the cursor moves
// afterwards. Returns false when nothing was sent.
bool CSeanceAlbum::UseCard(bool previous) {
    if (m_nQuickCount == 0) return false;
    if (!m_bUseReady || m_bSummonPending) return QuickLine(1034024, 255, 255, 255, 1000), false;
    int cell = -1;
    const ItemRec6800000* record = nullptr;
    for (int t = 0; t < m_nQuickCount; ++t) {
        int at = m_nQuickCursor;
        if (!previous) {
            const int next = NextUsableCell();
            if (next >= 0) m_nQuickCursor = next;
            at = m_nQuickCursor;
        }
        const SeanceCard& c = m_aCards[kPages * kCells + at];
        // An empty or expired cell cannot be used; the cursor moves to the nearest usable one and
        // the loop tries again.
        if (c.nId <= 0 || c.nTime <= 0) {
            const int moved = previous ? PrevUsableCell() : NextUsableCell();
            if (moved < 0) break;
            m_nQuickCursor = moved;
            continue;
        }
        cell = at;
        if (g_MyInfoState.m_bLoaded) {
            m_nCountdownPeriod = 10;
            record = g_ItemManager.FindItem6800000(c.nId);
            if (record) break;
        }
    }
    if (cell < 0) return false;
    // A level that is too low does not stop the request; it shows the message and sets the
    // countdown period to 3 instead of 10.
    if (record && g_MyInfoState.m_byLevel < SeanceCardRequiredLevel(*record)) {
        QuickLine(1034023, 255, 255, 255, 1000);
        m_nCountdownPeriod = 3;
    }
    // Locks further use before the request goes out, so another key press is refused by the check
    // at the top.
    m_bUseReady = 0;
    m_dwUseStart = QuickNow();
    if (previous) {
        // Prepares the next backward press, which will use the card at the new cursor.
        const int back = PrevUsableCell();
        if (back >= 0) m_nQuickCursor = back;
    }
    // Moves the card from album page 1, kind 1, to page 0, which stands for the equip slot.
    SendMove(1, 1, cell, 0, 1, 0);
    return true;
}

void CSeanceAlbum::UsePrevCard() { UseCard(true); }
void CSeanceAlbum::UseNextCard() { UseCard(false); }

void CSeanceAlbum::OnSummonKey() {
    // Blocks card use until DrawSummonCooldown finds the cool-down over and clears it.
    m_bSummonPending = 1;
    SeanceAlbumSound(534);
    CloseQuickList();
}

int CSeanceAlbum::FindHotkeyFrame() {
    m_nHotkeyFrame = g_KeyConfig.FindKeyCap(kSummonAction);
    return m_nHotkeyFrame;
}

bool CSeanceAlbum::DrawHotkeyLabel(const CGUIDialog& panel) {
    jSprite* labels = g_KeyConfig.m_pShortcutSprite;
    if (!SummonKeyBound() || !labels) return false;
    // The first call only looks the key's frame up and draws nothing; the label appears from the
    // next call on.
    if (m_nHotkeyFrame == -1) {
        FindHotkeyFrame();
        return true;
    }
    const int w = SpriteFrameW(labels, m_nHotkeyFrame);
    labels->Draw(m_nHotkeyFrame, panel.m_x + SpriteFrameW(panel.m_pBackgroundSprite) - w - 6, panel.m_y + 27);
    return true;
}

// Besides drawing, this ends the summon lock: m_bSummonPending is cleared here once no time is
// left or the overlay is missing.
void CSeanceAlbum::DrawSummonCooldown(jSprite* overlay, int remaining, int total, int x, int y) {
    if (!overlay || total <= 0 || remaining <= 0) {
        m_bSummonPending = 0;
        return;
    }
    // total / 60 would be 0 below 60 and divide by it; scaling the remaining part keeps 1-60.
    const int64_t r = total < 60 ? int64_t{remaining} * 60 / total : remaining / (total / 60);
    // The remaining time is scaled to 60 parts and the frame counts the other way: 30 left of 120
    // gives 15 and frame 45, and 10 left of 30 gives 20 and frame 40.
    if (r >= 1 && r <= 60)
        overlay->DrawEx(static_cast<int>(60 - r), x, y, 0, 1.0f, 0.0f, 0xC8323232u, 0.0f, 0.0f);
    else
        m_bSummonPending = 0;
}

void CSeanceAlbum::DrawQuickList(CGUIDialog& panel) {
    CGUIControl* list = panel.FindControl(kQuickList);
    if (!list || !list->GetVisible()) return;
    jSprite* back = GetGUISprite(kQuickSpriteBack);
    const int x = panel.m_x + list->m_x;
    const int top = panel.m_y + list->m_y - SpriteFrameH(back);
    if (back) back->DrawEx(0, x, top, 0, 1.0f, 0.0f, 0xB3FFFFFFu, 0.0f, 0.0f);
    if (CGUIControl* up = panel.FindControl(kQuickUp)) up->SetLocation(list->m_x + 12, list->m_y - 12);
    int y = top + 14;
    for (int i = 0; i < m_nQuickCount; ++i, y += 34) {
        const int id = GetCardId(1, 0, m_anQuickList[i]);
        jSprite* icon = id > 0 ? GetItemIconSprite(id) : nullptr;
        // A card without an icon leaves its row blank; the row still takes its 34 pixels, so the
        // rows below keep their places.
        if (!icon) continue;
        icon->DrawEx(0, x + 1, y, 0, 1.0f, 0.0f, m_anQuickList[i] == m_nQuickSelection ? 0xFFFFFFFFu : 0x96FFFFFFu, 0.0f,
                     0.0f);
    }
    if (back) back->DrawEx(1, x, y, 0, 1.0f, 0.0f, 0xB3FFFFFFu, 0.0f, 0.0f);
    if (CGUIControl* down = panel.FindControl(kQuickDown)) down->SetLocation(list->m_x + 12, list->m_y + list->m_height);
}

// Returns true, after a message, when the current map forbids the quick slot. The flag only
// changes which reason is reported first when several apply; the result is the same.
bool CSeanceAlbum::MapRefusal(bool listOrder) {
    if (listOrder) {
        if (IsTraGrMap()) return QuickLine(1065264, 255, 0, 0, 1600), true;
        if (ChaosWarRunning()) return QuickLine(1065198, 255, 50, 50, 1600), true;
        if (ServerWarRunning()) return QuickLine(1065208, 255, 50, 50, 1600), true;
        return false;
    }
    if (ChaosWarRunning()) return QuickLine(1065198, 255, 50, 50, 1600), true;
    if (IsTraGrMap()) return QuickLine(1065264, 255, 0, 0, 1600), true;
    if (ServerWarRunning()) return QuickLine(1065208, 255, 50, 50, 1600), true;
    return false;
}

bool CSeanceAlbum::QuickSlotPress() {
    if (!m_bUseReady || m_bSummonPending) return QuickLine(1034024, 255, 255, 255, 1000), true;
    // Kind 0 is set by PanelMove when no summon key is bound, so the press opens the key settings
    // instead of the list.
    if (m_nTooltipKind == 0) {
        m_nTooltipId = m_nTooltipKind = -1;
        g_KeyConfig.OpenWindow();
        return true;
    }
    if (m_nTooltipKind < 1 || m_nTooltipKind > 4) return true;
    CGUIDialog* panel = FindGameDialog(kPanel);
    CGUIControl* list = panel ? panel->FindControl(kQuickList) : nullptr;
    if (list && list->GetVisible()) return true;
    // The list opens from the first cell each time; the cursor must be reset before BuildQuickList
    // reads it.
    m_nQuickCursor = 0, m_nQuickSelection = 0;
    UpdateQuickCount();
    BuildQuickList();
    OpenQuickList();
    return true;
}

bool CSeanceAlbum::QuickListRelease() {
    if (MapRefusal(true)) return true;
    if (!m_nQuickSelection) return true;
    // Worked out before the selection is cleared below, since the selection is a control id and
    // the request needs the cell index.
    const int cell = m_nQuickSelection - kFirstCell;
    m_nTooltipId = m_nTooltipKind = -1;
    m_nQuickSelection = 0;
    m_bUseReady = 0;
    m_dwUseStart = QuickNow();
    CloseQuickList();
    if (cell >= 0 && cell < kCells) SendMove(1, 1, cell, 0, 1, 0);
    return true;
}

// Opens the album from the quick slot. It needs a tooltip of kind 1 to 4, so with kind 0, where
// the key is not bound, a right press does nothing.
bool CSeanceAlbum::QuickRightPress() {
    if (m_nTooltipKind < 1 || m_nTooltipKind > 4) return false;
    if (MapRefusal(false)) return true;
    m_nTooltipId = m_nTooltipKind = -1;
    Show(true);
    m_Album.m_bFocus = false;
    BringToFront(m_Album);
    return true;
}

bool CSeanceAlbum::PanelMove(int control, uint32_t msg) {
    if (msg == kQuickMsgUp && (control == kQuickUp || control == kQuickDown)) {
        const int cell = control == kQuickUp ? PrevUsableCell() : NextUsableCell();
        // The arrows move the cursor by one usable card and rebuild the list from there; with no
        // usable card the list stays as it is.
        if (cell != -1) {
            m_nQuickCursor = cell;
            BuildQuickList();
        }
        return true;
    }
    CGUIDialog* panel = FindGameDialog(kPanel);
    if (!panel) return false;
    CGUIControl* slot = panel->FindControl(kQuickSlot);
    CGUIControl* list = panel->FindControl(kQuickList);
    const bool listOpen = list && list->GetVisible();
    auto focusPanel = [panel] {
        if (panel->m_bFocus) return;
        if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
        panel->m_bFocus = true;
    };
    if (msg == kQuickMsgMove) {
        if (control == kQuickSlot) {
            // While one of these dialogs is visible, hovering the slot neither takes the focus nor
            // changes the tooltip.
            for (int id : {70692, 70712, 70773})
                if (CGUIDialog* d = FindGameDialog(id); d && d->IsVisible()) return true;
            focusPanel();
            m_nTooltipId = GetSlotCardId(1);
            // Kind 0 hints at the missing summon key and is used only while the album is closed
            // and the key sprite exists; otherwise 1 is an empty slot and 3 an equipped card.
            if (!IsOpen() && !SummonKeyBound() && g_KeyConfig.m_pShortcutSprite)
                m_nTooltipKind = 0;
            else
                m_nTooltipKind = m_nTooltipId == -1 ? 1 : 3;
            return true;
        }
        if (control == kQuickList) {
            if (!listOpen) return true;
            const int x = panel->m_x + list->m_x, y = panel->m_y + list->m_y;
            // Finds the 34 pixel row under the mouse: 75 pixels below the list's top is row 2,
            // which covers 68 to 101.
            for (int i = 0; i < m_nQuickCount; ++i)
                if (g_nMouseX >= x && g_nMouseX < x + 34 && g_nMouseY >= y + 34 * i && g_nMouseY < y + 34 * (i + 1)) {
                    focusPanel();
                    m_nQuickSelection = m_anQuickList[i];
                    m_nTooltipId = GetCardId(1, 0, m_nQuickSelection), m_nTooltipKind = 4;
                    break;
                }
            return true;
        }
        // The mouse has left the album's cells, so its hover is cleared, which also hides the
        // delete button.
        if (m_nHoverCell) SetHoverCell(0);
        if (!slot) return false;
        const int x = panel->m_x + slot->m_x, y = panel->m_y + slot->m_y;
        // With the list open, the kept area reaches down by the whole panel height, so moving from
        // the slot to the list does not close it.
        const int h = listOpen ? panel->m_height : 34;
        if (g_nMouseX >= x && g_nMouseX < x + 34 && g_nMouseY >= y && g_nMouseY < y + h) return false;
        m_nTooltipId = m_nTooltipKind = -1;
        if (listOpen) {
            CloseQuickList();
            SeanceAlbumSound(534);
        }
        return false;
    }
    if (msg == kQuickMsgDown && control == kQuickSlot) return QuickSlotPress();
    if (msg == kQuickMsgUp) {
        if (control == kQuickList && listOpen) return QuickListRelease();
        return false;
    }
    if (msg == kQuickMsgRight) {
        const bool shown = control == kQuickSlot && QuickRightPress();
        // A right press also drops a held card, after the quick slot has had its turn, and then
        // reports the message as not handled.
        if (m_Held.nId > 0) return CancelHold(), false;
        return shown;
    }
    return false;
}
