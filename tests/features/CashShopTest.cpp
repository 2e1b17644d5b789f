// The item mall's model: the list block and its defaults, item kinds, pages with their buy and
// gift buttons, the tabs, the lookups into the lists and the preview's operations.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/CItemManager.h"
#include "features/CashShop.h"
#include "features/CashShopLastTab.h"
#include "game/MyInfoState.h"
#include "media/jMotion.h"
#include "net/GameHeader.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/ByteReader.h"
#include "media/sound/CMSound.h"
#include "platform/Crt.h"
#include "platform/FileSystem.h"
#include "stage/PlayerAppearanceRules.h"
#include "support/AvatarPacks.h"
#include "support/CashShopTables.h"
#include "support/HeadlessMixer.h"
#include "support/ItemFileWriter.h"
#include "support/MotionWriter.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"

namespace {

// Loads item data in which each given item is restricted to its job; the weapons, dresses and
// second dresses carry the job byte, the other records none.
void LoadJobs(std::initializer_list<std::pair<int32_t, int>> jobs) {
    // The id's range decides the table: 8110001 goes to cat3. An id outside the three ranges, such
    // as 8610001, adds no record at all, so its job in the list has no effect.
    fixture::ItemFileWriter w;
    for (const auto& [id, jobValue] : jobs) {
        const uint8_t job = static_cast<uint8_t>(jobValue);
        // The record is taken by value and changed before it is appended, so one lambda serves
        // three record types.
        const auto put = [job](auto& cat, auto r) {
            r.b1 = job;
            cat.Append(r);
        };
        if (id >= 8010000 && id <= 8099999) put(w.items.cat1, fixture::MakeItem<ItemRec8010000>(id));
        if (id >= 8110000 && id <= 8209999) put(w.items.cat3, fixture::MakeItem<ItemRec8110000>(id));
        if (id >= 9510000 && id <= 9609999) put(w.items.cat4, fixture::MakeItem<ItemRec9510000>(id));
    }
    const std::vector<uint8_t> bytes = w.Plain();
    // This changes the global item manager. A later load takes the place of the earlier one, which
    // the tests use to change a job halfway, and an empty list puts the manager back for the next
    // test.
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
}

_CASHSHOP_ITEM Row(int32_t id, int32_t price = 100, int32_t listPrice = 0, uint8_t sale = 0) {
    _CASHSHOP_ITEM r{};
    // Fields not set here keep the type's own defaults. The period, for example, stays -1, and the
    // page test reads it back.
    r.nItemID = id, r.nPrice = price, r.nListPrice = listPrice, r.bySale = sale;
    return r;
}

// A shop with its buttons made (every kind once) and a two-action motion on them, so that a
// check (action 1) and an uncheck (action 0) can be seen.
class CashShopModel : public ::testing::Test {
protected:
    void SetUp() override {
        // Player state and item data are global, so both are reset before the shop is opened and
        // again in TearDown.
        fixture::ResetMyInfoState();
        LoadJobs({});
        // The order of the actions matters: GetAction returns the index, so "off" must be 0 and
        // "on" must be 1.
        fixture::MotionRecord rec;
        rec.name = "tab";
        rec.actions.push_back({0, "off", {fixture::Frame(1, 0)}, -1});
        rec.actions.push_back({1, "on", {fixture::Frame(1, 0)}, -1});
        const auto bytes = fixture::WriteMotion(rec);
        vd::ByteReader reader(bytes);
        ASSERT_TRUE(motion.Read(reader));
        shop = std::make_unique<CashShop>();
        fixture::GiveCashShopTables(*shop);
        // Without a remembered tab the opening ends in category 1108, so tests about another
        // category have to select it.
        shop->Open(nullptr, 0);
        // The buttons share one motion but keep their own current action. They are made by Open,
        // so the motion can be set only after it.
        for (int i = 0; i < shop->m_nButtonCount; ++i) shop->m_pButtons[i].m_pMotion = &motion;
    }
    void TearDown() override {
        LoadJobs({});
        fixture::ResetMyInfoState();
    }
    void FillList(CashShopItemLists& lists, int subTab, int rows, int32_t firstId = 8110001) {
        _CASHSHOP_ITEM* list = lists.List(subTab);
        // Row i gets the id firstId + i and the price 10 x (i + 1), so a shown cell can be traced
        // back to its row. Nothing is checked: subTab must have a list and rows must not exceed
        // 300.
        for (int i = 0; i < rows; ++i) list[i] = Row(firstId + i, 10 * (i + 1));
    }
    jObject* Button(int kind) {
        for (jObject& b : shop->m_pButtons)
            if (b.m_bActive && b.m_nKind == kind) return &b;
        return nullptr;
    }
    // A missing button counts as not shown, so a false result alone does not prove that the button
    // exists.
    bool Shown(int kind) {
        const jObject* b = Button(kind);
        return b && b->m_bShow;
    }
    int Action(int kind) {
        jObject* b = Button(kind);
        // A missing button gives -1, which differs from both 0 and 1, so checks of either state
        // fail for it.
        return b ? b->GetAction() : -1;
    }
    // Buttons point to this motion. Declared before the shop, it is destroyed after it and stays
    // valid while the shop closes.
    jMotion motion;
    std::unique_ptr<CashShop> shop;
};

TEST(CashShopBlock, ABuiltBlockHoldsTheRowDefaultsAndThePresetHeaders) {
    auto block = std::make_unique<CashShopItemLists>();
    for (int subTab : {1111, 1118, 1126, 1136, 1141, 1148, 1151, 1152, 1156, 1163, 1176, 1183}) {
        SCOPED_TRACE(subTab);
        const _CASHSHOP_ITEM* list = block->List(subTab);
        ASSERT_NE(list, nullptr);
        // First and last row stand for the 300 between them; a build loop that stops one short
        // fails at 299.
        for (int r : {0, 299}) {
            const _CASHSHOP_ITEM& row = list[r];
            EXPECT_EQ(row.nItemID, 0);
            EXPECT_EQ(row.nCount, 1);
            EXPECT_EQ(row.nPrice, 0);
            // Count 1 and period -1 are the defaults that differ from zero, so clearing the
            // block's memory is not enough to build it.
            EXPECT_EQ(row.nPeriod, -1);
            EXPECT_EQ(row.nListPrice, 0);
            EXPECT_EQ(row.nAmount, 0);
            EXPECT_EQ(row.byReserved, 0);
            EXPECT_EQ(row.bySale, 0);
            EXPECT_EQ(row.nMark, 0);
            EXPECT_EQ(row.chSeanceBonus, 0);
            EXPECT_EQ(row.bySeanceEvent, 0);
        }
    }
    const _CASHSHOP_PACKAGE* packages = block->Packages(1154);
    ASSERT_NE(packages, nullptr);
    for (const _CASHSHOP_ITEM& item : packages[299].aItem) {
        EXPECT_EQ(item.nCount, 1);
        EXPECT_EQ(item.nPeriod, -1);
    }
    EXPECT_EQ(block->Packages(1151), nullptr);
    // 1119 and 1184 lie just past the end of their groups. They have no list, so a caller has to
    // expect null.
    EXPECT_EQ(block->List(1119), nullptr);
    EXPECT_EQ(block->List(1184), nullptr);

    struct Header {
        uint16_t id;
        size_t at;
        uint16_t length;
    } const headers[] = {{284, 0, 38412},      {285, 38412, 38412},  {286, 76824, 57612}, {287, 134436, 64012},
                         {297, 578872, 28812}, {298, 607684, 57612}, {299, 665296, 28812}};
    for (const Header& h : headers) {
        SCOPED_TRACE(h.id);
        const GameHeader g = ReadGameHeader(block->abBytes + h.at);
        EXPECT_EQ(g.wMagic, kGameMagic);
        EXPECT_EQ(g.wId, h.id);
        EXPECT_EQ(g.wLength, h.length);
        EXPECT_EQ(g.dwSeq, 0u);
    }
    // The lists sit where their packets put them: 1141 behind 12 unwritten bytes, 1183 at the end.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(block->List(1141)) - block->abBytes, 198460);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(block->List(1151)) - block->abBytes, 275272);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(block->List(1153)) - block->abBytes, 343672);
    // Adding 300 gives the address one past the last row, which must equal the size of the whole
    // block. A list that grew or moved would break this.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(block->List(1183) + 300) - block->abBytes, 694108);
}

TEST(CashShopBlock, AListEndsAtItsFirstRowWithoutAnItemOrHoldsAllThreeHundred) {
    auto block = std::make_unique<CashShopItemLists>();
    EXPECT_EQ(block->RowCount(1111), 0);
    _CASHSHOP_ITEM* list = block->List(1111);
    for (int i = 0; i < 300; ++i) list[i] = Row(8110001 + i);
    // A full list has no empty row to end it, so the count must stop at 300 by itself instead of
    // reading on into the next list.
    EXPECT_EQ(block->RowCount(1111), 300);
    // A negative id ends the list just as 0 does. The rows behind it still hold items but no
    // longer count: row 23 ends the list at 23 rows.
    list[23].nItemID = -5;
    EXPECT_EQ(block->RowCount(1111), 23);
    list[0].nItemID = 0;
    EXPECT_EQ(block->RowCount(1111), 0);
    EXPECT_EQ(block->RowCount(1190), 0);
}

TEST(CashShopBlock, ListPacketsOfAnotherLengthAreRefused) {
    auto block = std::make_unique<CashShopItemLists>();
    // The buffer has 9613 bytes so that the longest claimed length is really there. The right
    // length is 9612: a 12-byte header and 300 rows of 32 bytes.
    std::vector<uint8_t> packet(9613, 0x5A);
    for (size_t length : {size_t{100}, size_t{9611}, size_t{9613}})
        EXPECT_FALSE(PlaceCashShopList(*block, 291, packet.data(), length)) << length;
    EXPECT_EQ(block->List(1151)[0].nItemID, 0);
    EXPECT_FALSE(PlaceCashShopList(*block, 290, packet.data(), 9612)) << "290 is no list";
    // The header bytes are 0x5A as well, and the packet is still accepted. Id argument and length
    // decide here, not the magic inside the packet.
    EXPECT_TRUE(PlaceCashShopList(*block, 291, packet.data(), 9612));
    EXPECT_EQ(block->List(1151)[0].nItemID, 0x5A5A5A5A);
}

TEST(CashShopKinds, ItemIdsGiveTheirKindCodes) {
    struct Case {
        int32_t id;
        // Most cases stand on either side of a range's edge: 7930000 has no kind and 7930001 has
        // kind 0, while 9231010 is still 7 and 9231011 already 17. Ids above ten million can share
        // a kind with the lower ones: 18209999 gives 1, as 8110000 does. No match gives -1.
        int kind;
    } const cases[] = {
        {9235000, 17}, {9230000, 7},   {7930000, -1},  {7930001, 0},   {1250000, 24},  {8699500, 18},
        {7939998, 0},  {7939999, -1},  {9231010, 7},   {9231011, 17},  {9239999, 17},  {9220010, 7},
        {9220011, 16}, {8110000, 1},   {18209999, 1},  {8689999, 3},   {8690000, -1},  {8699001, 18},
        {9510000, 9},  {7410000, 20},  {7300001, 19},  {8999999, 15},  {17959999, 0},  {0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(CashShop::GetItemKind(c.id), c.kind) << c.id;
}

TEST_F(CashShopModel, TwentyThreeRowsMakeThreePagesAndTheLastShowsThree) {
    FillList(shop->m_Lists, 1111, 23);
    shop->SelectTab(1101);
    // 23 rows at ten a page need three pages, and the last one holds rows 20 to 22.
    EXPECT_EQ(shop->m_nPageCount, 3);
    EXPECT_EQ(shop->m_nPage, 0);
    shop->m_nPage = 2;
    // Setting the page number alone changes nothing on show; FillPage copies the rows and sets the
    // buttons.
    shop->FillPage();
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const bool filled = k < 3;
        EXPECT_EQ(shop->m_Page.nItemID[k], filled ? 8110001 + 20 + k : 0);
        EXPECT_EQ(shop->m_Page.nPrice[k], filled ? 10 * (21 + k) : 0);
        // An empty cell's period is 0, not the -1 of an unused list row, so emptied cells must be
        // cleared and not filled from the list.
        EXPECT_EQ(shop->m_Page.nPeriod[k], filled ? -1 : 0);
        EXPECT_EQ(Shown(1030 + k), filled);
        EXPECT_EQ(Shown(1040 + k), filled);
    }
}

TEST_F(CashShopModel, PageCountsFollowTheListsEnd) {
    struct Case {
        int rows;
        int pages, page;
    } const cases[] = {{0, 0, -1}, {1, 1, 0}, {10, 1, 0}, {11, 2, 0}, {299, 30, 0}, {300, 30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // Build puts the lists back to their defaults, so no rows of an earlier case are counted.
        shop->m_Lists.Build();
        FillList(shop->m_Lists, 1121, c.rows);
        shop->SelectTab(1102);
        EXPECT_EQ(shop->m_nPageCount, c.pages);
        EXPECT_EQ(shop->m_nPage, c.page);
    }
    // A remembered sub-tab of another category counts no rows.
    shop->m_anSubTab[1] = 1111;
    FillList(shop->m_Lists, 1111, 30);
    // The current category is 1102 and its remembered sub-tab now names a list of 1101. That list
    // has 30 rows, yet the count is 0 because the sub-tab must belong to the category.
    EXPECT_EQ(shop->GetPageCount(), 0);
}

TEST_F(CashShopModel, CountingThePagesPlaysTheButtonSound) {
    fixture::ScopedCwd cwd{"cash_shop_sound"};
    cwd.Dir().Write("sound/Ui_Effect/UI_buttonselect.wav", fixture::WavPcm16(22050, 1, fixture::ConstantTone(1, 2205, 9000)));
    // The file system may have remembered the folder's earlier contents, so the cache is dropped
    // after the sound file is written.
    plat::fs::InvalidateCache();
    fixture::HeadlessMixer mixer;
    ASSERT_TRUE(mixer.Ready());
    // The slot is empty until the sound is first played, so a filled slot afterwards serves as
    // proof of playing without listening to any output.
    EXPECT_EQ(mixer.Sound().m_apSoundData[401], nullptr);
    shop->m_nCategory = 0;
    EXPECT_EQ(shop->GetPageCount(), 0);
    EXPECT_NE(mixer.Sound().m_apSoundData[401], nullptr) << "played even without a category";
}

TEST_F(CashShopModel, RowsAfterTheListsEndAreNotShown) {
    FillList(shop->m_Lists, 1111, 15);
    // Rows 6 to 14 still hold items, but the list now ends at row 5. One page with five cells is
    // left.
    shop->m_Lists.List(1111)[5].nItemID = 0;  // ends the list at five rows
    shop->SelectTab(1101);
    EXPECT_EQ(shop->m_nPageCount, 1);
    EXPECT_EQ(shop->m_Page.nItemID[4], 8110005);
    for (int k = 5; k < 10; ++k) EXPECT_EQ(shop->m_Page.nItemID[k], 0) << k;
}

TEST_F(CashShopModel, BuyAndGiftButtonsByCategoryAndSubTab) {
    constexpr int kMyJob = 2, kOtherJob = 4;
    g_MyInfoState.m_cJob1 = kMyJob;
    struct Case {
        const char* what;
        int category, subTab;
        // The expected values follow three rules. Category 1107 offers no gifts. In 1108 a foreign
        // job hides the buy button unless the item is of an exempt kind; 9510001 does carry the
        // foreign job and is still sold. In 1105 the packages of 1153 to 1156 are judged by their
        // items, while 1151 and 1152 are not.
        int32_t item;
        int job;  // the item's job restriction
        int packageJob;  // 1153-1156: the job of the package's one item (-1: an empty package)
        bool buy, gift;
    } const cases[] = {
        {"mileage: no gift", 1107, 1171, 8110001, 0, 0, true, false},
        {"mileage, restricted", 1107, 1174, 8110001, kOtherJob, 0, true, false},
        {"any job", 1108, 1181, 8110001, 0, 0, true, true},
        {"the player's job", 1108, 1182, 8110001, kMyJob, 0, true, true},
        {"another job", 1108, 1183, 8110001, kOtherJob, 0, false, true},
        {"another job, a hat", 1108, 1181, 8610001, kOtherJob, 0, true, true},
        {"another job, a face", 1108, 1181, 8710001, kOtherJob, 0, true, true},
        {"another job, hair", 1108, 1181, 9010001, kOtherJob, 0, true, true},
        {"another job, eyes", 1108, 1181, 9110001, kOtherJob, 0, true, true},
        {"another job, a second dress", 1108, 1181, 9510001, kOtherJob, 0, true, true},
        {"another job, a weapon", 1108, 1181, 8010001, kOtherJob, 0, false, true},
        {"first packages", 1105, 1152, 8110001, kOtherJob, kOtherJob, true, true},
        {"an empty package", 1105, 1153, 8110001, 0, -1, true, true},
        {"a package for the player", 1105, 1154, 8110001, 0, kMyJob, true, true},
        {"a package for another job", 1105, 1156, 8110001, 0, kOtherJob, false, true},
        {"plain sub-tab", 1105, 1151, 8110001, kOtherJob, 0, true, true},
        {"plain category", 1103, 1135, 8110001, kOtherJob, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shop->m_Lists.Build();
        shop->m_Lists.List(c.subTab)[0] = Row(c.item);
        // An empty package still gets an item for the wrong job. If the item were looked at
        // despite the count of 0, the buy button would vanish and the case would fail.
        LoadJobs({{c.item, c.job}, {8010002, c.packageJob < 0 ? kOtherJob : c.packageJob}});
        if (_CASHSHOP_PACKAGE* packages = shop->m_Lists.Packages(c.subTab)) {
            packages[0].wCount = c.packageJob < 0 ? 0 : 1;
            packages[0].aItem[0].nItemID = 8010002;
        }
        // The category is set directly, without SelectTab. SelectSubTab comes last because it
        // fills the page and decides the buttons from everything set before.
        shop->m_nCategory = c.category;
        shop->SelectSubTab(c.subTab);
        EXPECT_EQ(Shown(1030), c.buy);
        EXPECT_EQ(Shown(1040), c.gift);
        // Cell 1 has no row behind it, which also shows that buttons of an earlier case do not
        // stay visible.
        EXPECT_FALSE(Shown(1031)) << "an empty cell shows no button";
        EXPECT_FALSE(Shown(1041));
    }
}

TEST_F(CashShopModel, APackageIsUsableWhenEachCountedItemFitsThePlayer) {
    g_MyInfoState.m_cJob1 = 3;
    _CASHSHOP_PACKAGE p{};
    for (int i = 0; i < 5; ++i) p.aItem[i] = Row(8110001 + i);
    // Only the item at index 4 is restricted, to job 1 while the player has 3. A count of 4 stops
    // just before it and a count of 5 reaches it. With a count of 0 nothing can fail, so the
    // package is usable.
    LoadJobs({{8110005, 1}});  // the fifth item, for another job
    struct Case {
        uint16_t count;
        int result;
    } const cases[] = {{0, 1}, {4, 1}, {5, -1}, {9, -1}};
    for (const Case& c : cases) {
        p.wCount = c.count;
        EXPECT_EQ(shop->CanUsePackage(p), c.result) << c.count;
    }
    // The package is unchanged and the item's job now matches, so the -1 before came from the job
    // alone.
    LoadJobs({{8110005, 3}});
    EXPECT_EQ(shop->CanUsePackage(p), 1);
}

TEST_F(CashShopModel, ButtonsKeepOneDecimalAndTheHundredAndFirstIsRefused) {
    // This shop is not opened and so has no buttons yet, which lets the test reach the limit by
    // its own additions.
    auto fresh = std::make_unique<CashShop>();
    struct Case {
        float x, y;
        double rx, ry;
    } const cases[] = {{3.24f, 3.26f, 3.2, 3.3}, {112.0f, 84.96f, 112.0, 85.0}, {-1.5f, 0.0f, -1.5, 0.0}};
    for (const Case& c : cases) {
        jObject* b = fresh->AddButton(nullptr, nullptr, 1001, 0, c.x, c.y, true);
        ASSERT_NE(b, nullptr);
        // The position is rounded, not cut: 3.24 becomes 3.2 and 3.26 becomes 3.3. The result is a
        // double near the decimal, so it is compared with a tolerance.
        EXPECT_NEAR(b->GetX(), c.rx, 1e-9) << c.x;
        EXPECT_NEAR(b->GetY(), c.ry, 1e-9) << c.y;
        EXPECT_TRUE(b->m_bActive);
        EXPECT_EQ(b->m_nKind, 1001);
    }
    // The assertion also ends the loop. If a button were refused early the count would stop rising
    // and the loop would not finish.
    while (fresh->m_nButtonCount < CashShop::kButtons)
        ASSERT_NE(fresh->AddButton(nullptr, nullptr, 1002, 0, 0, 0, false), nullptr);
    EXPECT_EQ(fresh->AddButton(nullptr, nullptr, 1003, 0, 0, 0, true), nullptr);
    // A refused button must leave the count alone, since loops over the buttons run up to it.
    EXPECT_EQ(fresh->m_nButtonCount, CashShop::kButtons);
}

TEST_F(CashShopModel, AnEmptyRememberedSubTabGivesNoPage) {
    FillList(shop->m_Lists, 1131, 12);
    shop->SelectTab(1103);
    // The first tab has to show a filled page; otherwise the empty page checked below would prove
    // nothing.
    EXPECT_EQ(shop->m_nPageCount, 2);
    shop->SelectTab(1104);  // 1141 is empty
    EXPECT_EQ(shop->m_nPageCount, 0);
    EXPECT_EQ(shop->m_nPage, -1);
    // The page of the earlier tab must be cleared, or its items would stay on show in a category
    // without any.
    EXPECT_EQ(shop->m_Page.nItemID[0], 0);
}

TEST_F(CashShopModel, SelectingACategoryAgainRestartsAtTheFirstPage) {
    FillList(shop->m_Lists, 1111, 25);
    shop->SelectTab(1101);
    // The page is moved away from 0 by hand so that the restart can be seen.
    shop->m_nPage = 2;
    shop->SelectTab(1101);
    EXPECT_EQ(shop->m_nPage, 0);
    EXPECT_EQ(shop->m_Page.nItemID[0], 8110001);
}

TEST_F(CashShopModel, TheChosenCategoryIsCheckedAndShowsOnlyItsSubTabs) {
    shop->SelectTab(1103);
    EXPECT_EQ(Action(1103), 1);
    // Checked and shown are separate states. The category buttons change their action, while the
    // sub-tab buttons are shown or hidden and also carry an action.
    for (int c : {1101, 1102, 1104, 1105, 1108}) EXPECT_EQ(Action(c), 0) << c;
    for (int s = 1131; s <= 1136; ++s) EXPECT_TRUE(Shown(s)) << s;
    for (int s : {1111, 1118, 1121, 1141, 1151, 1161, 1171, 1176, 1181}) EXPECT_FALSE(Shown(s)) << s;
    EXPECT_EQ(Action(1131), 1) << "the remembered sub-tab";
    EXPECT_EQ(Action(1132), 0);
}

TEST_F(CashShopModel, ASubTabOfAnotherCategoryUnchecksTheCurrentOnes) {
    shop->SelectTab(1101);
    shop->SelectSubTab(1113);
    EXPECT_EQ(Action(1113), 1);
    shop->SelectSubTab(1143);
    for (int s = 1111; s <= 1118; ++s) EXPECT_EQ(Action(s), 0) << s;
    EXPECT_EQ(Action(1143), 1);
    EXPECT_FALSE(Shown(1143)) << "its category is not shown";
    // The choice is stored under the current category, index 0 for 1101, although 1143 belongs to
    // 1104. The page count then finds a sub-tab of another category and gives 0 pages and page -1.
    EXPECT_EQ(shop->m_anSubTab[0], 1143);
    EXPECT_EQ(shop->m_nPageCount, 0);
    EXPECT_EQ(shop->m_nPage, -1);
}

TEST_F(CashShopModel, CategoryZeroHidesEverySubTabAndKeepsTheLastPage) {
    FillList(shop->m_Lists, 1111, 14);
    shop->SelectTab(1101);
    shop->m_nPage = 1;
    shop->FillPage();
    shop->SelectTab(0);
    EXPECT_EQ(shop->m_nCategory, 0);
    for (int c : {1101, 1102, 1103, 1104, 1105, 1108}) EXPECT_EQ(Action(c), 0) << c;
    // CashShopCategoryOf is non-zero for the kinds of sub-tab buttons, so the loop covers
    // whichever of them exist instead of a fixed list.
    for (jObject& b : shop->m_pButtons)
        if (b.m_bActive && CashShopCategoryOf(b.m_nKind)) EXPECT_FALSE(b.m_bShow) << b.m_nKind;
    EXPECT_EQ(shop->m_nPage, 1);
    EXPECT_EQ(shop->m_nPageCount, 2);
    // Page 1 starts at row 10, so its first id is 8110001 + 10 = 8110011. Category 0 leaves page,
    // count and cells as they were.
    EXPECT_EQ(shop->m_Page.nItemID[0], 8110011);
    EXPECT_EQ(shop->m_anSubTab[0], 1111);
}

TEST_F(CashShopModel, LoadingTheListsCopiesBothAndShowsTheCategoryAgain) {
    auto source = std::make_unique<CashShopItemLists>();
    FillList(*source, 1174, 12, 9510001);
    // This row lies outside the shown sub-tab and serves the price lookup at the end.
    source->List(1111)[0] = Row(8110001, 7);
    shop->m_anSubTab[6] = 1174;
    shop->SelectTab(1107);
    shop->m_nPage = 1;
    shop->LoadLists(source.get());
    EXPECT_EQ(std::memcmp(shop->m_Lists.abBytes, source->abBytes, CashShopItemLists::kBytes), 0);
    EXPECT_EQ(std::memcmp(shop->m_LookupLists.abBytes, source->abBytes, CashShopItemLists::kBytes), 0);
    EXPECT_EQ(shop->m_nCategory, 1107);
    EXPECT_EQ(shop->m_anSubTab[6], 1174);
    // Loading selects the category again and so returns to the first page. The old page number
    // might not exist in the new lists.
    EXPECT_EQ(shop->m_nPage, 0);
    EXPECT_EQ(shop->m_nPageCount, 2);
    EXPECT_EQ(shop->m_Page.nItemID[0], 9510001);
    EXPECT_EQ(shop->GetPrice(8110001), 7) << "the lookups read their copy";
}

TEST_F(CashShopModel, OpeningMovesTheTablesAndEndsInTheLastCategory) {
    EXPECT_EQ(shop->m_bActive, 1);
    EXPECT_EQ(shop->m_nCategory, 1108);
    // Opening adds the panel's position, here 112 and 84, to every table. The sums are written out
    // so that the unshifted value stays readable.
    EXPECT_EQ(shop->m_aptCell[0].x, 87 + 112);
    EXPECT_EQ(shop->m_aptCell[9].y, 523 + 84);
    EXPECT_EQ(shop->m_aptStorage[5].x, 562 + 112);
    EXPECT_EQ(shop->m_aptPageButton[4].x, 310 + 112);
    EXPECT_EQ(shop->m_rcThumb.left, 112 + 758);
    EXPECT_EQ(shop->m_rcThumb.bottom, 84 + 517);
    const char file[] = "1102\n1124";
    // The shop is already open, so the call must neither read the text nor add the position a
    // second time. The length leaves out the terminating zero.
    shop->Open(file, sizeof file - 1);
    EXPECT_EQ(shop->m_anSubTab[1], 1121) << "a second open does nothing";
    shop->Close();
    EXPECT_EQ(shop->m_aptCell[0].x, 87) << "closing moves the tables back";
    fixture::GiveCashShopTables(*shop);
    shop->Open(file, sizeof file - 1);
    EXPECT_EQ(shop->m_aptCell[0].x, 87 + 112);
    // The text sets the remembered sub-tab of its category, index 1 for 1102, but the opening
    // still ends in 1108.
    EXPECT_EQ(shop->m_anSubTab[1], 1124);
    EXPECT_EQ(shop->m_nCategory, 1108);
    EXPECT_EQ(shop->m_nButtonCount, 85);
}

TEST(CashShopLastTabFile, TwoDecimalLinesSetTheRememberedSubTab) {
    struct Case {
        const char* text;
        // A bad first line gives category 1108, and the second line is then judged against that:
        // 1234 with 1181 keeps 1181, while 0 with 1112 gives 0. A number must fill its line apart
        // from spaces or a carriage return, so 1101x is refused, as is a value too large. 1118 is
        // not accepted, though it is a sub-tab of 1101.
        int category, subTab;
    } const cases[] = {
        {"1102\n1124", 1102, 1124},   {"1101\r\n1117\r\n", 1101, 1117}, {"1101\n1118", 1101, 0},
        {"1107\n1176", 1107, 1176},   {"1234\n1181", 1108, 1181},       {"0\n1112", 1108, 0},
        {"1101\n1181", 1101, 0},      {"1108", 1108, 0},                {"abc\n1111", 1108, 0},
        {"1101x\n1111", 1108, 0},     {"", 1108, 0},                    {"99999999999\n1111", 1108, 0},
        {"1104\n1149", 1104, 0},      {" 1105 \n 1156", 1105, 1156},
    };
    for (const Case& c : cases) {
        // The length is passed along, so the parser does not depend on a terminating zero.
        const CashShopLastTab t = ParseCashShopLastTab(c.text, std::strlen(c.text));
        EXPECT_EQ(t.nCategory, c.category) << c.text;
        EXPECT_EQ(t.nSubTab, c.subTab) << c.text;
    }
    const CashShopLastTab missing = ParseCashShopLastTab(nullptr, 0);
    EXPECT_EQ(missing.nCategory, 1108);
    EXPECT_EQ(missing.nSubTab, 0);
}

TEST_F(CashShopModel, PricesComeFromTheLowestRowIndexFirst) {
    CashShopItemLists& l = shop->m_LookupLists;
    constexpr int32_t kItem = 8110500;
    FillList(l, 1111, 10, 8110001);
    FillList(l, 1112, 10, 8120001);
    l.List(1111)[7] = Row(kItem, 111);
    l.List(1112)[5] = Row(kItem, 222);
    // The search goes through the row numbers first and the lists second. Row 5 of 1112 is met
    // before row 7 of 1111, so 222 wins although 1111 is the earlier list.
    EXPECT_EQ(shop->GetPrice(kItem), 222);
    l.List(1181)[0] = Row(8610001, 333);
    EXPECT_EQ(shop->GetPrice(8610001), 333);
    l.List(1117)[0] = Row(8610002, 444);
    EXPECT_EQ(shop->GetPrice(8610002), 0) << "1117 is no price list";
    EXPECT_EQ(shop->GetPrice(9999999), 0);
    // A row past its list's end is not looked at.
    l.List(1111)[3].nItemID = 0;
    // Both lists now end before the item's rows, at 3 and at 2, so rows 7 and 5 are out of reach.
    // An item that is not found costs 0.
    l.List(1112)[2].nItemID = -1;
    EXPECT_EQ(shop->GetPrice(kItem), 0);
    EXPECT_EQ(shop->m_Lists.List(1111)[0].nItemID, 0) << "the shown lists are another copy";
}

TEST_F(CashShopModel, RegularPricesNeedTheSaleByteAndSkipTheirFixedIds) {
    CashShopItemLists& l = shop->m_LookupLists;
    // This row has a list price but no sale byte, so it is passed over. The search goes on to the
    // same id in 1117 and returns 70.
    l.List(1111)[0] = Row(8110001, 50, 80, 0);
    l.List(1111)[1] = Row(8110002, 50, 90, 1);
    l.List(1117)[0] = Row(8110001, 50, 70, 1);
    l.List(1156)[0] = Row(8110003, 50, 60, 1);
    // The sale byte is set, and the result is still 0, because 1181 is not among the lists
    // searched for regular prices.
    l.List(1181)[0] = Row(8110004, 50, 55, 1);
    l.List(1116)[0] = Row(8950101, 50, 99, 1);
    l.List(1114)[0] = Row(7830011, 50, 99, 1);
    struct Case {
        int32_t id, listPrice;
    } const cases[] = {{8110001, 70}, {8110002, 90}, {8110003, 60}, {8110004, 0},
                       {8950101, 0},  {7830011, 0},  {1234567, 0}};
    // Price and regular price search different lists: 1117 counts here but not for GetPrice, and
    // 1181 the other way round. The two fixed ids give 0 even with a sale.
    for (const Case& c : cases) EXPECT_EQ(shop->GetListPrice(c.id), c.listPrice) << c.id;
}

TEST(CashShopLookups, FixedIdSets) {
    for (int32_t id : {8090141, 8090151, 8090161, 8090171, 8090181, 8090182, 8090183, 8090191, 8090192, 8860111,
                       8890192})
        EXPECT_TRUE(CashShop::IsSpecialAmountItem(id)) << id;
    // The neighbours of listed ids must fail, which a test by range would let through: 8090141 is
    // in the set and 8090142 is not.
    for (int32_t id : {8090142, 8090184, 8860112, 0}) EXPECT_FALSE(CashShop::IsSpecialAmountItem(id)) << id;
    for (int32_t id : {7410023, 8843162, 8990084, 9231101, 9232151, 9610611, 9610621})
        EXPECT_TRUE(CashShop::IsGiftBlockedItem(id)) << id;
    for (int32_t id : {7410024, 9610612, 8990085, -1}) EXPECT_FALSE(CashShop::IsGiftBlockedItem(id)) << id;
}

TEST(CashShopLookups, PointsCountOnBothRectanglesEdgesIncluded) {
    // The two overlap in x 15 to 20 and y 10 to 20, and the corners (15, 10) and (20, 20) count.
    // Win32's PtInRect leaves out the right and bottom edges, so it would give another answer at
    // 20.
    const RECT a{10, 10, 20, 20}, b{15, 5, 30, 20};
    struct Case {
        int x, y;
        bool in;
    } const cases[] = {{15, 10, true}, {20, 20, true}, {14, 12, false}, {21, 15, false}, {15, 21, false}, {17, 9, false}};
    for (const Case& c : cases) EXPECT_EQ(CashShop::PointInBoth(a, b, c.x, c.y), c.in) << c.x << "," << c.y;
}

TEST_F(CashShopModel, StorageScoresWeighThePositiveBytes) {
    struct Case {
        int8_t bytes[10];
        int32_t item;
        // Bytes are weighted and negative ones ignored. The first byte weighs 20, the second 15
        // (127 x 15 = 1905) and the last 1; ten ones add up to 78. Some item ranges double the
        // sum, so 78 becomes 156 for 18110000, and a last byte of 2 gives 4 for 9609999.
        int score;
    } const cases[] = {
        {{1, 0, 0, 0, 0, 0, 0, 0, 0, -3}, 8210001, 20}, {{1, 0, 0, 0, 0, 0, 0, 0, 0, -3}, 8110000, 40},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 9609999, 4},   {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 18110000, 156},
        {{-128, 127, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 1905}, {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 8110000, 0},
    };
    constexpr int kSlot = 79;
    for (const Case& c : cases) {
        // A slot's ten bytes and its item id lie in two separate arrays of the record, so both are
        // written for the same slot.
        std::memcpy(shop->m_Storage.abBytes + CashShopStorage::kRecordAt + 10 * kSlot, c.bytes, 10);
        std::memcpy(shop->m_Storage.abBytes + CashShopStorage::kItemAt + 4 * kSlot, &c.item, 4);
        EXPECT_EQ(shop->GetStorageScore(kSlot), c.score) << c.item;
    }
    // 79 is the last slot. The numbers just outside give 0 instead of reading past the arrays.
    EXPECT_EQ(shop->GetStorageScore(80), 0);
    EXPECT_EQ(shop->GetStorageScore(-1), 0);
}

TEST_F(CashShopModel, CouponsFitTheirItemRangesInSlotOrder) {
    auto& page = g_MyInfoState.m_aInven[3];
    page[2].nItemID = 8990129;
    page[6].nItemID = 8990125;
    page[9].nItemID = 8990127;
    page[30].nItemID = 8990128;  // past the usable slots of the page
    struct Case {
        int32_t item;
        // The result is a code for the coupon, not its slot: 8990127 lies in slot 9 and gives 3,
        // 8990129 lies in slot 2 and gives 1. No fitting coupon gives -1.
        int coupon;
    } const cases[] = {{9510000, 1}, {9609999, 1}, {8610000, 5}, {8689999, 5}, {9050000, 3},
                       {9110000, -1}, {8410000, -1}, {8690000, -1}, {0, -1}};
    for (const Case& c : cases) EXPECT_EQ(CashShop::FindCouponFor(c.item), c.coupon) << c.item;
    page[3].nItemID = 8990126;
    // The coupon is added after the first checks, so it cannot affect them.
    EXPECT_EQ(CashShop::FindCouponFor(8509999), 2);
}

TEST_F(CashShopModel, ThePreviewResetPutsTheOwnLookBackAndKeepsOnlyTheFirstSetsSelection) {
    auto me = std::make_unique<jObject_MyPlayer>();
    g_pMyPlayer = me.get();
    // The own look gets a different value in each byte and the preview a constant, so a copy that
    // is short or shifted cannot pass.
    for (int i = 0; i < 192; ++i) shop->m_CharInfo[i] = static_cast<uint8_t>(i);
    std::memset(shop->m_PreviewCharInfo, 0xEE, sizeof shop->m_PreviewCharInfo);
    std::fill(std::begin(shop->m_anSelected), std::end(shop->m_anSelected), 4);
    shop->m_byPreviewMode = 1;
    shop->m_nSavedDisplay = 7;
    shop->ResetPreview();
    // The global pointer is cleared before the checks, so it cannot outlive the player object, and
    // the last part of the test needs it null.
    g_pMyPlayer = nullptr;
    EXPECT_EQ(std::memcmp(shop->m_PreviewCharInfo, shop->m_CharInfo, 192), 0);
    EXPECT_EQ(shop->m_byPreviewMode, 0);
    EXPECT_EQ(me->m_nPlateDecoration, 7);
    for (int s : {1111, 1152, 1156, 1183}) EXPECT_EQ(shop->Selected(s), -1) << s;
    EXPECT_EQ(shop->Selected(1151), 4);
    EXPECT_EQ(shop->m_anSelected[46], -1);

    // Without a local player nothing changes.
    shop->m_byPreviewMode = 1;
    shop->ResetPreview();
    // The mode stays 1, so the reset gives up before changing anything when there is no player to
    // put back.
    EXPECT_EQ(shop->m_byPreviewMode, 1);
}

TEST_F(CashShopModel, TheOwnBalloonRecordCarriesAtMostTwentyNineBytesOfText) {
    shop->m_nSavedBalloonItem = 7450001;
    const std::u16string longText = u"abcdefghijklmnopqrstuvwxyz0123456789";  // 36 characters
    // 31 characters are stored, the terminator follows at index 31. The record keeps 29 of them,
    // the 26 letters and 012, and must still end with a zero for the string built below.
    std::memcpy(shop->m_szSavedBalloon, longText.data(), 31 * sizeof(char16_t));
    shop->m_szSavedBalloon[31] = 0;
    const PKT_SC_544 r = shop->PreviewBalloonRecord(42);
    EXPECT_EQ(r.Get<uint16_t>(2), 544);
    EXPECT_EQ(r.Get<int32_t>(44), 42);
    EXPECT_EQ(r.Get<int32_t>(48), 7450001);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.Data() + 12)), "abcdefghijklmnopqrstuvwxyz012");
    // Three units are copied so that the terminator comes along; without it the rest of the long
    // text would follow "hi".
    std::memcpy(shop->m_szSavedBalloon, u"hi", 3 * sizeof(char16_t));
    const PKT_SC_544 shortOne = shop->PreviewBalloonRecord(42);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(shortOne.Data() + 12)), "hi");
}

