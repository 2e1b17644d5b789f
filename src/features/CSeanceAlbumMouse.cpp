// What the player does in the album's windows: picking a card up and carrying it, dropping it
// on a cell or an equip slot, mixing two equal cards behind a gauge, deleting, paging, the
// catalogue mode and the help window. The server owns the album; the client only asks.
#include <cmath>

#include "core/CLog.h"
#include "core/MousePosition.h"
#include "data/CItemManager.h"
#include "data/ItemRecords.h"
#include "features/CSeanceAlbum.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/sound/EffectSound.h"
#include "objects/jObject.h"
#include "platform/Clock.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"

namespace {

// Turns mouse messages on the album's windows into card actions. HandleMouse is the entry: it
// passes quick slot controls to PanelMove and presses on cells and equip slots through OnEvent to
// CellLogic and SlotLogic. There the first press copies a card into m_Held and the second one
// drops it, which sends a move, opens the mix window or puts the card back. m_Held, m_nHeldCell
// and m_nHeldPage describe the card in hand, and a held page of -1 means it came from an equip
// slot. A mix runs from OpenMix through PressMix and repeated UpdateMix calls to CloseMix.
constexpr uint32_t kAlbumMsgMove = 512, kAlbumMsgDown = 513, kAlbumMsgUp = 514, kAlbumMsgRight = 516;

void AlbumSound(int slot) {
    switch (slot) {
    case 528: PlayEffectSound(528, u"sound/Ui_Effect/GI_UI_Select.wav"); break;
    case 529: PlayEffectSound(529, u"sound/Ui_Effect/GI_UI_Add.wav"); break;
    case 530: PlayEffectSound(530, u"sound/Ui_Effect/GI_UI_Select_Cancel.wav"); break;
    case 531: PlayEffectSound(531, u"sound/Ui_Effect/GI_UI_Composition_Eff.wav"); break;
    default: PlayEffectSound(534, u"sound/Ui_Effect/GI_UI_ETC.wav"); break;
    }
}

void AlbumBox(int text) { ShowMessageBox(GetStringText(text), CSeanceAlbum::kMessageKind, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1); }

// The timer fields use 0 for "not running", so a tick count of exactly 0 is stored as 1.
uint32_t NowNonZero() {
    const uint32_t t = plat::clock::TickMs();
    return t ? t : 1;
}

}  // namespace

// Gives the quick slot code access to the helper, which is local to this file; the next function
// does the same for the message box.
void SeanceAlbumSound(int slot) { AlbumSound(slot); }
void SeanceAlbumBox(int text) { AlbumBox(text); }

void CSeanceAlbum::BringToFront(CGUIDialog& d) {
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    d.OnFocusIn();
}

// Puts the held card back on the client side; no request is sent, since picking up sent none
// either.
void CSeanceAlbum::CancelHold() {
    m_Held = {-1, 0, 0, -1, -1};
    m_nHeldCell = 0;
    m_nHeldPage = -1;
    // Must follow the reset of m_Held: SetHoverCell starts the delete timer only when no card is
    // in hand.
    SetHoverCell(m_nHoverCell);
    AlbumSound(530);
}

// Each call hides the delete button and resets its timer. The timer starts again only over a
// filled cell with an empty hand, so a control of 0 simply clears the hover.
void CSeanceAlbum::SetHoverCell(int control) {
    m_nHoverCell = control;
    if (CGUIControl* del = m_Album.FindControl(kDelete)) del->SetVisible(false);
    m_dwDeleteStart = 0;
    if (control >= kFirstCell && control <= kLastCell && m_Held.nId <= 0 && !IsCellEmpty(control))
        m_dwDeleteStart = NowNonZero();
}

void CSeanceAlbum::SelectPage(int page) {
    if (page < 0 || page >= kPages) return;
    if (m_nMode == 0)
        m_nPage = page;
    else
        m_nCataloguePage = page > 1 ? 1 : page;
    AlbumSound(534);
}

// Returns 0 when refused, 1 when the cards should just be moved, and 2 when they can be mixed.
// With show set, a refusal over id or step also opens a message box; missing cards are refused
// silently.
int CSeanceAlbum::CanMix(const SeanceCard* first, const SeanceCard* second, bool show) const {
    if (!first || !second || first->nId <= 0 || second->nId <= 0) return 0;
    // Cards on different pages are never mixed, so this comes before the comparison of ids and
    // steps.
    if (m_nHeldPage != m_nPage) return 1;
    if (first->nId != second->nId) return show ? (AlbumBox(1034025), 0) : 0;
    if (first->nStep != second->nStep) return show ? (AlbumBox(1034015), 0) : 0;
    const int n = first->nStep;
    // The step must be below both the card's own maximum and 5: step 4 with maximum 5 passes, step
    // 5 is refused whatever the maximum.
    if (n < first->nMaxStep && n < 5) return 2;
    if (show) AlbumBox(1034021);
    return 0;
}

