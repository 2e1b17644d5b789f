// The held item dropped on the interaction window's slots, through the slot's own mouse
// handling: which mode takes what, the refusals and what the hand then holds.
#include "WindowModeWindow.h"

#include "core/CLog.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "support/AvatarPacks.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"
#include "ui/GameLookups.h"
#include "ui/ItemUseByWindowMode.h"
#include "ui/events/GuiEventDispatch.h"
#include "net/PacketRecords.h"

namespace {

// Presses the slots of the interaction window with an item on the mouse, or with an empty hand for
// the option slots, and checks the slot, the hand, the messages and the globals each mode fills.
// Hold takes the id from an inventory or equipment cell, and Drop sends the press to the named
// slot, whose handler applies the lock and range checks before the rules of the open mode. The
// derived fixture at the end works in the transfer window, where what one slot accepts depends on
// the items in the others.
class MainWindowDrop : public fixture::WindowModeWindow {
protected:
    // The grid's pick-up: the cell's item on the mouse.
    static void Hold(int page, int slot) {
        // The id comes from the cell, so the cell must be filled before this call, and page and
        // slot must lie inside the arrays.
        const int32_t id = page == 0 ? g_MyInfoState.m_aEquip[slot].nItemID : g_MyInfoState.m_aInven[page - 1][slot].nItemID;
        g_HeldItem.Set(id, static_cast<uint8_t>(page), static_cast<uint8_t>(slot));
    }
    // The press is expected to return false whether the item is placed or refused; the slot id is
    // printed if it does not.
    void Drop(int slotId) { EXPECT_FALSE(S(slotId)->HandleMouse(513, 5, 5, 0, 0)) << slotId; }
    // Checks the text as well as the box, since a leftover text alone would not prove that box
    // 31102 is open.
    static void ExpectBox(int text) {
        EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(text));
        EXPECT_TRUE(fixture::MessageBoxShows(31102));
    }
    fixture::ScopedTextTables m_texts{[] {
        auto t = fixture::NumberedTexts({1075006, 1140089, 1074115, 1140339, 1140379, 1140380, 1074091, 1131029, 1074330,
                                         1080062, 1080028, 1080029, 1073099, 1072006, 1080025, 1080054, 1065019, 1130142,
                                         1074439, 1074480, 1080125, 1074258, 1074154, 1080060, 1080128, 1074363, 1074442,
                                         1074441, 1074445, 1074447, 1074446, 300001, 1140340, 1130060, 1074159, 1140332});
        // These six are formats, filled with a number or another text, so they cannot come from
        // the numbered list.
        for (auto [id, text] : std::vector<std::pair<int32_t, std::string>>{
                 {1074029, "low %s"}, {1071008, "fee %s"}, {1072037, "enough %s"}, {1072036, "short %s"},
                 {1083031, "stone %s"}, {1074033, "locked %s"}})
            t.push_back({id, text});
        return t;
    }(),
                                      {}};
};

// The locked item is the very one 500003 takes, so the lock alone can explain the refusal. From
// page 0 the same locked item is placed.
TEST_F(MainWindowDrop, ALockedItemIsRefusedBeforeAnyModeButNotFromTheWornPlaces) {
    Open(500003);
    SetAt<int32_t>(Put(4, 2, 8990097), 172, 1);
    Hold(4, 2);
    Drop(800001);
    ExpectBox(1075006);
    EXPECT_EQ(Hand(), EmptyHand());
    EXPECT_EQ(Of(800001), Empty());

    // Clears the first refusal, or the check for an empty text below would find the old one.
    fixture::ResetMessageBox();
    SetAt<int32_t>(Put(0, 2, 8990097), 172, 1);
    Hold(0, 2);
    Drop(800001);
    EXPECT_EQ(fixture::MessageBoxText(), u"") << "page 0 goes on to the mode";
    EXPECT_EQ(Of(800001), At(8990097, 0, 2));
}

