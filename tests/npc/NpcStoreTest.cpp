// The NPC store opening, its tabs and its Buy button on the built store windows, with the
// store tables of our own writer and the requests checked at the loopback field server.
#include "ItemWindowsFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/ControlState.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "support/NpcStoreTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "tables/TblClasses.h"
#include "protocol/FieldStates.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/GameLookups.h"
#include "support/ItemTraitRecords.h"
#include "ui/CommonUI.h"
#include "ui/GameDialogs.h"
#include "ui/NpcDialog.h"
#include "ui/events/items/ShopButtons.h"
#include "ui/handlers/npc/NpcStoreOpening.h"
#include "ui/handlers/npc/NpcStorePurchase.h"
#include "ui/handlers/npc/NpcStoreState.h"

namespace {

using fixture::Bytes;
using fixture::StoreArticleRow;
using fixture::StoreListRow;

// NPC ids as AddNpc and the store rows take them. The first two are added for every test; the
// clerk is added only in the test that needs it.
constexpr int32_t kSmith = 4213004, kDiscountDoctor = 4214001, kSideClerk = 4214008;
// A store number, shared by the articles and the store records. The records also have keys of
// their own (40, 41 and so on), and it is the record key that a purchase sends.
constexpr int32_t kStore = 51;

// Common ground for the store tests. A test usually loads rows with Tables, opens the window with
// OpenStore, empties the received requests with Flush, selects with Pick, clicks Buy, and compares
// the next Flush with Purchase or BuyBack. Window and player state lives in globals, so SetUp and
// TearDown both put it into a known state.
class NpcStore : public fixture::ItemWindows {
protected:
    void SetUp() override {
        ItemWindows::SetUp();
        BuildNpcServiceWindows();
        AddNpc(kSmith, u"Smith", {});
        AddNpc(kDiscountDoctor, u"Doctor", {});
        // These two values choose the map: they match the theme and stage columns of the second
        // TwoMapStore record, so that record is the one opened unless a test changes the stage.
        g_nTheme = 10, g_nStage = 2;
        // LineOf searches up to this count, so a line left by an earlier test must not be found
        // here.
        g_SystemMsg.m_nCount = 0;
        g_nTerritoryOwner = -1;
        // No item traits are loaded by default; the test of the quantity dialog loads its own.
        fixture::ClearItemData();
    }
    void TearDown() override {
        // The tables go first, while the base fixture is still set up. The globals below outlive
        // the fixture object, so each is put back by hand.
        tables.reset();
        fixture::ClearItemData();
        g_nTheme = g_nStage = 0;
        g_nTerritoryOwner = -1;
        g_MyInfoState.m_cFaction = -1;
        g_SystemMsg.m_nCount = 0;
        g_Dialog27000.SetVisible(false);
        g_Dialog27006.SetVisible(false);
        g_Dialog27010.SetVisible(false);
        g_InputBoxDialog2.SetVisible(false);
        for (int16_t& p : g_asStoreTabPicture) p = 0;
        ItemWindows::TearDown();
    }
    void Tables(const std::vector<StoreArticleRow>& articles, const std::vector<StoreListRow>& lists) {
        // Resetting first destroys the old tables before the new ones are built. The assignment
        // alone would build the new object first and destroy the old one afterwards, so any
        // cleanup of the old one would run after the new load.
        tables.reset();
        tables = std::make_unique<fixture::ScopedNpcStoreTables>(articles, lists);
    }
    // The script's store button of an NPC and store number, clicked.
    void OpenStore(int32_t npc, int32_t store = kStore) {
        // The store number travels in this global and the NPC id with the click, so the global has
        // to be set first.
        g_nStoreNpcId = store;
        ClickNew(49008, npc);
    }
    // Gives null when the control is missing or is no multi-column list box. The defaults name the
    // store's own list; the buy-back tests pass the other window and 27008.
    static CGUIListBoxMCol* Articles(CGUIDialog& d = g_Dialog27000, int id = 27004) {
        return dynamic_cast<CGUIListBoxMCol*>(d.GetControl(id, GUI_CONTROL_LISTBOX_MCOL));
    }
    // Flattens the rows, left half before right, until GetItem gives null. An odd number of
    // articles therefore ends in a 0 for the empty right half: three articles give four entries. A
    // null list gives an empty vector.
    static std::vector<int32_t> Listed(CGUIListBoxMCol* list) {
        std::vector<int32_t> out;
        for (int r = 0; list && list->GetItem(r); ++r)
            for (int h = 0; h < 2; ++h) out.push_back(list->GetItem(r)->nItemID[h]);
        return out;
    }
    // Sets the selection directly, without a mouse event. Articles fill the rows in pairs, so row
    // 1, half 0 is the third article.
    static void Pick(CGUIListBoxMCol* list, int row, int half) {
        list->m_nSelected = row;
        list->m_cSelHalf = static_cast<int8_t>(half);
    }
    // The slot of the system line with the text, -1 when none shows it.
    static int LineOf(int textId) {
        // Held as a string object so that the == below compares characters; two plain char16_t
        // pointers would compare addresses.
        const std::u16string text = GetStringText(textId);
        for (int i = 0; i < g_SystemMsg.m_nCount; ++i)
            if (g_SystemMsg.GetText(i) && text == g_SystemMsg.GetText(i)) return i;
        return -1;
    }
    // Request 965 for a store key, an article key and a quantity (1 unless asked).
    static Bytes Purchase(int32_t storeKey, int32_t article, int32_t quantity = 1) {
        // Three 4-byte fields: store key at 0, article key at 4, quantity at 8. The keys are
        // signed, so a store key of -1 fills its field with FF bytes.
        Bytes body(12, 0);
        Put(body, 0, storeKey, 4);
        Put(body, 4, article, 4);
        Put(body, 8, quantity, 4);
        return Packet(965, body, 0);
    }
    // Request 755 for one buy-back entry: its zero-based place in the list, counted over both
    // halves, then its item id.
    static Bytes BuyBack(int32_t entry, int32_t item) {
        Bytes body(8, 0);
        Put(body, 0, entry, 4);
        Put(body, 4, item, 4);
        return Packet(755, body, 0);
    }

