// The main slot of the interaction window in the modes that take one class of item and in the
// catalyst, recharge, refining and upgrade modes: what is placed, priced or refused.
#include "WindowModeWindow.h"

namespace {

// Drops inventory items on slot 800001 of the interaction window in one mode after another and
// checks what the slot, the hand, the fee text and the messages show. A test writes an item into a
// cell, lets Hold copy its id to the mouse and sends the slot a button press. The two fixtures
// derived from this one aim at the partner slots and at pets, and add the texts their tests read.
// Window slots, the hand and the message line are shared state that outlives a single drop, so a
// test clears whatever would hide the next result.
class MainWindowDropItems : public fixture::WindowModeWindow {
protected:
    // Page 0 is the worn equipment and pages from 1 up map to m_aInven[page - 1], so page 4 reads
    // m_aInven[3]. The id is read from the cell at this moment, so Put has to come first.
    static void Hold(int page, int slot) {
        const int32_t id = page == 0 ? g_MyInfoState.m_aEquip[slot].nItemID : g_MyInfoState.m_aInven[page - 1][slot].nItemID;
        g_HeldItem.Set(id, static_cast<uint8_t>(page), static_cast<uint8_t>(slot));
    }
    // 513 is the left button press (WM_LBUTTONDOWN), sent to the slot at its own point (5, 5).
    void Drop() { S(800001)->HandleMouse(513, 5, 5, 0, 0); }
    // One drop from a fresh window in the mode.
    void DropIn(int mode, int page, int slot) {
        // Empties the seven slots before the mode opens, so a placed item is the work of this
        // drop. It also wipes a partner set beforehand: a test that needs one calls Open, SetSlot,
        // Hold and Drop itself.
        for (int id = 800001; id <= 800007; ++id) S(id)->SetSlot(-1, -1, -1);
        g_SystemMsg = CSystemMsg();
        fixture::ResetMessageBox();
        Open(mode);
        Hold(page, slot);
        Drop();
    }
    // A lambda builds the table because one entry is not a plain numbered text: 1071009 is a
    // format, which turns a price of 800 into "fee 800".
    fixture::ScopedTextTables m_texts{[] {
        auto t = fixture::NumberedTexts({1140091, 1074260, 1140090, 1110002, 1074455, 1074456, 1074449, 1074450, 1074451, 1080130,
                                         1074457, 1074458, 1074184, 1074145, 1075002, 1065019, 1074336, 1146267, 1073015,
                                         1010019, 1083014, 1074348, 1080076, 1015174, 1073072, 1140022});
        t.push_back({1071009, "fee %s"});
        return t;
    }(),
                                      {}};
};

// Mode 500037 counts the material over the whole page and not in the dropped stack alone: 30 + 20
// = 50 is enough, 30 + 19 = 49 is not. Its refusal leaves the item in the hand, while 500045
// empties the hand when it refuses 4 of 8980007.
TEST_F(MainWindowDropItems, CountedMaterialsNeedTheirStock) {
    Put(4, 1, 8980113, 30);
    Put(4, 2, 8980113, 20);
    DropIn(500037, 4, 1);
    EXPECT_EQ(Of(800001), At(8980113, 4, 1)) << "50 over page 4";
    EXPECT_EQ(Hand(), EmptyHand());
    Put(4, 2, 8980113, 19);
    DropIn(500037, 4, 1);
    EXPECT_EQ(Last(), Notice(1140091, 250, 50, 50, 1000));
    EXPECT_EQ(Hand(), At(8980113, 4, 1));
    // The stock is still 49, but with 9232112 on page 5 the refusal uses another text, 1074260 in
    // place of 1140091.
    Put(5, 0, 9232112);
    DropIn(500037, 4, 1);
    EXPECT_EQ(Last(), Notice(1074260, 250, 50, 50, 1000));
    Put(4, 3, 8980114);
    DropIn(500037, 4, 3);
    EXPECT_EQ(Last(), Notice(1140090, 250, 50, 50, 1000));

    Put(4, 4, 8980007, 5);
    DropIn(500045, 4, 4);
    EXPECT_EQ(Of(800001), At(8980007, 4, 4));
    Put(4, 4, 8980007, 4);
    DropIn(500045, 4, 4);
    EXPECT_EQ(Last(), Notice(1110002, 250, 50, 50, 1000));
    EXPECT_EQ(Hand(), EmptyHand());
    DropIn(500046, 4, 4);
    EXPECT_EQ(Last(), Notice(1074456, 250, 50, 50, 1000)) << "500046 takes 8980091 only";
    EXPECT_EQ(Of(800001), Empty());
}

// The same tier 3 item passes in 500054 and is refused in 500053, so the mode picks the tier. A
// placed item also leaves its page and cell in the two g_nTierSource globals.
TEST_F(MainWindowDropItems, TierFiltersTakeOnlyTheirTierAndKeepTheSource) {
    Tier(Put(1, 7, 8010001), 3);
    DropIn(500054, 1, 7);
    EXPECT_EQ(Of(800001), At(8010001, 1, 7));
    EXPECT_EQ(g_nTierSourcePage, 1);
    EXPECT_EQ(g_nTierSourceSlot, 7);
    DropIn(500053, 1, 7);
    EXPECT_EQ(Of(800001), Empty());
    EXPECT_EQ(Last(), Notice(1074450, 250, 50, 50, 1000));
    EXPECT_EQ(Hand(), EmptyHand());
    // The charms are no gear here.
    Tier(Put(1, 8, 7410001), 1);
    DropIn(500052, 1, 8);
    EXPECT_EQ(Last(), Notice(1074449, 250, 50, 50, 1000));
}

TEST_F(MainWindowDropItems, CharmWindowRefusesListedAndLockedCharms) {
    Put(1, 2, 7410015);
    DropIn(500057, 1, 2);
    EXPECT_EQ(Last(), Notice(1080130, 250, 50, 50, 1000));
    EXPECT_EQ(Hand(), EmptyHand());

    // Slot 800002 already shows cell (1, 3), so the same charm may not fill 800001 too. The
    // partner is set after Open and without DropIn, which would have emptied it.
    Put(1, 3, 7410001);
    Open(500057);
    S(800002)->SetSlot(7410001, 1, 3);
    Hold(1, 3);
    Drop();
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1074457));
    EXPECT_EQ(Of(800001), Empty());

    // A worn charm, page 0, has its own refusal text.
    Put(0, 20, 7410001);
    DropIn(500057, 0, 20);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1074458));
    // The DropIn above emptied 800002, so cell (1, 3), refused as a duplicate before, is accepted
    // now. The placeholder in 800003 shows that an accepted charm clears that slot.
    S(800003)->SetSlot(1, 1, 1);
    Open(500057);
    Hold(1, 3);
    Drop();
    EXPECT_EQ(Of(800001), At(7410001, 1, 3));
    EXPECT_EQ(Of(800003), Empty());
}

