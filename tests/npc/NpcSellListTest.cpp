// The NPC sell list from the sample NPC's script run by the real script engine: the list in
// ascending item order, the NPC kept, both windows placed, the flag set only for a window that
// opened; an empty list, a missing or failing script and a non-NPC id open nothing.
#include "NpcButtonsFixture.h"

#include "gui/CGUIManager.h"
#include "support/ScriptWriter.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/GameDialogs.h"
#include "ui/NpcSellList.h"
#include "ui/events/items/ShopButtons.h"

namespace npcselltest {

// Drives OpenNpcSellList from script file to window: a test writes a Lua chunk into the script
// folder, opens the list by NPC id or through the dialog button, then reads back the dialogs and
// global flags. Dialog 27000 holds the goods and 11000 is the inventory placed beside it. Dialogs
// and flags are global, so SetUp hides both windows after building them and TearDown clears the
// flags before the dialogs are destroyed.
class NpcSellList : public fixture::NpcButtons {
protected:
    void SetUp() override {
        NpcButtons::SetUp();
        BuildCharacterDialogs();
        BuildPartyTradeDialogs();
        g_bSellListOpen = 0;
        g_Dialog27000.SetVisible(false);
        g_Dialog11000.SetVisible(false);
        // A marker position: a refused open must leave the inventory here, and the failure cases
        // check that m_x is still 5.
        g_Dialog11000.SetLocation(5, 6);
    }
    void TearDown() override {
        g_bSellListOpen = 0;
        g_bNpcShopScriptOpen = 0;
        DestroyGameDialogs();
        NpcButtons::TearDown();
    }
    void Script(const std::string& file, const std::string& text) { cwd.Dir().Write("Data/Script/" + file, text); }
    // Flattens the list box row by row, left item before right, and skips ids of 0 or less. Three
    // items take one row and half of the next and come back as {3, 5, 9}. Without the list box the
    // result is empty, so a comparison fails instead of crashing.
    static std::vector<int> Rows() {
        std::vector<int> out;
        auto* list = dynamic_cast<CGUIListBoxMCol*>(g_Dialog27000.GetControl(27004, GUI_CONTROL_LISTBOX_MCOL));
        if (!list) return out;
        for (int i = 0; i < list->m_Items.GetSize(); ++i)
            for (int k = 0; k < 2; ++k)
                if (list->GetItem(i)->nItemID[k] > 0) out.push_back(list->GetItem(i)->nItemID[k]);
        return out;
    }
};

TEST_F(NpcSellList, TheSampleScriptsListOpensBesideTheInventoryInItemOrder) {
    Script(fixture::kSellChunkFile, fixture::SellChunk());
    // Starts at 1 so that the 0 checked at the end proves that opening the sell list clears it.
    g_bNpcShopScriptOpen = 1;
    OpenNpcSellList(4300135);
    EXPECT_TRUE(g_Dialog27000.IsVisible());
    EXPECT_EQ(Rows(), (std::vector<int>{3, 5, 9}));
    EXPECT_EQ(g_Dialog27000.GetButton(27001)->m_nKeptValue, 4300135);
    EXPECT_EQ(g_Dialog27000.m_x, 300);
    EXPECT_EQ(g_Dialog27000.m_y, 150);
    EXPECT_TRUE(g_Dialog11000.IsVisible());
    EXPECT_EQ(g_Dialog11000.m_x, 316 - g_Dialog11000.m_width);
    EXPECT_EQ(g_Dialog11000.m_y, 150);
    EXPECT_TRUE(g_Dialog27000.m_bFocus);
    EXPECT_EQ(g_bSellListOpen, 1);
    EXPECT_EQ(g_bNpcShopScriptOpen, 0);
}

TEST_F(NpcSellList, TheNpcButtonOpensTheSellList) {
    Script(fixture::kSellChunkFile, fixture::SellChunk());
    ClickNew(49353);
    EXPECT_TRUE(g_Dialog27000.IsVisible());
    EXPECT_EQ(g_Dialog27000.GetButton(27001)->m_nKeptValue, 4300135);
}

TEST_F(NpcSellList, NothingOpensWithoutAListAndNoFlagIsLeft) {
    struct Case {
        const char* why;
        int32_t npc;
        std::string script;  // empty: no file
    };
    const Case cases[] = {
        {"empty table", 4300201, "function getsell() return {} end"},
        {"not a table", 4300202, "function getsell() return 7 end"},
        {"error inside", 4300203, "function getsell() error('broken') end"},
        {"no function", 4300204, "x = 1"},
        {"syntax error", 4300205, "function getsell( return"},
        {"no file", 4300206, ""},
        {"not an NPC id", 300135, ""},
        {"id at the base", 4000000, ""},
    };
    for (const Case& c : cases) {
        // The Lua state lives through the whole loop, so a getsell from one case would otherwise
        // answer for a later one, such as the script that only sets x.
        Lua("getsell = nil");
        // The file name carries the id less 4000000: 4300201 is read from npc_300201.luc.
        if (!c.script.empty()) Script("npc_" + std::to_string(c.npc - 4000000) + ".luc", c.script);
        OpenNpcSellList(c.npc);
        EXPECT_FALSE(g_Dialog27000.IsVisible()) << c.why;
        EXPECT_FALSE(g_Dialog11000.IsVisible()) << c.why;
        EXPECT_EQ(g_Dialog11000.m_x, 5) << c.why;
        EXPECT_EQ(g_bSellListOpen, 0) << c.why;
    }
}

TEST_F(NpcSellList, LeavingTheShopClearsTheFlag) {
    Script(fixture::kSellChunkFile, fixture::SellChunk());
    OpenNpcSellList(4300135);
    ASSERT_EQ(g_bSellListOpen, 1);
    LeaveNpcShop(g_Dialog27000.GetButton(27002));
    EXPECT_EQ(g_bSellListOpen, 0);
}

}  // namespace npcselltest
