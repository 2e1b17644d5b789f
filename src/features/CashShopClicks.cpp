// The shop's left-button release: the dialog on top takes it first, then the limited-edition
// icon, then the command of every button the release completes (a press the mouse-down put
// into action 2). A release always ends a drag of the storage thumb.
#include "features/CashShopClicks.h"

#include <cstring>

#include "core/CLog.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "features/CashShop.h"
#include "features/CashShopFittingRules.h"
#include "features/CashShopMouse.h"
#include "game/MyInfoState.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CIMEInput.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/jD3DDevice.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "platform/IniProfile.h"
#include "platform/OpenAddress.h"
#include "platform/WebHost.h"
#include "protocol/FieldSenders.h"
#include "stage/MyStage.h"
#include "stage/PlayerAppearanceRules.h"
#include "stage/MyStageLeave.h"
#include "tables/StringTbl.h"
#include "ui/ChatLineSteps.h"
#include "ui/events/ReturnWarp.h"

// A release passes through a fixed chain: the top dialog, the limited-edition icon and its window,
// the shop's own dialog, then the buttons. Some of these steps end it early. Button commands work
// on the shop's shared state: the page number, the storage and gift selections, and two look
// records, where m_CharInfo is the look to return to and m_PreviewCharInfo the one being tried on.
// Leaving, undoing and clearing all write a look back to the local player, and each also sets the
// name plate decoration and the balloon. Taking an item only stores its slot in a global and asks;
// nothing is taken here.
uint8_t g_bInCashShopMap = 0;
int32_t g_nCashStorageTakeSlot = -1;
int32_t g_nCashGiftTakeSlot = -1;
// A resolution of 0 means there is no display mode to restore.
CashShopSavedDisplay g_CashShopSavedDisplay;

namespace {

constexpr int kLimitedIconKind = 1184, kSaleCombo = 70142;
constexpr int kPageGroup = 5;

void CashShopAskBox(int text, int kind) { ShowMessageBox(GetStringText(text), kind, true, 0, 0, 0, -1); }

void SendCashListRequest() {
    // The request is a bare 12-byte header of message 587 without a body.
    uint8_t r[12];
    WriteGameHeader(r, kGameMagic, 587, sizeof r, 0);
    g_FieldServer.SendReq587(r);
}

// The charge page: a configured web address, handed to the desktop's opener.
void OpenChargePage() {
    const std::string page = plat::ini::GetStringA("./Config/Launch.cfg", "WEB", "CHARGE_PAGE", "", 256, g_nCodePage);
    // An empty setting skips the opener and ends in the same log line as a failed opening.
    if (page.empty() || !plat::dialog::OpenUrl(page)) g_Log.Write("cash shop: the charge page cannot be opened here");
}

}  // namespace

void CashShop::EndDialogBoxMode() { plat::web::SetDialogBoxMode(false); }

void CashShop::PutLookBack(const uint8_t* look) {
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!me) return;
    g_MyStage.ApplyCharInfo(look);
    // The decoration and the balloon are set from their own saved fields, not from the look record
    // passed in.
    me->m_nPlateDecoration = m_nSavedDisplay;
    g_MyStage.SetPlayerBalloon(PreviewBalloonRecord(me->m_nServerId));
}

void CashShop::LeaveShop() {
    WarpToReturnPoint();
    if (g_pMyPlayer) PutLookBack(m_CharInfo);
    if (CGUIIMEEditBox* chat = ChatLineBox()) {
        chat->m_Buffer.Clear();
        g_IMEInput.ClearTarget();
    }
    CashShopSavedDisplay& saved = g_CashShopSavedDisplay;
    // Zeroed once used, so a second leave does not restore the mode again.
    if (saved.nResolution != 0) {
        g_nResolution = saved.nResolution;
        saved.nResolution = 0;
        if (saved.bFullScreen == 0) {
            // The call flips the current mode rather than setting one, so the flag goes to 1 right
            // after to prevent a second flip. The stage applies the resolution last, once both
            // values are in place.
            if (g_pD3DDevice) g_pD3DDevice->ToggleFullScreen();
            saved.bFullScreen = 1;
        }
        if (g_pfnStageApplyResolution) g_pfnStageApplyResolution();
    }
}

// Returns to the full look in m_CharInfo, equipment included, and forgets every selection.
// ClearPreview instead strips the player down.
void CashShop::UndoPreview() {
    if (!g_pMyPlayer) return;
    std::memcpy(m_PreviewCharInfo, m_CharInfo, sizeof m_PreviewCharInfo);
    PutLookBack(m_CharInfo);
    HidePreviewObjects();
    g_pMyPlayer->ChangeAction(0);
    std::fill(std::begin(m_anSelected), std::end(m_anSelected), -1);
}

