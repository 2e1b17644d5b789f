// The stage's mouse routing: the button gate, the hand-over to dialogs, the album rule, the
// mouse-move slot (hover tracking), the double-click and wheel slot, the right press and the
// release routine both release slots end in.
#include <algorithm>

#include "features/fatewar/CFateWar.h"
#include "features/CTraGrEvent.h"
#include "features/CashShop.h"
#include "features/CWhisperOfMonster.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "core/jWinApp.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CDivination.h"
#include "features/CSeanceAlbum.h"
#include "features/CTeamMatch.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "objects/jObject.h"
#include "protocol/CGembleSystem.h"
#include "stage/MyStage.h"
#include "stage/MyStageMouse.h"
#include "game/MyInfoState.h"
#include "ui/handlers/session/GameUISettingSave.h"
#include "world/ObjectCollision.h"
#include "world/jProject.h"

using namespace stagemouse;

// Decides which dialog, feature panel or HUD object receives a mouse message of the stage, and in
// what order. The handlers try dialog ids through GiveMouse, where true means the dialog was
// visible and got the message; the caller then stops, remembers it in a flag, or carries on. What
// the dialogs leave goes on to the GUI manager or the cash shop, depending on the stage's open
// flags. The move handler also refreshes hover flags and moves dialogs that stick to others, so an
// early return there leaves those as the last move set them.
RECT g_rcChatSideSpot{0, 0, 0, 0};
bool g_bChatSideHover = false;
// Negative means there is no hot spot to test; the move handler then leaves both the rectangle and
// the hover flag alone.
int8_t g_chChatSideIndex = -1;
bool g_bInvenHover = false;
bool g_bHudEventsOff = false;
bool g_bUiSettingChanged = false, g_bUiSettingChanged2 = false;
jObject *g_pWeddingButtonA = nullptr, *g_pWeddingButtonB = nullptr;
jObject_Player *g_pWeddingDollA = nullptr, *g_pWeddingDollB = nullptr;
jObject* g_pShoutItemObj = nullptr;

namespace {

// Left and top belong to the box, right and bottom do not: a box from 100 to 134 holds 100 through
// 133.
bool MouseInRect(int x, int y, int l, int t, int r, int b) { return x >= l && x < r && y >= t && y < b; }

// A control's place on the screen (its position plus the dialog's).
bool ControlOrigin(CGUIDialog* d, int id, int* cx, int* cy) {
    // On failure the outputs stay untouched, so callers must test the result before they use cx
    // and cy.
    if (!d) return false;
    CGUIControl* c = d->FindControl(id);
    if (!c) return false;
    *cx = c->m_x + d->m_x, *cy = c->m_y + d->m_y;
    return true;
}

}  // namespace

// Id 31000 is the message box, a global object of its own, so it is not looked up through
// FindGameDialog.
bool stagemouse::DialogShown(int id) {
    if (id == 31000) return g_MessageBoxDialog.IsVisible();
    CGUIDialog* d = FindGameDialog(id);
    return d && d->IsVisible();
}

bool stagemouse::HitsObject(jObject* object, int x, int y) {
    // A null or hidden object is never hit, which lets callers pass the global object pointers
    // without a test of their own.
    if (!object || !object->m_bShow) return false;
    const RECT screen{0, 0, GetScreenWidth(), GetScreenHeight()};
    return IsPointInObject(screen, object, static_cast<float>(x), static_cast<float>(y)) != 0;
}

// True means the message must be dropped. With releaseOnly the loading, map and gamble tests are
// skipped, so a button release still gets through while a gamble runs; the cursor and leave tests
// below hold for both kinds.
bool MyStage::IsMouseGated(bool releaseOnly) const {
    if (!releaseOnly) {
        if (!m_bLoaded || !g_pProject || !g_pProject->GetMap()) return true;
        if (IsGambleRunning()) return true;
    }
    if (CTeamMatch::IsMatchMap(0) && g_nCursorMode == 2) return true;
    // Only a negative screen mode lets the mouse through; mode 0 already blocks it.
    return m_chScreenMode >= 0 || m_nLeaveKind > 0;
}

// The result tells that the dialog was shown and got the message, not that it made use of it: what
// MsgProc returns is dropped. Visibility is tested beforehand, so a dialog that hides itself while
// handling the message still counts as the receiver.
bool MyStage::GiveMouse(int dialog, plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    CGUIDialog* d = dialog == 31000 ? &g_MessageBoxDialog : FindGameDialog(dialog);
    if (!d || !d->IsVisible()) return false;
    NoteMouse(dialog);
    d->MsgProc(wnd, msg, wp, lp);
    return true;
}

