/*
 * Keeps the shop window and the local player's shop state in step with the field server's stall
 * messages. For the own stall, nShopState goes from 0 to 1 when the set-up message builds the
 * window and to 2 when the server confirms the opening; a refusal, a close or leaving brings it
 * back to 0. For a visit, the contents are taken only from the owner held in g_nPShopAskedOwner,
 * who then becomes g_nPShopViewedOwner, and a later close message is matched against that. Both
 * uses share one dialog, so each build first removes the temporary controls of the last one.
 */
#include "protocol/PersonalShopMessages.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "game/StateRecords.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/ConsignmentShopMessages.h"
#include "protocol/MessengerReplyKit.h"
#include "protocol/TradeMessages.h"
#include "stage/MyStage.h"
#include "stage/MyStageCountdowns.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxPShop.h"
#include "world/jProject.h"

int32_t g_nPShopViewedOwner = -1, g_nPShopAskedOwner = -1, g_nPShopSelected = -1;
int32_t g_nPShopRequestIndex = -1;
uint8_t g_byPShopRequestState = 0;

namespace pshopmsg {

constexpr int kShopWindow = 15000, kPriceWindow = 15100, kInventoryWindow = 11000;
constexpr int kOwnList = 15003, kVisitorList = 15004, kTitleEdit = 15007, kTitleText = 15008, kMoney = 15009;
// The sizes must agree with the record sizes in the header: a sale report is 24 + 15 * 20 = 324
// bytes, and a visited shop is 16 + 40 for the title, then 15 * 120, which makes 1856.
constexpr int kShopRows = 15, kSaleEntryBytes = 20, kVisitEntryBytes = 120, kTitleBytes = 40;

CGUIDialog* Window() { return FindGameDialog(kShopWindow); }

// Accepts null, so callers can pass the result of a dialog lookup directly. The temporary controls
// go too, and the next build has to add them again.
void Close(CGUIDialog* d) {
    if (!d) return;
    d->m_bFocus = false;
    d->SetVisible(false);
    d->RemoveTempControls();
}

void TopmostFocusIn() {
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusIn();
}

// The local player's or a remote player's stall: its style and title.
void SetStall(int32_t index, int style, const std::u16string& title) {
    if (index == g_nMyPlayerIndex) {
        if (g_pMyPlayer) g_pMyPlayer->SetShopSign(title.c_str(), style);
        return;
    }
    if (!g_pProject) return;
    // Slots are matched by server id, not by slot number. An id without an active slot changes
    // nothing.
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (!p || !p->m_bActive || p->m_nServerId != index) continue;
        p->m_byShopSign = static_cast<uint8_t>(style);
        p->m_szShopTitle = title.c_str();
    }
}

// The shop list box of the window, rows of 207 by 42 pixels, six shown, text margin 16.
CGUIListBoxPShop* AddShopList(CGUIDialog& d, int id) {
    CGUIListBoxPShop* list = nullptr;
    if (!d.AddListBoxPShop(id, 21, 64, 207, 42, 6, false, &list) || !list) return nullptr;
    list->m_nMargin = 16;
    return list;
}

void SendShopClose(int32_t index) {
    PKT_SHOP_CLOSE_REQ r;
    r.Init();
    r.Set<int32_t>(12, index);
    g_FieldServer.Send(r.Data(), PKT_SHOP_CLOSE_REQ::kSize);
}

void ClearTitleEdit(CGUIDialog* d) {
    if (CGUIIMEEditBox* e = d ? d->GetIMEEditBox(kTitleEdit) : nullptr) e->SetText(u"");
}

}  // namespace pshopmsg

using namespace pshopmsg;

bool IsOwnStallOpen() { return g_MyStage.m_KeyGame.nShopState > 0 && g_nConsignmentWindowFlag == 0; }

void CloseOwnPShop() {
    g_MyStage.m_KeyGame.nShopState = 0;
    g_nPShopSelected = -1;
    g_MyInfoState.ClearShopItems();
    PKT_SHOP_LEAVE_REQ leave;
    leave.Init();
    g_FieldServer.Send(leave.Data(), PKT_SHOP_LEAVE_REQ::kSize);
    // Record 435 is built by hand in a 16-byte buffer: after the first 8 bytes come a zero and
    // then -1.
    uint8_t r[16];
    InitRecord(435, r, sizeof r);
    const int32_t none = -1, zero = 0;
    std::memcpy(r + 8, &zero, 4);
    std::memcpy(r + 12, &none, 4);
    g_FieldServer.Send(r, sizeof r);
    g_nPShopRequestIndex = -1;
    // Only a request in state 1 is reset; another value stays as it is.
    if (g_byPShopRequestState == 1) g_byPShopRequestState = 0;
    Close(Window());
    Close(FindGameDialog(kPriceWindow));
}