void CSeanceAlbum::StartNewCardEffect(int kind, int page, int cell) {
    m_nEffectPage = page;
    m_nEffectKind = kind;
    m_nEffectCell = cell;
    delete m_pEffectObject;
    m_pEffectObject = nullptr;
    // The sprite and motion are loaded once and reused by later effects; if loading fails, the
    // effect fields are set but no object exists.
    if (!m_pEffectSprite && !LoadUIAnimation(m_pEffectSprite, u"Seance_Card_NewCard.spr", m_pEffectMotion, u"Seance_Card_NewCard.mot"))
        return;
    CGUIControl* c = m_Album.FindControl(cell);
    if (!c) return;
    // Places the effect at the centre of the cell in screen coordinates; dividing by 2.0 keeps the
    // half pixel of an odd size.
    m_pEffectObject = NewSeanceEffect(m_pEffectSprite, m_pEffectMotion, true, m_Album.m_x + c->m_x + c->m_width / 2.0,
                                      m_Album.m_y + c->m_y + c->m_height / 2.0);
}

// Deletes only the effect object. The loaded sprite and motion stay for the next
// StartNewCardEffect.
void CSeanceAlbum::StopNewCardEffect() {
    delete m_pEffectObject;
    m_pEffectObject = nullptr;
    m_bEffectArmed = 0;
    m_nEffectPage = m_nEffectKind = -1;
    m_nEffectCell = 0;
}

void CSeanceAlbum::OpenMix(const SeanceCard& first, const SeanceCard& second, int firstCell, int secondCell) {
    m_nTooltipId = m_nTooltipKind = -1;
    // The cards are copied, so the window does not depend on m_Held or the album cells staying
    // unchanged.
    m_aMix[0] = first;
    m_aMix[1] = second;
    m_nMixFirstCell = firstCell;
    m_nMixSecondCell = secondCell;
    // Stored steps count from 0 and are shown one higher, so two cards of nStep 0, shown as 1,
    // give the number 2 here.
    m_nMixNumber = first.nStep + 2;
    m_bMixSent = 0;
    m_MixDialog.SetVisible(true);
    // PressMix and OnClose hide these buttons, so each opening has to show them again.
    for (int id : {kMixOk, kMixCancel})
        if (CGUIControl* c = m_MixDialog.FindControl(id)) c->SetVisible(true);
    BringToFront(m_MixDialog);
}

void CSeanceAlbum::PressMix() {
    // A second press must not restart a gauge that is already running.
    if (m_bMixRunning) return;
    AlbumSound(531);
    m_bMixRunning = 1;
    m_dwGaugeStart = NowNonZero();
    m_dwFadeStart = 0;
    for (int id : {kMixOk, kMixCancel})
        if (CGUIControl* c = m_MixDialog.FindControl(id)) c->SetVisible(false);
}

// Runs the mix in two phases, first the gauge and then the fade. Each phase is active while its
// start time is not 0. m_bMixRunning stays set after the fade until CloseMix clears it, so
// PressMix remains blocked until then.
void CSeanceAlbum::UpdateMix(uint32_t now) {
    if (!m_bMixRunning) return;
    if (m_dwGaugeStart) {
        // One step is 10 ms and adds about 0.588 percent, so the gauge is full after 170 steps, or
        // 1700 ms. The unsigned subtraction also survives a wrap of the tick counter.
        const uint32_t steps = (now - m_dwGaugeStart) / 10u;
        m_fGauge = static_cast<float>(steps) * 0.5882353f;
        if (m_fGauge >= 100.0f) {
            m_fGauge = 100.0f;
            m_nMixAlpha = 255;
            m_dwGaugeStart = 0;
            // Starts the fade at the moment the gauge fills; the return below leaves the first
            // fade step to the next call.
            m_dwFadeStart = now ? now : 1;
        }
        return;
    }
    if (m_dwFadeStart) {
        const uint32_t steps = (now - m_dwFadeStart) / 10u;
        // Each step fades 1.5 percent, rounded down. After 500 ms that is 50 steps, 75 percent and
        // 191 of 255, which leaves an alpha of 64. At 67 steps the percentage reaches 100 and the
        // fade ends.
        const int64_t faded = static_cast<int64_t>(std::floor(static_cast<double>(steps) * 1.5)) * 255 / 100;
        const int64_t alpha = 255 - faded;
        if (alpha < 1) {
            m_nMixAlpha = 0;
            m_dwFadeStart = 0;
        } else if (!m_bMixSent) {
            m_nMixAlpha = static_cast<int>(alpha);
        }
    }
}