// True means the album is open, and the caller stops on it even if no album window was found. The
// first visible window of 70556 and 70553 takes the message alone.
bool MyStage::GiveMouseToAlbum(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    if (!g_SeanceAlbum.IsOpen()) return false;
    if (!GiveMouse(70556, wnd, msg, wp, lp) && !GiveMouse(70553, wnd, msg, wp, lp)) {
        // The last window gets it whether shown or not.
        NoteMouse(70521);
        if (CGUIDialog* d = FindGameDialog(70521)) d->MsgProc(wnd, msg, wp, lp);
    }
    return true;
}

void MyStage::GiveMouseToGuiManager(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    NoteMouse(kToGuiManager);
    g_GUIManager.MsgProc(wnd, msg, wp, lp);
}

void MyStage::OnMouseMove(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    // 1. The feature panels that are active.
    const bool traGr = g_pTraGrEvent && g_pTraGrEvent->IsJoinIconShown();
    if (CDivination::IsOpen() || g_ChaosServerWar.GetState() > 0 || traGr) NoteMouse(kToFeature);
    // The feature panels only watch the move; none of them keeps it from the windows below.
    if (CDivination::IsOpen()) g_Divination.OnMouseMove(x, y);
    if (g_ChaosWar.GetState() > 0) g_ChaosWar.OnMouseMove(x, y);
    if (g_ChaosServerWar.GetState() > 0) g_ChaosServerWar.OnMouseMove(x, y);
    g_FateWar.OnMouseMove(x, y);
    if (traGr) g_pTraGrEvent->HandleMouse(static_cast<int>(msg), x, y);
    // 2. The windows, while the world map is closed.
    if (m_nWorldMapState == 0) {
        // The order is the priority: the first visible dialog takes the move, and the rest of the
        // handler, hover flags included, is skipped.
        if (GiveMouse(31000, wnd, msg, wp, lp) || GiveMouse(33000, wnd, msg, wp, lp) ||
            GiveMouse(15100, wnd, msg, wp, lp) || GiveMouse(49218, wnd, msg, wp, lp))
            return;
        // Dialog 60000 does not end the routing. It only shields the dialogs of the next block;
        // the album, 50501 and the GUI manager still get their turn.
        bool toAlbum = GiveMouse(60000, wnd, msg, wp, lp);
        if (!toAlbum) {
            if (GiveMouse(29223, wnd, msg, wp, lp) || GiveMouse(71490, wnd, msg, wp, lp)) return;
            // Whether a flash is playing matters only without a keeper object; with one, its three
            // dialogs are tried instead.
            if (g_pVLKeeper) {
                if (GiveMouse(29249, wnd, msg, wp, lp) || GiveMouse(29262, wnd, msg, wp, lp) ||
                    GiveMouse(29287, wnd, msg, wp, lp))
                    return;
            } else if (IsFlashPlaying()) {
                return;
            }
        }
        if (GiveMouseToAlbum(wnd, msg, wp, lp)) return;
        if (GiveMouse(50501, wnd, msg, wp, lp)) return;
        if (!m_bCashShopOpen && !m_bModalUi) GiveMouseToGuiManager(wnd, msg, wp, lp);
        // The results are ignored on purpose of the loop: every visible dialog of the five gets
        // the move, in addition to the GUI manager.
        for (int id : {35400, 70135, 29508, 29510, 29516}) GiveMouse(id, wnd, msg, wp, lp);
    }
    // 3-5.
    GiveMouse(71642, wnd, msg, wp, lp);
    // With the world map in state 2 the block above was skipped, so the message box gets its moves
    // here.
    if (m_nWorldMapState == 2 && GiveMouse(31000, wnd, msg, wp, lp)) return;
    // The dialogs above work while the stage is still loading; everything below needs a loaded
    // map.
    if (!m_bLoaded || !g_pProject || !g_pProject->GetMap()) return;
    // 6. The name-tag area follows a right-button drag, within 160 x 120 and the screen.
    if (m_bRButtonHeld && g_pWinApp) {
        // Adds the pointer's way since its previous position. From a width of 200, a drag of 20 to
        // the left gives 180, and another 30 would give 150, which is raised to 160.
        m_fNameTagWidth += static_cast<float>(g_pWinApp->m_nMouseX - g_pWinApp->m_nPrevMouseX);
        m_fNameTagHeight += static_cast<float>(g_pWinApp->m_nMouseY - g_pWinApp->m_nPrevMouseY);
        m_fNameTagWidth = std::min(std::max(m_fNameTagWidth, 160.0f), static_cast<float>(GetScreenWidth()));
        m_fNameTagHeight = std::min(std::max(m_fNameTagHeight, 120.0f), static_cast<float>(GetScreenHeight()));
    }
    // 7.
    if (m_bCashShopOpen) {
        NoteMouse(kToCashShop);
        if (m_pCashShop) m_pCashShop->OnMouseMove(wnd, msg, wp, lp, x, y);
    }
    g_WhisperOfMonster.OnMouseMove(x, y);
    // 8. The chat-side hot spot: tested with the rectangle of the previous move.
    if (g_chChatSideIndex >= 0 && !m_bCashShopOpen && !m_bModalUi) {
        const RECT& r = g_rcChatSideSpot;
        // The rectangle starts out empty and an empty one holds no point, so the first test fails.
        // With the chat window at (100, 400) the next rectangle spans 55 to 85 across and 415 to
        // 445 down.
        g_bChatSideHover = MouseInRect(x, y, r.left, r.top, r.right, r.bottom);
        if (CGUIDialog* chat = FindGameDialog(28000))
            g_rcChatSideSpot = RECT{chat->m_x - 45, chat->m_y + 15, chat->m_x - 15, chat->m_y + 45};
    }
    // 9-10. Dialogs that follow the chat window and dialog 40000.
    CGUIDialog* chat = FindGameDialog(28000);
    if (CGUIDialog* d = FindGameDialog(16011); d && d->IsVisible() && chat) {
        // Aligns the right edges: a chat window at 10 with width 400 puts a dialog of width 100 at
        // 310.
        d->m_x = chat->m_x + chat->m_width - d->m_width;
        // While the chat window is hidden the dialog goes to the top of the screen, still at the
        // chat's right edge.
        d->m_y = chat->IsVisible() ? chat->m_y + chat->m_height : 0;
        d->UpdateBoundingBox();
    }
    CGUIDialog* d40000 = FindGameDialog(40000);
    if (CGUIDialog* d = FindGameDialog(16010); d && d->IsVisible() && d40000 && d40000->IsVisible()) {
        d->m_x = d40000->m_x;
        d->m_y = d40000->m_y + d40000->m_height;
        d->UpdateBoundingBox();
        d->UpdateRects();
    }
    // 11. The world-space HUD objects.
    if (g_pCashButtonAnim && g_pCashButtonAnim->m_bShow) {
        const bool blocked = DialogShown(70692) || DialogShown(70712) || DialogShown(70773);
        if (HitsObject(g_pCashButtonAnim, x, y) && !blocked) {
            // Switched only from action 0, so resting on the button does not set the action again
            // with every move.
            if (g_pCashButtonAnim->GetAction() == 0) g_pCashButtonAnim->ChangeAction(1);
        } else if (g_nCashButtonTimer != 0) {
            g_pCashButtonAnim->ChangeAction(0);
        }
    }
    if (!m_bCashShopOpen) {
        m_bWeddingPress = 1;
        if (g_pWeddingDollB && g_pWeddingButtonB)
            g_pWeddingButtonB->ChangeAction(HitsObject(g_pWeddingButtonB, x, y) && m_bWeddingPress ? 1 : 0);
        if (g_pWeddingDollA && g_pWeddingButtonA)
            g_pWeddingButtonA->ChangeAction(HitsObject(g_pWeddingButtonA, x, y) && m_bWeddingPress ? 1 : 0);
    }
    // 12. The HUD icons' hover flags.
    if (!m_bCashShopOpen && !m_bModalUi) {
        if (m_btnThirtyMinEvent.nPress == 0) m_btnAttendance.nHover = m_btnAttendance.Contains(x, y);
        // While the tested icon is pressed, the hover flags under its condition freeze at their
        // last value instead of following the pointer.
        if (m_btnCoinEvent.nPress == 0) {
            m_btnCoinEvent.nHover = m_btnCoinEvent.Contains(x, y);
            m_btnDonateStone.nHover = m_btnDonateStone.Contains(x, y);
        }
        if (m_btnTag.nPress == 0) m_btnTag.nHover = m_btnTag.Contains(x, y);
        m_btnMiniGame.nHover = m_btnMiniGame.Contains(x, y);
        m_btnPvp.nHover = m_btnPvp.Contains(x, y);
        m_btnPvp2.nHover = m_btnPvp2.Contains(x, y);
        if (m_btnWebEvent.nPress == 0 && !g_bHudEventsOff) {
            m_btnZorniEvent.nHover = m_btnZorniEvent.Contains(x, y);
            m_btnWebEvent.nHover = m_btnWebEvent.Contains(x, y);
        }
    }
    // 13. The mail window's hover boxes.
    if (CGUIDialog* mail = FindGameDialog(71300); mail && mail->IsVisible()) {
        CGUIRadioButton* page = mail->GetRadioButton(71307);
        int cx = 0, cy = 0;
        if (page && page->GetChecked()) {
            // The offsets count from the control's screen position: with the control at (200, 100)
            // this box covers 277 to 357 across and 124 to 138 down.
            if (ControlOrigin(mail, 71443, &cx, &cy))
                m_abHoverPopup[1] = MouseInRect(x, y, cx + 77, cy + 24, cx + 158, cy + 39);
            if (ControlOrigin(mail, 71432, &cx, &cy))
                m_abHoverPopup[2] = MouseInRect(x, y, cx + 70, cy + 24, cx + 130, cy + 39);
            if (ControlOrigin(mail, 71443, &cx, &cy))
                m_abHoverPopup[3] = MouseInRect(x, y, cx + 52, cy + 24, cx + 62, cy + 39);
        }
    }
    // 14. The inventory's hover boxes.
    if (CGUIDialog* inv = FindGameDialog(11000); inv && inv->IsVisible()) {
        const bool special = m_KeyGame.bySpecialForm != 0;
        // Tells whether the slot lies far enough to the right. With 769 and 792, a slot at 770
        // passes and one at 769 does not; the special form replaces both limits with 576 and 610.
        auto rightEdge = [&](int cx, int l, int r) {
            if (special) l = 576, r = 610;
            return cx > l && cx + 34 > r;
        };
        int cx = 0, cy = 0;
        if (ControlOrigin(inv, 11025, &cx, &cy)) {
            const bool in = MouseInRect(x, y, cx, cy, cx + 34, cy + 34);
            // The popup needs the pointer on the slot and the slot far enough right; g_bInvenHover
            // needs only the pointer.
            m_abHoverPopup[0] = in && rightEdge(cx, 769, 792);
            g_bInvenHover = in;
        }
        // Works on the same popup flag as the slot above, but writes it only when hovered, so
        // otherwise the earlier result stands. The place is read without asking for visibility, so
        // the control can be hovered, and shown again, while hidden.
        if (CGUIStatic* s = inv->GetStatic(11020); s && ControlOrigin(inv, 11020, &cx, &cy)) {
            CGUIRadioButton* tab = inv->GetRadioButton(11084);
            if (MouseInRect(x, y, cx, cy, cx + 34, cy + 34) && !(tab && tab->GetChecked())) {
                m_abHoverPopup[0] = rightEdge(cx, 649, 683);
                s->SetVisible(true);
            } else {
                s->SetVisible(false);
            }
        }
    }
    // 15. The helper character.
    if (!m_bCashShopOpen && !m_bModalUi && m_btnWebEvent.nPress == 0 && m_btnThirtyMinEvent.nPress == 0 &&
        !m_bGuideOpen) {
        const RECT r = HelperBox();
        // The helper counts as hovered only with both maps closed.
        m_bHelperHover = MouseInRect(x, y, r.left, r.top, r.right, r.bottom) && m_nWorldMapState == 0 &&
                         m_nTotalMapState == 0;
    }
    // 16.
    if (PassMouseToMatchEvents(msg)) NoteMouse(kToFeature);
}