TEST_F(MainWindowDropItems, SmallerModesPlaceOrSayWhy) {
    Put(2, 0, 7991011);
    DropIn(500059, 2, 0);
    EXPECT_EQ(Of(800001), At(7991011, 2, 0));
    Put(2, 1, 7300001);
    DropIn(500059, 2, 1);
    EXPECT_EQ(Last(), Notice(1074145, 250, 50, 50, 1000));

    // 7300002 is registered with the value 50000 and mode 500060 does not place it; 7300001 from
    // cell (2, 1), for which this test registers nothing, is placed.
    HairAccessory(7300002, 50000);
    Put(2, 2, 7300002);
    DropIn(500060, 2, 2);
    EXPECT_EQ(Of(800001), Empty());
    DropIn(500060, 2, 1);
    EXPECT_EQ(Of(800001), At(7300001, 2, 1));

    // SetAt writes a value of the given type at a position inside the item. A 1 at 52 is enough
    // for 500065 to refuse and empty the hand.
    SetAt<int16_t>(Put(1, 4, 8010001), 52, 1);
    DropIn(500065, 1, 4);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1075002));
    EXPECT_EQ(Hand(), EmptyHand());

    // The bound for 500051 lies between the two values at 136: 100 is refused, 99 is placed.
    SetAt<int32_t>(Put(1, 5, 8010001), 136, 100);
    DropIn(500051, 1, 5);
    EXPECT_EQ(Last(), Notice(1074336, 255, 50, 50, 1600));
    SetAt<int32_t>(Put(1, 5, 8010001), 136, 99);
    DropIn(500051, 1, 5);
    EXPECT_EQ(Of(800001), At(8010001, 1, 5));

    Put(2, 6, 7519007);
    DropIn(500079, 2, 6);
    EXPECT_EQ(Of(800001), At(7519007, 2, 6));
    Put(2, 7, 7519013);
    DropIn(500079, 2, 7);
    EXPECT_EQ(Last(), Notice(1146267, 250, 50, 50, 1000));

    // The refusal in 500016 also drops the remembered selection, so its id goes back to -1.
    g_HeldSelection.Set(6800001, 2, 1);
    Put(0, 5, 6800001);
    DropIn(500016, 0, 5);
    EXPECT_EQ(Last(), Notice(1065019, 255, 0, 0, 1000));
    EXPECT_EQ(g_HeldSelection.nItemID, -1);
}

