// The event exchange shop: the script's button in the NPC dialog, the shop opened from the
// script's list, and the trade request byte for byte at the loopback field server.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "features/EventExchange.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "media/text/jFontManager.h"
#include "objects/jObject.h"
#include "support/FieldSessionTest.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"
#include "support/TestDisplay.h"
#include "support/NpcDialogSetUp.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/GameDialogs.h"
#include "ui/NpcDialog.h"
#include "world/NpcRegistry.h"

namespace {

constexpr int kNpcA = 4300129, kNpcB = 4314003;
constexpr int32_t kTokenA = 8980292, kTokenB = 8980235;

class EventExchange : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(texts.Loaded());
        fixture::ResetMessageBox();
        g_SystemMsg = CSystemMsg();
        BuildExchangeDialog(9);
        ClearInventory();
        g_mapNpcByKind[kNpcA] = &npc;
        g_mapNpcByKind[kNpcB] = &npc;
        fixture::DestroyNpcDialog();
        fixture::BuildNpcDialog();
        Start();
    }
    void TearDown() override {
        g_mapNpcByKind.erase(kNpcA);
        g_mapNpcByKind.erase(kNpcB);
        ClearInventory();
        g_EventExchangeDialog.SetVisible(false);
        g_Dialog11000.SetVisible(false);
        g_NpcDialog.SetVisible(false);
        fixture::DestroyNpcDialog();
        fixture::ResetMessageBox();
        FieldSessionTest::TearDown();
    }
    static void ClearInventory() {
        for (auto& page : g_MyInfoState.m_aInven)
            for (auto& slot : page) slot = _ITEM_INFO{};
    }
    static void Tokens(int32_t id, int count) {
        g_MyInfoState.m_aInven[3][0].nItemID = id;
        g_MyInfoState.m_aInven[3][0].sCount = static_cast<int16_t>(count);
    }
    static void FillTab(int tab) {
        for (auto& slot : g_MyInfoState.m_aInven[tab - 1]) slot.nItemID = 1;
    }
    static CGUIListBoxMCol* List() {
        return static_cast<CGUIListBoxMCol*>(g_EventExchangeDialog.GetControl(70941, GUI_CONTROL_LISTBOX_MCOL));
    }
    static void Pick(int row, int half) {
        List()->m_nSelected = row;
        List()->m_cSelHalf = static_cast<int8_t>(half);
    }
    int Lines(int text) {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (const char16_t* t = g_SystemMsg.GetText(i)) n += std::u16string(t) == GetStringText(text);
        return n;
    }

    jObject npc;
    fixture::TestDisplay display{800, 600};
    fixture::ScopedTextTables texts{{{1149250, "Ten years"}, {1149251, "Not enough tokens"}, {1140440, "Seven"},
                                     {1015563, "Too few"}, {110022, "Tab three full"}, {110024, "Tab one full"},
                                     {1140439, "Trade"}},
                                    {}};
};

TEST_F(EventExchange, TheShopOpensWithItsPairsBesideTheInventory) {
    g_NpcDialog.SetVisible(true);
    ASSERT_NE(List(), nullptr);
    OpenEventExchangeWith({{8800005, 3}, {1100002, 7}, {8010001, 2}}, kNpcA);
    EXPECT_TRUE(g_EventExchangeDialog.IsVisible());
    EXPECT_EQ(g_EventExchangeDialog.m_x, 300);
    EXPECT_EQ(g_Dialog11000.m_x, 316 - g_Dialog11000.m_width);
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    EXPECT_EQ(std::u16string(g_EventExchangeDialog.GetStatic(70942)->GetText()), u"Ten years");
    EXPECT_EQ(g_EventExchangeDialog.GetButton(70943)->m_nKeptValue, kNpcA);
    EXPECT_EQ(g_Dialog27000.GetButton(27001) ? g_Dialog27000.GetButton(27001)->m_nKeptValue : kNpcA, kNpcA);
    // Key order, two to a row.
    const MColPairRow* first = List()->GetItem(0);
    const MColPairRow* second = List()->GetItem(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->nItemID[0], 1100002);
    EXPECT_EQ(first->nItemID[1], 8010001);
    EXPECT_EQ(second->nItemID[0], 8800005);
    EXPECT_EQ(second->nPrice[0], 3);
}

TEST_F(EventExchange, AnEmptyTableOrAnotherNpcOnlyClosesTheNpcDialog) {
    for (const auto& [table, id] : std::vector<std::pair<std::map<int, int>, int>>{{{}, kNpcA}, {{{1100002, 1}}, 4300130}}) {
        g_mapNpcByKind[4300130] = &npc;
        g_NpcDialog.SetVisible(true);
        OpenEventExchangeWith(table, id);
        EXPECT_FALSE(g_EventExchangeDialog.IsVisible());
        EXPECT_FALSE(g_NpcDialog.IsVisible());
    }
    g_mapNpcByKind.erase(4300130);
    // An NPC not on the map leaves even the NPC dialog alone.
    g_mapNpcByKind.erase(kNpcA);
    g_NpcDialog.SetVisible(true);
    OpenEventExchangeWith({{1100002, 1}}, kNpcA);
    EXPECT_TRUE(g_NpcDialog.IsVisible());
    EXPECT_FALSE(g_EventExchangeDialog.IsVisible());
}

