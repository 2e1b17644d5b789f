// The item name of an id from the table its range selects, the decoration number of the local
// player, and the whereabouts answer (message 700) in the chat log.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "core/LocalePath.h"
#include "core/ResourceConfig.h"
#include "data/CItemManager.h"
#include "features/CashShop.h"
#include "game/MyInfoState.h"
#include "stage/MyStage.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "media/misc/CSystemMsg.h"
#include "net/PacketRecords.h"
#include "support/GameFraming.h"
#include "support/GuiHarness.h"
#include "support/ItemFileWriter.h"
#include "support/MessageBoxProbe.h"
#include "support/MyInfoStateReset.h"
#include "support/QuestMessages.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace {

using fixture::MakeItem;

// Looks up item names, works out the decoration number and turns location answers into chat lines,
// with one fixture for each. The item tests load a small item file from memory and read the
// effects from the global message list and the stage's hint. The decoration tests write inventory,
// equipment and shop preview directly. The location tests pass a whole packet through its record
// and take the newest line of the chat list. The state involved is global, so each fixture puts it
// back for the tests that follow.
class QuestItemNames : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::ResetMyInfoState();
        g_SystemMsg = CSystemMsg();
        // Clears the hint, so that a later nonzero m_nHint comes from the lookup under test.
        g_MyStage.ShowHint(0, 0);
        fixture::ItemFileWriter w;
        // The same id in two tables: only the table its range selects may answer.
        w.items.cat11.Append(MakeItem<ItemRec8800000>(8909999, u"from 8800000"));
        w.items.cat14.Append(MakeItem<ItemRec8910000>(8909999, u"from 8910000"));
        w.items.cat20.Append(MakeItem<ItemRec9220011>(9220011, u"from 9220011"));
        w.items.cat14.Append(MakeItem<ItemRec8910000>(8910011, u"guide"));
        w.items.cat14.Append(MakeItem<ItemRec8910000>(8910012, u"other"));
        w.items.cat1.Append(MakeItem<ItemRec8010000>(8010001, u"sword"));
        const auto bytes = w.Plain();
        // The rows exist only in the writer until their bytes are loaded here; the lookups go to
        // g_ItemManager.
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    }
    void TearDown() override {
        // Loads an item file without rows in place of the one from SetUp.
        const auto empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        g_SystemMsg = CSystemMsg();
        g_MyStage.ShowHint(0, 0);
        fixture::ResetMyInfoState();
    }
    // The pattern of the line that a shown lookup adds: the item "guide" gives "got guide".
    fixture::ScopedTextTables texts{{{100040, "got %s"}}, {}};
};

TEST_F(QuestItemNames, TheRangeOfTheIdChoosesTheTable) {
    ASSERT_TRUE(texts.Loaded());
    // 8909999 is one below 8910000 and so belongs to the range that starts at 8800000, although
    // both tables hold the id. 8010002 falls into the same range as the sword but has no record,
    // which gives the same answer as an id without a table.
    const struct {
        int32_t id;
        std::u16string name;
    } cases[] = {
        {8909999, u"from 8800000"},  // the 8800000 row comes first
        {9220011, u"from 9220011"},
        {8010001, u"sword"},
        {8010002, u"NonData"},  // a table without the record
        {5000000, u"NonData"},  // no table at all
        {0, u"NonData"},
    };
    for (const auto& c : cases) EXPECT_EQ(std::u16string(g_MyInfoState.GetItemName(c.id, false)), c.name) << c.id;
    for (int i = 0; i < CSystemMsg::kLines; ++i) EXPECT_FALSE(g_SystemMsg.m_abUsed[i]) << "nothing is shown without the flag";
}

TEST_F(QuestItemNames, ShowingAddsTheYellowLineAndTheGuideItemsOpenTheHintForLowLevels) {
    g_MyInfoState.m_byLevel = 10;
    EXPECT_EQ(std::u16string(g_MyInfoState.GetItemName(8910011, true)), u"guide");
    constexpr int kNewest = CSystemMsg::kLines - 1;  // a fresh list puts every line last
    ASSERT_TRUE(g_SystemMsg.m_abUsed[kNewest]);
    EXPECT_EQ(std::u16string(g_SystemMsg.m_aszText[kNewest]), u"got guide");
    EXPECT_EQ(g_SystemMsg.m_anRed[kNewest], 255);
    EXPECT_EQ(g_SystemMsg.m_anGreen[kNewest], 255);
    EXPECT_EQ(g_SystemMsg.m_anBlue[kNewest], 50);
    EXPECT_EQ(g_SystemMsg.m_anLife[kNewest], 1600);
    EXPECT_EQ(g_MyStage.m_nHint, 4);

    // Level 10 is the last one that opens the hint and 11 no longer does. The id has to match
    // exactly: 8910012 from the same table opens nothing. These lookups pass false, so the hint
    // does not depend on the line being shown.
    const struct {
        int level;
        int32_t id;
        int hint;
    } cases[] = {{11, 8910011, 0}, {10, 8910012, 0}, {1, 8910011, 4}, {10, 8010001, 0}};
    for (const auto& c : cases) {
        // A hint stays until it is cleared. Without this, the first row would still see the 4 from
        // above and the last row the 4 of the row before it.
        g_MyStage.ShowHint(0, 0);
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(c.level);
        g_MyInfoState.GetItemName(c.id, false);
        EXPECT_EQ(g_MyStage.m_nHint, c.hint) << c.level << " " << c.id;
    }
}