// The value at 36 of the item is held against the number registered with Catalyst: 30 against 30
// is placed and priced, 29 against 30 brings a box and leaves the slot empty.
TEST_F(MainWindowDropItems, CatalystsAndRechargesArePricedFromTheirTables) {
    Catalyst(8510011, 30);
    SetAt<int16_t>(Put(2, 3, 8510011), 36, 30);
    DropIn(500009, 2, 3);
    EXPECT_EQ(Of(800001), At(8510011, 2, 3));
    EXPECT_EQ(Text(800013), u"fee 800");
    EXPECT_EQ(Hand(), At(0, 0, 0));

    SetAt<int16_t>(Put(2, 3, 8510011), 36, 29);
    DropIn(500009, 2, 3);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1083014));
    EXPECT_EQ(Of(800001), Empty());

    // With an item chosen by a right click before, no price is shown.
    SetAt<int16_t>(Put(2, 3, 8510011), 36, 30);
    // The dash is a marker: were a price written, it would be replaced. The pending item is a
    // global, so it is reset again before the next drops.
    m_window->GetStatic(800013)->SetText(u"-");
    g_PendingUseItem.Set(8844011, 1, 1);
    DropIn(500009, 2, 3);
    EXPECT_EQ(Of(800001), At(8510011, 2, 3));
    EXPECT_EQ(Text(800013), u"-");
    g_PendingUseItem.Reset();

    // The two refusals of 500007 treat the hand differently: 8590001 stays on the mouse, while
    // 8510021 leaves the hand zeroed.
    Put(2, 4, 8590001);
    DropIn(500007, 2, 4);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1073015));
    EXPECT_EQ(Hand(), At(8590001, 2, 4));
    Catalyst(8510021, 30);
    Put(2, 5, 8510021);
    DropIn(500007, 2, 5);
    EXPECT_EQ(Last(), Notice(1010019, 255, 255, 50, 1600));
    EXPECT_EQ(Hand(), At(0, 0, 0));
}

// Refining compares the value at 36 with the registered 10, so 10 passes and 9 is refused. The
// stone part then drops one and the same stone in two modes, to show that the fee depends on the
// mode: 1,530,000 in 500008 and 480,000 in 500011.
TEST_F(MainWindowDropItems, RefiningAndStoneUpgradesShowTheirPrice) {
    Catalyst(8530021, 10);
    SetAt<int16_t>(Put(2, 1, 8530021), 36, 10);
    S(800004)->SetSlot(1, 1, 1);
    DropIn(500013, 2, 1);
    EXPECT_EQ(Text(800013), u"fee 4,500");
    EXPECT_EQ(Of(800001), At(8530021, 2, 1));
    EXPECT_EQ(Of(800004), Empty());
    SetAt<int16_t>(Put(2, 1, 8530021), 36, 9);
    DropIn(500013, 2, 1);
    EXPECT_EQ(Last(), Notice(1074348, 255, 50, 50, 1600));

    Put(4, 2, 8921221);
    DropIn(500008, 4, 2);
    EXPECT_EQ(Text(800013), u"fee 1,530,000");
    DropIn(500011, 4, 2);
    EXPECT_EQ(Text(800013), u"fee 480,000");
    EXPECT_EQ(Of(800001), At(8921221, 4, 2));
    Put(4, 3, 8921222);
    DropIn(500011, 4, 3);
    EXPECT_EQ(Of(800001), Empty()) << "not one of the ten stones";
}