TEST_F(MainWindowDrop, AHandOrACellOutsideThePagesIsLoggedAndChangesNothing) {
    // The log is opened after the working directory has changed, so Vesk.log is written to the
    // test's own directory and read back from there.
    fixture::ScopedCwd cwd("maindrop");
    g_Log.Open();
    Open(500003);
    // Set directly and not through Hold, which would index the inventory with cell 200.
    g_HeldItem.Set(8990097, 4, 200);
    Drop(800001);
    Drop(800002);
    EXPECT_EQ(Of(800001), Empty());
    EXPECT_EQ(Hand(), EmptyHand());
    // The click path refuses the same before any rule.
    ItemUseByWindowMode(8990097, 72, 4);
    // The cell comes before the page in this call: (72, 4) is logged as "page 4 cell 72" and (3,
    // -1) as "page -1 cell 3".
    ItemUseByWindowMode(8990097, 3, -1);
    EXPECT_EQ(Of(800001), Empty());
    const auto bytes = fixture::ReadAll(cwd.Path() / "Vesk.log");
    const std::string log(bytes.begin(), bytes.end());
    EXPECT_NE(log.find("held item 8990097 refused: page 4 cell 200"), std::string::npos) << log;
    EXPECT_NE(log.find("item 8990097 refused by the window mode: page 4 cell 72"), std::string::npos) << log;
    EXPECT_NE(log.find("page -1 cell 3"), std::string::npos) << log;
}

// One drop and its outcome. A text of 0 means that no message line may appear, and handEmptied is
// kept apart from placed because some modes empty the hand on a refusal too.
struct SingleCase {
    const char* name;
    int mode;
    int32_t id;
    bool placed;
    int text, r, g, b, life;
    bool handEmptied;
};

// The rows differ most in how a wrong item is refused: 500003 says nothing and leaves it on the
// mouse, 500039 adds a notice, 500047 adds a notice and empties the hand, 500028 empties the hand
// silently.
TEST_F(MainWindowDrop, SingleItemModesTakeOnlyTheirItem) {
    const SingleCase cases[] = {
        {"500003 its item", 500003, 8990097, true, 0, 0, 0, 0, 0, true},
        {"500003 another", 500003, 8990098, false, 0, 0, 0, 0, 0, false},
        {"500039 another", 500039, 8980114, false, 1140089, 250, 50, 50, 1000, false},
        {"500047 another empties the hand", 500047, 8841012, false, 1074115, 250, 50, 50, 1000, true},
        {"500062 another", 500062, 8980175, false, 1140339, 255, 50, 50, 2000, false},
        {"500028 the extra id", 500028, 8980247, true, 0, 0, 0, 0, 0, true},
        {"500028 another empties the hand", 500028, 8980091, false, 0, 0, 0, 0, 0, true},
        {"500080 within its range", 500080, 8980303, true, 0, 0, 0, 0, 0, true},
    };
    for (const SingleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        S(800001)->SetSlot(-1, -1, -1);
        Open(c.mode);
        Put(4, 3, c.id);
        Hold(4, 3);
        Drop(800001);
        EXPECT_EQ(Of(800001), c.placed ? At(c.id, 4, 3) : Empty());
        EXPECT_EQ(Hand(), c.handEmptied ? EmptyHand() : At(c.id, 4, 3));
        if (c.text) EXPECT_EQ(Last(), Notice(c.text, c.r, c.g, c.b, c.life));
        else EXPECT_EQ(Lines(), 0);
    }
}

TEST_F(MainWindowDrop, Mode500062ZeroesTheHandAndEmptiesTheResult) {
    Open(500062);
    // A stale result in 800006 must vanish once a material changes. It is set again before the
    // second drop, so that drop is tested for the same effect.
    S(800006)->SetSlot(8980179, 4, 9);
    Put(4, 3, 8980174);
    Hold(4, 3);
    Drop(800001);
    EXPECT_EQ(Of(800001), At(8980174, 4, 3));
    EXPECT_EQ(Hand(), At(0, 0, 0));
    EXPECT_EQ(Of(800006), Empty());
    // The further slots take their own materials the same way.
    S(800006)->SetSlot(8980179, 4, 9);
    Put(4, 4, 8980178);
    Hold(4, 4);
    Drop(800004);
    EXPECT_EQ(Of(800004), At(8980178, 4, 4));
    EXPECT_EQ(Of(800006), Empty());
    // 8980178 belongs in 800004, so 800002 refuses it and the hand keeps it.
    Put(4, 5, 8980178);
    Hold(4, 5);
    Drop(800002);
    EXPECT_EQ(Last(), Notice(1140340, 255, 50, 50, 2000));
    EXPECT_EQ(Hand(), At(8980178, 4, 5));
}

