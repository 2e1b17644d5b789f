// The stage's left press: the feature panels, the windows in their order, then the stage's own
// interface: the HUD event icons, the helper, the letter, the cash-shop and wedding buttons,
// the buff-cancel button, the map pick and the chat-show box.
#include <cstring>

#include "core/LaunchArgs.h"
#include "core/MapNumbers.h"
#include "features/fatewar/CFateWar.h"
#include "features/CGiftDoll.h"
#include "features/CTraGrEvent.h"
#include "features/CTutorial.h"
#include "features/CashShop.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CDivination.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Clock.h"
#include "platform/OpenAddress.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerRecords.h"
#include "protocol/FieldSenders.h"
#include "protocol/FieldStates.h"
#include "scenes/MyCharSelect.h"
#include "stage/HelperTips.h"
#include "stage/MyStage.h"
#include "stage/MyStageNpcState.h"
#include "stage/WebWindow.h"
#include "tables/StringTbl.h"
#include "ui/handlers/messenger/MessengerPageControls.h"
#include "ui/handlers/session/GameUISettingSave.h"
#include "ui/CGUIListControl.h"
#include "ui/InvenGridState.h"
#include "ui/QuickSlotEntry.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/events/minigames/Attendance.h"
#include "world/ObjectCollision.h"
#include "world/jProject.h"
#include "core/ScreenSize.h"

using namespace stagemouse;

// The portal's event-centre page (a setting; the host is the operator's).
std::string g_strEventCenterAddress = "http://127.0.0.1/EventCenter.html";

namespace {

void LeftShow(int id) {
    if (CGUIDialog* d = FindGameDialog(id)) d->SetVisible(true);
}

// Returns nothing, so a method that returns void can show the box and leave in one statement, as
// OnLButtonDown does.
void LeftBox(int textId) { ShowMessageBox(GetStringText(textId), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1); }

// The web-event timer: created on first use with the time of that use.
bool g_bWebEventTimer = false;
// Holds a time only once g_bWebEventTimer is set; the flag is needed because 0 is a possible clock
// value.
uint32_t g_dwWebEventTime = 0;

// The target points of the map pick's stages 31-37 (other stages keep the stored point).
bool MapPickPoint(int stage, int* x, int* y) {
    // On false x and y are left untouched, and the caller then keeps the warp point already
    // stored.
    switch (stage) {
        case 31: *x = 1600, *y = 2300; return true;
        case 32: *x = 1024, *y = 800; return true;
        case 33: case 34: *x = 900, *y = 500; return true;
        case 35: case 36: *x = 800, *y = 450; return true;
        case 37: *x = 650, *y = 450; return true;
        default: return false;
    }
}

}  // namespace

// Drops whatever the mouse may be carrying, all kinds at once: item, selection, quick-slot entry
// with the slot it came from, and emoticon.
void MyStage::CancelMouseDrags() {
    g_HeldItem.Reset();
    g_HeldSelection.Reset();
    // The held skill is the bar entry on the mouse, the held emoticon the one on the cursor.
    g_HeldQuickSlot.Reset();
    g_QuickSlotFrom.Reset();
    g_nEmoticonOnCursor = -1;
}

// Limits how often the page opens. Unless m_bWebEventAtOnce is set, the first use only starts the
// timer: with calls at 0, 2000 and 3000 ms, the page opens at 3000. A call that comes too early
// does not restart the wait.
void MyStage::OpenWebEventPage() {
    const uint32_t now = plat::clock::Ms();
    if (!g_bWebEventTimer) g_bWebEventTimer = true, g_dwWebEventTime = now;
    // The unsigned difference stays right when the 32-bit millisecond count wraps: from 4294967000
    // to 2704 it gives 3000.
    if (m_bWebEventAtOnce || now - g_dwWebEventTime >= 3000) {
        plat::dialog::OpenUrl(g_strEventCenterAddress);
        g_dwWebEventTime = now;
    }
    // The flag serves one call; the next one waits for the timer again.
    m_bWebEventAtOnce = 0;
}