// Resets the mix state only; OnClose hides the window and its buttons before calling this.
void CSeanceAlbum::CloseMix() {
    m_fGauge = 0.0f;
    m_nMixFirstCell = m_nMixSecondCell = 0;
    m_nMixNumber = 0;
    m_bMixRunning = m_bMixSent = 0;
    m_dwGaugeStart = m_dwFadeStart = 0;
    m_nMixAlpha = 255;
}

void CSeanceAlbum::OnClose(int control) {
    switch (control) {
    case kAlbum:
    case kClose:
        // With a card in hand, the first close only puts the card back and the album stays open.
        if (m_Held.nId > 0) return CancelHold();
        m_bOpenPending = 0;
        if (m_bEffectArmed) StopNewCardEffect();
        m_nTooltipId = m_nTooltipKind = -1;
        AlbumSound(534);
        m_Album.m_bFocus = false;
        m_Album.SetVisible(false);
        if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
        if (CGUIDialog* panel = FindGameDialog(kPanel)) panel->m_bFocus = true;
        return;
    case kMix:
    case kMixCancel:
        // The held card stays in m_Held while the mix window is open, so cancelling the mix has to
        // release it too.
        if (m_Held.nId > 0) {
            CancelHold();
            AlbumSound(530);
        }
        AlbumSound(534);
        for (int id : {kMixOk, kMixCancel})
            if (CGUIControl* c = m_MixDialog.FindControl(id)) c->SetVisible(false);
        m_MixDialog.m_bFocus = false;
        m_MixDialog.SetVisible(false);
        CloseMix();
        BringToFront(m_Album);
        return;
    case kHelp:
    case kHelpClose:
        AlbumSound(534);
        m_HelpDialog.m_bFocus = false;
        m_HelpDialog.SetVisible(false);
        BringToFront(m_Album);
        return;
    default: return;
    }
}

void CSeanceAlbum::OnModeTab() {
    if (m_Held.nId > 0) return CancelHold();
    jSprite* tab = GetGUISprite(458);
    CGUIControl* c = m_Album.FindControl(kModeTab);
    if (!tab || !c) return;
    const int x = m_Album.m_x + c->m_x, y = m_Album.m_y + c->m_y;
    const int w = SpriteFrameW(tab, m_nMode), h = SpriteFrameH(tab, m_nMode);
    // Tests the mouse against the tab's frame for the current mode, so a press on the control but
    // outside the drawn frame does nothing.
    if (g_nMouseX < x || g_nMouseX >= x + w || g_nMouseY < y || g_nMouseY >= y + h) return;
    if (m_nMode == 0) {
        SetModeControls(false);
        m_nMode = 1;
        CheckSeanceRadio(m_Album, kFirstPageRadio + m_nCataloguePage);
    } else {
        if (m_bGroupListOpen) {
            // Row 0 stands for group -1 and row n for group n - 1. The row is set to the current
            // group, then a release on the arrow is replayed to close the list. That path does not
            // assign m_nGroup.
            m_nGroupRow = m_nGroup < 0 ? 0 : m_nGroup + 1;
            HandleMouse(kGroupArrow, kAlbumMsgUp, 0, 0);
        }
        if (CGUIControl* list = m_Album.FindControl(kGroupList)) {
            jSprite* sort = GetGUISprite(476);
            list->SetSize(SpriteFrameW(sort), SpriteFrameH(sort));
        }
        SetModeControls(true);
        m_nMode = 0;
        CheckSeanceRadio(m_Album, kFirstPageRadio + m_nPage);
    }
    AlbumSound(534);
}

// Returns true when the card has a remaining time of exactly 0, after telling the player so. Other
// values, negative ones included, pass.
bool CSeanceAlbum::RefuseExpiredDrop(const SeanceCard& target) {
    if (target.nTime != 0) return false;
    const ItemRec6800000* r = g_ItemManager.FindItem6800000(target.nId);
    // A card without a record counts as block 0 and gets the general text 1034028.
    const int block = r ? SeanceCardDropBlock(*r) : 0;
    AlbumBox(block == 1 || block == 2 ? 1034029 : 1034028);
    return true;
}

