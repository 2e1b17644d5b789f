// The close button of every dialog, clicked through the harness: what each window undoes, the
// requests its close sends to the field and messenger servers, and the cancel buttons that
// close their dialog the same way.
#include <gtest/gtest.h>

#include "features/CPvpLeague.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "objects/jObject_Player.h"
#include "support/GuiGameSetUp.h"
#include "ui/StaticMouse.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/windows/WindowsSession.h"

namespace {

using fixture::Bytes;

// The cases open a window under the id its close handler looks up, set the globals and controls
// that the close must undo, and click control 1 or a cancel button. They then read the same state
// back, so a value is first set to something the close has to change. Where a server is involved,
// StartField or StartMessenger comes before the click, and the requests are compared by id, size
// or bytes. The last case goes straight to OnGUIEvent, because it needs a control that no mouse
// could reach.
class CloseButton : public fixture::WindowsSession {};

TEST_F(CloseButton, TheInventoryPutsItsSideListAwayAndComesBackToTheBasicView) {
    // The background is 240 wide; the side list had widened the window.
    CGUIDialog* inv = MakeClosable(11000, 100, 100, 240, 300);
    // The six buttons start at x 250, outside the 240 wide background, so they only fit while the
    // window is widened.
    for (int id = 11060; id <= 11065; ++id) AddButton(*inv, id, 250, 10 + 25 * (id - 11060));
    CGUIRadioButton* basic = AddRadio(*inv, 11083, 4, 40, 260, false);
    CGUIRadioButton* expanded = AddRadio(*inv, 11084, 4, 70, 260, true);
    inv->SetSize(400, 300);
    inv->UpdateRects();
    g_MyStage.m_bDrawerOpen = 1;
    g_ConvenientPage = 2;

    ClickId(*inv, 1);

    EXPECT_FALSE(inv->IsVisible());
    // The width becomes 271, the background plus 31; neither the 400 set above nor the bare 240
    // would pass.
    EXPECT_EQ(inv->m_width, 240 + 31);
    for (int id = 11060; id <= 11065; ++id) EXPECT_FALSE(inv->FindControl(id)->GetVisible()) << id;
    EXPECT_EQ(g_ConvenientPage, 0);
    EXPECT_EQ(g_MyStage.m_bDrawerOpen, 0);
    EXPECT_TRUE(basic->m_bChecked);
    EXPECT_FALSE(expanded->m_bChecked);
}

TEST_F(CloseButton, ThePersonalShopStaysOpenWhileItsLockRunsAndLeavesItsStallAfter) {
    StartField();
    CGUIDialog* shop = MakeClosable(15000);
    // While the lock is not zero, the click may only print the red line. The window stays open
    // and, as the count further down shows, nothing is sent.
    g_nPShopLock = 5;
    ClickId(*shop, 1);
    EXPECT_TRUE(shop->IsVisible());
    EXPECT_TRUE(HasLine(u"shop locked", 255, 0, 0, 1600));

    g_nPShopLock = 0;
    // The open sign is what adds request 209; the next test leaves it unset and sees only 215 and
    // 435.
    m_player.m_bSignOpen = 1;
    g_nPShopViewedOwner = 7;
    g_nPShopNpcId = 3;
    g_MyStage.m_KeyGame.nShopState = 1;
    ClickId(*shop, 1);
    EXPECT_FALSE(shop->IsVisible());
    const std::vector<Bytes> sent = Sent(3);
    ASSERT_EQ(sent.size(), 3u) << "nothing went out while the lock ran";
    const uint16_t ids[3] = {209, 215, 435};
    const size_t sizes[3] = {16, 12, 16};
    for (size_t i = 0; i < 3; ++i) {
        // The id is the little-endian word at offset 2: bytes 0xD1 0x00 give 209.
        EXPECT_EQ(sent[i][2] | sent[i][3] << 8, ids[i]);
        EXPECT_EQ(sent[i].size(), sizes[i]);
    }
    // Both requests name nobody.
    for (const Bytes* b : {&sent[0], &sent[2]}) EXPECT_EQ((*b)[12] & (*b)[13] & (*b)[14] & (*b)[15], 0xFF);
    EXPECT_EQ(g_nPShopViewedOwner, -1);
    EXPECT_EQ(g_nPShopNpcId, -1);
    EXPECT_EQ(g_MyStage.m_KeyGame.nShopState, 0);
}

TEST_F(CloseButton, AShopWithoutAnOpenStallOnlyLeaves) {
    StartField();
    CGUIDialog* shop = MakeClosable(15000);
    ClickId(*shop, 1);
    EXPECT_EQ(SentIds(2), (std::vector<uint16_t>{215, 435}));
}

TEST_F(CloseButton, TheTradeWindowCancelsTheTrade) {
    StartField();
    CGUIDialog* trade = MakeClosable(25000);
    ClickId(*trade, 1);
    EXPECT_FALSE(trade->IsVisible());
    const std::vector<Bytes> sent = SentOf(150, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 12u);
}

TEST_F(CloseButton, TheChatRoomLogsOutAtTheMessenger) {
    StartField();
    ASSERT_TRUE(StartMessenger());
    CGUIDialog* list = MakeDialog(71540, 10, 10, 100, 100);
    // Hidden first, so that finding it shown at the end proves that closing the room brought the
    // list back.
    list->SetVisible(false);
    CGUIDialog* room = MakeClosable(71542);
    CGUIListBox* names = nullptr;
    ASSERT_TRUE(room->AddListBox(71545, 10, 40, 100, 60, nullptr, 0, &names));
    names->AddText(u"Ravens", 0xFFFFFFFF, 0);
    ClickId(*room, 1);
    const auto sent = MessengerSent(3208, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The whole record is its id: 0x0C88 is 3208, low byte first.
    EXPECT_EQ(sent[0], (Bytes{0x88, 0x0C}));
    EXPECT_FALSE(room->IsVisible());
    EXPECT_TRUE(list->IsVisible());
    EXPECT_EQ(names->GetSize(), 0);
}

TEST_F(CloseButton, EveryCancelButtonClosesItsDialogAsTheCloseButtonDoes) {
    for (int id : {18054, 29517, 29520, 70711, 71656, 71657, 71723, 72009, 73002, 800016}) {
        SCOPED_TRACE(id);
        // The remainder gives each dialog its own neutral id, for example 18054 becomes 90054 and
        // 800016 becomes 90016. The close must therefore follow from the button's id and not from
        // the dialog's.
        CGUIDialog* d = MakeDialog(90000 + id % 1000, 200, 200, 120, 80);
        CGUIButton* cancel = AddButton(*d, id, 30, 30);
        // Set again on each pass, since the close before it cleared the flag.
        g_PvpLeague.m_bFormOpen = 1;
        ClickOn(cancel);
        EXPECT_FALSE(d->IsVisible());
        EXPECT_FALSE(g_PvpLeague.m_bFormOpen) << "the league form's flag goes with every close";
        EXPECT_FALSE(cancel->m_bMouseOver);
    }
}

TEST_F(CloseButton, AConfirmButtonForgetsItsValueAndAnEventPanelItsFlag) {
    CGUIDialog* ask = MakeClosable(70366);
    CGUIButton* confirm = AddButton(*ask, 70368, 60, 60);
    confirm->m_nKeptValue = 5;
    ClickId(*ask, 1);
    EXPECT_EQ(confirm->m_nKeptValue, 0);

    // This dialog lies in the corner, clear of the panel at (400, 300), and is not clicked itself:
    // it has to vanish along with the panel.
    CGUIDialog* banner = MakeDialog(35400, 0, 0, 50, 50);
    CGUIDialog* panel = MakeClosable(29516, 400, 300);
    g_bEventPanelOpen = true;
    ClickId(*panel, 1);
    EXPECT_FALSE(g_bEventPanelOpen);
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_FALSE(panel->IsVisible());
}

TEST_F(CloseButton, ThePlayerMenuForgetsItsPlayer) {
    CGUIDialog* menu = MakeClosable(36000);
    g_MyStage.m_nPickedPlayerId = 44;
    jObject_Player picked;
    g_MyStage.m_pPickedPlayer = &picked;
    CGUIStatic* equip = nullptr;
    ASSERT_TRUE(menu->AddStatic(36050, 10, 10, nullptr, 0, true, &equip));
    // The static gets the mouse message directly, which raises the hover flag. The assertion after
    // it matters: with the flag still down, the check after the close would prove nothing.
    equip->HandleMouse(512, 0, 0, 0, 0);
    ASSERT_TRUE(g_bOtherEquipHover);
    ClickId(*menu, 1);
    EXPECT_FALSE(g_bOtherEquipHover) << "the viewed equipment is no longer under the mouse";
    EXPECT_EQ(g_MyStage.m_nPickedPlayerId, -1);
    EXPECT_EQ(g_MyStage.m_pPickedPlayer, nullptr);
}

TEST_F(CloseButton, TheAuctionBuyWindowEmptiesItsSearch) {
    CGUIDialog* auction = MakeClosable(70692, 100, 100, 300, 200);
    CGUIStatic* page = nullptr;
    ASSERT_TRUE(auction->AddStatic(70710, 200, 10, nullptr, 0, true, &page));
    page->SetText(u"7");
    CGUIButton* temp = AddButton(*auction, 70750, 100, 100, false);
    // Without this check a button that was not added would also make the lookup after the close
    // return null.
    ASSERT_NE(temp, nullptr);
    ClickId(*auction, 1);
    EXPECT_EQ(std::u16string(page->GetText()), u"1");
    EXPECT_EQ(auction->FindControl(70750), nullptr) << "the temporary controls are removed";
    EXPECT_FALSE(auction->IsVisible());
}

TEST_F(CloseButton, WithoutAControlOrItsDialogNothingHappens) {
    g_PvpLeague.m_bFormOpen = 1;
    OnGUIEvent(EVENT_BUTTON_CLICKED, 1, nullptr);
    // A button with the right id but no owning dialog. The flag that the cancel buttons' close
    // clears must survive both calls, which shows that neither reached that step.
    CGUIButton loose(nullptr);
    loose.m_nID = 1;
    OnGUIEvent(EVENT_BUTTON_CLICKED, 1, &loose);
    EXPECT_TRUE(g_PvpLeague.m_bFormOpen);
}

}  // namespace