// Needs g_pLetterObj, which the caller has tested. The icon is hidden and the request sent before
// the window is looked up, so both happen even without dialog 71300.
void MyStage::OpenInboxFromLetter() {
    g_pLetterObj->m_bShow = false;
    MSG_REQ_3900 letter;
    letter.Init();
    g_MessengerServer.SendReq3900(letter);
    CGUIDialog* mail = FindGameDialog(71300);
    if (!mail) return;
    // A closed window is opened by sending event 257 from control 29104 of dialog 29100, not by
    // showing it directly. The page is arranged afterwards, for a window that was already open as
    // well.
    if (!mail->IsVisible())
        if (CGUIDialog* bar = FindGameDialog(29100)) bar->SendEvent(257, true, bar->FindControl(29104));
    mail->m_bFocus = false;
    mail->m_nUserValue = 3;
    for (int id : {71312, 71338, 71402, 71483, 71355})
        if (CGUIControl* c = mail->FindControl(id)) c->SetVisible(false);
    if (CGUIControl* c = mail->FindControl(71349)) c->SetVisible(true);
    for (int id = 71431; id <= 71439; ++id)
        if (CGUIControl* c = mail->FindControl(id)) c->SetVisible(false);
    // Clears the temporary controls before this page adds its own. The three tab ids are spared,
    // which is why the loop below makes a tab only when it is not found.
    mail->RemoveTempControlsExcept(71341, 71342, 71353, 0, 0);
    mail->AddStatic(71351, 30, 150, nullptr, 0, false);
    if (CGUICheckBox* r = mail->GetRadioButton(71303)) r->SetChecked(true);
    // The letter page's tabs survive the removal when an earlier letter page made them; made
    // again they would stand twice.
    for (const MessengerPageControl& r : {MessengerPageControl{71341, 17, 57, u"radio_mes_2a.spr"},
                                          MessengerPageControl{71342, 101, 57, u"radio_mes_2b.spr"},
                                          MessengerPageControl{71353, 185, 57, u"radio_mes_2c.spr"}})
        if (!mail->FindControl(r.id)) AddMessengerPageRadios(*mail, 2, {r}, 0);
    // Comes after the loop, so that the tab exists on the first visit too.
    if (CGUIRadioButton* received = mail->GetRadioButton(71342)) received->SetCheckedInternal(true, true, false);
    AddMessengerPageButtons(*mail, {{71347, 65, 346, u"btn_SelectAll.spr"},
                                    {71348, 178, 346, u"btn_msg_del.spr"},
                                    {71354, 293, 346, u"btn_msg_answer.spr"}});
    // The row buttons 71378-71387 show beside the rows list 71349 has from its first shown row.
    auto* letters = dynamic_cast<CGUIListControl*>(mail->FindControl(71349));
    // Without the list the first row counts as 0, and the row buttons made below all stay hidden.
    const int firstRow = letters ? letters->GetScrollBar()->GetTrackPos() : 0;
    for (int k = 0; k < 10; ++k) {
        CGUIButton* b = nullptr;
        mail->AddButton(71378 + k, 391, 107 + 22 * k, nullptr, 0, false, &b);
        // A button shows only when its row has a letter: scrolled to row 5 of 12 letters, k 0-6
        // stand beside rows 5-11 and k 7-9 are hidden. The id and the place also follow k, so k 9
        // is button 71387 at y 305.
        if (CGUIControl* c = mail->FindControl(71378 + k)) c->SetVisible(letters && firstRow + k < letters->GetSize());
    }
    for (int id : {71556, 71557, 71561, 71562, 71563, 71564, 71565, 71560, 71567})
        if (CGUIControl* c = mail->FindControl(id)) c->SetVisible(false);
}

