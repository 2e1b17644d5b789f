// The pocket-info table from our own tb_PocketInfo rows and its window beside the inventory,
// and the gift-pocket roulette from our own giftpocket.dat: its turning, the use request, the
// reveal after the server's answer and its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ScreenSize.h"
#include "data/CItemManager.h"
#include "features/CGiftPocket.h"
#include "features/GPorketItemTable.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "net/CFieldServer.h"
#include "platform/MessageBox.h"
#include "support/FixtureDir.h"
#include "support/ItemFileWriter.h"
#include "support/SampleSeanceAlbum.h"
#include "support/ScopedCwd.h"
#include "support/FixtureCharts.h"
#include "tables/TblClasses.h"

namespace {

// Builds rows for slots 1 up to the given count, with values derived from id and slot so a
// mixed-up row is noticed. Pocket 8800103 yields items 8800031 to 8800039. The counts are negative
// and the 16-bit values lie above 60000, to show how each is widened.
std::vector<fixture::PocketRow> Pocket(int32_t id, int slots = 9) {
    std::vector<fixture::PocketRow> rows;
    for (int8_t j = 1; j <= slots; ++j)
        rows.push_back({id, j, 8800000 + id % 100 * 10 + j, static_cast<int8_t>(j % 2), static_cast<int8_t>(-j), 1000 + j,
                        static_cast<uint16_t>(60000 + j), static_cast<int8_t>(j % 4)});
    return rows;
}

class PocketTable : public ::testing::Test {
protected:
    // The rows go through a real table file and the table's own loader before the pocket table is
    // filled from it. The order matters: LoadFromTable needs the source table and leaves its
    // global pointer null.
    void Load(const std::vector<fixture::PocketRow>& rows) {
        m_dir.Write("zKorea/Chart/tb_PocketInfo.tbl", fixture::PocketInfoTableBytes(rows));
        fixture::LoadFromFixtureFolder(m_dir.Path(), [] {
            g_pPocketInfoTbl = new PocketInfoTbl;
            g_pPocketInfoTbl->Load();
        });
        g_PocketItemTable.LoadFromTable();
    }
    // The pointer is normally null by now, and deleting null does nothing; the delete matters when
    // a load stopped halfway.
    void TearDown() override {
        delete g_pPocketInfoTbl;
        g_pPocketInfoTbl = nullptr;
        g_PocketItemTable.m_mapInfo.clear();
        g_PocketItemTable.m_Dialog.SetVisible(false);
    }
    fixture::FixtureDir m_dir{"pockets"};
};

// Pocket 0 is complete and still cannot be found, while 8800102 lacks one slot and is left out as
// a whole. The full pocket after it shows that a skipped one does not shift the rows that follow.
TEST_F(PocketTable, RowsAreGroupedByPocketAndAPocketMissingASlotIsSkipped) {
    std::vector<fixture::PocketRow> rows = Pocket(0);
    for (const auto& r : Pocket(8800101)) rows.push_back(r);
    for (const auto& r : Pocket(8800102, 8)) rows.push_back(r);  // slot 9 missing
    for (const auto& r : Pocket(8800103)) rows.push_back(r);
    Load(rows);
    EXPECT_EQ(g_pPocketInfoTbl, nullptr) << "the source table goes";
    EXPECT_EQ(g_PocketItemTable.m_nShownId, -1);
    EXPECT_EQ(g_PocketItemTable.Find(0), nullptr) << "id 0 finds nothing, even with its rows";
    EXPECT_EQ(g_PocketItemTable.Find(8800102), nullptr);
    EXPECT_EQ(g_PocketItemTable.Find(8800104), nullptr);
    const PocketInfo* p = g_PocketItemTable.Find(8800103);
    ASSERT_NE(p, nullptr);
    for (int j = 0; j < 9; ++j) {
        const PocketItemSlot& s = p->aSlots[j];
        EXPECT_EQ(s.nItemId, 8800030 + j + 1) << j;
        EXPECT_EQ(s.bMark, (j + 1) % 2 != 0) << j;
        EXPECT_EQ(s.nCount, -(j + 1)) << "a signed byte";
        EXPECT_EQ(s.nValue, 1000 + j + 1);
        // Read as signed, 60001 would come out as -5535.
        EXPECT_EQ(s.nValue2, 60000 + j + 1) << "zero-extended";
        EXPECT_EQ(s.nMarkKind, (j + 1) % 4);
        EXPECT_EQ(s.nReserved, -1);
    }
    ASSERT_NE(g_PocketItemTable.Find(8800101), nullptr);
    EXPECT_EQ(g_PocketItemTable.Find(8800101)->aSlots[8].nItemId, 8800019);
}

TEST_F(PocketTable, TheWindowOpensBesideTheInventoryOrLeftOfItAtTheRightEdgeAndMovesUpNearTheBottom) {
    Load(Pocket(8800101));
    // The inventory is a local dialog that ShowInfo has to find through the manager, hence the
    // Add. The Remove at the end is needed because the manager would otherwise keep a pointer to a
    // dead object.
    CGUIDialog inventory(11000);
    inventory.SetSize(300, 400);
    g_GUIManager.m_Dialogs.Add(&inventory);
    CGUIDialog& w = g_PocketItemTable.m_Dialog;
    w.SetSize(150, 145);  // the sample has no window picture: a size of our own
    const int W = GetScreenWidth(), H = GetScreenHeight();
    // With the inventory 300 by 400 at (100, 100), the window's x is 100 + 300 = 400 and its y is
    // 100 + 400 - 145 = 355. With the inventory's right side at the screen edge, the window goes
    // 150 to its left. In the last case the inventory ends at H + 100, so the window stops at H -
    // 145.
    struct Case {
        int invX, invY, x, y;
    } const cases[] = {
        {100, 100, 400, 355},                // beside it, bottom edges aligned
        {W - 300, 100, W - 300 - 150, 355},  // at the right edge: left of it
        {100, H - 300, 400, H - 145},        // the inventory reaches below the screen: moved up
    };
    for (const Case& c : cases) {
        inventory.SetLocation(c.invX, c.invY);
        g_PocketItemTable.ShowInfo(8800101);
        EXPECT_TRUE(g_PocketItemTable.IsVisible());
        EXPECT_EQ(w.m_x, c.x) << c.invX << "," << c.invY;
        EXPECT_EQ(w.m_y, c.y) << c.invX << "," << c.invY;
    }
    EXPECT_EQ(g_PocketItemTable.m_nShownId, 8800101);
    // This slot shows 8800019, the item of the pocket's ninth and last slot.
    CGUISlot* slot = w.GetSlot(19038);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->m_nShownId, 8800019);
    g_GUIManager.m_Dialogs.Remove(g_GUIManager.m_Dialogs.IndexOf(&inventory));
}

