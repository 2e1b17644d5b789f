// The item-use panel's start confirmation by panel mode: the refusals of each mode with their
// boxes and lines, the costs and prices against the money, and what a start sets and hides.
#include "ItemHandlersSession.h"

#include "features/CProtectCharm.h"

namespace {

using items_test::T;

// In the cases below, mode one asks 800 for kMaterial1 and nothing for kFreeMaterial, and mode two
// asks 3,000 for kMaterial2 on kTarget2.
constexpr int32_t kArmour = 8010011, kMaterial1 = 8510011, kFreeMaterial = 8510012, kMaterial2 = 8921921,
                  kTarget2 = 8410011;

// The close events the panel's callback saw.
int s_nCloseEvents = 0;

// The fixture builds the panel with four slots, three buttons and an info text. A test lays items
// both in the inventory and on the slots, sets money and panel state, calls ConfirmItemPanelStart,
// and checks the outcome with ExpectStarted or ExpectRefused. Again() comes between cases, because
// a start leaves the busy flags set and may hide the buttons.
class ItemPanelStart : public items_test::ItemHandlersSession {
protected:
    void SetUp() override {
        ItemHandlersSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        panel = Window(800000, 0, 0, 400, 300);
        // slots[i] is control 800001 + i, so the array counts from 0 while the ids count from 1;
        // slots[3] is 800004.
        for (int i = 0; i < 4; ++i) slots[i] = SlotOf(panel, 800001 + i, 10 + 40 * i, 40);
        for (int id : {800014, 800015, 800016}) ButtonOf(panel, id, 10 + 50 * (id - 800014), 200);
        EXPECT_TRUE(panel->AddStatic(800013, 10, 100, nullptr, 0, true, &info));
        // The charm is global and the base session does not reset it, so it is cleared before and
        // after each test. One test below leaves it active on purpose.
        g_ProtectCharm.SetActive(0);
        g_ProtectCharm.SetAnimating(0);
    }
    void TearDown() override {
        g_ProtectCharm.SetActive(0);
        g_ProtectCharm.SetAnimating(0);
        ItemHandlersSession::TearDown();
    }
    // The armour's equipment record with its highest step (the byte the panel reads), or no
    // record at all.
    static void ArmourRecord(std::optional<uint8_t> limit) {
        // An absent limit and a limit of 0 differ: nullopt loads a file without the armour, so no
        // limit applies, while 0 writes a record that refuses even grade 0.
        fixture::ItemFileWriter w;
        if (limit) {
            auto r = fixture::MakeItem<ItemRec8010000>(kArmour);
            r.b7 = *limit;
            w.items.cat1.Append(r);
        }
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    }
    // The material from page 2 slot 0 and the target from page 1 slot 0 laid on slots 1 and 2.
    void Lay(int32_t material, int materialPage, int32_t target, int targetPage) {
        // The panel's slots hold an item id with its page and source index, and the inventory
        // holds the record behind them, so both have to be filled. Material and target use indexes
        // 0 and 1 and cannot overwrite each other even on the same page. Put clears the record, so
        // grades and other bytes must be set after this call.
        Put(materialPage, 0, material);
        Put(targetPage, 1, target);
        slots[0]->SetSlot(material, materialPage, 0);
        slots[1]->SetSlot(target, targetPage, 1);
    }
    bool ButtonsShown() {
        bool any = false;
        // One visible button is enough for true. A start that hides them is therefore checked for
        // all three, and one that keeps them for at least one.
        for (int id : {800014, 800015, 800016}) any = any || panel->FindControl(id)->GetVisible();
        return any;
    }
    void ExpectStarted(int mode, bool hidden, const std::string& what) {
        // Modes count from 1 and the arrays from 0, so mode 5 is abBusy[4]. A mode outside 1 to 5
        // must not be passed here.
        EXPECT_EQ(g_ItemPanel.abBusy[mode - 1], 1) << what;
        EXPECT_EQ(g_ItemPanel.anCounter[mode - 1], 0) << what;
        EXPECT_EQ(g_bItemUseRunning, 1) << what;
        EXPECT_EQ(ButtonsShown(), !hidden) << what;
        EXPECT_EQ(BoxText(), u"") << what;
    }
    void ExpectRefused(int mode, int text, const std::string& what) {
        // Fits refusals that show a message box. Those that write a system line instead are
        // checked with ExpectLine.
        EXPECT_EQ(BoxText(), T(text)) << what;
        EXPECT_EQ(g_ItemPanel.abBusy[mode - 1], 0) << what;
        EXPECT_EQ(g_bItemUseRunning, 0) << what;
    }
    void Again() {
        // Resets the panel state, running flag, box, system lines and visibility, but not the
        // inventory, money, slot contents or charm. Those carry over to the next case unless the
        // test sets them again.
        g_ItemPanel = ItemPanelState();
        g_bItemUseRunning = 0;
        fixture::ResetMessageBox();
        g_SystemMsg = CSystemMsg();
        for (int id : {800014, 800015, 800016}) panel->FindControl(id)->SetVisible(true);
        panel->SetVisible(true);
    }
    fixture::ScopedTextTables m_texts{
        travel_test::TextRows({1083002, 1083013, 1071016, 1080114, 1120150, 1080121, 1080119, 110021, 1074241, 1080079,
                               1016101, 1080024, 1080035},
                              {{1072036, "price %s"}}),
        {}};
    CGUIDialog* panel = nullptr;
    CGUISlot* slots[4] = {};
    CGUIStatic* info = nullptr;
};

TEST_F(ItemPanelStart, ModeOneChecksItsCostGradeAndAuxiliaryItem) {
    struct Case {
        const char* what;
        int32_t material;
        int64_t money;
        int32_t aux;
        int grade, extra, limit;  // limit 0: no grade-limit record
        int text;                  // 0: started
    } const cases[] = {
        {"no cost for the material", kArmour, 5000, 0, 0, 0, 0, 1083013},
        {"cost above the money", kMaterial1, 799, 0, 0, 0, 0, 1071016},
        {"cost equal to the money", kMaterial1, 800, 0, 0, 0, 0, 0},
        {"the free material with no money", kFreeMaterial, 0, 0, 0, 0, 0, 0},
        {"an auxiliary item skips the cost", kArmour, 0, 8844018, 0, 0, 0, 0},
        {"at the grade limit", kMaterial1, 5000, 0, 5, 0, 5, 1080114},
        {"the grade limit widened by byte 23", kMaterial1, 5000, 0, 5, 1, 5, 0},
        {"the limit holds with an auxiliary item", kArmour, 0, 8844018, 7, 0, 6, 1080114},
    };
    for (const Case& c : cases) {
        Again();
        // The table's 0 becomes "no record", so a true limit of 0 cannot be written here; the next
        // test covers it with ArmourRecord(0).
        ArmourRecord(c.limit ? std::optional<uint8_t>(static_cast<uint8_t>(c.limit)) : std::nullopt);
        // The material's tab is read from the shown id; an armour shown as material is not one.
        const int32_t shown = c.material == kArmour ? kMaterial1 : c.material;
        Lay(shown, 2, kArmour, 1);
        // This must follow Lay, which stored the shown id. In the armour cases the slot still
        // shows kMaterial1 while the record behind it is kArmour, which has no cost.
        g_MyInfoState.m_aInven[1][0].nItemID = c.material;
        // Byte 4 is the target's grade and byte 23 widens its limit. Grade 5 against limit 5 is
        // refused; with 1 in byte 23 the limit becomes 6 and the same grade starts.
        SetAt<int8_t>(g_MyInfoState.m_aInven[0][1], 4, static_cast<int8_t>(c.grade));
        SetAt<int8_t>(g_MyInfoState.m_aInven[0][1], 23, static_cast<int8_t>(c.extra));
        g_MyInfoState.m_i64Money = c.money;
        if (c.aux) {
            Put(3, 8, c.aux);
            // The panel must name the same item that lies on page 3, slot 8. Again() clears the
            // name, so a record left by an earlier case has no effect on later ones.
            g_ItemPanel.nAuxItem = c.aux, g_ItemPanel.nAuxSlot = 8;
        }
        ConfirmItemPanelStart(1);
        if (c.text) {
            ExpectRefused(1, c.text, c.what);
            EXPECT_TRUE(ButtonsShown()) << c.what;
        } else {
            ExpectStarted(1, true, c.what);
        }
    }
}

TEST_F(ItemPanelStart, TheCharmStartsEvenWhenALaterCheckRefusesAndAMovedAuxiliaryClosesThePanel) {
    Lay(kMaterial1, 2, kArmour, 1);
    // Grade 0 already meets limit 0, so the start is refused at the grade check.
    ArmourRecord(0);
    Put(3, 2, 8844103);
    g_ItemPanel.nAuxItem = 8844103, g_ItemPanel.nAuxSlot = 2;
    ConfirmItemPanelStart(1);
    ExpectRefused(1, 1080114, "grade limit 0");
    // The charm was switched on before the grade check and is not switched off by the refusal,
    // although the mode never became busy.
    EXPECT_EQ(g_ProtectCharm.GetActive(), 1);
    EXPECT_EQ(g_ProtectCharm.GetAnimating(), 1);

    for (int mode : {1, 2}) {
        Again();
        g_ItemPanel.nAuxItem = 8844103, g_ItemPanel.nAuxSlot = 2;
        // The panel still names 8844103 at slot 2, but the record there is now empty, which is how
        // a moved item looks to the check.
        g_MyInfoState.m_aInven[2][2].nItemID = 0;
        s_nCloseEvents = 0;
        // The callback counts click events of button 800016. Exactly one is expected, so the
        // refusal must press the close button once.
        panel->SetCallback([](int event, int id, CGUIControl*) {
            if (event == 257 && id == 800016) ++s_nCloseEvents;
        });
        ConfirmItemPanelStart(mode);
        ExpectRefused(mode, mode == 1 ? 1083002 : 1080121, "moved");
        EXPECT_EQ(s_nCloseEvents, 1) << mode;
        s_nCloseEvents = 0;
    }
}

TEST_F(ItemPanelStart, ModeTwoRefusesWhileItsCounterRunsAndChecksItsCost) {
    Lay(kMaterial2, 4, kTarget2, 2);
    // Index 1 is mode two. The money is enough, so the running counter is the reason for the
    // refusal.
    g_ItemPanel.anCounter[1] = 3;
    g_MyInfoState.m_i64Money = 3000;
    ConfirmItemPanelStart(2);
    EXPECT_EQ(BoxText(), T(1120150));
    Again();
    // One below the cost is refused and the exact 3,000 below starts, so the comparison is
    // inclusive.
    g_MyInfoState.m_i64Money = 2999;
    ConfirmItemPanelStart(2);
    ExpectRefused(2, 1071016, "below 3,000");
    Again();
    g_MyInfoState.m_i64Money = 3000;
    ConfirmItemPanelStart(2);
    ExpectStarted(2, true, "3,000");
    // Busy: a second confirmation does nothing.
    fixture::ResetMessageBox();
    // With the counter at 0 its own refusal cannot apply, so the missing box shows that the busy
    // flag alone ends the second call quietly.
    g_ItemPanel.anCounter[1] = 0;
    ConfirmItemPanelStart(2);
    EXPECT_EQ(BoxText(), u"");
}

TEST_F(ItemPanelStart, ModeFourRefusesInItsOrderWithItsColours) {
    const int32_t required = 8800301;
    // Rebuilds a state that passes every check, so each case below can break one thing. Without it
    // an earlier fault, such as the full page, would refuse the later cases first.
    auto ready = [&] {
        Again();
        for (int s = 0; s < 72; ++s) g_MyInfoState.m_aInven[0][s].nItemID = 8010011;
        // Leaves one free place on page 1. Filling this slot again is all the first case needs to
        // make the page full.
        g_MyInfoState.m_aInven[0][0].nItemID = 0;
        Put(3, 10, required);
        g_ItemPanel.nMode4Required = required;
        g_ItemPanel.nMode4Fee = 1000;
        g_MyInfoState.m_i64Money = 1000;
        Put(1, 2, kArmour);
        slots[0]->SetSlot(kArmour, 1, 2);
        slots[1]->SetSlot(8800302, 3, 11);
        // The third slot is left empty, and the last case still starts, so it is not required.
        slots[2]->SetSlot(-1, -1, -1);
        slots[3]->SetSlot(8800303, 4, 1);
    };
    ready();
    g_MyInfoState.m_aInven[0][0].nItemID = 8010011;
    ConfirmItemPanelStart(4);
    travel_test::ExpectLine(110021, 255, 50, 50, 2000, "page 1 full");
    ready();
    g_MyInfoState.m_aInven[2][10].nItemID = 0;
    ConfirmItemPanelStart(4);
    travel_test::ExpectLine(1074241, 255, 50, 50, 2000, "required item missing");
    ready();
    // Both values go into the record on page 1, slot 2, which the first panel slot points at. The
    // Put in ready() wipes them for the cases that follow.
    SetAt<int32_t>(g_MyInfoState.m_aInven[0][2], 140, 4);
    SetAt<int32_t>(g_MyInfoState.m_aInven[0][2], 144, 4);
    ConfirmItemPanelStart(4);
    EXPECT_EQ(BoxText(), T(1080079));
    ready();
    // One below the fee of 1,000. This line is white with 5000, unlike the red lines with 2000
    // above.
    g_MyInfoState.m_i64Money = 999;
    ConfirmItemPanelStart(4);
    travel_test::ExpectLine(1016101, 255, 255, 255, 5000, "fee");
    EXPECT_EQ(g_ItemPanel.abBusy[3], 0);
    ready();
    slots[1]->SetSlot(8800302, 2, 11);
    ConfirmItemPanelStart(4);
    EXPECT_EQ(g_ItemPanel.abBusy[3], 0) << "no slot from page 3";
    ready();
    // The untouched state starts, which shows that the refusals above came from the one change
    // made in each.
    ConfirmItemPanelStart(4);
    ExpectStarted(4, true, "mode 4");
}

TEST_F(ItemPanelStart, ModeFivePricesByTheLastDigitAndKeepsItsButtons) {
    // Put once, outside the loop, because Again() leaves the inventory alone; the panel's catalyst
    // page and slot are cleared there and so are set in every case.
    Put(2, 7, 8100003);
    // The last digit picks the price: 1 costs 5,000 and 6 costs 300,000, while 0, 7, 8 and 9 start
    // with no money at all. The pairs test each price at one below and at the exact amount.
    struct Case {
        int32_t material;
        int64_t money;
        bool refused;
    } const cases[] = {
        {8510011, 4999, true}, {8510011, 5000, false}, {8510016, 299999, true}, {8510016, 300000, false},
        {8510010, 0, false},   {8510017, 0, false},    {8510018, 0, false},     {8510019, 0, false},
    };
    for (const Case& c : cases) {
        Again();
        g_ItemPanel.nCatalystPage = 2, g_ItemPanel.nCatalystSlot = 7;
        Put(2, 0, c.material);
        slots[0]->SetSlot(c.material, 2, 0);
        g_MyInfoState.m_i64Money = c.money;
        ConfirmItemPanelStart(5);
        // Checked before the branch because the info text is set for refused starts as well.
        EXPECT_EQ(std::u16string(info->GetText()), T(1080035)) << c.material;
        if (c.refused) {
            EXPECT_TRUE(fixture::MessageBoxShows(31102)) << c.material;
            EXPECT_EQ(g_ItemPanel.abBusy[4], 0) << c.material;
        } else {
            ExpectStarted(5, false, std::to_string(c.material));
            EXPECT_EQ(g_ItemPanel.nMode5Wait, 6);
        }
    }
    Again();
    g_ItemPanel.nCatalystPage = 2, g_ItemPanel.nCatalystSlot = 7;
    Put(2, 0, 8510016);
    slots[0]->SetSlot(8510016, 2, 0);
    // The price is put into text 1072036, "price %s", with thousands separators, so 300000 reads
    // "price 300,000".
    g_MyInfoState.m_i64Money = 0;
    ConfirmItemPanelStart(5);
    EXPECT_EQ(BoxText(), u"price 300,000");
    // Another catalyst refuses; none at all skips the catalyst checks; a slot without a source
    // index refuses with the red line.
    Again();
    g_ItemPanel.nCatalystPage = 2, g_ItemPanel.nCatalystSlot = 7;
    g_MyInfoState.m_aInven[1][7].nItemID = 8800999;
    ConfirmItemPanelStart(5);
    EXPECT_EQ(BoxText(), T(1074241));
    Again();
    slots[0]->SetSlot(8510016, 2, -1);
    ConfirmItemPanelStart(5);
    travel_test::ExpectLine(1080024, 255, 50, 50, 2000, "no source slot");
    Again();
    slots[0]->SetSlot(8510016, 2, 0);
    // The money is still 0 from the price case, yet a material ending in 6 starts: without a
    // catalyst the 300,000 is not asked for. The wrong item left on page 2, slot 7 does not matter
    // either, since Again() cleared the panel's reference to it.
    ConfirmItemPanelStart(5);
    ExpectStarted(5, false, "no catalyst");
}

TEST_F(ItemPanelStart, ModeThreeTheUpgradeServiceAndModesOutsideTheFiveSendNothing) {
    Mark();
    for (int mode : {3, 0, 6, -1}) ConfirmItemPanelStart(mode);
    EXPECT_TRUE(SentSoFar().empty());
    EXPECT_EQ(g_bItemUseRunning, 0);
    EXPECT_EQ(ItemPanelModeOf(500038), 5);
    // An id that belongs to none of the five modes gives 0, which the loop above shows to be a
    // mode that does nothing.
    EXPECT_EQ(ItemPanelModeOf(500022), 0);
}

}  // namespace