// The drop's stack and the running counter go in; state, amount, placement and notice are what
// must come out. A notice of 0 means no message.
struct ExchangeDrop {
    const char* name;
    int mode;
    int32_t id;
    int page, stack, total;
    int state, amount;
    bool placed;
    int notice;
};

// The amount is the least of the stack, 100 and, for 500069, what is left up to 500. A stack of
// 150 counts 100; a stack of 50 with the counter at 480 counts 500 - 480 = 20. At exactly 500 the
// player is told, past it the drop is refused without a word.
TEST_F(MainWindowDrop, ExchangeWindowsCountAtMostAHundredAndStopAtTheCounter) {
    const ExchangeDrop cases[] = {
        {"a stack of 150 counts 100", 500002, 8810012, 3, 150, 0, 2, 100, true, 0},
        {"a single item: no rate sets a minimum", 500002, 8810012, 3, 1, 0, 2, 1, true, 0},
        {"another item", 500002, 8810013, 3, 50, 0, 3, 0, false, 0},
        {"the counter at 500", 500069, 8970013, 4, 50, 500, 1, 0, false, 1140379},
        {"the counter below 500", 500069, 8970013, 4, 50, 480, 2, 20, true, 0},
        {"the counter past 500", 500069, 8970013, 4, 50, 501, 0, 0, false, 0},
        {"a few for 500069", 500069, 8970013, 4, 5, 0, 2, 5, true, 0},
    };
    for (const ExchangeDrop& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Open(c.mode);
        // A placeholder, so that a refused drop must empty the slot and not just leave it alone.
        S(800001)->SetSlot(1, 1, 1);
        g_nExchangeTotal = c.total;
        Put(c.page, 5, c.id, static_cast<int16_t>(c.stack));
        Hold(c.page, 5);
        Drop(800001);
        EXPECT_EQ(g_nExchangeState, c.state);
        EXPECT_EQ(g_nExchangeAmount, c.amount);
        EXPECT_EQ(g_nExchangeCost, 0) << "no rate prices the exchange: the server does";
        EXPECT_EQ(Of(800001), c.placed ? At(c.id, c.page, 5) : Empty());
        EXPECT_EQ(Hand(), EmptyHand());
        if (c.notice) EXPECT_EQ(Last(), Notice(c.notice, 255, 255, 255, 1000));
        else EXPECT_EQ(Lines(), 0);
    }
}

TEST_F(MainWindowDrop, InscriptionWithSevenOptionsFillsOnly800002To800006) {
    // Two groups share the name, so the material must be looked up by id: 8610001 is in the second
    // group, and it is that group's ids which fill the slots.
    ProductGroup(u"Seal", {8610050}, 4);
    ProductGroup(u"Seal", {8610001, 8610002, 8610003, 8610004, 8610005, 8610006, 8610007}, 3);
    Open(500040);
    g_nProductToolID = 8849020;
    Put(2, 6, 8610001);
    Hold(2, 6);
    Drop(800001);
    EXPECT_EQ(Of(800001), At(8610001, 2, 6));
    // The options are shown with page and cell -1 because they are choices and not items from the
    // inventory. Options six and seven have no slot to go to.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Of(800002 + i), At(8610001 + i, -1, -1)) << i;
    EXPECT_EQ(Of(800007), Empty());
    EXPECT_EQ(Text(800009), u"Seal");
    EXPECT_EQ(Hand(), EmptyHand());

    // Another range than the expected material's is refused softly and empties the hand.
    Put(1, 6, 9510001);
    Hold(1, 6);
    Drop(800001);
    EXPECT_EQ(Last(), Notice(1074091, 250, 50, 50, 1000));
    EXPECT_EQ(Hand(), EmptyHand());
}