    // Held by pointer so that one test can load several sets of tables in turn, as the case loop
    // over closed stores does.
    std::unique_ptr<fixture::ScopedNpcStoreTables> tables;
    fixture::ScopedTextTables storeTexts{{{1010196, "A store is open."},
                                          {1041043, "Only for the sides."},
                                          {1071016, "Not enough money."},
                                          {1074364, "Not enough points."},
                                          {1140414, "Not enough tokens."},
                                          {110020, "No room on %s."},
                                          {110900, "Tab one"},
                                          {110901, "Tab two"},
                                          {1110006, "How many?"}},
                                         {}};
};

// The smith's store on two maps; the second map's record carries tabs 1 and 3.
std::vector<StoreListRow> TwoMapStore() {
    // Columns as the tests use them: record key, store number, NPC, theme, stage, open flag, the
    // pictures of the five tabs, title. A tab picture of 0 hides that tab, so {3, 0, 5, 0, 0}
    // shows tabs 1 and 3.
    return {{40, kStore, kSmith, 10, 1, 1, {1, 1, 1, 1, 1}, "First map"},
            {41, kStore, kSmith, 10, 2, 1, {3, 0, 5, 0, 0}, "Second map"}};
}

std::vector<StoreArticleRow> SmithArticles() {
    // Columns begin with article key, store number, on-sale flag, tab, item, price, kind of
    // payment, exchange item (-1 for none) and mark frame. Article 3 is off sale and article 4
    // belongs to store 52, so neither may be listed. That leaves 1, 5 and 6 on tab 1, and 2 and 7
    // on tab 3.
    return {{1, kStore, 1, 1, 8010011, 100, 0, -1, 0, 0},  {2, kStore, 1, 3, 8210011, 200, 0, -1, 0, 0},
            {3, kStore, 0, 1, 8010012, 300, 0, -1, 0, 0},  {4, 52, 1, 1, 8010013, 400, 0, -1, 0, 0},
            {5, kStore, 1, 1, 8010014, 500, 0, -1, 2, 0},  {6, kStore, 1, 1, 8010015, 600, 0, -1, 0, 0},
            {7, kStore, 1, 3, 8210012, 700, 0, -1, 0, 0}};
}

TEST_F(NpcStore, TheStoreOfThisMapOpensWithItsTabsTitleAndTabOneArticlesBesideTheInventory) {
    Tables(SmithArticles(), TwoMapStore());
    // Another inventory button is checked beforehand, so finding 11083 checked at the end shows
    // that the opening changed it.
    g_Dialog11000.GetRadioButton(11084)->SetCheckedInternal(true, true, false);
    OpenStore(kSmith);
    CGUIDialog& store = g_Dialog27000;
    ASSERT_TRUE(store.IsVisible());
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    EXPECT_EQ(g_bShopView, 1);
    // The key of the stage 2 record, not the store number 51.
    EXPECT_EQ(g_sStoreKey, 41);
    const int16_t pictures[5] = {3, 0, 5, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g_asStoreTabPicture[i], pictures[i]) << i;
        CGUIRadioButton* tab = store.GetRadioButton(27011 + i);
        ASSERT_NE(tab, nullptr);
        // Visibility follows the picture number, while the check mark goes to tab 1 alone.
        EXPECT_EQ(tab->GetVisible(), pictures[i] > 0) << i;
        EXPECT_EQ(tab->GetChecked(), i == 0) << i;
    }
    EXPECT_EQ(store.GetRadioButton(27013)->m_nExtraValue, 5);
    EXPECT_EQ(std::u16string(store.GetStatic(27003)->GetText()), u"Second map");
    // Tab 1 of store 51 on sale, in key order, two to a row.
    EXPECT_EQ(Listed(Articles()), (std::vector<int32_t>{8010011, 8010014, 8010015, 0}));
    // Article 5 is the second of tab 1 and so sits in the right half of row 0; its mark column is
    // 2.
    EXPECT_EQ(Articles()->GetItem(0)->nCurrencyIcon[1], 2) << "the mark frame";
    EXPECT_EQ(Articles()->GetItem(0)->nCurrencyKey[0], -1) << "the exchange item";
    // The Buy buttons of both windows get the NPC id at the opening, even though the buy-back
    // window stays hidden.
    EXPECT_EQ(store.GetButton(27001)->m_nKeptValue, kSmith);
    EXPECT_EQ(g_Dialog27006.GetButton(27001)->m_nKeptValue, kSmith);
    EXPECT_EQ(store.m_nUserValue, 0);
    EXPECT_FALSE(g_Dialog27006.IsVisible());
    EXPECT_EQ(store.m_x, 300);
    EXPECT_EQ(store.m_y, 150);
    EXPECT_TRUE(g_Dialog11000.IsVisible());
    // The inventory's right edge lies at 316 and the store's left edge at 300, so the two windows
    // overlap by 16 pixels.
    EXPECT_EQ(g_Dialog11000.m_x + g_Dialog11000.m_width, 316);
    EXPECT_EQ(g_Dialog11000.m_y, 150);
    EXPECT_TRUE(g_Dialog11000.GetRadioButton(11083)->GetChecked());
    EXPECT_TRUE(store.m_bFocus);

