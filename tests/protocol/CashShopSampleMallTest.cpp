// The sample mall end to end through the loopback field server: entering the cash shop's map
// builds the limited-edition window afresh, the sale-list request it sends is answered by the
// local field server's mall with the two sample sale groups, which fill the window's combo; the
// limited-item icon opens the window and asks again; a click on the weapon in the second cell of
// the last category dresses the player in it (a dress of those lists takes no part in the look).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ChatPartyFixture.h"
#include "RequestsSeen.h"
#include "core/MousePosition.h"
#include "features/CashShop.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/ByteReader.h"
#include "stage/MyStage.h"
#include "support/CashShopTables.h"
#include "support/CashShopWriter.h"
#include "support/GameFraming.h"
#include "support/MotionWriter.h"
#include "support/PlayerRecordWriter.h"
#include "support/SampleMallServer.h"
#include "support/SampleWorld.h"
#include "support/SolidSprite.h"

namespace {

constexpr uint32_t kDown = 0x0201, kUp = 0x0202;
constexpr int kLimitedWindow = 70138, kSaleCombo = 70142, kLimitedIcon = 1184;

std::u16string ItemText(CGUIComboBox& combo, int i) {
    ComboBoxItem* item = combo.GetItem(i);
    return item ? std::u16string(item->szText) : u"";
}

class CashShopSampleMall : public chatfix::ChatPartyTest {
protected:
    CashShopSampleMall() : ChatPartyTest({}) {}
    void SetUp() override {
        ChatPartyTest::SetUp();
        savedMe = g_pMyPlayer, savedStageMe = g_MyStage.m_pMyPlayer;
        savedTimer = g_nCashButtonTimer, savedAction = g_nCashButtonAction;
        g_CashShopIncoming.Build();
        for (GroupedListEntry& e : g_MyStage.m_aGroupedEntries) e.Reset();
    }
    void TearDown() override {
        fixture::PlayerInfoWriter back;
        back.Id(chatfix::kMe).Name("Selwyn").Map(1, 1).Pos(600, 640);
        EXPECT_TRUE(SendAll({fixture::GamePacket(30, back.Bytes())}));
        CashShop& shop = *GetCashShop();
        EXPECT_EQ(shop.m_bActive, 0) << "leaving the mall closes the shop";
        shop.m_Lists.Build();
        shop.m_LookupLists.Build();
        std::memset(g_CashShopIncoming.abBytes, 0, sizeof g_CashShopIncoming.abBytes);
        g_CashShopIncoming.Build();
        for (GroupedListEntry& e : g_MyStage.m_aGroupedEntries) e.Reset();
        g_MyStage.m_nItemGroupCount = 0;
        g_MyStage.m_bCashShopMap = 0, g_MyStage.m_bCashShopOpen = 0;
        g_nTheme = g_nStage = 0;
        g_nFieldTheme = g_nFieldStage = 0;
        g_nCashButtonTimer = savedTimer, g_nCashButtonAction = savedAction;
        g_MyStage.m_nQuickButtonCountdown = 0;
        g_pMyPlayer = savedMe;
        g_MyStage.m_pMyPlayer = savedStageMe;
        ChatPartyTest::TearDown();
    }
    // The sample catalogue, then the player's entry into the sample mall.
    void EnterMall() {
        fixture::GiveCashShopTables(*GetCashShop());
        std::vector<chatfix::Bytes> road = fixture::SampleCashShopPackets();
        fixture::PlayerInfoWriter mine;
        mine.Id(chatfix::kMe).Name("Selwyn").Map(fixture::kSampleMallTheme, fixture::kSampleMallStage);
        mine.Pos(fixture::kSampleMallEntryX, fixture::kSampleMallGroundY);
        road.push_back(fixture::GamePacket(30, mine.Bytes()));
        ASSERT_TRUE(SendAll(road, true));
    }
    // The mall's answers once the server has seen `asked` sale-list requests in all, handled by
    // the client.
    void ServeMall(size_t asked, size_t expected) {
        ASSERT_EQ(Received(587, asked).size(), asked);
        const std::vector<std::string> log = mall.Serve(peer);
        ASSERT_EQ(log.size(), expected);
        for (const std::string& line : log) EXPECT_EQ(line, "mall: sale groups sent");
        ASSERT_TRUE(SendAll({}));
    }
    CGUIComboBox* SaleCombo() {
        CGUIDialog* window = FindGameDialog(kLimitedWindow);
        return window ? window->GetComboBox(kSaleCombo) : nullptr;
    }