// The value 2 at 30 of the gear goes with stone 8929021 and not with 8929031. It is written to
// cell (1, 0), the cell that slot 800002 names, so slot and inventory agree.
TEST_F(MainWindowDropItems, SocketStonesMatchTheEquipmentsKind) {
    SetAt<uint8_t>(Put(1, 0, 8010001), 30, 2);
    Put(4, 1, 8929021);
    Put(4, 2, 8929031);
    Open(500012);
    S(800002)->SetSlot(8010001, 1, 0);
    Hold(4, 1);
    Drop();
    EXPECT_EQ(Of(800001), At(8929021, 4, 1));
    EXPECT_EQ(Text(800013), u"t1015174");
    // Emptied by hand, or the first stone would still be there and the refusal of the second could
    // not be seen.
    S(800001)->SetSlot(-1, -1, -1);
    Hold(4, 2);
    Drop();
    EXPECT_EQ(Last(), Notice(1080076, 255, 50, 50, 1600));
    EXPECT_EQ(Of(800001), Empty());
}

// The test registers no row for 8210011. The drop places nothing, yet it has two effects: the
// placeholder in 800003 is cleared and the hand is zeroed.
TEST_F(MainWindowDropItems, UpgradeMaterialWithoutATableRowOnlyZeroesTheHand) {
    Put(2, 1, 8210011);
    Open(500010);
    S(800002)->SetSlot(8010001, 1, 0);
    S(800003)->SetSlot(1, 1, 1);
    Hold(2, 1);
    Drop();
    EXPECT_EQ(Of(800001), Empty());
    EXPECT_EQ(Of(800003), Empty());
    EXPECT_EQ(Hand(), At(0, 0, 0));
}

}  // namespace