void OnPShopSetUp(const PKT_SC_206& record) {
    // A stall that is already open is not rebuilt: the player gets a red line, and the window and
    // its list stay untouched.
    if (g_MyStage.m_KeyGame.nShopState == 2) {
        g_SystemMsg.AddMsg(u"", 255, 50, 50, 1600);
        return;
    }
    const int32_t rows = record.Get<int32_t>(12);
    CGUIDialog* shop = Window();
    if (rows <= 0 || !shop) return;
    shop->RemoveTempControls();
    shop->m_bFocus = false;
    shop->m_anUserData[0] = shop->m_anUserData[1] = 0;
    // The window shows a stall now, no consignment shop.
    g_nConsignmentWindowFlag = g_nOwnShopWindowFlag = 0;
    shop->SetVisible(true);
    CGUIButton* open = nullptr;
    CGUIButton* cancel = nullptr;
    shop->AddButton(15001, 65, 353, nullptr, 0, false, &open);
    shop->AddButton(15002, 131, 353, nullptr, 0, false, &cancel);
    // Both buttons start hidden. The confirmation in OnPShopOpened later makes 15002 visible and
    // keeps 15001 hidden.
    if (open) open->SetVisible(false);
    if (cancel) cancel->SetVisible(false);
    CGUIListBoxPShop* list = AddShopList(*shop, kOwnList);
    CGUIStatic* money = nullptr;
    if (shop->AddStatic(kMoney, 91, 321, nullptr, 0, false, &money) && money) {
        money->m_width = 93;
        money->m_height = 13;
        money->SetText(u"0");
    }
    if (CGUIControl* title = shop->FindControl(kTitleEdit)) title->SetVisible(true);
    // The list has as many rows as the shop permits, at most the fifteen a shop holds.
    for (int i = 0; list && i < rows && i < kShopRows; ++i) list->AddItem(-1, -1, 0, 0, 0, nullptr);
    shop->UpdateRects();
    shop->UpdateRects();
    if (CGUIDialog* inventory = FindGameDialog(kInventoryWindow)) {
        // Subtracting the width keeps the inventory's right edge at x 316 whatever its size: a
        // width of 200 gives x 116.
        inventory->SetLocation(316 - inventory->m_width, 150);
        inventory->UpdateRects();
    }
    TopmostFocusIn();
    // Set last, so the early returns above leave the shop state as it was.
    g_MyStage.m_KeyGame.nShopState = 1;
}