TEST_F(CashShopModel, DroppingAPackageLooksOnlyAtTheFirstSelectedPackageList) {
    CashShopItemLists& l = shop->m_Lists;
    l.Packages(1153)[4].aItem[2].nItemID = 8610001;  // a hat (kind 3)
    l.Packages(1154)[6].aItem[0].nItemID = 9010001;  // hair (kind 5)
    shop->SetSelected(1153, 4);
    shop->SetSelected(1154, 6);
    shop->DropPackagePreview(5);
    // Kind 5 does occur in the selected row of 1154, but 1153 is the first list with a selection
    // and holds no such item, so nothing is dropped.
    EXPECT_EQ(shop->Selected(1154), 6) << "1154 is not looked at";
    EXPECT_EQ(shop->m_nDroppedPackage, -1);
    // Unfilled items of a package have id 0, whose kind is -1. A request for kind -1 must
    // therefore be refused, or it would match those empty places.
    shop->DropPackagePreview(-1);
    EXPECT_EQ(shop->Selected(1153), 4);
    shop->DropPackagePreview(3);
    EXPECT_EQ(shop->Selected(1153), -1);
    // The dropped package is remembered by its row, 4, and marked under the sub-tab minus 1152, so
    // 1153 sets entry 1.
    EXPECT_EQ(shop->m_nDroppedPackage, 4);
    EXPECT_EQ(shop->m_abPackageDropped[1], 1);
    EXPECT_EQ(shop->m_abPackageDropped[2], 0);
    shop->DropPackagePreview(5);
    EXPECT_EQ(shop->Selected(1154), -1) << "now the first selected";
    EXPECT_EQ(shop->m_nDroppedPackage, 6);
}