namespace {

// Sends the press to a slot the test names, mostly the partner slots 800002 and 800003.
class SecondSlotDrop : public MainWindowDropItems {
protected:
    // Unlike DropIn this keeps the slots as they are, and opening a mode does not empty them
    // either. Tests rely on that to set a partner before the call, and must empty the target
    // themselves when they expect a refusal to leave it empty.
    void DropOn(int slotId, int mode, int page, int slot) {
        g_SystemMsg = CSystemMsg();
        fixture::ResetMessageBox();
        Open(mode);
        Hold(page, slot);
        S(slotId)->HandleMouse(513, 5, 5, 0, 0);
    }
    // Holds the texts this fixture's tests read; 1080076 and 1074457 are in the base list as well.
    // 1074032 is a format that takes the item's name.
    fixture::ScopedTextTables m_more{[] {
        auto t = fixture::NumberedTexts({1074463, 1074469, 1080133, 1083009, 1080053, 1080092, 1074401, 1080076,
                                         1074254, 1080091, 1074457});
        t.push_back({1074032, "graded %s"});
        return t;
    }(),
                                     {}};
};

// The third number of a record is the level: 45 gives the level word 1074463 and 120 gives
// 1074469. Refused gear leaves the item placed before in the slot, which is why 8010016 is still
// expected after the last two drops.
TEST_F(SecondSlotDrop, GradingNamesTheLevelWordOfTopGradeGear) {
    LoadEquipment({{8010006, 0, 45}, {8010016, 0, 120}, {8011006, 0, 50}}, {});
    Put(1, 2, 8010006);
    S(800003)->SetSlot(1, 1, 1);
    DropOn(800002, 500008, 1, 2);
    EXPECT_EQ(Of(800002), At(8010006, 1, 2));
    EXPECT_EQ(Text(800009), u"t1074463");
    EXPECT_EQ(Hand(), At(0, 0, 0));
    EXPECT_EQ(Of(800003), Empty());
    Put(1, 3, 8010016);
    DropOn(800002, 500008, 1, 3);
    EXPECT_EQ(Text(800009), u"t1074469");
    Put(1, 4, 8011006);
    DropOn(800002, 500008, 1, 4);
    // Spelled out as a tuple because the text is a filled format, "graded %s" with the name gear6,
    // and not a plain numbered text that Notice could look up.
    EXPECT_EQ(Last(), std::make_tuple(std::u16string(u"graded gear6"), 255, 0, 0, 1000));
    EXPECT_EQ(Of(800002), At(8010016, 1, 3));
    Put(1, 5, 8010001);
    DropOn(800002, 500008, 1, 5);
    EXPECT_EQ(Of(800002), At(8010016, 1, 3)) << "not top grade: nothing";
}

// With no scroll pending, 500009 takes 8010001. With 8844012 pending, 500027 passes over 8010001
// and takes 8110001.
TEST_F(SecondSlotDrop, EnchantingFollowsTheChosenScrollsClass) {
    Put(1, 0, 8010001);
    Put(1, 1, 8110001);
    DropOn(800002, 500009, 1, 0);
    EXPECT_EQ(Of(800002), At(8010001, 1, 0));
    S(800002)->SetSlot(-1, -1, -1);
    g_PendingUseItem.Set(8844012, 2, 0);
    DropOn(800002, 500027, 1, 0);
    EXPECT_EQ(Of(800002), Empty()) << "a scroll for the other class";
    DropOn(800002, 500027, 1, 1);
    EXPECT_EQ(Of(800002), At(8110001, 1, 1));
    // The pending scroll is global, so it is cleared before the drops that must be judged without
    // one.
    g_PendingUseItem.Reset();
    Put(1, 2, 8010255);
    DropOn(800002, 500009, 1, 2);
    EXPECT_EQ(Last(), Notice(1080133, 255, 50, 50, 1600));
    DropOn(800002, 500061, 1, 2);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1083009));
    EXPECT_EQ(Hand(), EmptyHand());
}

// The byte at 4 must stay below the registered limit: with a limit of 5, a 4 still has room and a
// 5 is refused.
TEST_F(SecondSlotDrop, RefiningNeedsRoomUnderTheGradeLimit) {
    GradeLimit(8211011, 5);
    SetAt<uint8_t>(Put(2, 0, 8211011), 4, 4);
    DropOn(800002, 500011, 2, 0);
    EXPECT_EQ(Of(800002), At(8211011, 2, 0));
    SetAt<uint8_t>(Put(2, 0, 8211011), 4, 5);
    // The slot still shows the item accepted above, so it is emptied for the last check to mean
    // anything.
    S(800002)->SetSlot(-1, -1, -1);
    DropOn(800002, 500011, 2, 0);
    EXPECT_EQ(Last(), Notice(1080053, 255, 0, 0, 1000));
    EXPECT_EQ(Of(800002), Empty());
}

TEST_F(SecondSlotDrop, SocketedGearMustMatchTheStonesKind) {
    // The reference points at the inventory cell itself, so the later writes change the item that
    // the next DropOn picks up. The steps lift one obstacle at a time, which shows the order of
    // the checks: the value at 30, the one at 32, then the stone in 800001.
    _ITEM_INFO& gear = Put(1, 0, 8010001);
    DropOn(800002, 500012, 1, 0);
    EXPECT_EQ(Last(), Notice(1080092, 255, 50, 50, 1600));
    SetAt<uint8_t>(gear, 30, 2);
    DropOn(800002, 500012, 1, 0);
    EXPECT_EQ(Last(), Notice(1074401, 255, 50, 50, 1600));
    SetAt<uint8_t>(gear, 32, 1);
    S(800001)->SetSlot(8929031, 4, 0);
    DropOn(800002, 500012, 1, 0);
    EXPECT_EQ(Last(), Notice(1080076, 255, 50, 50, 1600));
    S(800001)->SetSlot(8929021, 4, 0);
    DropOn(800002, 500012, 1, 0);
    EXPECT_EQ(Of(800002), At(8010001, 1, 0));
}