void MyStage::OnLButtonDblClk(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    if (IsMouseGated(false) || m_nWorldMapState != 0) return;
    if (GiveMouse(31000, wnd, msg, wp, lp) || GiveMouse(71490, wnd, msg, wp, lp) || GiveMouse(33000, wnd, msg, wp, lp))
        return;
    bool passed = true;
    // 15100 and 50501 do not shut each other out: both get the click if shown, and 35400 is tried
    // as well before the flag ends the routing.
    if (GiveMouse(15100, wnd, msg, wp, lp)) passed = false;
    if (GiveMouse(50501, wnd, msg, wp, lp)) passed = false;
    if (GiveMouse(35400, wnd, msg, wp, lp)) return;
    if (!passed) return;
    if (!m_bCashShopOpen) {
        if (!g_SeanceAlbum.IsOpen()) GiveMouseToGuiManager(wnd, msg, wp, lp);
    } else {
        NoteMouse(kToCashShop);
        if (m_pCashShop) m_pCashShop->OnDoubleClick(wnd, msg, wp, lp, x, y);
    }
    if (PassMouseToMatchEvents(msg)) NoteMouse(kToFeature);
    // Reached whether or not the GUI manager or the cash shop already had the click, so 800100
    // gets it in addition.
    GiveMouse(800100, wnd, msg, wp, lp);
}