// With an empty hand a press picks the card up; with a card in hand it drops it. Nothing moves
// locally on a drop: SendMove asks the server, or the mix window opens.
bool CSeanceAlbum::CellLogic(int c) {
    if (m_Held.nId <= 0) {
        const SeanceCard* card = GetCard(m_nKindTab, m_nPage, c);
        if (!card) return true;
        m_Held = *card;
        m_nHeldCell = c;
        m_nHeldPage = m_nPage;
        // Run again now that a card is held, so the delete button disappears and its timer stops.
        SetHoverCell(m_nHoverCell);
        m_dwMarkerStart = NowNonZero();
        AlbumSound(528);
        if (m_bEffectArmed) StopNewCardEffect();
        if (CGUIControl* cell = m_Album.FindControl(c)) {
            // Distance from the cell's corner to the mouse: mouse at 130, album at 100 and cell at
            // 20 give 10.
            m_nDragX = g_nMouseX - (m_Album.m_x + cell->m_x);
            m_nDragY = g_nMouseY - (m_Album.m_y + cell->m_y);
        }
        return true;
    }
    // Dropping a card on the cell it came from puts it back without a request.
    if (m_nHeldPage == m_nPage && m_nHeldCell == c) return CancelHold(), true;
    const SeanceCard* target = GetCard(m_nKindTab, m_nPage, c);
    if (m_nHeldPage < 0) {
        if (m_nKindTab == 1 && target && RefuseExpiredDrop(*target)) return true;
        m_nQuickSelection = 0;
        m_nTooltipId = m_Held.nId, m_nTooltipKind = 2;
        // In a move, page 0 means the equip slot and album pages count from 1, hence m_nPage + 1.
        // Cells are sent as an index from kFirstCell.
        SendMove(0, m_nKindTab, 0, m_nPage + 1, m_nKindTab, c - kFirstCell);
        return true;
    }
    if (!target) {
        m_nTooltipId = GetCardId(m_nKindTab, m_nHeldPage, m_nHeldCell);
        SendMove(m_nHeldPage + 1, m_Held.nKind, m_nHeldCell - kFirstCell, m_nPage + 1, m_nKindTab, c - kFirstCell);
        return true;
    }
    // Cards of kind 0 cannot be mixed: an equal id is refused, and a different one is sent as a
    // move onto the occupied cell.
    if (m_nKindTab == 0) {
        if (target->nId == m_Held.nId) return AlbumBox(1034014), true;
        SendMove(m_nHeldPage + 1, 0, m_nHeldCell - kFirstCell, m_nPage + 1, 0, c - kFirstCell);
        m_nQuickSelection = 0;
        return true;
    }
    // The card with the higher nMaxStep goes first, and on a tie the one lying in the cell. CanMix
    // checks the first card's maximum, so a pair with maxima 3 and 5 is judged by 5.
    const bool heldFirst = target->nMaxStep < m_Held.nMaxStep;
    const SeanceCard& first = heldFirst ? m_Held : *target;
    const SeanceCard& second = heldFirst ? *target : m_Held;
    const int firstCell = heldFirst ? m_nHeldCell : c, secondCell = heldFirst ? c : m_nHeldCell;
    // CanMix was asked to show its own message, so a result of 0 needs no action here and the card
    // stays in hand.
    switch (CanMix(&first, &second, true)) {
    case 1:
        m_nQuickSelection = 0;
        SendMove(m_nHeldPage + 1, 1, m_nHeldCell - kFirstCell, m_nPage + 1, 1, c - kFirstCell);
        break;
    case 2: OpenMix(first, second, firstCell, secondCell); break;
    default: break;
    }
    return true;
}