TEST(CashShopPreview, RandomLooksDrawFromTheirRanges) {
    struct Case {
        int32_t id, base, span;
    } const cases[] = {{9220021, 9210061, 4}, {9220034, 9210071, 4}, {9220041, 9210011, 3}, {9220053, 9210021, 3},
                       {9220061, 9210041, 3}, {9220071, 9210031, 3}, {9220084, 9210051, 4}, {9220091, 9210081, 4},
                       {9220101, 9210091, 4}, {9220111, 9210101, 4}, {9220125, 9210111, 4}, {9220131, 9210121, 4},
                       {9220146, 9210131, 4}};
    for (const Case& c : cases) {
        for (uint32_t seed : {1u, 7u, 12345u}) {
            plat::Srand(seed);
            // The expected value repeats the one draw the function makes, and the second seeding
            // puts the generator back to the same point. An extra draw before the choice would
            // change the result.
            const int32_t expected = c.base + plat::Rand() % c.span;
            plat::Srand(seed);
            int32_t look = 0;
            CashShop::PickRandomLook(&look, c.id);
            EXPECT_EQ(look, expected) << c.id << " seed " << seed;
        }
    }
    for (int32_t other : {9220042, 9220025, 0}) {
        plat::Srand(99);
        // Other ids take two draws, tens before ones, so the order here must match the function's.
        // Both run from 0 to 2, which gives looks from 9210011 to 9210033.
        const int tens = plat::Rand() % 3;
        const int ones = plat::Rand() % 3;
        plat::Srand(99);
        int32_t look = 0;
        CashShop::PickRandomLook(&look, other);
        EXPECT_EQ(look, 9210011 + 10 * tens + ones) << other;
    }
    // The generator is shared by the whole program, so it is left with a fixed seed for the tests
    // that follow.
    plat::Srand(1);
}