TEST_F(SecondSlotDrop, RefineTargetAndCharmPartner) {
    Put(1, 0, 8010006);
    DropOn(800003, 500013, 1, 0);
    EXPECT_EQ(Last(), Notice(1074254, 255, 50, 50, 1600));
    EXPECT_EQ(Hand(), EmptyHand());
    SetAt<uint8_t>(Put(1, 1, 8010001), 30, 1);
    DropOn(800003, 500013, 1, 1);
    EXPECT_EQ(Last(), Notice(1080091, 255, 50, 50, 1600));
    // Putting the item again replaces the whole cell, so the 1 written at 30 is gone and the same
    // gear is accepted.
    Put(1, 1, 8010001);
    S(800004)->SetSlot(1, 1, 1);
    DropOn(800003, 500013, 1, 1);
    EXPECT_EQ(Of(800003), At(8010001, 1, 1));
    EXPECT_EQ(Of(800004), Empty());

    // This mirrors the charm test on the first slot: now 800001 holds cell (1, 5) and 800002
    // refuses it until the first slot is emptied.
    Put(1, 5, 7410001);
    S(800001)->SetSlot(7410001, 1, 5);
    DropOn(800002, 500057, 1, 5);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1074457));
    S(800001)->SetSlot(-1, -1, -1);
    DropOn(800002, 500057, 1, 5);
    EXPECT_EQ(Of(800002), At(7410001, 1, 5));
}

}  // namespace

namespace {

// Adds the pet texts and a helper that makes a pet the windows accept, so a test can then spoil
// one condition at a time.
class PetDrop : public MainWindowDropItems {
protected:
    fixture::ScopedTextTables m_pets{fixture::NumberedTexts({1113017, 1113004, 1074332, 1113009, 1073044, 1113019,
                                                             1113006, 1074331, 1113008, 1113022, 1074240, 1075011, 1075006,
                                                             1113096}),
                                     {}};
    // A pet on page 5 with time left and a value that lets it serve.
    static void Pet(int slot, int32_t id) {
        SetAt<int32_t>(Put(5, slot, id), 84, 1);
        g_MyInfoState.m_anPageValue[slot * 3] = 100;
    }
};

TEST_F(PetDrop, PairWindowTakesServingPetsOfPage5Once) {
    Pet(2, 9211002);
    DropIn(500005, 5, 2);
    EXPECT_EQ(Of(800001), At(9211002, 5, 2));
    EXPECT_EQ(Hand(), EmptyHand());
    // Already the partner in 800002: not taken again.
    Open(500005);
    S(800001)->SetSlot(-1, -1, -1);
    S(800002)->SetSlot(9211002, 5, 2);
    Hold(5, 2);
    Drop();
    EXPECT_EQ(Of(800001), Empty());

    S(800002)->SetSlot(-1, -1, -1);
    // Only the value is taken away here and the time is left alone; the next case does the
    // reverse. The first gives a box and an empty hand, the second a notice and a zeroed hand.
    g_MyInfoState.m_anPageValue[2 * 3] = 0;
    DropIn(500005, 5, 2);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1074332));
    EXPECT_EQ(Hand(), EmptyHand());

    Pet(3, 9210005);
    // m_aInven[4][3] is page 5, cell 3, the cell Pet has just filled.
    SetAt<int32_t>(g_MyInfoState.m_aInven[4][3], 84, 0);
    DropIn(500005, 5, 3);
    EXPECT_EQ(Last(), Notice(1073044, 255, 50, 50, 1600));
    EXPECT_EQ(Hand(), At(0, 0, 0));

    Pet(4, 9210044);
    DropIn(500005, 5, 4);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1113004));
    Pet(5, 9231011);
    DropIn(500005, 5, 5);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1113017));
}