// The roulette of our own giftpocket.dat in a scratch working folder.
class GiftRoulette : public ::testing::Test {
protected:
    // The items must be loaded before a roulette opens. One prize has a name of its own, so the
    // reveal can be told from the other entries. 8800009 is a known item that the last test uses
    // as a prize outside the entries.
    void SetUp() override {
        fixture::ItemFileWriter w;
        for (int id : {8800001, 8800002, 8800003, 8800004, 8800005, 8800009})
            w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(id, id == 8800003 ? u"Third prize" : u"Prize"));
        const std::vector<uint8_t> bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        g_FieldServer.m_Sent.clear();
        plat::dialog::ClearRecords();
    }
    // Some tests end with the roulette still open, others have already seen it deleted and the
    // pointer nulled. Loading an empty item file then removes this test's items from the shared
    // manager.
    void TearDown() override {
        delete g_pGiftPocket;
        g_pGiftPocket = nullptr;
        const std::vector<uint8_t> empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        g_FieldServer.m_Sent.clear();
        plat::dialog::ClearRecords();
    }
    // The path is relative, so it resolves inside the scratch working folder.
    void WriteData(const std::string& text) { m_cwd.Dir().Write("other/giftpocket.dat", text); }
    // Ten fields separated by tabs: the pocket is the first and the item the third. The 5, 7 and 9
    // come back as sValue, nValue and nValue2 of the entry.
    static std::string Line(int pocket, int item) {
        return std::to_string(pocket) + "\t0\t" + std::to_string(item) + "\t0\t0\t5\t0\t7\t9\t0\n";
    }
    // A use request is 16 bytes long with id 111 in bytes 2 and 3; each match adds one to the
    // count.
    size_t UseRequests() const {
        size_t n = 0;
        for (const auto& r : g_FieldServer.m_Sent) n += r.size() == 16 && r[2] == 111 && r[3] == 0;
        return n;
    }
    fixture::ScopedCwd m_cwd{"gift_roulette"};
};

// Reading skips the first line of pocket 8800009, takes the four lines of 8800005 and stops at the
// next foreign line, so the last line is not reached although its pocket matches. The shown entry
// changes in the Update that finds m_nTick at 3, which gives steps 4, 11, 18 and 25, and after
// entry 3 it wraps to 0.
TEST_F(GiftRoulette, OnlyThePocketsFirstBlockIsReadAndItsEntriesTurnEverySevenSteps) {
    WriteData(Line(8800009, 8800001) + Line(8800005, 8800001) + Line(8800005, 8800002) + Line(8800005, 8800003) +
              Line(8800005, 8800004) + Line(8800009, 8800002) + Line(8800005, 8800005));
    OpenGiftPocket(8800005, 3, 11);
    ASSERT_NE(g_pGiftPocket, nullptr);
    CGiftPocket& g = *g_pGiftPocket;
    ASSERT_EQ(g.m_vecEntries.size(), 4u) << "the line after another pocket's is not read";
    EXPECT_EQ(g.m_nState, 2);
    EXPECT_EQ(g.m_nTimer, 200);
    EXPECT_EQ(g.m_nPage, 3);
    EXPECT_EQ(g.m_nSlot, 11);
    EXPECT_EQ(g.m_vecEntries[0].sValue, 5);
    EXPECT_EQ(g.m_vecEntries[0].nValue, 7);
    EXPECT_EQ(g.m_vecEntries[0].nValue2, 9);
    std::vector<int> changes, order = {g.m_nIndex};
    for (int step = 1; step <= 30; ++step) {
        const int before = g.m_nIndex;
        const int tick = g.m_nTick;
        g.Update();
        if (g.m_nIndex != before) {
            changes.push_back(step);
            order.push_back(g.m_nIndex);
            EXPECT_EQ(tick, 3) << step;
        }
    }
    EXPECT_EQ(changes, (std::vector<int>{4, 11, 18, 25}));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 0}));
}