void OnPShopOpened(const PKT_SC_208& record) {
    const int32_t index = record.Get<int32_t>(12), kind = record.Get<int32_t>(16);
    // The answer to the open request: the shop may be opened or closed again.
    if (index == g_nMyPlayerIndex) g_nPShopLock = 0;
    const std::u16string title = msgr::Cp(record.Data(), 20, kTitleBytes);
    // For another player the message only changes the sign over the stall. The window and the shop
    // state belong to the local player's own answer below.
    if (index != g_nMyPlayerIndex) {
        SetStall(index, MyStage::GetStallStyle(kind), title);
        return;
    }
    CGUIDialog* shop = Window();
    // For the own stall, zero or more means opened and a negative kind is a refusal. Only here
    // does the state become 2, the value that makes OnPShopSetUp refuse a new set-up.
    if (kind >= 0) {
        SetStall(index, MyStage::GetStallStyle(kind), title);
        g_MyStage.m_KeyGame.nShopState = 2;
        if (CGUIControl* b = shop ? shop->FindControl(15001) : nullptr) b->SetVisible(false);
        if (CGUIControl* b = shop ? shop->FindControl(15002) : nullptr) b->SetVisible(true);
        g_MyStage.CancelToggleSkills(false);
        return;
    }
    // This refusal only shows a message. The window, the items and the state stay, so the set-up
    // is not lost.
    if (kind == -3) {
        ShowMessageBox(GetStringText(1040054), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        return;
    }
    // The other negative kinds end the set-up: the server is told with index -1, and the title,
    // the items, the state and the window are all reset.
    SendShopClose(-1);
    ClearTitleEdit(shop);
    g_MyInfoState.ClearShopItems();
    g_MyStage.m_KeyGame.nShopState = 0;
    g_MyStage.m_KeyGame.nShopValue = 0;
    Close(shop);
}

void OnPShopClosed(const PKT_SHOP_CLOSE_REQ& record) {
    const int32_t index = record.Get<int32_t>(12);
    if (index == g_nMyPlayerIndex) {
        SetStall(index, 0, u"");
        g_MyStage.m_KeyGame.nShopState = 0;
        return;
    }
    SetStall(index, 0, u"");
    CGUIDialog* shop = Window();
    // The window is shared, so being visible is not enough. The shop state must be 0, which rules
    // out the own stall, and the closed stall must be the one being viewed. Otherwise the closing
    // of some other stall would shut the window.
    if (!shop || !shop->IsVisible() || g_MyStage.m_KeyGame.nShopState != 0 || g_nPShopViewedOwner != index) return;
    shop->m_bFocus = false;
    shop->SetVisible(false);
    g_nPShopViewedOwner = -1;
    ShowMessageBox(GetStringText(1040034), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
}

void OnPShopSale(const PKT_SHOP_SALE& record) {
    CGUIDialog* shop = Window();
    if (!shop || !shop->IsVisible() || record.Get<int32_t>(12) != g_nMyPlayerIndex) return;
    const uint8_t* data = record.Data();
    auto* list = static_cast<CGUIListBoxPShop*>(shop->GetControl(kOwnList, GUI_CONTROL_LISTBOX_PSHOP));
    for (int i = 0; i < kShopRows; ++i) {
        // Entries start at byte 24, behind the 64-bit amount at 16, and the count is 4 bytes into
        // each. Row 2 starts at 24 + 40 = 64 and has its count at 68.
        const uint8_t* e = data + 24 + kSaleEntryBytes * i;
        int32_t count;
        std::memcpy(&count, e + 4, 4);
        // The list may have fewer rows than the fifteen entries of the record; entries without a
        // row are skipped.
        if (PShopItem* row = list ? list->GetItem(i) : nullptr) row->nCount = count;
    }
    ClearQuickSlotsOfPositions(g_MyInfoState.m_aShopSourceCell, MyInfoState::kShopItems);
    char text[32];
    // A 64-bit number needs at most 20 characters and a terminator, so 32 are enough. The text is
    // plain ASCII, so widening it character by character below is correct.
    std::snprintf(text, sizeof text, "%" PRId64, record.Get<int64_t>(16));
    if (CGUIStatic* money = shop->GetStatic(kMoney)) money->SetText(std::u16string(text, text + std::strlen(text)).c_str());
}

void OnPShopVisited(const PKT_SHOP_VISITED& record) {
    const bool market = (g_nStage >= 51 && g_nStage <= 59) || (g_nTheme == 99 && (g_nStage == 1 || g_nStage == 2));
    if (!market) return;
    if (CGUIDialog* other = FindGameDialog(27000); other && other->IsVisible()) {
        ShowMessageBox(GetStringText(1130042), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        return;
    }
    const int32_t owner = record.Get<int32_t>(12);
    // A reply is dropped unless it is for the owner last asked. The test for a negative owner
    // matters because -1 stands for none and would otherwise match when nothing was asked.
    if (owner < 0 || owner != g_nPShopAskedOwner) return;
    g_nPShopViewedOwner = owner;
    int slotKind = 0;
    if (g_pProject)
        for (int i = 0; i < jProject::kPlayers; ++i)
            if (jObject_Player* p = g_pProject->GetPlayer(i); p && p->m_bActive && p->m_nServerId == owner) {
                // The booth kind decides the number of rows below. If the owner is not among the
                // active players, it stays 0 and the full fifteen rows are read.
                slotKind = p->m_byBoothKind;
                break;
            }
    CGUIDialog* shop = Window();
    if (!shop) return;
    shop->RemoveTempControls();
    shop->m_bFocus = false;
    g_nConsignmentWindowFlag = g_nOwnShopWindowFlag = 0;
    shop->SetVisible(true);
    shop->AddButton(15005, 65, 353, nullptr, 0, false);
    shop->AddButton(15006, 131, 353, nullptr, 0, false);
    CGUIListBoxPShop* list = AddShopList(*shop, kVisitorList);
    // A visitor gets the title as static text, so the edit box is hidden. OnPShopSetUp shows it
    // again for the own stall.
    if (CGUIControl* title = shop->FindControl(kTitleEdit)) title->SetVisible(false);
    CGUIStatic* text = nullptr;
    if (shop->AddStatic(kTitleText, 25, 42, nullptr, 0, false, &text) && text)
        text->SetText(msgr::Cp(record.Data(), 16, kTitleBytes).c_str());
    const int rows = slotKind == 1 ? 6 : kShopRows;
    for (int i = 0; list && i < rows; ++i) {
        PShopItemInfo item;
        // The entry is copied as raw bytes, so PShopItemInfo has to keep the record's layout.
        // Entry 5 starts at 56 + 5 * 120 = 656.
        std::memcpy(&item, record.Data() + 56 + kVisitEntryBytes * i, sizeof item);
        list->InsertShopItem(list->GetSize(), item);
    }
    shop->UpdateRects();
    shop->UpdateRects();
    TopmostFocusIn();
}