TEST_F(PetDrop, RenameWindowTakesSeancesWhileItsSlotIsEmpty) {
    Pet(1, 9231012);
    DropIn(500006, 5, 1);
    EXPECT_EQ(Of(800001), At(9231012, 5, 1));
    Pet(2, 9210001);
    DropIn(500006, 5, 2);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1113019));
    EXPECT_EQ(Hand(), EmptyHand());
    // Set up without DropIn, since the point is a slot that is already filled. Pet 9210001 would
    // be refused with a box in an empty one.
    Open(500006);
    S(800001)->SetSlot(9231012, 5, 1);
    Hold(5, 2);
    Drop();
    EXPECT_EQ(Of(800001), At(9231012, 5, 1)) << "a filled slot takes nothing";
}

// 500025 and 500033 split the pets between them: 9230001 is refused by the first and placed by the
// second. A pet with no time left gets a different notice in each.
TEST_F(PetDrop, OnePetWindowsLeaveTheWornPetAndRefuseSpentOnes) {
    Pet(1, 9210001);
    DropIn(500025, 5, 1);
    EXPECT_EQ(Of(800001), At(9210001, 5, 1));
    Put(0, 10, 9210002);
    DropIn(500025, 0, 10);
    EXPECT_EQ(Of(800001), Empty()) << "the worn pet";
    SetAt<int32_t>(Put(5, 6, 9210003), 84, 0);
    DropIn(500025, 5, 6);
    EXPECT_EQ(Last(), Notice(1113008, 255, 50, 50, 1600));
    Pet(7, 9230001);
    DropIn(500025, 5, 7);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1113017));
    DropIn(500033, 5, 7);
    EXPECT_EQ(Of(800001), At(9230001, 5, 7));
    SetAt<int32_t>(Put(5, 8, 9230002), 84, 0);
    DropIn(500033, 5, 8);
    EXPECT_EQ(Last(), Notice(1113022, 255, 50, 50, 1600));
}

// The mode is opened once and the slots keep their contents between presses, so 9211002 in 800001
// is what the first press is compared with.
TEST_F(PetDrop, PartnersGoToTheSecondSlotUnlessAlreadyFirst) {
    Pet(2, 9211002);
    Open(500005);
    S(800001)->SetSlot(9211002, 5, 2);
    Hold(5, 2);
    S(800002)->HandleMouse(513, 5, 5, 0, 0);
    EXPECT_EQ(Of(800002), Empty()) << "the first pet itself";
    Pet(3, 9211003);
    Hold(5, 3);
    S(800002)->HandleMouse(513, 5, 5, 0, 0);
    EXPECT_EQ(Of(800002), At(9211003, 5, 3));
    EXPECT_EQ(Hand(), EmptyHand());
    Put(5, 4, 7830031);
    Hold(5, 4);
    S(800002)->HandleMouse(513, 5, 5, 0, 0);
    EXPECT_EQ(Last(), Notice(1074240, 255, 0, 0, 1000));
    SetAt<int32_t>(g_MyInfoState.m_aInven[4][3], 172, 0);
    Pet(6, 9211006);
    // A 1 at 172 marks the item as locked. This pet would otherwise serve, so the box shows that
    // the lock is looked at before the mode's own rules.
    SetAt<int32_t>(g_MyInfoState.m_aInven[4][6], 172, 1);
    Hold(5, 6);
    S(800002)->HandleMouse(513, 5, 5, 0, 0);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1075006)) << "the locked item's preamble comes first";

    Open(500006);
    Pet(7, 9231017);
    Hold(5, 7);
    S(800002)->HandleMouse(513, 5, 5, 0, 0);
    EXPECT_EQ(Of(800002), At(9231017, 5, 7));
    Pet(8, 9210008);
    Hold(5, 8);
    S(800002)->HandleMouse(513, 5, 5, 0, 0);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1113019));
}

}  // namespace