// Works through the steps in a fixed order, and one press can trigger several of them, since most
// steps do not return. Where a step does return, everything after it is skipped, down to the match
// events at the end.
void MyStage::OnLButtonDown(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    if (IsMouseGated(false)) return;
    // While one of these three dialogs is visible, many of the stage's icons ignore the press; the
    // windows are still offered it.
    const bool blocked = DialogShown(70692) || DialogShown(70712) || DialogShown(70773);
    if (CDivination::IsOpen() || (g_ChaosServerWar.GetState() > 0 && g_nStage != 41 && g_nTheme != 100 && !blocked))
        NoteMouse(kToFeature);
    // The feature panels up to the gift doll do not end the press; the windows below get it as
    // well.
    if (CDivination::IsOpen()) g_Divination.OnLButtonDown(x, y);
    // The war join icons, while their war is announced and the mouse is over them.
    if (g_ChaosWar.GetState() > 0 && g_ChaosWar.m_bHover && g_nStage != 41 && g_nTheme != 100 && !blocked)
        g_ChaosWar.OnClick();
    if (g_ChaosServerWar.GetState() > 0 && g_ChaosServerWar.m_bHover && g_nStage != 41 && g_nTheme != 100 && !blocked)
        g_ChaosServerWar.OnClick();
    if (g_FateWar.GetState() > 0 && g_FateWar.m_bIconHover) g_FateWar.OnIconClick();
    if (m_pGiftDoll) m_pGiftDoll->OnClick(x, y);
    // Set before the windows are asked, so the button counts as held even when a window takes the
    // press and the method returns.
    m_bLButtonHeld = 1;
    // 4. The windows, while both map panels are closed.
    if (m_nWorldMapState == 0 && m_nTotalMapState == 0) {
        if (m_bCashShopOpen) {
            NoteMouse(kToCashShop);
            if (m_pCashShop) m_pCashShop->OnLButtonDown(wnd, msg, wp, lp, x, y);
        }
        // The message box comes before the other dialogs and ends the press when it takes it. An
        // open cash shop has already had the press by then.
        if (GiveMouse(31000, wnd, msg, wp, lp)) return;
        // Cleared when a dialog in the two loops takes the press. The loops do not stop there, so
        // the remaining dialogs are offered it too.
        bool passed = true;
        for (int id : {33000, 70000, 15100})
            if (GiveMouse(id, wnd, msg, wp, lp)) passed = false;
        if (GiveMouse(49218, wnd, msg, wp, lp) || IsFlashPlaying()) return;
        for (int id : {60000, 29223, 71490, 50501, 29249, 29262, 29287, 35400, 29508, 29510, 29516})
            if (GiveMouse(id, wnd, msg, wp, lp)) passed = false;
        if (GiveMouse(71642, wnd, msg, wp, lp) || GiveMouseToAlbum(wnd, msg, wp, lp)) return;
        // The GUI manager is asked last, and only if no dialog above took the press, the shop and
        // the guide are closed and none of the three icons is in its press animation.
        if (passed && !m_bCashShopOpen && m_btnThirtyMinEvent.nPress == 0 && m_btnAttendance.nPress == 0 &&
            m_btnWebEvent.nPress == 0 && !m_bGuideOpen)
            GiveMouseToGuiManager(wnd, msg, wp, lp);
        // A window that cleared passed keeps the GUI manager out; the HUD tests still run.
    }
    // World map state 2 skips the whole block above, so the message box is offered the press here
    // instead.
    if (m_nWorldMapState == 2 && GiveMouse(31000, wnd, msg, wp, lp)) return;
    // Read after the windows had the press, so the icon tests below see a box that this press
    // opened or closed.
    const bool box = g_MessageBoxDialog.IsVisible();
    // 6-7. The PvP icons.
    const int level = g_MyInfoState.m_byLevel;
    const bool pvpMap = g_nTheme != 101 && g_nTheme != 102 && !g_pTutorial && !m_bCashShopOpen && !blocked &&
                        g_nTheme != 66 && g_nTheme != 100 && !(g_nTheme >= 1000 && g_nTheme <= 1999);
    // The entry starts at level 60 and is shut while the duel board runs or on a map that pvpMap
    // rules out.
    const bool pvpEntry = !m_bDuelBoardRunning && level > 59 && g_bPvpEntryOpen && pvpMap;
    // In special mode 2 the entry also requires IsGuildWarEnemy to hold for the player's own name;
    // in other modes that does not matter.
    const bool pvpAllowed = g_MyInfoState.IsGuildWarEnemy(g_MyInfoState.m_szName) || g_nSpecialMode != 2;
    // g_nPvpEntryKind lets at most one of the two icons answer: kind 0 opens 30043, and only on
    // channel index 5, while kind 1 opens 30059 on any channel.
    if (m_pSprPvpIcon && m_btnPvp.Contains(x, y) && pvpEntry && g_MyCharSelect.GetChannelIndex() == 5 &&
        g_nPvpEntryKind == 0 && pvpAllowed)
        LeftShow(30043);
    if (m_pSprPvpIcon2 && m_btnPvp2.Contains(x, y) && pvpEntry && g_nPvpEntryKind == 1 && pvpAllowed)
        LeftShow(30059);
    // 8-10. The thirty-minute, donate-stone and tag icons.
    if (std::strcmp(g_szServiceCode, "1009") == 0 && m_pSprThirtyMinIcon && m_btnThirtyMinEvent.Contains(x, y) &&
        m_btnThirtyMinEvent.nPress == 0 && !m_bModalUi && !m_bGuideOpen && !box && !blocked)
        LeftShow(29508);
    if (m_pSprDonateStoneIcon && g_nTheme != 0 && !m_bCashShopOpen && m_btnDonateStone.Contains(x, y) &&
        m_btnDonateStone.nPress == 0 && !m_bModalUi && !m_bGuideOpen && !box && !blocked && !DialogShown(71668) &&
        !DialogShown(800000) && !IsTraGrMap())
        LeftShow(71668);
    if (m_pSprTagIcon && m_btnTag.Contains(x, y) && !DialogShown(73001)) {
        LeftShow(73001);
        // The tag window is the event window: laid out, then asked for its first page.
        LayoutEventWindow();
        ShowAttendancePage();
    }
    // 11. The portal event icons.
    if (m_pSprZorniIcon && g_MyCharSelect.GetChannelIndex() != 5 && g_nTheme != 77 && !g_bWebWindowOpen &&
        !blocked) {
        if (m_btnZorniEvent.Contains(x, y)) {
            // Ends the whole press, so the helper, letter, button and map pick steps below are not
            // reached.
            if (OnServerWarLobbyOrField()) return LeftBox(1065207);
            if (IsTraGrMap()) {
                g_SystemMsg.AddMsg(GetStringText(1065264), 255, 0, 0, 1600);
                return;
            }
        }
        if (m_btnWebEvent.Contains(x, y)) {
            if (OnServerWarLobbyOrField()) return LeftBox(1065207);
            // On these maps, and while the gt event is in state 1, the press ends here without a
            // message.
            if (IsLeagueArenaMap() || IsLeagueWaitMap() || IsLeagueArenaMap2() || g_GtEvent.GetState() == 1) return;
            // Unlike the refusals above, a condition that fails here does not return; the press
            // goes on to the helper and the steps after it.
            if (m_btnWebEvent.nPress == 0 && !m_bModalUi && !m_bGuideOpen && !box && !IsWhisperOfMonsterLobby(g_nTheme, g_nStage) &&
                !IsWhisperOfMonsterField(g_nTheme, g_nStage))
                OpenWebEventPage();
        }
    }
    // 12. The helper character switches the helper on and off.
    const RECT hr = HelperBox();
    if (m_pHelperObj && !m_bGuideOpen && !m_bModalUi && !m_bCashShopOpen && !g_bStageBlackout &&
        m_nWorldMapState == 0 && m_nTotalMapState == 0 && x >= hr.left && x < hr.right && y >= hr.top &&
        y < hr.bottom && !blocked) {
        if (g_bHelperOn == 1) {
            g_bHelperOn = 0;
            LeftBox(1011006);
        } else {
            g_bHelperOn = 1;
            // Reset before CheckHelperTips runs, so that the check meets -1 and not the hint left
            // from before the helper was switched off.
            g_nHelperHint = -1;
            LeftBox(1011007);
            CheckHelperTips();
        }
        m_bHelperHover = 0;
    }
    // 13. The letter icon opens the inbox.
    if (g_pLetterObj && !m_bCashShopOpen && !blocked && g_pLetterObj->m_bShow) {
        // OpenInboxFromLetter hides the icon, so the next press cannot open the inbox again until
        // the letter is shown anew.
        if (HitsObject(g_pLetterObj, x, y)) OpenInboxFromLetter();
        // Runs on each press while the letter was showing, whether or not it was hit.
        if (CGUIDialog* mail = FindGameDialog(71300); mail && mail->IsVisible()) mail->UpdateRects();
    }
    // 14-16. The cash-shop, wedding and buff-cancel buttons.
    if (g_pCashButtonAnim && !m_bCashShopOpen && HitsObject(g_pCashButtonAnim, x, y) &&
        g_pCashButtonAnim->GetAction() == 1)
        g_pCashButtonAnim->ChangeAction(2);
    if (!m_bCashShopOpen) {
        // The buttons change only from action 1 to 2, so a press during action 2 does not start it
        // again. m_bWeddingPress is tested here and set further down, so the press that sets it
        // does not count for these two tests.
        if (g_pWeddingDollA && HitsObject(g_pWeddingButtonA, x, y) && m_bWeddingPress &&
            g_pWeddingButtonA->GetAction() == 1)
            g_pWeddingButtonA->ChangeAction(2);
        if (g_pWeddingDollB && HitsObject(g_pWeddingButtonB, x, y) && m_bWeddingPress &&
            g_pWeddingButtonB->GetAction() == 1)
            g_pWeddingButtonB->ChangeAction(2);
        if (m_bWeddingShout && (HitsObject(g_pWeddingButtonB, x, y) || HitsObject(g_pWeddingButtonA, x, y)))
            m_bWeddingPress = 1;
    }
    // Only marks the press; nothing is cancelled in this method.
    if (DialogShown(18621) && m_BuffCancelButton.pObject && !m_bCashShopOpen &&
        HitsObject(reinterpret_cast<jObject*>(m_BuffCancelButton.pObject), x, y))
        m_bBuffCancelPressed = 1;
    // 17. The map pick asks for the warp to the picked stage.
    if (g_nInventoryBlock && m_bMapPick && m_nMapPickStage > 0) {
        // The target goes into the globals before SendWarpRequest, which takes no arguments. Stage
        // 33 sets the point 900, 500; a stage outside 31-37 keeps the point stored earlier.
        g_WarpTheme = g_nTheme;
        g_WarpStage = m_nMapPickStage;
        int px = 0, py = 0;
        if (MapPickPoint(m_nMapPickStage, &px, &py)) g_WarpX = px, g_WarpY = py;
        jObject_MyPlayer::SendWarpRequest();
        m_bWarpRequested = 1;
        // Cleared so that the next press does not send a second request.
        m_bMapPick = 0;
    }
    // 18. The chat-show box.
    if (CGUIDialog* filter = FindGameDialog(22100)) {
        const int fx = filter->m_x, fy = filter->m_y;
        // A box of 8 by 10 px, placed relative to the dialog; its right and bottom edges lie
        // outside.
        if (x >= fx + 364 && x < fx + 372 && y >= fy + 28 && y < fy + 38) {
            if (CGUICheckBox* c = filter->GetCheckBox(22108)) {
                c->SetChecked(!c->GetChecked());
                // Read back from the control after the switch, so the setting that is saved at
                // once matches what the box shows.
                g_bChatShow = c->GetChecked();
                SaveGameUISetting();
            }
        }
    }
    // Reached only when no step above returned, so a press taken by the message box, for one, is
    // not passed to the match events.
    if (PassMouseToMatchEvents(msg)) NoteMouse(kToFeature);
}