bool CSeanceAlbum::SlotLogic(int s) {
    // Turns the control id into a slot number; kSlot0 itself gives 0.
    const int slot = kSlot0 - s;
    if (m_Held.nId <= 0) {
        const SeanceCard* card = GetSlot(slot);
        if (!card) return true;
        m_Held = *card;
        m_nHeldCell = s;
        m_nHeldPage = -1;
        SetHoverCell(m_nHoverCell);
        m_dwMarkerStart = NowNonZero();
        AlbumSound(528);
        if (m_bEffectArmed) StopNewCardEffect();
        if (CGUIControl* cell = m_Album.FindControl(s)) {
            m_nDragX = g_nMouseX - (m_Album.m_x + cell->m_x);
            m_nDragY = g_nMouseY - (m_Album.m_y + cell->m_y);
        }
        return true;
    }
    if (m_nHeldCell == s) return CancelHold(), true;
    // A card taken from one equip slot cannot be dropped on the other, so the press is swallowed.
    if (m_nHeldPage < 0) return true;
    if (s == kSlot1 && m_Held.nKind == 1 && RefuseExpiredDrop(m_Held)) return true;
    AlbumSound(529);
    m_nQuickSelection = 0;
    SendMove(m_nHeldPage + 1, slot, m_nHeldCell - kFirstCell, 0, slot, 0);
    m_nTooltipId = GetCardId(m_nKindTab, m_nHeldPage, m_nHeldCell), m_nTooltipKind = 3;
    return true;
}

bool CSeanceAlbum::OnEvent(uint32_t msg, int control) {
    // In catalogue mode the cells take no presses, so nothing can be picked up there.
    if (msg == kAlbumMsgDown && control >= kFirstCell && control <= kLastCell) return m_nMode == 0 ? CellLogic(control) : false;
    if (msg == kAlbumMsgDown && (control == kSlot1 || control == kSlot0)) {
        if (m_nMode == 1) return true;
        const int ownTab = control == kSlot1 ? 1 : 0;
        if (m_nKindTab != ownTab) {
            if (m_Held.nId > 0) {
                CancelHold();
                AlbumBox(control == kSlot1 ? 1034013 : 1034019);
            } else {
                CheckSeanceRadio(m_Album, control == kSlot1 ? kKind0Tab : kKind1Tab);
                AlbumSound(534);
                m_nKindTab = control == kSlot1 ? 0 : 1;
            }
            return false;
        }
        // Slot 1 is locked while the last use or a summon is still pending, for picking up as well
        // as dropping.
        if (control == kSlot1 && (!m_bUseReady || m_bSummonPending)) return AlbumBox(1034024), true;
        return SlotLogic(control);
    }
    return false;
}