// A press on an option slot with nothing held chooses that option. Kind 1 marks one that fits,
// kind 3 one that does not. The class is compared first with class 2 for the character: option
// class 2 fits, 3 does not, and 0 fits anyone.
TEST_F(MainWindowDrop, OptionPreviewChoosesAFittingOptionAndRefusesTheOthers) {
    Open(500040);
    g_nProductToolID = 8849020;
    // The option records carry their class bytes; the character record gives the class.
    for (auto [id, cls] : {std::pair{8610002, 2}, std::pair{8610003, 3}, std::pair{8610004, 0}}) {
        auto r = fixture::MakeItem<ItemRec8610000>(id, u"Seal");
        r.classValue = cls;
        Items().items.cat8.Append(r);
    }
    // The records are appended first and loaded afterwards, so the lookups made by the press can
    // find them.
    LoadItems();
    PKT_SC_80 record;
    record.Init();
    record.Set<int8_t>(54, 2);
    g_MyInfoState.OnCharacterInfo(record);
    // Stops here if the character record did not set the class, since the results below would then
    // say nothing about the options.
    ASSERT_EQ(g_MyInfoState.m_cJob1, 2);
    S(800002)->SetSlot(8610002, -1, -1);
    S(800003)->SetSlot(8610003, -1, -1);
    S(800004)->SetSlot(8610004, -1, -1);  // no requirement: any class
    Drop(800002);
    EXPECT_EQ(g_ProductSelection.bSet, 1);
    EXPECT_EQ(g_ProductSelection.byKind, 1);
    EXPECT_EQ(g_ProductSelection.nValue, 8610002);
    EXPECT_EQ(Lines(), 0);
    Drop(800003);
    EXPECT_EQ(g_ProductSelection.byKind, 3);
    EXPECT_EQ(g_ProductSelection.nValue, 8610003) << "the option id is taken from the slot all the same";
    EXPECT_EQ(Last(), Notice(1074159, 255, 255, 255, 1000));
    Drop(800004);
    EXPECT_EQ(g_ProductSelection.byKind, 1);
    // With another tool the option that has just fitted is refused, and by a different notice than
    // the class refusal.
    g_nProductToolID = 8849019;
    Drop(800004);
    EXPECT_EQ(g_ProductSelection.byKind, 3);
    EXPECT_EQ(Last(), Notice(1130060, 255, 255, 255, 1000));
}

// The pressed option slot is the chosen option the window highlights (its number, slot id -
// 800001), whether or not its option fits; the plain look of 800007 is option 6 and leaves the
// option taken before as it was.
TEST_F(MainWindowDrop, ThePressedOptionSlotBecomesTheChosenOption) {
    Open(500040);
    g_nProductToolID = 8849020;
    auto r = fixture::MakeItem<ItemRec8610000>(8610002, u"Seal");
    Items().items.cat8.Append(r);
    LoadItems();
    S(800005)->SetSlot(8610002, -1, -1);
    // 9510001 does not fit this tool, which gives a press with kind 3. The press on 800007 after
    // it must change the number to 6 and leave that kind and value alone.
    S(800006)->SetSlot(9510001, -1, -1);
    EXPECT_EQ(g_ProductSelection.nOptionNumber, 0);
    const struct {
        int slot, number, kind;
        int32_t value;
    } presses[] = {{800005, 4, 1, 8610002}, {800006, 5, 3, 9510001}, {800007, 6, 3, 9510001}, {800005, 4, 1, 8610002}};
    for (const auto& p : presses) {
        Drop(p.slot);
        EXPECT_EQ(g_ProductSelection.nOptionNumber, p.number) << p.slot;
        EXPECT_EQ(g_ProductSelection.byKind, p.kind) << p.slot;
        EXPECT_EQ(g_ProductSelection.nValue, p.value) << p.slot;
    }
    // While the window is busy a press chooses nothing.
    g_bServicePanelBusy = 1;
    Drop(800006);
    g_bServicePanelBusy = 0;
    EXPECT_EQ(g_ProductSelection.nOptionNumber, 4);
}