class Decorations : public ::testing::Test {
protected:
    // Preview mode, history and rows live in the one shared CashShop object. They are cleared
    // before and after each test, because in preview mode the decoration is taken from there and
    // not from the player.
    static void ResetShopPreview() {
        CashShop& shop = *GetCashShop();
        shop.m_byPreviewMode = 0;
        shop.m_PreviewHistory.clear();
        std::memset(shop.m_aanPreviewRowItem, 0, sizeof shop.m_aanPreviewRowItem);
    }
    void SetUp() override {
        fixture::ResetMyInfoState();
        ResetShopPreview();
        // Forgets any earlier message box, so that MessageBoxShown speaks for this test only.
        fixture::ResetMessageBox();
    }
    void TearDown() override {
        ResetShopPreview();
        g_nAccountGrade = 0;
        fixture::ResetMyInfoState();
    }
};

// Adds the sources from the weakest to the strongest, and each step shows that the new one wins:
// the byte in packet 283 gives 5, a carried item 15 and the worn item 16.
TEST_F(Decorations, WornCarriedAndKeptDecorationsInTheirOrder) {
    MyInfoState& s = g_MyInfoState;
    EXPECT_EQ(s.GetDecorationKind(), 0);
    s.m_Pkt283.Set<uint8_t>(42, 1);
    EXPECT_EQ(s.GetDecorationKind(), 5);
    s.m_aInven[3][2].nItemID = 8950116;  // between the two decoration ranges: none
    EXPECT_EQ(s.GetDecorationKind(), 5);
    s.m_aInven[3][3].nItemID = 8950103;
    // The item stays in its slot but does not answer, so the 5 from the packet still stands below.
    s.m_aInven[3][3].byFlag = 1;  // set aside: skipped
    s.m_aInven[3][4].nItemID = 8950117;
    EXPECT_EQ(s.GetDecorationKind(), 5);
    // The number is the distance of the id from 8950100, so 8950115 gives 15. The carried item now
    // goes before the 5 of the packet.
    s.m_aInven[3][4].nItemID = 8950115;
    EXPECT_EQ(s.GetDecorationKind(), 15);
    // The worn item is looked at in equipment slot 12 and goes before the carried 8950115, which
    // is still in place.
    s.m_aEquip[12].nItemID = 9411001;
    EXPECT_EQ(s.GetDecorationKind(), 16);
}

TEST_F(Decorations, ThePreviewAnswersFromTheSelectedRow) {
    MyInfoState& s = g_MyInfoState;
    s.m_aEquip[12].nItemID = 9411001;  // not worn in the preview
    CashShop& shop = *GetCashShop();
    // From here on the equipment no longer counts: the item set above would give 16, yet an empty
    // history gives 0.
    shop.m_byPreviewMode = 1;
    EXPECT_EQ(s.GetDecorationKind(), 0) << "nothing selected";
    auto& rows = shop.m_aanPreviewRowItem;
    // The first index is the position a pick names, the second the part of a set. Row 7 is a
    // decoration by itself (2), row 8 has one as its second part (4) and row 9 has none (0).
    rows[7][0] = 8950102;
    rows[8][0] = 7410001, rows[8][1] = 8950104;  // a set with a decoration part, or tab 1181's pair
    rows[9][0] = 7410001, rows[9][1] = 7410002;
    // Category and sub-tab have to fit together: 1103 with 1134 gives 0, and so does 1200 with
    // 1133, although row 7 holds a decoration. Sub-tab 1181 takes it from either column, 2 from
    // row 7 and 4 from row 8.
    const struct {
        CashShopPreviewEntry pick;
        int32_t kind;
    } cases[] = {
        {{1103, 1133, 7}, 2}, {{1106, 1163, 7}, 2}, {{1108, 1182, 7}, 2}, {{1103, 1134, 7}, 0}, {{1200, 1133, 7}, 0},
        {{1105, 1154, 8}, 4}, {{1108, 1181, 8}, 4}, {{1108, 1181, 7}, 2}, {{1108, 1181, 9}, 0}, {{1103, 1133, 9}, 0},
    };
    for (const auto& c : cases) {
        shop.m_PreviewHistory = {{1103, 1133, 8}, c.pick};  // the last entry is the selection
        EXPECT_EQ(s.GetDecorationKind(), c.kind) << c.pick.nCategory << "/" << c.pick.nSubTab << "/" << c.pick.nPosition;
    }
    shop.m_PreviewHistory = {{1103, 1133, 300}};
    // Position 300 names no usable row and the answer is 0 for both grades; the grade only decides
    // whether the message box appears. Grade 0 goes first because the check for no box has to run
    // before one is shown.
    g_nAccountGrade = 0;
    EXPECT_EQ(s.GetDecorationKind(), 0);
    EXPECT_FALSE(fixture::MessageBoxShown());
    g_nAccountGrade = 2;
    EXPECT_EQ(s.GetDecorationKind(), 0);
    EXPECT_EQ(fixture::MessageBoxText(), u"Failed Preview");
}