TEST(CashShopPreview, PreviewFiguresTakeTheSlotOfTheirRange) {
    fixture::ScopedAvatarPacks packs{{{8893005, 61, 0x801F}, {8894010, 61, 0x83E0}, {8895999, 61, 0xFC00}}};
    ASSERT_TRUE(packs.Ready());
    auto shop = std::make_unique<CashShop>();
    // The accepted ids run from 8893000 to 8895999, a thousand for each slot, so 8894010 goes to
    // slot 1. These two lie one step outside and are refused.
    EXPECT_EQ(shop->SetPreviewObject(8892999), nullptr);
    EXPECT_EQ(shop->SetPreviewObject(8896000), nullptr);
    struct Case {
        int32_t id;
        int slot;
    } const cases[] = {{8893005, 0}, {8894010, 1}, {8895999, 2}};
    for (const Case& c : cases) {
        jObject* o = shop->SetPreviewObject(c.id);
        ASSERT_NE(o, nullptr) << c.id;
        EXPECT_EQ(shop->m_apPreviewObj[c.slot], o);
        EXPECT_DOUBLE_EQ(o->GetX(), 212.0);
        EXPECT_DOUBLE_EQ(o->GetY(), 184.0);
        EXPECT_TRUE(o->m_bShow);
        EXPECT_TRUE(o->m_bActive);
        EXPECT_TRUE(o->IsLoop());
        EXPECT_EQ(o->GetDirection(), 1);
    }
    // An item of the range without art leaves its slot empty.
    EXPECT_EQ(shop->SetPreviewObject(8893006), nullptr);
    // Slot 0 held the figure of 8893005. A failed request still clears it, so the old figure does
    // not stay on show for an item without art.
    EXPECT_EQ(shop->m_apPreviewObj[0], nullptr);
    // Hiding has to pass over the empty slot 0. The other two figures stay in their slots and only
    // lose their shown and active flags.
    shop->HidePreviewObjects();
    for (int slot : {1, 2}) {
        ASSERT_NE(shop->m_apPreviewObj[slot], nullptr);
        EXPECT_FALSE(shop->m_apPreviewObj[slot]->m_bShow);
        EXPECT_FALSE(shop->m_apPreviewObj[slot]->m_bActive);
    }
    shop->m_PreviewAvatar.m_bActive = true;
    shop->ResetPreviewAvatar();
    EXPECT_FALSE(shop->m_PreviewAvatar.m_bActive);
}

}  // namespace