TEST_F(MainWindowDrop, OptionPreviewDressesThePreviewCharacterInTheWindowsLook) {
    fixture::ScopedAvatarPacks packs{{{8410001, 54, 0x8010}, {8410002, 54, 0x801F}, {8610005, 56, 0xFC1F}}};
    ASSERT_TRUE(packs.Ready());
    jObject_Player preview;
    // The global will point at a local object, so the former pointer is kept and put back before
    // the test ends.
    jObject_Player* const kept = g_pPreviewPlayer;
    g_pPreviewPlayer = &preview;
    Open(500040);
    g_nProductToolID = 8849021;
    // The window's look is the base the preview returns to: when an option does not fit, or 800007
    // is pressed, the mantle is 8410001 again.
    g_anInteractionLook[MyStage::kWornMantle] = 8410001;
    g_anInteractionLook[MyStage::kWornHat] = 8610005;
    S(800002)->SetSlot(8410002, -1, -1);
    S(800003)->SetSlot(8610006, -1, -1);
    Drop(800002);
    EXPECT_EQ(preview.m_AvatarMantle.m_nItemId, 8410002) << "the option in the mantle's place";
    EXPECT_EQ(g_ProductSelection.byKind, 1);
    Drop(800003);
    EXPECT_EQ(preview.m_AvatarMantle.m_nItemId, 8410001) << "a seal does not fit runes: the plain look";
    EXPECT_EQ(g_ProductSelection.byKind, 3);
    // Dresses the option once more, so that the following press on 800007 has something to take
    // off.
    Drop(800002);
    Drop(800007);
    EXPECT_EQ(preview.m_AvatarMantle.m_nItemId, 8410001) << "800007 shows the plain look";
    g_pPreviewPlayer = kept;
}

// The level decides which gear is a target: the level 40 item is placed, the level 20 item is
// refused with a notice. The fee is kept as a plain number in g_i64StoneFee and shown with
// separators in the text.
TEST_F(MainWindowDrop, StoneWindowTakesStoneTargetsWithTheirFee) {
    LoadEquipment({{8010001, 0, 40}, {8010011, 0, 20}}, {});
    Open(500043);
    Put(1, 3, 8010001).UpgradeStep() = 2;
    Hold(1, 3);
    Drop(800001);
    EXPECT_EQ(Of(800001), At(8010001, 1, 3));
    EXPECT_EQ(Text(800013), u"stone 13,860");
    EXPECT_EQ(g_i64StoneFee, 13860);
    EXPECT_EQ(Hand(), EmptyHand());
    Put(1, 4, 8010011);
    Hold(1, 4);
    Drop(800001);
    EXPECT_EQ(Last(), Notice(1074330, 255, 0, 0, 1600));
    EXPECT_EQ(Hand(), EmptyHand());
    // The stones go to their own slots; 800003 takes 8844903 and the two ids after it.
    Put(3, 1, 8844905);
    Hold(3, 1);
    Drop(800003);
    EXPECT_EQ(Of(800003), At(8844905, 3, 1));
    // 8844901 lies outside 8844903 to 8844905. The refusal keeps the stone already in the slot.
    Put(3, 1, 8844901);
    Hold(3, 1);
    Drop(800003);
    EXPECT_EQ(Last(), Notice(1074330, 255, 0, 0, 1600));
    EXPECT_EQ(Of(800003), At(8844905, 3, 1));
}

TEST_F(MainWindowDrop, EnhancementChecksTheLevelAgainstTheRememberedStone) {
    LoadEquipment({{8010001, 0, 100}, {8010011, 0, 101}}, {});
    Open(500018);
    Put(3, 7, 8844025);
    // The window remembers the stone by page and cell. The stone is looked up there at each drop,
    // so replacing what lies in cell (3, 7) changes the rule without opening the mode again.
    g_nGradeItemPage = 3, g_nGradeItemSlot = 7;
    Put(1, 4, 8010001);
    Hold(1, 4);
    Drop(800001);
    EXPECT_EQ(Of(800001), At(8010001, 1, 4));
    EXPECT_EQ(g_nInteractionSourcePage, 1);
    EXPECT_EQ(Hand(), EmptyHand());
    S(800001)->SetSlot(-1, -1, -1);
    Put(1, 5, 8010011);
    Hold(1, 5);
    Drop(800001);
    EXPECT_EQ(Last(), Notice(1080028, 250, 50, 50, 1000));
    EXPECT_EQ(Of(800001), Empty());
    // With 8844020 in the remembered cell, the level 100 gear accepted before is refused, with its
    // own notice.
    Put(3, 7, 8844020);
    Hold(1, 4);
    Drop(800001);
    EXPECT_EQ(Last(), Notice(1080029, 250, 50, 50, 1000));
}