    fixture::SampleMallServer mall;
    jObject_MyPlayer m_Me;  // outlives the leaving of the mall in TearDown
    jObject_MyPlayer* savedMe = nullptr;
    jObject_MyPlayer* savedStageMe = nullptr;
    int savedTimer = -1, savedAction = 0;
};

TEST_F(CashShopSampleMall, TheSaleGroupsAnsweredAfterTheOpeningFillTheRebuiltWindow) {
    const size_t asked = seen::Count(peer, 587);
    EnterMall();
    CashShop& shop = *GetCashShop();
    ASSERT_EQ(shop.m_bActive, 1);
    EXPECT_EQ(shop.m_nCategory, 1108);
    // The window was built afresh with nothing to offer yet: its combo is empty and it is hidden.
    CGUIComboBox* combo = SaleCombo();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetNumItems(), 0);
    EXPECT_FALSE(FindGameDialog(kLimitedWindow)->IsVisible());
    ASSERT_EQ(Received(587, asked + 1).size(), asked + 1) << "the mall asks for the sale list";
    ServeMall(asked + 1, 1);
    ASSERT_EQ(SaleCombo(), combo) << "the same window, not another";
    ASSERT_EQ(combo->GetNumItems(), 2);
    EXPECT_EQ(ItemText(*combo, 0), u"Spring box");
    EXPECT_EQ(ItemText(*combo, 1), u"Winter box");
    EXPECT_EQ(combo->GetItem(0)->nID, 9650071);
    EXPECT_EQ(shop.m_LimitedEdition.CountSaleItems(), 2);
    EXPECT_FALSE(shop.m_LimitedEdition.IsSoldOut()) << "the first group is in stock";
    EXPECT_EQ(mall.Serve(peer).size(), 0u) << "each request is answered once";
}

TEST_F(CashShopSampleMall, TheLimitedItemIconOpensTheWindowAndAsksForTheSaleListAgain) {
    EnterMall();
    CashShop& shop = *GetCashShop();
    ASSERT_EQ(shop.m_bActive, 1);
    ServeMall(1, 1);
    CGUIDialog* window = FindGameDialog(kLimitedWindow);
    ASSERT_NE(window, nullptr);
    window->SetVisible(false);
    // The icon with a picture of its own, so that a press on it is seen.
    jObject* icon = nullptr;
    for (int i = 0; i < shop.m_nButtonCount; ++i)
        if (shop.m_pButtons[i].m_nKind == kLimitedIcon) icon = &shop.m_pButtons[i];
    ASSERT_NE(icon, nullptr);
    fixture::MotionRecord rec;
    rec.name = "icon";
    rec.actions.push_back({0, "idle", {fixture::Frame(1, 0)}, -1});
    const std::vector<uint8_t> bytes = fixture::WriteMotion(rec);
    vd::ByteReader reader(bytes);
    jMotion motion;
    motion.Read(reader);
    std::unique_ptr<jSprite> sprite = fixture::MakeSolidSprite({{60, 40, 0xE0B030}});
    icon->SetSprite(sprite.get());
    icon->m_pMotion = &motion;
    icon->SetAction(0);
    const size_t asked = seen::Count(peer, 587);
    g_nMouseX = static_cast<int>(icon->GetX()), g_nMouseY = static_cast<int>(icon->GetY());
    shop.OnLButtonUp(0, kUp, 0, 0);
    EXPECT_TRUE(window->IsVisible()) << "the icon opens the window";
    ASSERT_EQ(Received(587, asked + 1).size(), asked + 1) << "and asks for the sale list again";
    ServeMall(asked + 1, 1);
    CGUIComboBox* combo = SaleCombo();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetNumItems(), 2) << "the answer refills the combo, not adds to it";
    EXPECT_TRUE(window->IsVisible());
    icon->SetSprite(nullptr);
    icon->m_pMotion = nullptr;
}