TEST_F(GiftRoulette, TheUseRequestGoesAfterTwoHundredStepsAndTheRevealFollowsTheAnswer) {
    WriteData(Line(8800005, 8800001) + Line(8800005, 8800002) + Line(8800005, 8800003) + Line(8800005, 8800004));
    OpenGiftPocket(8800005, 3, 11);
    ASSERT_NE(g_pGiftPocket, nullptr);
    for (int step = 0; step < 200; ++step) g_pGiftPocket->Update();
    EXPECT_EQ(UseRequests(), 0u);
    // The timer starts at 200 and the request goes out in the step after those, the 201st. It
    // carries the page and slot given to OpenGiftPocket in bytes 12 and 13.
    g_pGiftPocket->Update();
    EXPECT_EQ(UseRequests(), 1u);
    EXPECT_EQ(g_pGiftPocket->m_nState, 3);
    ASSERT_FALSE(g_FieldServer.m_Sent.empty());
    EXPECT_EQ(g_FieldServer.m_Sent.back()[12], 3);
    EXPECT_EQ(g_FieldServer.m_Sent.back()[13], 11);
    for (int step = 0; step < 13; ++step) g_pGiftPocket->Update();
    // The answer has a 12-byte header followed by the won item's id. That id is one of the four
    // entries, so the result is the entry with the distinct name.
    std::vector<uint8_t> won(16, 0);
    const int32_t item = 8800003;
    std::memcpy(won.data() + 12, &item, 4);
    OnGiftPocketResult(won.data(), 16);
    ASSERT_NE(g_pGiftPocket->m_pResult, nullptr);
    EXPECT_STREQ(g_pGiftPocket->m_pResult->szName, "Third prize");
    EXPECT_EQ(g_pGiftPocket->m_nPeriod, 48);
    int reveal2 = -1, gone = -1;
    for (int step = 1; step <= 200 && g_pGiftPocket; ++step) {
        g_pGiftPocket->Update();
        // This has to be read before the close call, which may delete the roulette and null the
        // pointer; the loop condition tests the pointer for the same reason.
        if (reveal2 < 0 && g_pGiftPocket->m_nReveal == 2) reveal2 = step;
        CloseGiftPocketIfDone();
        if (!g_pGiftPocket) gone = step;
    }
    // The accepted range is seven steps wide, as long as one turn of the entries.
    EXPECT_GE(reveal2, 43);
    EXPECT_LE(reveal2, 49);
    EXPECT_EQ(gone, 121) << "deleted in the step the 120-step timer runs out";
    EXPECT_EQ(UseRequests(), 1u);
}

// A missing file reports an error box but still creates a roulette, idle in state 0, and the close
// call then deletes it.
TEST_F(GiftRoulette, NoEntriesNoSpinAndAnUnknownPrizeRevealsTheShownEntry) {
    OpenGiftPocket(8800005, 3, 11);  // no data file at all
    ASSERT_NE(g_pGiftPocket, nullptr);
    const auto boxes = plat::dialog::Records();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"IPEError");
    EXPECT_EQ(boxes[0].caption, u"error");
    EXPECT_EQ(g_pGiftPocket->m_nState, 0);
    g_pGiftPocket->Update();
    CloseGiftPocketIfDone();
    EXPECT_EQ(g_pGiftPocket, nullptr) << "an idle roulette goes";

    WriteData(Line(8800004, 8800001));  // another pocket's lines only
    OpenGiftPocket(8800005, 3, 11);
    ASSERT_NE(g_pGiftPocket, nullptr);
    EXPECT_EQ(g_pGiftPocket->m_nState, 0);
    // 300 steps go well past the 200 of a normal spin, so a roulette without entries would have
    // sent its request by now if it spun at all.
    for (int i = 0; i < 300; ++i) g_pGiftPocket->Update();
    EXPECT_EQ(UseRequests(), 0u);
    delete g_pGiftPocket;
    g_pGiftPocket = nullptr;

    WriteData(Line(8800005, 8800001) + Line(8800005, 8800002));
    OpenGiftPocket(8800005, 3, 11);
    g_pGiftPocket->SetResult(8800009);
    ASSERT_NE(g_pGiftPocket->m_pResult, nullptr);
    // The prize is not among the entries, so the result points at the entry shown at that moment.
    // The addresses are compared because both entries have the same name.
    EXPECT_EQ(g_pGiftPocket->m_pResult, &g_pGiftPocket->m_vecEntries[static_cast<size_t>(g_pGiftPocket->m_nIndex)]);
}

}  // namespace