// Sends location answers to the player state and reads the resulting lines from a real list box.
// The map table is loaded from a file written into the fixture's own working directory.
class PlayerLocation : public fixture::GuiHarness {
protected:
    void SetUp() override {
        // The harness comes first, since the dialog is made with it.
        GuiHarness::SetUp();
        CGUIDialog* chat = MakeDialog(20000, 0, 0, 400, 200);
        ASSERT_TRUE(chat->AddListBox(20002, 0, 0, 400, 200, nullptr, 0, &log));
        // The map table knows theme 5 stage 2 only.
        fixture::TblWriter w(fixture::TblLayout(25, 4, {8, 12, 16, 20}));
        w.Row({int64_t{5}, int64_t{2}, std::string("Harbour"), std::string("b"), std::string("c"), std::string("d"),
               int64_t{0}});
        // The table has to be on disk before the paths are checked and the map table is loaded.
        // Nation 0 goes with the zKorea folder used here.
        cwd.Dir().Write("zKorea/Chart/tb_Map.tbl", w.Bytes());
        g_nNation = 0;
        cfg.CheckResourcePaths();
        g_pResourceCfg = &cfg;
        ASSERT_TRUE(maps.Load());
        g_pMapTbl = &maps;
    }
    void TearDown() override {
        // Both globals point at members of this fixture, so they are cleared before those members
        // are destroyed.
        g_pMapTbl = nullptr;
        g_pResourceCfg = nullptr;
        GuiHarness::TearDown();
    }
    // Packs the answer as a complete message 700, reads it back through the record and returns the
    // newest line of the log, or an empty text when the log has none.
    std::u16string Shown(const std::string& name, int32_t v, int32_t g, int32_t m) {
        PKT_SC_700 r;
        const auto packet = fixture::GamePacket(700, fixture::PlayerLocationBody(name, v, g, m));
        EXPECT_TRUE(r.Read(packet.data(), packet.size()));
        g_MyInfoState.ShowPlayerLocation(r);
        return log->GetSize() ? log->GetItem(log->GetSize() - 1)->strText : u"";
    }
    CGUIListBox* log = nullptr;
    // Members are constructed in this order and destroyed in reverse, so the working directory is
    // in place for as long as the configuration and the map table exist.
    fixture::ScopedCwd cwd{"questmaps"};
    CResourceCfg cfg{u"./Config/Resource.cfg"};
    MapTbl maps;
    // The wording differs for each id, so a line tells which text was chosen.
    fixture::ScopedTextTables texts{{{1150058, "offline"},
                                     {1044063, "hidden"},
                                     {1044004, "%s in channel %d"},
                                     {1044005, "%s at %s"},
                                     {1044006, "%s nowhere"}},
                                    {}};
};

TEST_F(PlayerLocation, EachAnswerShowsItsText) {
    // A v above 0 gives the channel line. With no channel, g and m are looked up as theme and
    // stage, so 5 and 2 give Harbour. "hidden" needs -2 in all three values: with -1 as the last
    // one the answer is "nowhere".
    const struct {
        int32_t v, g, m;
        std::u16string line;
    } cases[] = {
        {-1, -1, -3, u"offline"},       {-1, 0, -1, u"Kim nowhere"},  {-2, -2, -2, u"hidden"},
        {-2, -2, -1, u"Kim nowhere"},   {3, -2, -2, u"Kim in channel 3"},
        {0, 5, 0, u"Kim nowhere"},      // a map needs both numbers above 0
        {0, 5, 1, u"Kim nowhere"},      // and a name the map table knows
        {0, 5, 2, u"Kim at Harbour"},   {-3, 5, 2, u"Kim at Harbour"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shown("Kim", c.v, c.g, c.m), c.line) << c.v << " " << c.g << " " << c.m;
}

// Follows the size of the log: the empty line and Kim's make two. Lee's would make three, but the
// empty first line is dropped, so the size stays at two and Kim's line moves up to item 0.
TEST_F(PlayerLocation, AnEmptyFirstLineGivesWayOnceTheLogHoldsMore) {
    log->AddItem(u"", 0, 0);
    Shown("Kim", 4, 0, 0);
    ASSERT_EQ(log->GetSize(), 2) << "one empty line alone stays";
    Shown("Lee", 5, 0, 0);
    ASSERT_EQ(log->GetSize(), 2);
    EXPECT_EQ(std::u16string(log->GetItem(0)->strText), u"Kim in channel 4");
    EXPECT_EQ(std::u16string(log->GetItem(1)->strText), u"Lee in channel 5");
    // A name that fills its 20 bytes has no terminator; the value after it is not read as text.
    EXPECT_EQ(Shown(std::string(20, 'N'), 1, 0, 0), std::u16string(20, u'N') + u" in channel 1");
}

}  // namespace