bool CSeanceAlbum::HandleMouse(int control, uint32_t msg, uintptr_t, intptr_t) {
    // These controls belong to the character panel and have their own rules, so they leave before
    // the album's handling.
    if (control == kPanel || control == kQuickSlot || control == kQuickList || control == kQuickUp ||
        control == kQuickDown)
        return PanelMove(control, msg);
    if (msg == kAlbumMsgRight) {
        if (m_Held.nId > 0) CancelHold();
        return false;
    }
    if (msg == kAlbumMsgDown) {
        switch (control) {
        case kModeTab: OnModeTab(); return true;
        case kKind1Tab:
        case kKind0Tab:
            if (m_Held.nId > 0) return CancelHold(), false;
            m_nKindTab = control == kKind1Tab ? 1 : 0;
            return true;
        default: break;
        }
        if (control >= kFirstPageRadio && control < kFirstPageRadio + kPages) {
            // Radios beyond the player's page count are swallowed: with a count of 2, indexes 0
            // and 1 work and 2 does nothing.
            if (m_nMode == 0 && control - kFirstPageRadio >= m_nPageCount) return true;
            SelectPage(control - kFirstPageRadio);
            return true;
        }
        return OnEvent(msg, control);
    }
    if (msg == kAlbumMsgMove) {
        if (control >= kFirstCell && control <= kLastCell) {
            // Leaves early while the mouse stays on the same cell; otherwise each small move would
            // restart the delete timer.
            if (m_nMode != 0 || control == m_nHoverCell) return true;
            SetHoverCell(control);
            const int id = GetCardId(m_nKindTab, m_nPage, control);
            // Tooltip kinds: 2 is a card in a cell, 3 a card in an equip slot and -1 none; the
            // quick slot also uses 0, 1 and 4.
            m_nTooltipId = id, m_nTooltipKind = id > 0 ? 2 : -1;
            if (id <= 0) m_nTooltipId = -1;
            return true;
        }
        if (control == kSlot1 || control == kSlot0) {
            if (m_nMode != 0 || control == m_nHoverCell) return true;
            SetHoverCell(control);
            const int id = GetSlotCardId(kSlot0 - control);
            m_nTooltipId = id, m_nTooltipKind = id == -1 ? -1 : 3;
            return true;
        }
        if (control == kGroupList && m_bGroupListOpen) {
            CGUIControl* list = m_Album.FindControl(kGroupList);
            jSprite* sort = GetGUISprite(476);
            const int rowH = SpriteFrameH(sort, 1), rowW = SpriteFrameW(sort, 1);
            if (!list || rowH <= 0) return true;
            const int top = m_Album.m_y + list->m_y, left = m_Album.m_x + list->m_x;
            m_nGroupRow = -1;
            if (g_nMouseX >= left && g_nMouseX < left + rowW && g_nMouseY >= top && g_nMouseY < top + 4 * rowH) {
                const int row = (g_nMouseY - top) / rowH;
                // The top row repeats the current group, so it maps back to that group's own row.
                // With m_nGroup 1, screen rows 0 and 2 both give 2, which the release turns into
                // group 1 again.
                m_nGroupRow = row == 0 ? (m_nGroup < 0 ? 0 : m_nGroup + 1) : row;
            }
            return true;
        }
        return false;
    }
    if (msg != kAlbumMsgUp) return false;
    switch (control) {
    case kDelete: {
        // The card to delete is the one under m_nHoverCell, so the hover must still point at its
        // cell when the button is released.
        const SeanceCard* card = GetCard(m_nKindTab, m_nPage, m_nHoverCell);
        const ItemRec6800000* r = card ? g_ItemManager.FindItem6800000(card->nId) : nullptr;
        if (!r) return true;
        // Timed cards get a text with their step and maximum, each printed one higher than stored:
        // nStep 0 and nMaxStep 4 appear as 1 and 5.
        const std::u16string q = SeanceCardTimedFlag(*r)
                                     ? FormatFilled(SeanceText(1034001), {std::u16string(r->name.s), int64_t{card->nStep + 1},
                                                                              int64_t{card->nMaxStep + 1}})
                                     : FormatFilled(SeanceText(1034002), {std::u16string(r->name.s)});
        AlbumSound(534);
        m_nTooltipId = m_nTooltipKind = -1;
        ShowMessageBox(q, 37760, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        return true;
    }
    case kHelpButton:
        if (m_Held.nId > 0) return CancelHold(), true;
        if (IsOpen() && !m_HelpDialog.IsVisible()) {
            m_HelpDialog.SetVisible(true);
            AlbumSound(534);
            BringToFront(m_HelpDialog);
        }
        return true;
    case kPrevPage:
    case kNextPage: {
        int index = 0;
        if (m_nMode == 0) {
            // At least 1, since the modulo below would otherwise divide by zero when there are no
            // pages.
            const int count = m_nPageCount >= 1 ? m_nPageCount : 1;
            // Wraps at both ends: with 3 pages, previous from page 0 gives 2 and next from page 2
            // gives 0.
            index = control == kPrevPage ? (m_nPage + count - 1) % count : (m_nPage + 1) % count;
        } else {
            index = 1 - m_nCataloguePage;
        }
        // Replays a press on the page's radio so that both ways of paging share the same checks;
        // the radio's mark then needs its own update.
        HandleMouse(kFirstPageRadio + index, kAlbumMsgDown, 0, 0);
        CheckSeanceRadio(m_Album, kFirstPageRadio + index);
        AlbumSound(534);
        return true;
    }
    case kGroupList:
        if (!m_bGroupListOpen) return true;
        // Row 0 becomes group -1, and a row of -1 (mouse outside the rows) keeps the old group.
        // Falling through then closes the list in either case.
        if (m_nGroupRow >= 0 && m_nGroupRow <= 3) m_nGroup = m_nGroupRow - 1;
        [[fallthrough]];
    case kGroupArrow: {
        CGUIControl* list = m_Album.FindControl(kGroupList);
        jSprite* sort = GetGUISprite(476);
        m_bGroupListOpen = !m_bGroupListOpen;
        if (list) list->SetSize(SpriteFrameW(sort), m_bGroupListOpen ? 4 * SpriteFrameH(sort, 1) : SpriteFrameH(sort));
        AlbumSound(534);
        return true;
    }
    case kMixOk: PressMix(); return true;
    case kAlbum:
    case kClose:
    case kMix:
    case kMixCancel:
    case kHelp:
    case kHelpClose: OnClose(control); return true;
    default: break;
    }
    // Of these seven ids the first four send a change request, kChangeCancel closes the window and
    // the others open it.
    if (control >= kFirstChangeButton && control <= kFirstChangeButton + 6) {
        if (control <= kFirstChangeButton + 3) SendCardChange(control);
        else if (control == kChangeCancel) OpenChangeDialog(control, false);
        else OpenChangeDialog(control, true);
        return true;
    }
    return false;
}