    // A second opening while the store is shown is refused.
    OpenStore(kSmith);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"A store is open.");
}

// In the closed case record 39 has the same store, NPC and map as the open record 41 and comes
// before it; the opening must stop there and not go on to 41. A closed record of store 99 must not
// have that effect. SetUp adds no NPC 4213999, so a matching open record alone is not enough.
TEST_F(NpcStore, AStoreBoundOnlyToOtherMapsOrClosedOpensNothing) {
    struct Case {
        const char* what;
        std::vector<StoreListRow> lists;
        int32_t npc;
        int stage;
        bool opens;
    } const cases[] = {
        {"first map's record", TwoMapStore(), kSmith, 1, true},
        {"no record on stage 3", TwoMapStore(), kSmith, 3, false},
        {"a closed record shuts the store", {{39, kStore, kSmith, 10, 2, 0, {1}, "Closed"}, TwoMapStore()[1]}, kSmith, 2, false},
        {"another store's closed record is passed", {{39, 99, kSmith, 10, 2, 0, {1}, "Other"}, TwoMapStore()[1]}, kSmith, 2, true},
        {"an NPC off the map", {{41, kStore, 4213999, 10, 2, 1, {1}, "Gone"}}, 4213999, 2, false},
    };
    for (const Case& c : cases) {
        Tables(SmithArticles(), c.lists);
        // A store still shown would refuse the next opening, and the NPC dialog must be visible
        // for its closing to be seen.
        g_Dialog27000.SetVisible(false);
        g_NpcDialog.SetVisible(true);
        g_nStage = c.stage;
        OpenStore(c.npc);
        EXPECT_EQ(g_Dialog27000.IsVisible(), c.opens) << c.what;
        EXPECT_EQ(g_NpcDialog.IsVisible(), !c.opens) << c.what;
        g_NpcDialog.RemoveTempControls();
    }
}