TEST_F(CashShopSampleMall, AClickOnTheSecondCellDressesThePlayerInItsWeapon) {
    // The player standing in the mall when the shop opens.
    jObject_MyPlayer& me = m_Me;
    me.m_bActive = true;
    me.m_nServerId = chatfix::kMe;
    me.m_anWorn[PlayerRecordFields::kWornWeapon] = 8010002;
    me.m_anWorn[PlayerRecordFields::kWornDress] = 8110002;
    g_pMyPlayer = g_MyStage.m_pMyPlayer = &me;
    EnterMall();
    CashShop& shop = *GetCashShop();
    ASSERT_EQ(shop.m_bActive, 1);
    ASSERT_EQ(g_pMyPlayer, &me);
    ServeMall(1, 1);
    // The window stands over the grid while it is up; the player closes it first.
    if (CGUIDialog* window = FindGameDialog(kLimitedWindow)) window->SetVisible(false);
    ASSERT_EQ(shop.m_nCategory, 1108);
    ASSERT_EQ(shop.m_nPage, 0) << "the last category's first list is shown";
    ASSERT_EQ(shop.m_Page.nItemID[1], 8010001);
    me.m_byDecoration = 3;
    g_nMouseX = shop.m_aptCell[1].x, g_nMouseY = shop.m_aptCell[1].y;
    shop.OnLButtonDown(0, kDown, 0, 0, g_nMouseX, g_nMouseY);
    EXPECT_EQ(shop.Selected(1181), 1);
    // The composed look is put on the player as the look message would: it wears the weapon now.
    EXPECT_EQ(me.m_anWorn[PlayerRecordFields::kWornWeapon], 8010001);
    EXPECT_EQ(me.m_anWorn[PlayerRecordFields::kWornDress], 8110002) << "the own dress";
    EXPECT_EQ(me.m_byDecoration, 0) << "the copy put on the player clears the decoration byte";
    EXPECT_EQ(shop.m_PreviewCharInfo[159], 1) << "the base keeps it";
    // The same cell again takes the weapon off: the own one comes back.
    shop.OnLButtonDown(0, kDown, 0, 0, g_nMouseX, g_nMouseY);
    EXPECT_EQ(shop.Selected(1181), -1);
    EXPECT_EQ(me.m_anWorn[PlayerRecordFields::kWornWeapon], 8010002);
    // A player in a tried-on transformation keeps that body when the look is put on again.
    std::unique_ptr<jSprite> form = fixture::MakeSolidSprite({{30, 50, 0x40C040}});
    me.SetSprite(form.get());
    me.m_byTransformed = 1;
    shop.OnLButtonDown(0, kDown, 0, 0, g_nMouseX, g_nMouseY);
    EXPECT_EQ(me.m_anWorn[PlayerRecordFields::kWornWeapon], 8010001);
    EXPECT_EQ(me.GetSprite(), form.get());
    me.SetSprite(nullptr);
    me.m_byTransformed = 0;
}

// A map change while the loaded project is one of the shop map's first two stages makes the
// menu bar's shop button wait 400 steps (ten seconds); from anywhere else its wait keeps its
// count. The HUD's attention animation keeps its own countdown either way.
TEST_F(CashShopSampleMall, AMapChangeFromTheShopMapsFirstTwoStagesMakesTheMenuBarsShopButtonWait) {
    struct Case {
        int theme, stage, before, after;
    };
    const Case cases[] = {
        {77, 1, 9, 400}, {77, 2, 0, 400}, {77, 3, 9, 9}, {77, 0, 9, 9}, {1, 1, 9, 9}, {0, 2, 0, 0},
    };
    for (const Case& c : cases) {
        project->m_nTheme = c.theme, project->m_nStage = c.stage;
        g_MyStage.m_nQuickButtonCountdown = c.before;
        g_nCashButtonTimer = 7;
        fixture::PlayerInfoWriter next;
        next.Id(chatfix::kMe).Name("Selwyn").Map(1, 1).Pos(600, 640);
        ASSERT_TRUE(SendAll({fixture::GamePacket(30, next.Bytes())}));
        EXPECT_EQ(g_MyStage.m_nQuickButtonCountdown, c.after) << "loaded " << c.theme << "/" << c.stage;
        EXPECT_EQ(g_nCashButtonTimer, 7) << "loaded " << c.theme << "/" << c.stage;
    }
}

}  // namespace