void CashShop::ClearPreview() {
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!me) return;
    uint8_t bare[192];
    std::memcpy(bare, m_CharInfo, sizeof bare);
    // Bytes 52 to 55 are the pet field. This look, still dressed but without the pet, is applied
    // before the stripped one.
    std::memset(bare + 52, 0, 4);
    g_MyStage.ApplyCharInfo(bare);
    uint8_t fresh[192] = {};
    // Only hair, eye and body (offsets 16, 32 and 68) carry over, and the player id goes in at 12.
    // Every other field stays 0, which leaves the player undressed.
    for (int at : {16, 32, 68}) std::memcpy(fresh + at, m_CharInfo + at, 4);
    const int32_t id = me->m_nServerId;
    std::memcpy(fresh + 12, &id, 4);
    std::memcpy(m_PreviewCharInfo, fresh, sizeof fresh);
    g_MyStage.ApplyCharInfo(fresh);
    HidePreviewObjects();
    me->ChangeAction(0);
    std::fill(std::begin(m_anSelected), std::end(m_anSelected), -1);
    // Taken from the player's current name plate kind, not from m_nSavedDisplay as PutLookBack
    // does.
    me->m_nPlateDecoration = g_MyInfoState.GetNamePlateKind();
    g_MyStage.SetPlayerBalloon(PreviewBalloonRecord(id));
}

void CashShop::OnLButtonUp(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    using namespace cashshop;
    if (!m_bActive) return;
    if (RouteToTopDialog(wnd, msg, wp, lp)) return;

    for (int i = 0; i < m_nButtonCount && i < kButtons; ++i) {
        jObject& b = m_pButtons[i];
        if (!b.m_bActive || !b.m_bShow || b.m_nKind != kLimitedIconKind) continue;
        // Once the sale box has found the sale over, the icon does nothing.
        if (!m_LimitedEdition.m_bEnded && Hits(b, g_nMouseX, g_nMouseY)) {
            // At least one item is needed before the window opens, which also keeps the remainder
            // below from dividing by zero.
            const int count = m_LimitedEdition.CountSaleItems();
            if (count >= 1) {
                CGUIDialog* window = FindGameDialog(kLimitedDialog);
                // A window already open takes the release itself: no new random choice and no new
                // request.
                if (window && window->IsVisible()) {
                    window->MsgProc(wnd, msg, wp, lp);
                    return;
                }
                if (window) {
                    // A random sale item is preselected: with a count of 3 the index is 0, 1 or 2.
                    const int r = plat::Rand() % count;
                    CGUIComboBox* combo = window->GetComboBox(kSaleCombo);
                    if (combo) combo->SetSelectedByIndex(r);
                    window->SendEvent(EVENT_COMBOBOX_SELECTION_CHANGED, r != 0, combo);
                    window->SetVisible(true);
                }
                // Sent even when the window was not found.
                SendCashListRequest();
            }
        }
        // Only the first shown icon is looked at, whether or not the mouse hit it.
        break;
    }
    if (Forward(kLimitedDialog, wnd, msg, wp, lp)) return;
    // Unlike the dialogs above, this one does not end the release; the buttons are still examined
    // afterwards.
    if (m_Dialog.IsVisible()) m_Dialog.MsgProc(wnd, msg, wp, lp);

    for (int i = 0; i < m_nButtonCount && i < kButtons; ++i) {
        jObject& b = m_pButtons[i];
        if (!b.m_bActive || !b.m_bShow) continue;
        const int kind = b.m_nKind;
        if (kind >= 1030 && kind <= 1049) {
            PrepareBuyOrGift(b);
            continue;
        }
        const bool command = kind == 1001 || kind == 1002 || (kind >= 1004 && kind <= 1006) || (kind >= 1008 && kind <= 1012);
        // Releases complete a command only from action 2; shown buttons of other kinds keep their
        // action untouched.
        if (!command || b.GetAction() != 2) continue;
        b.ChangeAction(0);
        switch (kind) {
        case 1001: LeaveShop(); break;
        case 1002: OpenChargePage(); break;
        case 1004: UndoPreview(); break;
        case 1005: ClearPreview(); break;
        case 1006: CashShopAskBox(100011, 31102); break;
        case 1008:
            // Mode 0 takes from the storage and mode 1 from the gift list. Both ask with the same
            // text, so the box kind, 37570 or 37703, tells them apart. With nothing selected (-1)
            // no box appears.
            if (m_nInvenMode == 0 && m_nStorageSel >= 0 && m_nStorageSel < CashShopStorage::kSlots) {
                g_nCashStorageTakeSlot = m_nStorageSel;
                CashShopAskBox(1016082, 37570);
            } else if (m_nInvenMode == 1 && m_nGiftSel >= 0 && m_nGiftSel < CashShopGiftList::kEntries) {
                g_nCashGiftTakeSlot = m_nGiftSel;
                CashShopAskBox(1016082, 37703);
            }
            break;
        case 1009:
            // The update step keeps this button idle on the first group; a press that got here
            // anyway would leave the pages.
            if (m_nPage / kPageGroup == 0) break;
            // Goes to the last page of the previous group: from page 7 this gives 5 * 1 - 1 = 4.
            m_nPage = kPageGroup * (m_nPage / kPageGroup) - 1;
            FillPage();
            break;
        case 1010:
            // Goes to the first page of the next group: from page 7 this gives 5 * (12 / 5) = 10.
            // With only 9 pages the next line brings it back to 8, the last one, and with none to
            // -1.
            m_nPage = kPageGroup * ((m_nPage + kPageGroup) / kPageGroup);
            if (m_nPage >= m_nPageCount) m_nPage = m_nPageCount - 1;
            FillPage();
            break;
        default: break;
        }
    }
    // Reached only by releases that pass the returns above; one taken by a dialog there leaves the
    // flag as it was.
    m_bThumbDrag = 0;
}