TEST_F(NpcStore, TheSideClerkServesOnlyTheTwoSides) {
    AddNpc(kSideClerk, u"Clerk", {});
    Tables(SmithArticles(), {{60, kStore, kSideClerk, 10, 2, 1, {1}, "Sides"}});
    // The refused sides come first. The message count is cleared in each round, so the line of an
    // earlier refusal cannot count for sides 1 and 2.
    for (int side : {0, 3, 1, 2}) {
        SCOPED_TRACE(side);
        g_Dialog27000.SetVisible(false);
        g_SystemMsg.m_nCount = 0;
        me.m_chWarSide = static_cast<int8_t>(side);
        OpenStore(kSideClerk);
        g_NpcDialog.RemoveTempControls();
        const bool serves = side == 1 || side == 2;
        EXPECT_EQ(g_Dialog27000.IsVisible(), serves);
        const int line = LineOf(1041043);
        EXPECT_EQ(line >= 0, !serves);
        if (line >= 0) {
            // The mask drops the top byte, so only red, green and blue are compared with white.
            EXPECT_EQ(g_SystemMsg.GetColor(line) & 0xFFFFFFu, 0xFFFFFFu);
            EXPECT_EQ(g_SystemMsg.m_anLife[line], 1000);
        }
    }
}

// Covers NPCs with several files, chosen by the two numbers passed in, one with the same file for
// both values tried (4214004), and one with no voice, for which the result is null.
TEST_F(NpcStore, TheVoiceLineComesFromTheNpcsFiles) {
    struct Case {
        int32_t npc;
        int r2, r3;
        const char* path;
    } const cases[] = {
        {4212001, 0, 0, "sound/voice/hostess_1.mp3"},
        {4212001, 1, 2, "sound/voice/hostess_2.mp3"},
        {4213006, 1, 0, "sound/voice/wanderer_1.mp3"},
        {4213006, 0, 2, "sound/voice/wanderer_3.mp3"},
        {4214004, 1, 0, "sound/voice/chungum_smith_1.mp3"},
        {4214004, 0, 0, "sound/voice/chungum_smith_1.mp3"},
        {4220001, 1, 0, "sound/voice/guiju_mon_man_2.mp3"},
        {4213005, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        const char* got = NpcStoreVoicePath(c.npc, c.r2, c.r3);
        if (!c.path) EXPECT_EQ(got, nullptr) << c.npc;
        else EXPECT_STREQ(got, c.path) << c.npc << " " << c.r2 << " " << c.r3;
    }
}

TEST_F(NpcStore, ATabListsOnlyItsArticlesAndChecksOnlyItsButton) {
    Tables(SmithArticles(), TwoMapStore());
    OpenStore(kSmith);
    // Tab 3 holds articles 2 and 7, which fill one row exactly, so no 0 follows them. Going back
    // to tab 1 must replace the list, not add to it.
    ClickOn(g_Dialog27000, 27013);
    EXPECT_EQ(Listed(Articles()), (std::vector<int32_t>{8210011, 8210012}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g_Dialog27000.GetRadioButton(27011 + i)->GetChecked(), i == 2) << i;
    ClickOn(g_Dialog27000, 27011);
    EXPECT_EQ(Listed(Articles()), (std::vector<int32_t>{8010011, 8010014, 8010015, 0}));
}

TEST_F(NpcStore, ABuyCheckesTheMoneyAndSendsOneRequestForTheSelectedListing) {
    // One item listed for money and for PvP points: the click buys the listing it selected.
    Tables({{11, kStore, 1, 1, 8010011, 100, 0, -1, 0, 0}, {12, kStore, 1, 1, 8010011, 40, 1, -1, 0, 0}},
           {{0x1FFFF, kStore, kSmith, 10, 2, 1, {1}, "Smith"}});
    OpenStore(kSmith);
    // Empties what the opening may have sent, so the next Flush holds only what the Buy click
    // causes.
    Flush();
    // 1000 points would cover the price of 100, so the refusal at 99 money shows that the money is
    // what is checked.
    g_MyInfoState.m_nPvpPoint = 1000;
    g_MyInfoState.m_i64Money = 99;
    Pick(Articles(), 0, 0);
    ClickOn(g_Dialog27000, 27001);
    EXPECT_TRUE(Flush().empty()) << "99 of 100";
    const int line = LineOf(1071016);
    ASSERT_GE(line, 0);
    EXPECT_EQ(g_SystemMsg.m_anRed[line], 255);
    EXPECT_EQ(g_SystemMsg.m_anGreen[line], 50);
    EXPECT_EQ(g_SystemMsg.m_anBlue[line], 50);
    EXPECT_EQ(g_SystemMsg.m_anLife[line], 1600);

    g_MyInfoState.m_i64Money = 100;
    ClickOn(g_Dialog27000, 27001);
    // The store key's low 16 bits (-1) go out sign-extended.
    EXPECT_EQ(Flush(), std::vector<Bytes>{Purchase(-1, 11)});

    // The PvP listing on the right half: its points are checked, its key sent.
    Pick(Articles(), 0, 1);
    // One point short of 40. The money was last set to 100, which would cover the price, so this
    // refusal comes from the points.
    g_MyInfoState.m_nPvpPoint = 39;
    ClickOn(g_Dialog27000, 27001);
    EXPECT_TRUE(Flush().empty());
    EXPECT_GE(LineOf(1074364), 0);
    g_MyInfoState.m_nPvpPoint = 40;
    ClickOn(g_Dialog27000, 27001);
    EXPECT_EQ(Flush(), std::vector<Bytes>{Purchase(-1, 12)});
}

TEST_F(NpcStore, AnExchangeListingCountsTheTokensOfItsPage) {
    Tables({{21, kStore, 1, 1, 8010011, 5, 2, 8980148, 0, 0}}, {{41, kStore, kSmith, 10, 2, 1, {1}, "Smith"}});
    OpenStore(kSmith);
    Flush();
    // The price is 5 tokens. Two stacks of 2 on page 4 make 4, one too few; the 9 on page 3 would
    // make the buy pass if they counted. One more token on page 4 below makes exactly 5.
    Hold(4, 0, 8980148, 2);
    Hold(4, 2, 8980148, 2);
    Hold(3, 0, 8980148, 9);  // another page: not counted
    Pick(Articles(), 0, 0);
    ClickOn(g_Dialog27000, 27001);
    EXPECT_TRUE(Flush().empty());
    EXPECT_GE(LineOf(1140414), 0);
    Hold(4, 3, 8980148, 1);
    ClickOn(g_Dialog27000, 27001);
    EXPECT_EQ(Flush(), std::vector<Bytes>{Purchase(41, 21)});
}

TEST_F(NpcStore, AFavouredPlayerAtADiscountNpcIsCheckedAtTheDiscountedPrice) {
    Tables({{31, kStore, 1, 1, 8010011, 1000, 0, -1, 0, 0}}, {{42, kStore, kDiscountDoctor, 10, 2, 1, {1}, "Doctor"}});
    // The player is favoured because the faction equals the territory owner, here both 1.
    g_MyInfoState.m_cFaction = 1;
    g_nTerritoryOwner = 1;
    OpenStore(kDiscountDoctor);
    Flush();
    Pick(Articles(), 0, 0);
    // The expected price is 899, not 900, so 898 must fail and 899 must pass: the two values pin
    // the exact limit.
    g_MyInfoState.m_i64Money = 898;
    ClickOn(g_Dialog27000, 27001);
    EXPECT_TRUE(Flush().empty()) << "1000 at the tenth off is 899";
    g_MyInfoState.m_i64Money = 899;
    ClickOn(g_Dialog27000, 27001);
    EXPECT_EQ(Flush(), std::vector<Bytes>{Purchase(42, 31)});
    // Off the favoured side the full price holds.
    g_nTerritoryOwner = 0;
    ClickOn(g_Dialog27000, 27001);
    // The store was not opened again, so the owner is looked at when Buy is clicked: 899 no longer
    // covers the full 1000.
    EXPECT_TRUE(Flush().empty());
}

TEST_F(NpcStore, TheItemsPageIsShownAndAFullPageRefusesTheBuy) {
    Tables({{41, kStore, 1, 1, 8210011, 10, 0, -1, 0, 0}}, {{41, kStore, kSmith, 10, 2, 1, {1}, "Smith"}});
    OpenStore(kSmith);
    Flush();
    g_MyInfoState.m_i64Money = 1000;
    // The inventory starts on page 1 while the item belongs to page 2, so button 11002 can only be
    // checked because the buy switched pages.
    g_Dialog11000.GetRadioButton(11001)->SetCheckedInternal(true, true, false);
    // Fills every slot of page 2 with another item, leaving no free place for the article.
    for (int s = 0; s < GetInvenSlotCount(2); ++s) Hold(2, s, 8210099);
    Pick(Articles(), 0, 0);
    ClickOn(g_Dialog27000, 27001);
    EXPECT_TRUE(g_Dialog11000.GetRadioButton(11002)->GetChecked()) << "the item's page is shown first";
    EXPECT_TRUE(fixture::MessageBoxShows(11051));
    EXPECT_EQ(fixture::MessageBoxText(), u"No room on Tab two.");
    EXPECT_TRUE(Flush().empty());
    // The shown box is cleared so that the check after the next click speaks for that click alone.
    fixture::ResetMessageBox();
    // Item 0 empties slot 7; a single free slot is enough for the buy to go through.
    Hold(2, 7, 0);
    ClickOn(g_Dialog27000, 27001);
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_EQ(Flush(), std::vector<Bytes>{Purchase(41, 41)});
}

TEST_F(NpcStore, StackableClassesBuyTheTypedCountThroughTheQuantityDialogAndTheSingleChargeNever) {
    Tables({{51, kStore, 1, 1, 8800011, 10, 0, -1, 0, 0}, {52, kStore, 1, 1, 8860121, 10, 0, -1, 0, 0},
            {53, kStore, 1, 1, 8010012, 10, 0, -1, 0, 0}},
           {{41, kStore, kSmith, 10, 2, 1, {1}, "Smith"}});
    // Page-3 items of the item data stack to 100; the page-1 8010012 does not stack.
    fixture::LoadItemTraits({{.id = 8800011}, {.id = 8860121}, {.id = 8010012}});
    // A precondition of what follows: the count is asked for only because the loaded data lets
    // this item stack.
    ASSERT_EQ(g_ItemManager.GetStackLimit(8800011), 100);
    OpenStore(kSmith);
    Flush();
    g_MyInfoState.m_i64Money = 1000;
    Pick(Articles(), 0, 0);
    ClickOn(g_Dialog27000, 27001);
    CGUIDialog& box = g_InputBoxDialog2;
    ASSERT_TRUE(box.IsVisible());
    EXPECT_EQ(box.GetButton(33003)->m_nKeptValue, 1);
    EXPECT_EQ(std::u16string(box.GetStatic(33001)->GetText()), u"How many?");
    EXPECT_EQ(box.GetIMEEditBox(33002)->m_nByteLimit, 4);
    EXPECT_EQ(box.GetIMEEditBox(33002)->m_nWidthLimit, 32);
    char16_t typed[8] = {};
    box.GetIMEEditBox(33002)->GetText(typed);
    EXPECT_EQ(std::u16string(typed), u"1");
    // The article key, which here happens to equal the store number 51; the request below shows
    // the two apart, with 41 for the store.
    EXPECT_EQ(g_sSelItemKey, 51);
    EXPECT_EQ(g_sSelItemKind, 0);
    EXPECT_EQ(g_bSinglePurchase, 0);
    // The first click sends nothing and parks the NPC, item and price here until the dialog's OK.
    EXPECT_EQ(g_PendingPurchase.nNpcId, kSmith);
    EXPECT_EQ(g_PendingPurchase.nItemId, 8800011);
    EXPECT_EQ(g_PendingPurchase.nPrice, 10);
    EXPECT_TRUE(Flush().empty());
    // Its OK buys the typed count; the store is named by its record's key (41), not its number.
    box.GetIMEEditBox(33002)->SetText(u"5");
    // Five at 10 each come to 50, well within the 1000 held, so money does not stand in the way.
    ClickOn(box, 33003);
    EXPECT_EQ(Flush(), std::vector<Bytes>{Purchase(41, 51, 5)});

    // Hidden by hand, so that finding it hidden after the next click proves the click did not open
    // it.
    box.SetVisible(false);
    Pick(Articles(), 0, 1);
    ClickOn(g_Dialog27000, 27001);
    EXPECT_FALSE(box.IsVisible()) << "8860121 is bought one at a time";
    EXPECT_EQ(Flush(), std::vector<Bytes>{Purchase(41, 52)});

    // An item the data does not stack buys at once; group A's quantity flag is the kind's (0).
    Pick(Articles(), 1, 0);
    // Row 1, half 0 is the third article, 53.
    ClickOn(g_Dialog27000, 27001);
    EXPECT_FALSE(box.IsVisible());
    EXPECT_EQ(g_bSinglePurchase, 0);
    EXPECT_EQ(Flush(), std::vector<Bytes>{Purchase(41, 53)});
}

TEST_F(NpcStore, AQuantityItemWithoutItsOwnListingBuysNothing) {
    Tables({{51, kStore, 1, 1, 8800011, 10, 0, -1, 0, 0}}, {{41, kStore, kSmith, 10, 2, 1, {1}, "Smith"}});
    OpenStore(kSmith);
    Flush();
    g_MyInfoState.m_i64Money = 1000;
    // The list shows an article the table no longer sells: the earlier key is not reused.
    Articles()->AddItemPairEx(8800013, 10, 0, -1);
    // Plants the key of a real article as if left from an earlier selection. If the failed lookup
    // of 8800013 kept it, a purchase of article 51 would go out.
    g_sSelItemKey = 51;
    Pick(Articles(), 0, 1);
    ClickOn(g_Dialog27000, 27001);
    EXPECT_TRUE(Flush().empty());
    EXPECT_FALSE(g_InputBoxDialog2.IsVisible());
    // Nor an item of no inventory page.
    Articles()->AddItemPairEx(17991500, 10, 0, -1);
    // The added pair is the third entry of the list, hence row 1, left half.
    Pick(Articles(), 1, 0);
    ClickOn(g_Dialog27000, 27001);
    EXPECT_TRUE(Flush().empty());
    EXPECT_FALSE(fixture::MessageBoxShown());
}

TEST_F(NpcStore, TheBuyBackViewSendsOneRequestAtATime) {
    Tables({{61, kStore, 1, 1, 8010011, 10, 0, -1, 0, 0}}, {{41, kStore, kSmith, 10, 2, 1, {1}, "Smith"}});
    CGUIDialog& back = g_Dialog27006;
    // The store is never opened in this test, so the NPC id that an opening would put on the
    // button is set by hand.
    back.GetButton(27001)->m_nKeptValue = kSmith;
    back.SetVisible(true);
    CGUIListBoxMCol* list = Articles(back, 27008);
    ASSERT_NE(list, nullptr);
    list->RemoveAllItems();
    // Three items in pairs: 8010021 and 8010022 in row 0, 8010011 on the left of row 1. That
    // selection is entry 1 * 2 + 0 = 2, the number the request must carry.
    for (int32_t item : {8010021, 8010022, 8010011}) list->AddItemPair(item, 30);
    g_bShopView = 0;
    g_nStoreNpcId = kStore;
    g_MyInfoState.m_i64Money = 1000;
    Pick(list, 1, 0);
    // This flag gates the requests: at 0 a click is dropped; at 1 it sends and sets the flag back
    // to 0, so the third click is dropped again.
    g_bShopReqReady = 0;
    ClickOn(back, 27001);
    EXPECT_TRUE(Flush().empty()) << "no answer came since the last request";
    g_bShopReqReady = 1;
    ClickOn(back, 27001);
    EXPECT_EQ(Flush(), std::vector<Bytes>{BuyBack(2, 8010011)});
    EXPECT_EQ(g_bShopReqReady, 0);
    ClickOn(back, 27001);
    EXPECT_TRUE(Flush().empty());
}

TEST_F(NpcStore, TheSwitchBackFromTheBuyBackViewReopensTheStoreWhereTheViewWas) {
    Tables(SmithArticles(), TwoMapStore());
    OpenStore(kSmith);
    g_Dialog27000.SetVisible(false);
    CGUIDialog& back = g_Dialog27006;
    back.SetVisible(true);
    // Deliberately not the usual (300, 150), so the store found at (120, 90) must have taken its
    // place from this window.
    back.SetLocation(120, 90);
    // The entry, and the nonzero flag and picks below, are there so that the later checks for
    // empty and 0 show a real clearing.
    Articles(back, 27008)->AddItemPair(8010011, 1);
    g_bShopView = 0;
    g_bShopReqReady = 1;
    g_nShopGoodsPick = 5;
    g_sShopGoodsPick = 2;
    ClickOn(back, 27009);
    EXPECT_FALSE(back.IsVisible());
    EXPECT_EQ(Articles(back, 27008)->GetItem(0), nullptr);
    EXPECT_EQ(g_nShopGoodsPick, 0);
    EXPECT_EQ(g_sShopGoodsPick, 0);
    EXPECT_EQ(g_bShopView, 1);
    EXPECT_EQ(g_bShopReqReady, 0);
    EXPECT_TRUE(g_Dialog27000.IsVisible());
    EXPECT_EQ(g_Dialog27000.m_x, 120);
    EXPECT_EQ(g_Dialog27000.m_y, 90);
}

}  // namespace

namespace {

// Adds nothing to the fixture; it only gives the drawing test a suite name of its own.
class NpcStorePixels : public NpcStore {};

TEST_F(NpcStorePixels, TheOpenedStoreDrawsItsTabsPictureFramesInTheBackBuffer) {
    Tables(SmithArticles(), TwoMapStore());
    fixture::TestDisplay display(640, 480);
    ASSERT_TRUE(display.Ready());
    // The window in blue; frame k of the tab sprite in a colour of its own.
    auto background = fixture::MakeSolidSprite({{320, 200, 0x0000FF}});
    std::vector<fixture::SolidFrame> frames;
    // Red grows by 0x20 per frame over a fixed green: frame 2 is 0x60A000 and frame 5 is 0xC0A000.
    // frameColour below repeats this formula, so the two must change together.
    for (int k = 0; k < 8; ++k) frames.push_back({16, 10, static_cast<uint32_t>(0x200000 * (k + 1) + 0x00A000)});
    auto tabs = fixture::MakeSolidSprite(frames);
    ASSERT_TRUE(background && tabs);
    CGUIDialog& store = g_Dialog27000;
    // The dialogs are global but the test sprites die with this function, so the old pointers are
    // kept here and put back at the end.
    jSprite* savedBackground = store.m_pBackgroundSprite;
    std::vector<jSprite*> savedTabs;
    store.m_pBackgroundSprite = background.get();
    for (int i = 0; i < 5; ++i) {
        savedTabs.push_back(store.GetRadioButton(27011 + i)->m_pSprite);
        // All five tabs share one sprite, so the colour read from a tab tells which frame it drew.
        store.GetRadioButton(27011 + i)->m_pSprite = tabs.get();
    }
    OpenStore(kSmith);
    ASSERT_TRUE(store.IsVisible());
    // Clears to 0, which is why a pixel just left of the window must read 0 later.
    display.Device().Clear(0, 1.0f);
    store.OnRender();
    const auto px = [&](int x, int y) {
        // A marker for a failed read: its low five bits are not zero, so it equals no tab frame,
        // and it is neither the window's blue nor the cleared 0.
        uint16_t v = 0xDEAD;
        EXPECT_TRUE(display.Pixel(x, y, &v)) << x << "," << y;
        return v;
    };
    const auto tabPixel = [&](int i) {
        CGUIRadioButton* b = store.GetRadioButton(27011 + i);
        // Button positions are relative to the window at (300, 150); three pixels further in lies
        // within the 16 by 10 frame.
        return px(300 + b->m_x + 3, 150 + b->m_y + 3);
    };
    const auto frameColour = [&](int k) { return fixture::Rgb565(0x200000 * (k + 1) + 0x00A000); };
    // Tab 1 (picture 3) checked draws frame 2, tab 3 (picture 5) frame 5; the hidden tabs leave
    // the window's blue.
    EXPECT_EQ(tabPixel(0), frameColour(2));
    EXPECT_EQ(tabPixel(2), frameColour(5));
    EXPECT_EQ(tabPixel(1), fixture::Rgb565(0x0000FF));
    EXPECT_EQ(tabPixel(3), fixture::Rgb565(0x0000FF));
    EXPECT_EQ(px(301, 151), fixture::Rgb565(0x0000FF)) << "the window at (300, 150)";
    EXPECT_EQ(px(299, 151), 0);
    // Tab 3 chosen: its frame becomes 4 and tab 1's its picture 3.
    ClickOn(store, 27013);
    // The click changes only the state of the tabs; the window must be drawn again before the
    // pixels can show it.
    display.Device().Clear(0, 1.0f);
    store.OnRender();
    EXPECT_EQ(tabPixel(0), frameColour(3));
    EXPECT_EQ(tabPixel(2), frameColour(4));
    store.m_pBackgroundSprite = savedBackground;
    for (int i = 0; i < 5; ++i) store.GetRadioButton(27011 + i)->m_pSprite = savedTabs[i];
}

}  // namespace