void MyStage::OnRButtonDown(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    if (!m_bLoaded || !g_pProject || !g_pProject->GetMap() || m_nLeaveKind > 0 || m_nWorldMapState != 0 ||
        IsGambleRunning())
        return;
    // Set before any dialog is asked, so a press that a dialog takes still counts as held and
    // OnMouseMove resizes the name-tag area.
    m_bRButtonHeld = 1;
    bool passed = true;
    if (GiveMouse(31000, wnd, msg, wp, lp)) passed = false;
    if (GiveMouse(49218, wnd, msg, wp, lp)) return;
    if (IsFlashPlaying() || GiveMouseToAlbum(wnd, msg, wp, lp)) return;
    if (!passed) return;
    if (GiveMouse(33000, wnd, msg, wp, lp)) return;
    // Each visible dialog of the list gets the press. The flag is not tested until after the
    // helper character, so its click works even when one of these took the press.
    for (int id : {50501, 15100, 60000, 29223, 71490, 71642, 29249, 29262, 29287})
        if (GiveMouse(id, wnd, msg, wp, lp)) passed = false;
    // The helper character's click is its dialog's button 17012.
    const RECT r = HelperBox();
    if (m_pHelperObj && !m_bGuideOpen && !m_bModalUi && !m_bCashShopOpen && !g_bStageBlackout &&
        m_nWorldMapState == 0 && m_nTotalMapState == 0 && MouseInRect(x, y, r.left, r.top, r.right, r.bottom)) {
        // Both ends of the range count: themes 1911 and 1999 use dialog 17051, theme 1910 uses
        // 17000.
        const int dialog = g_nTheme >= 1911 && g_nTheme <= 1999 ? 17051 : 17000;
        if (CGUIDialog* d = FindGameDialog(dialog)) {
            NoteMouse(kToHelperClick);
            d->SendEvent(257, true, d->FindControl(17012));
        }
        m_bHelperHover = 0;
    }
    if (!passed) return;
    if (!m_bCashShopOpen && !g_SeanceAlbum.IsOpen()) GiveMouseToGuiManager(wnd, msg, wp, lp);
    if (m_bCashShopOpen) {
        NoteMouse(kToCashShop);
        if (m_pCashShop) m_pCashShop->OnRButtonDown(wnd, msg, wp, lp, x, y);
    }
    if (g_nInventoryBlock) m_bMapPick = !m_bMapPick;
    if (PassMouseToMatchEvents(msg)) NoteMouse(kToFeature);
    // A right press on the game drops whatever is being dragged.
    CancelMouseDrags();
}

// Uses the looser gate, so a button pressed before a gamble began can still be released during it.
void MyStage::RouteButtonUp(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int, int) {
    if (IsMouseGated(true)) return;
    if (GiveMouse(31000, wnd, msg, wp, lp) || GiveMouse(33000, wnd, msg, wp, lp) ||
        GiveMouse(15100, wnd, msg, wp, lp) || GiveMouse(50501, wnd, msg, wp, lp))
        return;
    if (m_bCashShopOpen) return;
    GiveMouseToGuiManager(wnd, msg, wp, lp);
    // Tested after the GUI manager has handled the release, so a setting changed by that very
    // release is saved at once. A release that returns earlier leaves the flag set for a later
    // one.
    if (g_bUiSettingChanged) {
        g_bUiSettingChanged = g_bUiSettingChanged2 = false;
        SaveGameUISetting();
    }
}