TEST_F(MainWindowDrop, FeeStoneWindowShowsWhetherTheMoneyIsEnough) {
    Open(500022);
    // Exactly the fee counts as enough: 20000 gives "enough 20,000" and 19999 gives "short
    // 20,000". The item is placed in the first case, and the text alone tells the two apart.
    g_MyInfoState.m_i64Money = 20000;
    SetAt<uint8_t>(Put(1, 2, 8100002), 4, 3);
    Hold(1, 2);
    Drop(800001);
    EXPECT_EQ(Of(800001), At(8100002, 1, 2));
    EXPECT_EQ(Text(800013), u"enough 20,000");
    EXPECT_EQ(Hand(), EmptyHand());
    g_MyInfoState.m_i64Money = 19999;
    Hold(1, 2);
    Drop(800001);
    EXPECT_EQ(Text(800013), u"short 20,000");
    // Outside the stones: a soft notice and an empty hand.
    Put(1, 3, 8010001);
    Hold(1, 3);
    Drop(800001);
    EXPECT_EQ(Last(), Notice(1080025, 250, 50, 50, 1000));
    EXPECT_EQ(Hand(), EmptyHand());
}

// The title nests one text in another: 1130142 gives "t1130142", which fills the format "low %s".
// This mode leaves the hand zeroed and not empty.
TEST_F(MainWindowDrop, ScrollWindowTakesTheScrollWithItsTitleAndFee) {
    Open(500014);
    Kind(7991012, 40);
    Put(2, 3, 7991012);
    Hold(2, 3);
    Drop(800001);
    EXPECT_EQ(Of(800001), At(7991012, 2, 3));
    EXPECT_EQ(Text(800009), u"low t1130142");
    EXPECT_EQ(Text(800013), u"fee 320,000");
    EXPECT_EQ(Hand(), At(0, 0, 0));
}

// ---- the equipment transfer window ---------------------------------------------------------

class TransferDrop : public MainWindowDrop {
protected:
    // The base sets up the window first; the mode can be opened only after that.
    void SetUp() override {
        MainWindowDrop::SetUp();
        Open(500015);
    }
    // Fills the cell and the slot with the same item, because the slot names a page and cell while
    // the tier is stored in the inventory item.
    void Chosen(int slotId, int page, int slot, int32_t id, int tier) {
        Tier(Put(page, slot, id), tier);
        S(slotId)->SetSlot(id, page, slot);
    }
    // Puts a placeholder in the result slot 800004, so that a test can see it being cleared.
    void ResultShown() { S(800004)->SetSlot(8999999, 4, 0); }
};

// The second number of a record is the rank. Rank 3 is refused against 7 and accepted against 11,
// with tier 2 on both sides, so the rank alone makes the difference.
TEST_F(TransferDrop, RankSevenAgainstThreeIsRefusedAndElevenPasses) {
    LoadEquipment({{8010001, 3, 50}, {8010011, 7, 50}, {8010021, 11, 50}}, {});
    Kind(8010001, 50);
    Chosen(800003, 1, 1, 8010011, 2);
    Tier(Put(1, 0, 8010001), 2);
    Hold(1, 0);
    ResultShown();
    Drop(800001);
    EXPECT_EQ(Last(), Notice(1074439, 255, 0, 0, 1000));
    EXPECT_EQ(Hand(), EmptyHand());
    EXPECT_EQ(Of(800001), Empty());

    Chosen(800003, 1, 1, 8010021, 2);
    // The refusal emptied the hand, so the item has to be picked up again.
    Hold(1, 0);
    Drop(800001);
    EXPECT_EQ(Of(800001), At(8010001, 1, 0));
    EXPECT_EQ(Hand(), At(0, 0, 0));
    EXPECT_EQ(Of(800004), Empty());
    EXPECT_EQ(Text(800010), u"t1074445");
    EXPECT_EQ(m_window->GetStatic(800010)->m_x, 115);
}

// One stone against the first item's tier and level. The field b is the blue part of the notice
// colour, the one part that differs between the refusals.
struct StoneDrop {
    const char* name;
    int32_t stone;
    int firstTier, firstLevel;
    bool placed;
    int text, b;
};

