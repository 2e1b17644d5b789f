// A right click in the inventory while the interaction window is open in one of the modes that
// price or preview an item, or in the equipment transfer mode: what the window's slots and texts
// then hold, which notices follow, and what the hand keeps.
#include "WindowModeWindow.h"

#include "ui/GameLookups.h"
#include "ui/ItemUseByWindowMode.h"
#include "ui/ItemUseTransfer.h"
#include "ui/events/items/ItemProcess.h"

namespace {

// Each test opens one mode, puts items into the bag or worn places, clicks, and reads back the
// window's slots and texts, the notices and the hand. The slots refer to an item by id, page and
// slot, so a test can tell a placed item from a preview, which has page and slot -1.
class WindowModeClick : public fixture::WindowModeWindow {
protected:
    // What the grid does on a right click: the cell's item is held for the call, then dropped.
    void Click(int page, int slot) {
        // Page 0 is the worn equipment; bag pages count from 1 while the array counts from 0, so
        // page 2 reads m_aInven[1]. The id is taken from the cell at the moment of the click, so
        // the item has to be put there first.
        const int32_t id = page == 0 ? g_MyInfoState.m_aEquip[slot].nItemID : g_MyInfoState.m_aInven[page - 1][slot].nItemID;
        g_HeldItem.Set(id, static_cast<uint8_t>(page), static_cast<uint8_t>(slot));
        // The two calls order their arguments differently: the hand takes page then slot, this one
        // takes slot then page. Swapping them still compiles, as both are integers.
        ItemUseByWindowMode(id, slot, page);
    }
    // The plain ids get a text that names them, such as t1130142, so an expectation shows which
    // text was picked without depending on its wording.
    fixture::ScopedTextTables m_texts{[] {
        auto t = fixture::NumberedTexts({1065019, 1130139, 1130142, 1130143, 1130141, 1130140, 1074435, 1074438, 1072038,
                                         1080054, 1080062, 11080100, 1080133, 1080104, 1080074, 1074071, 1080029, 1080028,
                                         1073099, 1072006, 1131030, 1131029, 1131028, 1074091, 1074330, 1080128, 1074258,
                                         1074363, 1074439, 1074440, 1074442, 1074208, 1074441, 1074148, 1074344, 1080125,
                                         1074480, 110024, 1074154, 1080060, 300001, 1074443, 1074445, 1074448, 1074446});
        // These entries are formats. Their distinct first word tells which format was chosen and
        // the rest shows what was filled in: "low t1130142" is 1074029 holding text 1130142.
        for (auto [id, text] : std::vector<std::pair<int32_t, std::string>>{
                 {1074029, "low %s"}, {1074034, "high %s"}, {1074030, "box %s"}, {1071008, "fee %s"},
                 {1072036, "short %s"}, {1072037, "enough %s"}, {1083031, "stone %s"}, {1074033, "locked %s"}})
            t.push_back({id, text});
        return t;
    }(),
                                      {}};
};

TEST_F(WindowModeClick, ScrollWindowNamesTheKindAndChargesTheLevelSquareFee) {
    Open(500014);
    // The 40 is the level that the fee below squares.
    Kind(7991012, 40);
    Put(2, 3, 7991012);
    Click(2, 3);
    EXPECT_EQ(Of(800001), At(7991012, 2, 3));
    EXPECT_EQ(Text(800009), u"low t1130142");
    // Kind 1: 2 x 40 x 40 x 100.
    EXPECT_EQ(Text(800013), u"fee 320,000");
    EXPECT_EQ(Hand(), At(7991012, 2, 3)) << "the hand is kept";

    // Past 7991255 the title is the other format; the last digit 5 names the fifth kind.
    Kind(7991265, 10);
    Put(2, 4, 7991265);
    Click(2, 4);
    EXPECT_EQ(Text(800009), u"high t1130140");
    // Level 10 gives 10 x 10 x 100 = 10,000, so the expected fee means a factor of 10 for this
    // kind, against 2 for the item above.
    EXPECT_EQ(Text(800013), u"fee 100,000");
}

TEST_F(WindowModeClick, ScrollWindowRefusesOtherPagesAndIgnoresItemsWhileBusy) {
    Open(500014);
    g_HeldSelection.Set(7991011, 2, 1);
    // Called directly with page 6, so no bag cell is read and g_HeldItem is not filled first. The
    // refusal has to reset g_HeldSelection, which was set just above for that purpose.
    ItemUseByWindowMode(7991011, 1, 6);
    EXPECT_EQ(Last(), Notice(1065019, 255, 0, 0, 1000));
    EXPECT_EQ(g_HeldSelection.nItemID, -1);
    EXPECT_EQ(Of(800001), Empty());

    // Starts with no notices, so that the count at the end covers the busy clicks alone and not
    // the refusal above.
    g_SystemMsg = CSystemMsg();
    // The flags are raised one at a time, which shows that either of them is enough to block the
    // click. Each is lowered again before the next round.
    for (uint8_t* busy : {&g_bScrollWindowBusy, &g_bScrollWindowBusy2}) {
        *busy = 1;
        Put(2, 1, 7991011);
        Click(2, 1);
        EXPECT_EQ(Of(800001), Empty());
        *busy = 0;
    }
    // Being busy is silent: neither click may leave a notice, unlike the refused page.
    EXPECT_EQ(Lines(), 0);
}

TEST_F(WindowModeClick, GradeBoxWindowShowsTheGradeWordAndTheStepFee) {
    Open(500021);
    Put(4, 0, 8863002);
    Click(4, 0);
    EXPECT_EQ(Of(800001), At(8863002, 4, 0));
    EXPECT_EQ(Text(800009), u"box t1074438");
    EXPECT_EQ(Text(800013), u"fee 100,000");
    // 8863005 is the first id past the accepted range. Clicking it with a filled slot shows that
    // an ignored item leaves the earlier choice in place instead of emptying it.
    Put(4, 1, 8863005);
    Click(4, 1);
    EXPECT_EQ(Of(800001), At(8863002, 4, 0)) << "outside 8863001-8863004 nothing";
}

// One row sets the character's money and the item that opened the window, and gives the fee line
// expected for them.
struct FeeCase {
    const char* name;
    int64_t money;
    int32_t opener;
    const char16_t* line;
};

TEST_F(WindowModeClick, FeeWindowComparesTheMoneyWithTheStoneFee) {
    // The fee is 40,000 in the first two rows, so they sit on both sides of the comparison: 40000
    // is enough, 39999 is short. The third opener replaces the fee line by a fixed text, even with
    // no money.
    const FeeCase cases[] = {
        {"exactly the fee", 40000, 8849013, u"enough 40,000"},
        {"one short", 39999, 8849013, u"short 40,000"},
        {"the free opener", 0, 8849014, u"t1072038"},
    };
    for (const FeeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(500022);
        // Emptied for each row, so that the placing checked below cannot be left over from the row
        // before.
        S(800001)->SetSlot(-1, -1, -1);
        g_MyInfoState.m_i64Money = c.money;
        Put(4, 9, c.opener);
        // The window finds its opening item through this page and slot, so they must name the cell
        // filled on the line above.
        g_nFeeItemPage = 4, g_nFeeItemSlot = 9;
        // The byte written here is the grade. Put alone leaves it at 0, which is refused as the
        // last part of this test shows.
        SetAt<uint8_t>(Put(1, 2, 8100003), 4, 2);
        Click(1, 2);
        // The item is placed in all three rows, also when the money is short; the shortage shows
        // in the text alone.
        EXPECT_EQ(Of(800001), At(8100003, 1, 2));
        EXPECT_EQ(g_nInteractionSourcePage, 1);
        EXPECT_EQ(Text(800013), std::u16string(c.line));
    }
    // Grade 0 is refused and keeps the hand; the worn places 0 and 1 only drop it.
    S(800001)->SetSlot(-1, -1, -1);
    Put(1, 4, 8100002);
    Click(1, 4);
    EXPECT_EQ(Last(), Notice(1080054, 250, 50, 50, 1000));
    EXPECT_EQ(Hand(), At(8100002, 1, 4));
    // The grade is set to 1 here, so the missing placement comes from the worn place and not from
    // the grade check.
    SetAt<uint8_t>(Put(0, 1, 8100002), 4, 1);
    Click(0, 1);
    EXPECT_EQ(Of(800001), Empty());
    EXPECT_EQ(Hand(), EmptyHand());
}

// One row is an item clicked under a given opening item, with the outcome: placed without a
// notice, or refused with the numbered one.
struct GradeCase {
    const char* name;
    int32_t id;
    int level, tier;
    int32_t opener;
    bool placed;
    int text;  // 0: no notice
};

TEST_F(WindowModeClick, GradeWindowChecksTheEquipmentAgainstItsOpeningItem) {
    // The last number of each entry is the level the rule reads from the record. 8010001 at 100
    // and 8010011 at 101 lie on both sides of the limit of 8844025.
    LoadEquipment({{8010001, 0, 100}, {8010011, 0, 101}, {8010005, 0, 40}, {8010006, 0, 40}, {8010021, 0, 29},
                   {8011002, 0, 100}},
                  {{8110001, 0, 60}});
    // The rows pair up around the limits: level 101 fails under 8844025 but passes under 8844026,
    // and level 29 falls just below the minimum of 30. Each refusal has its own notice, apart from
    // 1080062, which two rows share.
    const GradeCase cases[] = {
        {"a basic item the stage keeps from enhancing", 8011002, 100, 0, 8844025, false, 1080062},
        {"level 100 under 8844025", 8010001, 100, 0, 8844025, true, 0},
        {"level 101 under 8844025", 8010011, 101, 0, 8844025, false, 1080028},
        {"level 101 under 8844026", 8010011, 101, 0, 8844026, true, 0},
        {"class B level from its record", 8110001, 60, 0, 8844024, true, 0},
        {"last digit 5", 8010005, 40, 0, 8844027, false, 11080100},
        {"a tier", 8010001, 100, 1, 8844027, false, 1080104},
        {"top grade", 8010006, 40, 0, 8844027, false, 1080074},
        {"below level 30", 8010021, 29, 0, 8844027, false, 1074071},
        {"another opening item", 8010001, 100, 0, 8844028, false, 1080029},
        {"not equipment", 8849001, 0, 0, 8844027, false, 1080062},
    };
    for (const GradeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // A placing in one row would otherwise still be in the slot when the next row expects it
        // empty.
        S(800001)->SetSlot(-1, -1, -1);
        Open(500018);
        Put(3, 7, c.opener);
        g_nGradeItemPage = 3, g_nGradeItemSlot = 7;
        Tier(Put(1, 4, c.id), c.tier);
        Click(1, 4);
        EXPECT_EQ(Of(800001), c.placed ? At(c.id, 1, 4) : Empty());
        // The source page is recorded for a placed item only; a refusal has to leave it at -1.
        EXPECT_EQ(g_nInteractionSourcePage, c.placed ? 1 : -1);
        EXPECT_EQ(Hand(), EmptyHand()) << "every outcome drops the hand";
        // An accepted item must also be silent, so a row without a text checks that there are no
        // notices at all.
        if (c.text) EXPECT_EQ(Last(), Notice(c.text, 250, 50, 50, 1000));
        else EXPECT_EQ(Lines(), 0);
    }
}

TEST_F(WindowModeClick, ToolWindowNeedsItsOpeningItem) {
    Open(500023);
    Put(4, 2, 8844107);
    g_nToolItemPage = 4, g_nToolItemSlot = 2;
    Put(1, 0, 8100009);
    Click(1, 0);
    EXPECT_EQ(Of(800001), At(8100009, 1, 0));
    EXPECT_EQ(Hand(), EmptyHand());
    S(800001)->SetSlot(-1, -1, -1);
    // The opening item is exchanged in its own cell while the page and slot stay the same, so the
    // window has to look at what lies there now. The clicked item is still in its bag cell,
    // because placing it only made the slot refer to it.
    Put(4, 2, 8844108);
    Click(1, 0);
    EXPECT_EQ(Of(800001), Empty());
    EXPECT_EQ(Last(), Notice(1072006, 250, 50, 50, 1000));
    // 8844108 is still the opening item and would give 1072006. The different notice shows that
    // the kind of the clicked item is reported ahead of the opener.
    Put(1, 1, 8010001);
    Click(1, 1);
    EXPECT_EQ(Last(), Notice(1073099, 250, 50, 50, 1000));
}

TEST_F(WindowModeClick, ProductPreviewListsTheOptionsOfTheChosenItemUpTo800006) {
    LoadEquipment({}, {}, {9510001});
    // Seven records of the seal's group (itself the first) and one of another group.
    ProductGroup(u"Seal", {8610001, 8610002, 8610003, 8610004, 8610005, 8610006, 8610007}, 3);
    // A second group, so that a list built from all records instead of the item's own group could
    // be noticed.
    ProductGroup(u"Other", {8610050}, 4);
    Open(500040);
    g_nProductToolID = 8849020;
    // Filled with values other than 0, so that the checks below can see the old selection being
    // cleared.
    g_ProductSelection = {1, 8600003, 1};
    // An old entry in the first option slot, which the new list has to overwrite.
    S(800002)->SetSlot(5, 5, 5);
    Put(2, 6, 8610001);
    Click(2, 6);
    EXPECT_EQ(Of(800001), At(8610001, 2, 6));
    EXPECT_EQ(Text(800009), u"Seal");
    // Five slots take the first five of the seven records, from 8610001 in 800002 to 8610005 in
    // 800006. Page and slot are -1 because these are previews and not items in the bag.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Of(800002 + i), At(8610001 + i, -1, -1)) << i;
    EXPECT_EQ(Of(800007), Empty()) << "the plain-look slot is not an option slot";
    EXPECT_EQ(g_ProductSelection.bSet, 0);
    EXPECT_EQ(g_ProductSelection.nValue, 0);
    EXPECT_EQ(g_ProductSelection.byKind, 0);
    EXPECT_EQ(Hand(), EmptyHand());

    // An item of another range than the opening item's is refused softly.
    Put(1, 6, 9510001);
    Click(1, 6);
    EXPECT_EQ(Last(), Notice(1074091, 250, 50, 50, 1000));
    EXPECT_EQ(Hand(), EmptyHand());
    // A refusal keeps the earlier item, so the window still shows the seal.
    EXPECT_EQ(Of(800001), At(8610001, 2, 6));
}

TEST_F(WindowModeClick, StoneWindowPlacesEquipmentWithItsFeeAndTheStonesInTheirSlots) {
    // Level 40 is accepted below and level 20 is refused.
    LoadEquipment({{8010001, 0, 40}, {8010011, 0, 20}}, {});
    Open(500043);
    Put(1, 3, 8010001).UpgradeStep() = 2;
    Click(1, 3);
    EXPECT_EQ(Of(800001), At(8010001, 1, 3));
    EXPECT_EQ(g_i64StoneFee, GetStoneFee(8010001, 1, 3));
    // The line above ties the window's fee to GetStoneFee; the fixed number also catches a change
    // in that function, which would alter both sides there.
    EXPECT_EQ(g_i64StoneFee, 13860);
    EXPECT_EQ(Text(800013), u"stone 13,860");

    Put(1, 4, 8010011);
    Click(1, 4);
    EXPECT_EQ(Last(), Notice(1074330, 255, 0, 0, 1600));
    EXPECT_EQ(Of(800001), At(8010001, 1, 3));

    // Each stone has its own slot, chosen by its id and not by the order of the clicks. The same
    // bag cell serves all three, since a filled slot keeps its own id.
    const std::pair<int32_t, int> stones[] = {{8844902, 800002}, {8844904, 800003}, {8844053, 800004}};
    for (auto [stone, slotId] : stones) {
        Put(3, 1, stone);
        Click(3, 1);
        EXPECT_EQ(Of(slotId), At(stone, 3, 1)) << stone;
        EXPECT_EQ(Hand(), At(stone, 3, 1)) << stone;
    }
    // This stone belongs to none of the three slots. It gets the same notice as the low equipment,
    // and the hand is dropped, whereas an accepted stone stays in it.
    Put(3, 2, 8844906);
    Click(3, 2);
    EXPECT_EQ(Last(), Notice(1074330, 255, 0, 0, 1600));
    EXPECT_EQ(Hand(), EmptyHand());
}

// ---- the equipment transfer window ---------------------------------------------------------

class TransferClick : public WindowModeClick {
protected:
    void SetUp() override {
        // This override replaces the base SetUp, which therefore has to be called, and before a
        // mode is opened on what it prepares.
        WindowModeClick::SetUp();
        Open(500015);
    }
    // Puts a slot's item into the window as an earlier choice did.
    void Chosen(int slotId, int page, int slot, int32_t id, int tier) {
        // The cell and the window slot are filled together because the slot merely refers to the
        // cell, where the tier is kept.
        Tier(Put(page, slot, id), tier);
        S(slotId)->SetSlot(id, page, slot);
    }
    // Puts a marker into the result slot. Without it, finding the slot empty after a click would
    // not prove that the click cleared it.
    void ResultShown() { S(800004)->SetSlot(8999999, 4, 0); }
};

TEST_F(TransferClick, RankRuleBetweenTheFirstAndTheSecondItem) {
    // The middle number is the rank: 7, 3 and 11. Levels are equal, and the items get equal tiers
    // below, so the rank alone decides.
    LoadEquipment({{8010001, 7, 50}, {8010011, 3, 50}, {8010021, 11, 50}}, {});
    Kind(8010011, 50);
    Chosen(800001, 1, 0, 8010001, 2);
    Tier(Put(1, 1, 8010011), 2);
    Click(1, 1);
    EXPECT_EQ(Last(), Notice(1074439, 255, 0, 0, 1000));
    EXPECT_EQ(Hand(), EmptyHand());
    EXPECT_EQ(Of(800003), Empty());

    // The first item is exchanged in the same cell, and the very same second item is then clicked
    // again: 7 refuses rank 3, 11 takes it.
    Chosen(800001, 1, 0, 8010021, 2);
    ResultShown();
    Click(1, 1);
    EXPECT_EQ(Of(800003), At(8010011, 1, 1)) << "a first item of rank 11 takes rank 3";
    EXPECT_EQ(Of(800004), Empty());
    EXPECT_EQ(Text(800010), u"t1074445");
    // The line's x position changes with its text: 200 for 1074445, 103 for 1074443 and 107 for
    // 300001 in the tests below.
    EXPECT_EQ(m_window->GetStatic(800010)->m_x, 200);
}

TEST_F(TransferClick, FirstItemPathLeavesOutTheRank11ClauseOnGeneralRecordsOnly) {
    // Both classes get the same ranks and levels, so the different outcomes come from the class.
    LoadEquipment({{8010021, 11, 50}, {8010001, 7, 50}}, {{8110021, 11, 50}, {8110001, 7, 50}});
    Kind(8010001, 50);
    Kind(8110001, 50);
    // The second item is chosen first here, which leaves 800001 empty and sends the click down the
    // path for the first item.
    Chosen(800003, 1, 5, 8010021, 1);
    Tier(Put(1, 0, 8010001), 1);
    Click(1, 0);
    EXPECT_EQ(Of(800001), At(8010001, 1, 0)) << "class A: rank 7 against 11 passes";
    EXPECT_EQ(Text(800010), u"t1074443");
    EXPECT_EQ(m_window->GetStatic(800010)->m_x, 103);

    S(800001)->SetSlot(-1, -1, -1);
    Chosen(800003, 1, 5, 8110021, 1);
    Tier(Put(1, 0, 8110001), 1);
    Click(1, 0);
    EXPECT_EQ(Last(), Notice(1074439, 255, 0, 0, 1000));
    EXPECT_EQ(Of(800001), Empty());
}

TEST_F(TransferClick, TheItemDataRefusesAFirstItemOfClassFive) {
    // The restriction code of the record read from the item file: 5 refuses, 4 does not.
    struct Case {
        uint16_t classCode;
        bool refused;
    } const cases[] = {{5, true}, {4, false}, {0, false}};
    for (const Case& c : cases) {
        fixture::ItemFileWriter w;
        auto r = fixture::MakeItem<ItemRec8010000>(8010001, u"gear1");
        r.b1 = 7;
        r.level = 50;
        r.classCode = c.classCode;
        w.items.cat1.Append(r);
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        // With 800001 still filled, the click would be taken as the choice of a second item and
        // the class rule for the first would not be reached.
        S(800001)->SetSlot(-1, -1, -1);
        Tier(Put(1, 0, 8010001), 1);
        Click(1, 0);
        if (c.refused) {
            EXPECT_EQ(Last(), Notice(1074440, 255, 0, 0, 1000)) << c.classCode;
            EXPECT_EQ(Hand(), EmptyHand());
            EXPECT_EQ(Of(800001), Empty());
        } else {
            EXPECT_EQ(Of(800001), At(8010001, 1, 0)) << c.classCode;
        }
    }
}

struct StoneCase {
    const char* name;
    int32_t stone;
    int firstTier, firstLevel;
    bool placed;
    int text, r, g, b;
    bool dropped;
};

TEST_F(TransferClick, ProtectionStonesMatchTheFirstItemsTierOrLevel) {
    // The limits are met from both sides: tier 3 against 2, level 100 against 101. Text 1074480
    // occurs in two colours, so the colour is needed to tell which check refused.
    const StoneCase cases[] = {
        {"tier stone on tier 3", 8849046, 3, 50, true, 0, 0, 0, 0, false},
        {"tier stone on tier 2", 8849046, 2, 50, false, 1074480, 255, 0, 0, true},
        {"level stone at its limit", 8849005, 1, 100, true, 0, 0, 0, 0, false},
        {"level stone past its limit", 8849005, 1, 101, false, 1080125, 255, 0, 0, true},
        {"level stone on tier 2", 8849005, 2, 50, false, 1074480, 255, 0, 255, true},
        {"tier stone on tier 0", 8849044, 0, 50, false, 1074480, 255, 0, 255, true},
    };
    for (const StoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoadEquipment({{8010001, 0, c.firstLevel}}, {});
        Reset();
        for (int id = 800001; id <= 800004; ++id) S(id)->SetSlot(-1, -1, -1);
        Open(500015);
        Chosen(800001, 1, 0, 8010001, c.firstTier);
        // Has to come after the slots are emptied, or the marker would be gone before the click.
        ResultShown();
        Put(3, 4, c.stone);
        Click(3, 4);
        // A protection stone goes into 800003, the same slot that takes the second item.
        EXPECT_EQ(Of(800003), c.placed ? At(c.stone, 3, 4) : Empty());
        EXPECT_EQ(Of(800004), Empty()) << "every change empties the result";
        EXPECT_EQ(Hand(), c.dropped ? EmptyHand() : At(c.stone, 3, 4));
        if (c.text) EXPECT_EQ(Last(), Notice(c.text, c.r, c.g, c.b, 1000));
    }
}

TEST_F(TransferClick, TransferStoneMustFitTheFirstItemsClassAndTier) {
    LoadEquipment({}, {{8110001, 0, 50}, {8110011, 0, 50}});
    Chosen(800001, 1, 0, 8110001, 4);
    Chosen(800003, 1, 1, 8110011, 4);
    // Each of these differs from the accepted 8921011 in its hundreds digit, its tens digit or
    // both: 8921111, 8921021 and 8921121 are one example of each.
    for (int32_t stone : {8921021, 8921111, 8921211, 8921221, 8921121}) {
        // Set again for each stone, because a refusal empties the result too.
        ResultShown();
        Put(4, 2, stone);
        Click(4, 2);
        EXPECT_EQ(Of(800002), Empty()) << stone;
        EXPECT_EQ(Last(), Notice(1080060, 255, 0, 0, 1000)) << stone;
        EXPECT_EQ(Of(800004), Empty()) << stone;
    }
    Put(4, 2, 8921011);
    Click(4, 2);
    EXPECT_EQ(Of(800002), At(8921011, 4, 2));
    EXPECT_EQ(Text(800010), u"t300001");
    EXPECT_EQ(m_window->GetStatic(800010)->m_x, 107);

    // With the second item's place gone every stone is refused with 1074154.
    S(800003)->SetSlot(8110011, -1, -1);
    ResultShown();
    // The cell still holds 8921011, which was accepted a moment ago, so the refusal can only come
    // from the missing place.
    Click(4, 2);
    EXPECT_EQ(Last(), Notice(1074154, 255, 0, 0, 1000));
    EXPECT_EQ(Of(800004), Empty());
}

TEST_F(TransferClick, TheOtherItemsOwnCellIsRefused) {
    LoadEquipment({{8010001, 0, 50}, {8010011, 0, 50}}, {});
    Chosen(800003, 1, 6, 8010011, 2);
    // The test compares the slot index only: the same cell of another page is refused too.
    Tier(Put(1, 6, 8010001), 2);
    g_MyInfoState.m_aInven[0][6].nItemID = 8010001;
    // 800003 still names 8010011 while the cell now holds 8010001. The ids differ, so the refusal
    // comes from slot index 6 being in use.
    Click(1, 6);
    EXPECT_EQ(Last(), Notice(1074258, 255, 0, 0, 1000));
    EXPECT_EQ(Of(800001), Empty());
}

TEST_F(TransferClick, AvailabilityAsksTheRuleWithoutChangingTheWindow) {
    LoadEquipment({{8010001, 0, 50}, {8010011, 3, 50}, {8010021, 7, 50}}, {});
    Kind(8010011, 50);
    Chosen(800001, 1, 0, 8010021, 2);
    Tier(Put(1, 1, 8010011), 2);
    Tier(Put(1, 2, 8010001), 2);
    Kind(8010001, 50);
    ResultShown();
    g_HeldItem.Set(8010011, 1, 1);
    // The arguments are id, slot, page, as for a click, so the next call asks about slot 2 of page
    // 1.
    EXPECT_FALSE(PlacesItemInMode500015(8010011, 1, 1)) << "rank 7 against 3";
    EXPECT_FALSE(PlacesItemInMode500015(8010001, 2, 1)) << "rank 0 against 7 too";
    // The records are loaded again with rank 3 for the first item, so 3 now meets 3. Nothing in
    // the bag or window changes between the answers.
    LoadEquipment({{8010001, 0, 50}, {8010011, 3, 50}, {8010021, 3, 50}}, {});
    EXPECT_TRUE(PlacesItemInMode500015(8010011, 1, 1));
    EXPECT_EQ(Lines(), 0);
    EXPECT_EQ(Hand(), At(8010011, 1, 1));
    EXPECT_EQ(Of(800003), Empty());
    // A click would have emptied this slot; asking must leave the marker where it was.
    EXPECT_EQ(Of(800004), At(8999999, 4, 0));
}

TEST_F(WindowModeClick, GradeAvailabilityAsksTheRuleWithoutChangingTheWindow) {
    LoadEquipment({{8010001, 0, 100}, {8010011, 0, 101}}, {});
    Open(500018);
    Put(3, 7, 8844025);
    g_nGradeItemPage = 3, g_nGradeItemSlot = 7;
    Put(1, 4, 8010001);
    Put(1, 5, 8010011);
    // Held through both questions, so that an answer which drops or replaces the hand shows up
    // below.
    g_HeldItem.Set(8010001, 1, 4);
    EXPECT_TRUE(PlacesItemInMode500018(8010001, 4, 1));
    EXPECT_FALSE(PlacesItemInMode500018(8010011, 5, 1));
    EXPECT_EQ(Lines(), 0);
    EXPECT_EQ(Hand(), At(8010001, 1, 4));
    EXPECT_EQ(Of(800001), Empty());
    // A click that places an item would have stored page 1 here.
    EXPECT_EQ(g_nInteractionSourcePage, -1);
}

}  // namespace
