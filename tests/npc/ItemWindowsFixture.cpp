/*
 * Builds the dialogs that the item window tests click on, and puts the globals those windows share
 * back to known values both before and after a test. SetUp layers on the NPC stage of the base
 * fixture, and TearDown hands back to the base last. The character, exchange and window-mode
 * dialogs are left to BuildNpcServiceWindows, which a derived fixture calls once SetUp is done.
 * Server messages go out through the loopback peer and are pumped until the caller's condition
 * holds.
 */
#include "features/CPvpLeague.h"
#include "ItemWindowsFixture.h"

#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/ItemResults.h"
#include "protocol/PersonalShopMessages.h"
#include "protocol/TradeMessages.h"
#include "stage/MyStage.h"
#include "ui/ItemUseState.h"
#include "ui/StaticRenderState.h"
#include "ui/events/items/PersonalShop.h"
#include "ui/events/items/ShopButtons.h"
#include "ui/events/items/WarehouseButtons.h"
#include "ui/events/npc/ExchangeCount.h"
#include "ui/handlers/npc/NpcStoreState.h"

namespace fixture {

void ItemWindows::SetUp() {
    NpcButtons::SetUp();
    BuildCommunityDialogs();
    BuildMinimapDialogs();
    BuildPartyTradeDialogs();
    InitCommonUI();
    ResetMessageBox();
    g_pMyPlayer = &me;
    ResetValues();
}

void ItemWindows::TearDown() {
    // These globals outlive the fixture object, so they are cleared here too, or the next test in
    // the process would inherit them.
    ResetValues();
    g_pMyPlayer = nullptr;
    ResetCommonUIForTest();
    DestroyGameDialogs();
    NpcButtons::TearDown();
}

void ItemWindows::BuildNpcServiceWindows() {
    BuildCharacterDialogs();
    BuildExchangeWarDialogs();
    BuildResetExchangeDialogs();
    BuildWindowModeDialogs();
    g_MyInfoState.m_bLoaded = true;
}

void ItemWindows::ResetValues() {
    ClearWarehouseItemRefs();
    for (int32_t& v : g_anStoragePageValue) v = 0;
    for (int t = 0; t < 4; ++t) g_anStorageTabExpiry[t] = t == 0 ? -1 : 0;
    g_nTradePartner = -1;
    ResetNpcStoreState();
    g_bShopReqReady = g_bNpcShopScriptOpen = 0;
    g_bShopView = 1;
    g_bPremiumNoticeClosed = 0;
    g_nExchangeWindowMode = 0;
    g_PvpLeague.m_bFormOpen = 0;
    g_PvpLeague.m_nFormOption = 0;
    g_nPShopLock = 0;
    g_Dialog15000.m_nUserValue = 0;
    g_nPShopNpcId = -1;
    g_nPShopStep = 0;
    g_nPShopViewedOwner = -1;
    g_MyStage.m_KeyGame.nShopState = 0;
    g_MyStage.m_KeyGame.nShopValue = 0;
    g_MyStage.m_NpcKeyPlayer.nRefusalCounter = 0;
    g_ItemUseRemembered = {};
    g_HeldItem.Reset();
    g_pControlMouseOver = nullptr;
}

// If AddButton leaves b unset the result is null, which Click reports as a test failure.
CGUIControl* ItemWindows::ControlOf(CGUIDialog& d, int id) {
    if (CGUIControl* c = d.FindControl(id)) return c;
    CGUIButton* b = nullptr;
    d.AddButton(id, 0, 0, nullptr, 0, false, &b);
    return b;
}

void ItemWindows::Type(CGUIDialog& d, int editId, const std::u16string& text) {
    CGUIIMEEditBox* e = d.GetIMEEditBox(editId);
    ASSERT_NE(e, nullptr) << editId;
    e->SetText(text.c_str());
}

// Pages count from 1 but the array from 0: Hold(4, 2, ...) writes m_aInven[3][2]. What the slot
// held before is overwritten.
void ItemWindows::Hold(int page, int slot, int32_t item, int16_t count) {
    g_MyInfoState.m_aInven[page - 1][slot].nItemID = item;
    g_MyInfoState.m_aInven[page - 1][slot].sCount = count;
}

void ItemWindows::Answer(int buttonId) {
    CGUIControl* c = g_MessageBoxDialog.FindControl(buttonId);
    ASSERT_NE(c, nullptr) << "the box has no button " << buttonId;
    Click(c);
}

void ItemWindows::Deliver(uint16_t id, const Bytes& body, const std::function<bool()>& done) {
    Deliver(GamePacket(id, body), done);
}

void ItemWindows::Deliver(const Bytes& packet, const std::function<bool()>& done) {
    // A fatal assertion returns from this helper alone, so the calling test carries on after a
    // failure here.
    ASSERT_TRUE(peer.SendMessage(packet));
    ASSERT_TRUE(PumpMessagesUntil(done, 3000)) << "the message was not handled";
}

}  // namespace fixture