// The stone is judged by the item in 800001. 8849046 passes on tier 3 and fails on tier 2; 8849005
// passes on tier 1 up to level 100. At tier 3 the level stone gets the tier text, although level
// 50 would be low enough.
TEST_F(TransferDrop, ProtectionStonesOnTheSecondSlot) {
    const StoneDrop cases[] = {
        {"tier stone 8849046 on tier 3", 8849046, 3, 50, true, 0, 0},
        {"tier stone 8849046 on tier 2", 8849046, 2, 50, false, 1074480, 0},
        {"level stone 8849005 at level 100", 8849005, 1, 100, true, 0, 0},
        {"level stone 8849005 at level 101", 8849005, 1, 101, false, 1080125, 0},
        {"a level stone past tier 1", 8849005, 3, 50, false, 1074480, 255},
    };
    for (const StoneDrop& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded anew in each round because the level of 8010001 is part of the case.
        LoadEquipment({{8010001, 0, c.firstLevel}}, {});
        Reset();
        for (int id = 800001; id <= 800004; ++id) S(id)->SetSlot(-1, -1, -1);
        Open(500015);
        Chosen(800001, 1, 0, 8010001, c.firstTier);
        ResultShown();
        Put(3, 4, c.stone);
        Hold(3, 4);
        Drop(800003);
        EXPECT_EQ(Of(800003), c.placed ? At(c.stone, 3, 4) : Empty());
        // The result is cleared by a refused stone as well as by a placed one.
        EXPECT_EQ(Of(800004), Empty());
        EXPECT_EQ(Hand(), c.placed ? At(0, 0, 0) : EmptyHand());
        if (c.text) EXPECT_EQ(Last(), Notice(c.text, 255, 0, c.b, 1000));
        if (c.placed) EXPECT_EQ(m_window->GetStatic(800010)->m_x, 200) << "half the window's width";
    }
}

// Follows the order the window asks for: protection stones are not taken by 800001, and the
// transfer stone in 800002 needs an item in 800003 first.
TEST_F(TransferDrop, StonesOnTheFirstSlotAndTheTransferStoneSlot) {
    LoadEquipment({}, {{8110001, 0, 50}, {8110011, 0, 50}});
    // A tier stone on 800001 does nothing; a level stone says why.
    Put(3, 4, 8849044);
    Hold(3, 4);
    Drop(800001);
    EXPECT_EQ(Lines(), 0);
    EXPECT_EQ(Of(800001), Empty());
    Put(3, 4, 8849004);
    Hold(3, 4);
    Drop(800001);
    EXPECT_EQ(Last(), Notice(1080128, 255, 0, 0, 1000));

    Chosen(800001, 1, 0, 8110001, 4);
    Put(4, 2, 8921011);
    Hold(4, 2);
    ResultShown();
    Drop(800002);
    EXPECT_EQ(Last(), Notice(1074154, 255, 0, 0, 1000)) << "800003 empty";
    EXPECT_EQ(Of(800004), Empty());
    Chosen(800003, 1, 1, 8110011, 4);
    // Both equipment slots are filled now, so the refusal of 8921021 is about the stone itself.
    // 8921011, refused before for the empty slot, is then accepted.
    Put(4, 3, 8921021);
    Hold(4, 3);
    Drop(800002);
    EXPECT_EQ(Last(), Notice(1080060, 255, 0, 0, 1000));
    Hold(4, 2);
    Drop(800002);
    EXPECT_EQ(Of(800002), At(8921011, 4, 2));
    EXPECT_EQ(Text(800010), u"t300001");
    EXPECT_EQ(m_window->GetStatic(800010)->m_x, 200);
}

TEST_F(TransferDrop, TheFirstItemsOwnCellIsRefused) {
    LoadEquipment({{8010001, 0, 50}}, {});
    Chosen(800001, 1, 6, 8010001, 2);
    // The cell now holds another id than slot 800001 shows, so the refusal must come from
    // comparing page and cell, not item ids.
    Tier(Put(1, 6, 8010011), 2);
    g_MyInfoState.m_aInven[0][6].nItemID = 8010011;
    Hold(1, 6);
    Drop(800003);
    EXPECT_EQ(Last(), Notice(1074258, 255, 0, 0, 1000));
    EXPECT_EQ(Of(800003), Empty());
}

}  // namespace