TEST_F(EventExchange, TokensEqualToThePriceTradeAndTheRequestCarriesShopItemAndPrice) {
    OpenEventExchangeWith({{1100002, 4}}, kNpcA);
    Tokens(kTokenA, 3);
    Pick(0, 0);
    RequestsSinceLast();
    TradeEventExchangeItem(g_EventExchangeDialog);
    EXPECT_EQ(Lines(1149251), 1);
    Tokens(kTokenA, 4);
    TradeEventExchangeItem(g_EventExchangeDialog);
    const auto sent = Received(376);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 24u);
    EXPECT_EQ(sent[0][6] | sent[0][7] << 8, 0x0295);
    int32_t f[3];
    std::memcpy(f, sent[0].data() + 12, sizeof f);
    EXPECT_EQ(f[0], kNpcA);
    EXPECT_EQ(f[1], 1100002);
    EXPECT_EQ(f[2], 4);
}

TEST_F(EventExchange, TheTradeRefusesWithoutSelectionTabOrRoom) {
    struct Case {
        const char* name;
        int npc;
        int32_t token, item;
        int fullTab;  // 0: room everywhere
        bool select;
        int box;      // a box text, 0: none
        bool sent;
    } const cases[] = {
        {"no selection", kNpcA, kTokenA, 1100002, 0, false, 0, false},
        {"an item without a tab", kNpcA, kTokenA, 5, 0, true, 0, false},
        {"its tab is full", kNpcA, kTokenA, 1100002, 3, true, 110022, false},
        {"the second shop's other items go to tab 3", kNpcB, kTokenB, 5, 3, true, 110022, false},
        {"the second shop with room", kNpcB, kTokenB, 5, 1, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearInventory();
        fixture::ResetMessageBox();
        OpenEventExchangeWith({{c.item, 1}}, c.npc);
        Tokens(c.token, 1);
        if (c.fullTab) FillTab(c.fullTab);
        Pick(c.select ? 0 : -1, c.select ? 0 : -1);
        RequestsSinceLast();
        TradeEventExchangeItem(g_EventExchangeDialog);
        if (c.box) EXPECT_EQ(fixture::MessageBoxText(), GetStringText(c.box));
        else EXPECT_FALSE(fixture::MessageBoxShown());
        size_t trades = 0;
        for (const auto& r : RequestsSinceLast()) trades += (r[2] | r[3] << 8) == 376;
        EXPECT_EQ(trades, c.sent ? 1u : 0u);
    }
}

class EventShopScript : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        L = OpenScriptState();
        ASSERT_NE(L, nullptr);
        fixture::DestroyNpcDialog();
        fixture::BuildNpcDialog();
    }
    void TearDown() override {
        fixture::DestroyNpcDialog();
        CloseScriptState();
    }
    // The script's error text, empty when it ran.
    std::string Run(const char* code) {
        if (luaL_dostring(L, code) == 0) return {};
        std::string e = lua_tostring(L, -1) ? lua_tostring(L, -1) : "?";
        lua_pop(L, 1);
        return e;
    }
    fixture::TestDisplay display{800, 600};
    lua_State* L = nullptr;
};

TEST_F(EventShopScript, TheButtonLandsBelowTheSpeechOrTheLastControl) {
    CGUIStatic* speech = g_NpcDialog.GetStatic(CNpcDialog::kSpeechStatic);
    ASSERT_NE(speech, nullptr);
    g_NpcDialog.SetSpeechText(u"A long speech that wraps over more than one line of the NPC dialog's text area");
    const int wrapped = g_pFontManager->GetWrappedHeight(std::u16string(g_NpcDialog.GetSpeechText()),
                                                         static_cast<float>(speech->m_width - 5), 15, 1.0f, nullptr, false);
    ASSERT_EQ(Run("ADD_10YEAR_TRADE_SHOP_BTN(4300129)"), "");
    CGUIButton* b = g_NpcDialog.GetButton(49341);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_x, 140);
    EXPECT_EQ(b->m_y, speech->m_y + wrapped + 15);
    EXPECT_EQ(b->m_nKeptValue, 4300129);
    const int controls = g_NpcDialog.GetControlCount();
    EXPECT_NE(Run("ADD_10YEAR_TRADE_SHOP_BTN('x')"), "") << "a non-number is the script's error";
    EXPECT_EQ(g_NpcDialog.GetControlCount(), controls) << "and adds nothing";
}

TEST_F(EventShopScript, TheExchangeListSkipsPairsThatAreNotWholeNumbers) {
    ASSERT_EQ(Run("function getExchange() return {[1100002]=3, [1100003]='x', [2.5]=4, [1100004]=1.5}, 4300129 end"), "");
    BuildExchangeDialog(9);
    jObject npc;
    g_mapNpcByKind[4300129] = &npc;
    OpenEventExchange();
    g_mapNpcByKind.erase(4300129);
    auto* list = static_cast<CGUIListBoxMCol*>(g_EventExchangeDialog.GetControl(70941, GUI_CONTROL_LISTBOX_MCOL));
    ASSERT_NE(list, nullptr);
    const MColPairRow* row = list->GetItem(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->nItemID[0], 1100002);
    EXPECT_EQ(row->nPrice[0], 3);
    EXPECT_EQ(row->nItemID[1], 0) << "only the one whole pair is listed";
    EXPECT_EQ(list->GetItem(1), nullptr);
    g_EventExchangeDialog.SetVisible(false);
    g_Dialog11000.SetVisible(false);
}

}  // namespace
