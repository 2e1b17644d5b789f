// The dialogs' checks: room in the inventory for a reward, a free slot of a tab, the level test,
// the job name keys, the model lookups, and the pet-equipment table.
#include <memory>
#include <string>

#include "core/ItemRef.h"
#include "media/misc/CSystemMsg.h"
#include "support/MyInfoStateReset.h"
#include "support/GameListFixture.h"
#include "core/ModelPathTables.h"
#include "game/MyInfoState.h"
#include "ui/GameChecks.h"
#include "protocol/LoginState.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_SHOPNPC.h"
#include "stage/MyStage.h"
#include "objects/WorldObjects.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"
#include "tables/TblClasses.h"
#include "tables/TblTestEnv.h"
#include "gui/ControlState.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Every test here starts from a full inventory and a cleared message box, then frees just the
// slots it is about. A check that passes without looking at the right slot therefore shows up as a
// failure. The inventory is the global g_MyInfoState, which TearDown resets so that nothing leaks
// into the next test.
class GameChecks : public ::testing::Test {
protected:
    void SetUp() override {
        Fill();
    }
    // Every slot of tabs 1-5 filled; the cases empty what they need.
    static void Fill() {
        // Tabs are counted from 1 but the array from 0, hence t - 1. The ids start at 1000, so no
        // filled slot holds zero or a negative id.
        for (int t = 1; t <= 5; ++t)
            for (int s = 0; s < MyInfoState::kSlots; ++s) g_MyInfoState.m_aInven[t - 1][s].nItemID = 1000 + s;
        fixture::ResetMessageBox();
    }
    void TearDown() override { fixture::ResetMyInfoState(); }
    // Odd slots get 0 and even slots -3, so the cases cover both forms of an empty slot: Empty(3,
    // 4) writes -3 and Empty(3, 5) writes 0. HasInventorySpace must take both as empty, while
    // HasFreeInventorySlot takes only 0.
    static void Empty(int tab, int slot) { g_MyInfoState.m_aInven[tab - 1][slot].nItemID = slot % 2 ? 0 : -3; }
    fixture::ScopedTextTables m_texts{
        fixture::NumberedTexts({110021, 110030, 110031, 1042043, 1016019, 1140077, 1113115, 1113120}), {}};
};

TEST_F(GameChecks, InventorySpaceByRewardKind) {
    struct Case {
        int kind;
        std::vector<std::pair<int, int>> empty;  // (tab, slot) emptied
        int refusal;                             // 0: room
    };
    // Kind 0 passes with a free slot in each of the five tabs and is refused when tab 5 stays
    // full. Kind 1 looks at tabs 3, 4 and 5, and kind 8 needs two free slots in tab 4. Kind 12345
    // is accepted with nothing free at all, so a kind the check does not know is not refused.
    const Case cases[] = {
        {0, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, 0},
        {0, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, 110021},
        {1, {{3, 3}, {4, 4}, {5, 23}}, 0},
        {1, {{3, 3}, {4, 4}, {5, 24}}, 110021},  // slot 24 is past the 24 usable slots
        {2, {{3, 1}}, 1042043},
        {3, {{5, 1}}, 0},
        {3, {}, 110031},
        {4, {{2, 1}}, 110030},
        {5, {{2, 0}, {3, 0}}, 0},
        {6, {{1, 5}}, 0},
        {7, {}, 110021},
        {8, {{4, 7}}, 1042043},
        {8, {{4, 7}, {4, 9}}, 0},
        {999, {}, 1140077},
        {12345, {}, 0},
    };
    for (const Case& c : cases) {
        // Refilling undoes the slots freed by the previous case, and it resets the message box
        // too. Without that, a box left by a refusal would break the "no box" test of the next
        // accepted case.
        Fill();
        for (auto [tab, slot] : c.empty) Empty(tab, slot);
        EXPECT_EQ(HasInventorySpace(c.kind), c.refusal == 0) << c.kind;
        if (c.refusal) {
            EXPECT_TRUE(fixture::MessageBoxShows(31102)) << c.kind;
            EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(c.refusal)) << c.kind;
        } else {
            EXPECT_FALSE(fixture::MessageBoxShown()) << c.kind;
        }
    }
}

TEST_F(GameChecks, Kind888AsksForTwoEmptySlotsOfTabThreeInARedLine) {
    // One free slot is not enough for this kind. The refusal goes to the system lines instead of a
    // message box, so both places are checked.
    Empty(3, 4);
    EXPECT_FALSE(HasInventorySpace(888));
    EXPECT_FALSE(fixture::MessageBoxShown()) << "no box";
    EXPECT_EQ(fixture::LastSystemLine(), fixture::NumberedText(1016019));
    // The mask drops the top eight bits, so only the red, green and blue parts are compared.
    EXPECT_EQ(fixture::LastSystemColour() & 0xFFFFFFu, 0xFF0000u);
    // Slot 5 is odd and gets 0 while slot 4 holds -3, so the pair is counted across both forms of
    // empty.
    Empty(3, 5);
    EXPECT_TRUE(HasInventorySpace(888));
}

TEST_F(GameChecks, AFreeSlotIsAnItemIdOfExactlyZeroAmongTheUsableSlots) {
    // The function reads the records it is handed, so a local array stands in for a tab and the
    // filled global inventory plays no part.
    _ITEM_INFO records[MyInfoState::kSlots] = {};
    for (_ITEM_INFO& r : records) r.nItemID = 5;
    records[20].nItemID = -1;
    EXPECT_FALSE(HasFreeInventorySlot(records, 2)) << "-1 is not exactly 0";
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(110021));
    // Slot 18 is chosen because it is the nineteenth: within reach for tab 2, but just past the 18
    // slots searched for a tab number outside 1-9.
    records[18].nItemID = 0;
    EXPECT_TRUE(HasFreeInventorySlot(records, 2));
    EXPECT_FALSE(HasFreeInventorySlot(records, 12)) << "a tab outside 1-9 looks at 18 slots";
    // Slot 17 is the last of those 18, so tab 0 now finds it. Together with the refusal for tab 12
    // this pins the limit from both sides.
    records[17].nItemID = 0;
    EXPECT_TRUE(HasFreeInventorySlot(records, 0));
}

TEST_F(GameChecks, TheLevelTestStartsAt194) {
    // 193 and 194 sit on either side of the limit, and 255 is the highest value the one-byte level
    // can hold. It must not be read as a negative number. The first pair is spelled out so that
    // the braced ones after it take its type.
    for (auto [level, above] : {std::pair{193, false}, {194, true}, {255, true}, {1, false}}) {
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(level);
        EXPECT_EQ(IsLevel194OrAbove(), above) << level;
    }
}

TEST_F(GameChecks, APetEquipmentItemFitsOnlyItsFamilyOfPets) {
    // g_pProject is a plain pointer and the unique_ptr owns the project, so the global has to be
    // cleared before this test returns.
    auto project = std::make_unique<jProject>();
    g_pProject = project.get();
    const int savedGrade = g_nAccountGrade;
    struct Case {
        int32_t item, pet;
        int grade;
        bool fits;
        std::u16string refusal;
    };
    // Pairs of cases differ in one value to show what decides. Item 9220041 fits pet 9210013 but
    // not 9210014, and 9220101 fits 9210911 but not 9210910. Item 9220015 stays on the same pet
    // while the account grade changes: 0 and 4 are accepted, 1 and 3 are refused with a fixed text
    // instead of a numbered one.
    const Case cases[] = {
        {9220041, 9210014, 0, false, fixture::NumberedText(1113115)},
        {9220011, 9210014, 0, true, u""},
        {9220041, 9210013, 0, true, u""},
        {9220101, 9210911, 0, true, u""},
        {9220101, 9210910, 0, false, fixture::NumberedText(1113120)},
        {9220146, 9210136, 0, true, u""},
        {9220015, 9210014, 0, true, u""},
        {9220015, 9210014, 1, false, u"Pet Equip Error[53]"},
        {9220015, 9210014, 3, false, u"Pet Equip Error[53]"},
        {9220015, 9210014, 4, true, u""},
    };
    for (const Case& c : cases) {
        project->GetPet(0)->m_nKind = c.pet;
        g_nAccountGrade = c.grade;
        // A known last line goes in before each call. If it is still the last one afterwards, an
        // accepted item added no message.
        g_SystemMsg.AddMsg(u"before", 1, 2, 3, 10);
        // The held item is set to real values first, so that both outcomes can be seen: an
        // accepted item stays in hand, a refused one leaves -1 and page 0xFF.
        g_HeldItem.nItemID = c.item;
        g_HeldItem.nPage = 2;
        EXPECT_EQ(CanEquipPetItem(c.item), c.fits) << c.item << " on " << c.pet << " grade " << c.grade;
        if (c.fits) {
            EXPECT_EQ(fixture::LastSystemLine(), u"before");
            EXPECT_EQ(g_HeldItem.nItemID, c.item);
        } else {
            EXPECT_EQ(fixture::LastSystemLine(), c.refusal);
            EXPECT_EQ(fixture::LastSystemColour() & 0xFFFFFFu, 0xFFFFFFu);
            EXPECT_EQ(g_HeldItem.nItemID, -1) << "the pick is cleared";
            EXPECT_EQ(g_HeldItem.nPage, 0xFF);
        }
    }
    // Item 9220041 was refused on pet 9210014 above. With no project there is no pet to compare
    // with, and the same item is accepted.
    g_pProject = nullptr;
    g_nAccountGrade = 1;
    EXPECT_TRUE(CanEquipPetItem(9220041)) << "no map project";
    g_nAccountGrade = savedGrade;
    g_HeldItem.Reset();
}

TEST(ModelLookups, AGradeAboveFiveTakesTheRecordAfterTheMatchAndAKindTwoPetKeepsItsFirst) {
    // These are copies of the global tables, put back at the end. The checks between are EXPECT
    // and not ASSERT, so a failure still reaches the restoring lines.
    const std::vector<ModelPathRow> dolls = g_DollModelPaths, pets = g_PetModelPaths;
    // Id 9 stands twice, at index 1 and index 2. Grade 5 must give the first match, 1, and grade 6
    // the row after it, 2.
    g_DollModelPaths = {{7, u"a"}, {9, u"doll"}, {9, u"doll+"}, {0, u""}};
    g_PetModelPaths = {{3, u"pet"}, {3, u"pet+"}};
    EXPECT_EQ(GetDollModelIndex(9, 5), 1);
    EXPECT_EQ(GetDollModelIndex(9, 6), 2) << "grade 6: the index after the match";
    // A missing id must stay -1 at grade 6 too. Adding the step for high grades to a failed search
    // would give 0, a valid index.
    EXPECT_EQ(GetDollModelIndex(8, 6), -1);
    EXPECT_EQ(GetPetModelIndex(3, 6, 1), 1);
    // The third argument decides here: with 1, grade 6 moves on to index 1, and with 2 it stays at
    // the first match, 0.
    EXPECT_EQ(GetPetModelIndex(3, 6, 2), 0);
    EXPECT_EQ(GetPetModelIndex(3, 5, 1), 0);
    g_DollModelPaths = dolls;
    g_PetModelPaths = pets;
}

// Builds a small job table in which each name spells out its own key, so the text that comes back
// tells which row was chosen.
class JobNames : public TblTest {
protected:
    void SetUp() override {
        TblTest::SetUp();
        m_faction = g_MyInfoState.m_cFaction;
        std::vector<fixture::TblColumn> cols = {{5, "nID"}, {7, "szName"}, {7, "szSecond"}, {1, "c"}, {1, "f"}, {1, "s"}};
        for (int i = 0; i < 4; ++i) cols.push_back({5, "pad"});
        fixture::TblWriter w(cols);
        const int keys[][3] = {{2, 1, 3}, {5, 2, 1}, {6, 1, 4}, {1, 0, 3}, {2, 2, 3}, {2, 0, 3}, {4, 2, 1}, {3, 2, 1}};
        int id = 1;
        for (const auto& k : keys) {
            // The second name has a "b" added, so reading the wrong name column would give
            // "2,1,3b" instead of "2,1,3".
            const std::string name = std::to_string(k[0]) + "," + std::to_string(k[1]) + "," + std::to_string(k[2]);
            w.Row({int64_t{id++}, name, name + "b", int64_t{k[0]}, int64_t{k[1]}, int64_t{k[2]}});
        }
        // The file has to be written before the table object is created, so that it is there to be
        // loaded.
        Write("tb_JobGrowth.tbl", w.Bytes());
        g_pJobGrowthTbl = new JobGrowthTbl;
    }
    void TearDown() override {
        delete g_pJobGrowthTbl;
        g_pJobGrowthTbl = nullptr;
        g_MyInfoState.m_cFaction = m_faction;
        TblTest::TearDown();
    }
    int8_t m_faction = -1;
};

TEST_F(JobNames, TheHighestStepAndTheFactionChooseTheKey) {
    struct Case {
        int8_t s1, s2, s3, s4;
        int branch;
        int8_t faction;
        const char16_t* name;
    };
    // A later step wins over an earlier one: with s1 = 4 and s4 = 17 the key is 6,1,4. For s1 = 3
    // alone the faction picks the middle number, 0 giving 1 and 1 giving 2, while -1 changes the
    // first number as well. With s2 set, branch 1 leads to a key starting with 4 and branch -4 to
    // one starting with 3. No step at all gives "NonData".
    const Case cases[] = {
        {3, 0, 0, 0, 0, 0, u"2,1,3"},  {3, 0, 0, 0, 0, -1, u"1,0,3"},  {3, 0, 0, 0, 0, 1, u"2,2,3"},
        {3, 0, 0, 0, 0, 7, u"2,0,3"},  {0, 0, 2, 0, 0, 0, u"5,2,1"},   {4, 0, 0, 17, 0, 0, u"6,1,4"},
        {1, 2, 0, 0, 1, 0, u"4,2,1"},  {1, 2, 0, 0, -4, 0, u"3,2,1"},  {0, 0, 0, 0, 0, 0, u"NonData"},
    };
    for (const Case& c : cases) {
        g_MyInfoState.m_cFaction = c.faction;
        char16_t out[64] = {};
        FormatJobName(out, 64, c.s1, c.s2, c.s3, c.s4, c.branch);
        // The steps are int8_t, which a stream would print as characters, so they are cast to int
        // for the failure message.
        EXPECT_EQ(std::u16string(out), c.name) << int(c.s1) << int(c.s2) << int(c.s3) << int(c.s4) << " " << c.branch;
    }
    // The faction is still 0 from the last case, so the full name is "2,1,3". Three places hold
    // two characters and the terminator, and the x filling would show if the terminator were not
    // written.
    char16_t small[3] = {u'x', u'x', u'x'};
    FormatJobName(small, 3, 3, 0, 0, 0, 0);
    EXPECT_EQ(std::u16string(small), u"2,") << "cut to the buffer";
}

}  // namespace

namespace {

// Sets up a player at (1000, 500) for whom nothing stands in the way of opening a shop. Each test
// then spoils one thing at a time and looks at the result and the last system line.
class ShopChecks : public ::testing::Test {
protected:
    void SetUp() override {
        g_pMyPlayer = &m_player;
        // This has to be set before ResetDialogFields, which writes through it.
        s_pPlayer = &m_player;
        ResetDialogFields();
        g_MyStage.ResetListControlFields();
        m_player.SetPos(1000, 500);
        m_project = std::make_unique<jProject>();
        g_pProject = m_project.get();
        g_SystemMsg.AddMsg(u"before", 1, 2, 3, 10);
    }
    // The globals point at members of this fixture, so they are cleared before the fixture is
    // destroyed. The dialog fields can still be reset afterwards because Me() goes through
    // s_pPlayer.
    void TearDown() override {
        g_pMyPlayer = nullptr;
        g_pProject = nullptr;
        ResetDialogFields();
        g_MyStage.ResetListControlFields();
    }
    // Assigning through the LocalPlayerDialogFields reference clears only that part of the player
    // and leaves its position alone.
    static void ResetDialogFields() { Me() = LocalPlayerDialogFields{}; }
    static LocalPlayerDialogFields& Me() { return *s_pPlayer; }
    void ExpectRefusal(int text, const char* what) {
        EXPECT_FALSE(CanOpenPersonalShop()) << what;
        EXPECT_EQ(fixture::LastSystemLine(), fixture::NumberedText(text)) << what;
        EXPECT_EQ(fixture::LastSystemColour() & 0xFFFFFFu, 0xFF0000u) << what;
    }
    jObject_MyPlayer m_player;
    // The player the dialogs' fields are set on, also after g_pMyPlayer is cleared.
    static inline jObject_MyPlayer* s_pPlayer = nullptr;
    std::unique_ptr<jProject> m_project;
    fixture::ScopedTextTables m_texts{fixture::NumberedTexts({1030047, 1020007, 1030063, 1030059, 1030050, 1065032,
                                                              1030020, 1061022, 1030075, 1030066, 1030061}),
                                      {}};
};

TEST_F(ShopChecks, TheChecksRunInOrderEachWithItsLine) {
    LocalPlayerDialogFields& p = m_player;
    MyStage& st = g_MyStage;
    // With nothing set the shop may open and no line is added, which shows that each refusal below
    // comes from the field just set.
    EXPECT_TRUE(CanOpenPersonalShop());
    EXPECT_EQ(fixture::LastSystemLine(), u"before");
    // Set from the last check to the first: each new one must win over those after it.
    st.m_nBusyCounterT = 2;
    ExpectRefusal(1030075, "counter T");
    st.m_nBusyStateM = 2;
    ExpectRefusal(1061022, "state M");
    st.m_byBusyFlagS2 = 1;
    ExpectRefusal(1030020, "flag S2");
    p.m_bStateCell = true;
    ExpectRefusal(1065032, "state cell");
    p.m_byFlagR = 1;
    ExpectRefusal(1030050, "flag R");
    p.m_cSecondState = 2;
    ExpectRefusal(1030059, "second state");
    // Action 9 is accepted by itself, as the next test shows, so this refusal comes from the
    // vertical speed.
    m_player.m_nAction = 9;
    p.m_fVerticalSpeed = -0.5f;
    ExpectRefusal(1030063, "falling");
    p.m_byHoldFlag = 1;
    ExpectRefusal(1020007, "hold flag");
    p.m_cSpecialState = 3;
    ExpectRefusal(1030047, "special state 3");
    g_pMyPlayer = nullptr;
    g_SystemMsg.AddMsg(u"none", 1, 2, 3, 10);
    EXPECT_FALSE(CanOpenPersonalShop());
    EXPECT_EQ(fixture::LastSystemLine(), u"none") << "no local player: no line";
}

TEST_F(ShopChecks, AnActionOtherThanStandingOrSittingRefuses) {
    for (auto [action, ok] : {std::pair{0, true}, {9, true}, {1, false}, {10, false}}) {
        m_player.m_nAction = action;
        EXPECT_EQ(CanOpenPersonalShop(), ok) << action;
    }
}

TEST_F(ShopChecks, AShopOwnerStrictlyNearbyRefusesAndOneExactly110PixelsAwayDoesNot) {
    jObject_Player* owner = m_project->GetPlayer(7);
    owner->m_bActive = owner->m_bShow = true;
    struct Case {
        double x, y;
        int8_t shopA, shopB;
        bool refused;
    };
    // A shop value of -1 means closed, and 0 already counts as open in either place. The two axes
    // are tested separately: 109 across and 81 down is refused, while 110 across or 82 down is far
    // enough.
    const Case cases[] = {
        {1050, 500, -1, -1, false},  // no shop open
        {1050, 500, 0, -1, true},    {1050, 500, -1, 3, true},   {1110, 500, 0, 0, false},
        {890, 500, 0, 0, false},     {1109, 581, 0, 0, true},    {1000, 582, 0, 0, false},
    };
    for (const Case& c : cases) {
        owner->SetPos(c.x, c.y);
        owner->m_achShop[0] = c.shopA;
        owner->m_achShop[1] = c.shopB;
        if (c.refused) ExpectRefusal(1030066, "owner near");
        else EXPECT_TRUE(CanOpenPersonalShop()) << c.x << "," << c.y;
    }
    owner->m_achShop[0] = 0;
    owner->SetPos(1050, 500);
    // The owner still has a shop open 50 pixels away, so only the hidden state can explain that
    // the shop may open.
    owner->m_bShow = false;
    EXPECT_TRUE(CanOpenPersonalShop()) << "a hidden player is not looked at";
}

TEST_F(ShopChecks, AShopStallWithinItsBoxRefusesUnlessTheStageSkipsTheTest) {
    jObject_SHOPNPC* stall = m_project->m_ShopNPCs.Get(3);
    stall->m_bActive = true;
    struct Case {
        double x, y;
        bool refused;
    };
    // The player at (1000, 500) must be strictly within 180 across, 100 above and 200 below the stall.
    for (const Case& c : {Case{1179, 500, true}, Case{1180, 500, false}, Case{821, 500, true}, Case{820, 500, false},
                          Case{1000, 301, true}, Case{1000, 300, false}, Case{1000, 599, true}, Case{1000, 600, false}}) {
        stall->SetPos(c.x, c.y);
        if (c.refused) ExpectRefusal(1030061, "stall near");
        else EXPECT_TRUE(CanOpenPersonalShop()) << c.x << "," << c.y;
    }
    stall->SetPos(1000, 450);
    ExpectRefusal(1030061, "stall above the player");
    stall->SetPos(1000, 650);
    EXPECT_TRUE(CanOpenPersonalShop()) << "the player 150 above the stall centre: outside its 100";
    stall->SetPos(1000, 350);
    ExpectRefusal(1030061, "the player 150 below the stall centre: inside its 200");
    // The stall stays where it was just refused, so the skip setting alone changes the answer.
    g_MyStage.m_nShopNpcSkip = 1;
    EXPECT_TRUE(CanOpenPersonalShop());
}

TEST_F(ShopChecks, TheToggleSkillsAreCancelledOnlyWhenThePlayerIsFree) {
    // Two running toggles of skill 3 on a loaded map: a cancel stops both.
    jMap map;
    // The map is a local object, so the project's pointer to it is cleared again before the test
    // ends.
    m_project->m_pMap = &map;
    g_MyInfoState.m_bLoaded = true;
    _SKILL_INFO* toggles = g_MyInfoState.m_aSkillList;
    auto run = [toggles] {
        for (int i = 0; i < 2; ++i) toggles[i].nSkillID = 3, toggles[i].bValue3 = true;
    };
    auto running = [toggles] { return toggles[0].bValue3 || toggles[1].bValue3; };
    run();
    EXPECT_TRUE(CancelToggleSkillsIfFree());
    EXPECT_FALSE(running());
    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas without captures. That is why they reach the
        // player through the static Me() and not through the fixture.
        void (*set)();
    };
    const Case cases[] = {
        {"count A", [] { Me().m_nCountA = 1; }},
        {"state cell", [] { Me().m_bStateCell = true; }},
        {"flag S1", [] { g_MyStage.m_byBusyFlagS1 = 1; }},
        {"state M", [] { g_MyStage.m_nBusyStateM = 2; }},
        {"second state 3", [] { Me().m_cSecondState = 3; }},
        {"flag R", [] { Me().m_byFlagR = 1; }},
        {"special state 1", [] { Me().m_cSpecialState = 1; }},
        {"flag B", [] { Me().m_nFlagB = 1; }},
        {"count C", [] { Me().m_nCountC = 2; }},
        {"flag E", [] { g_MyStage.m_nBusyFlagE = 1; }},
        {"counter T", [] { g_MyStage.m_nBusyCounterT = 2; }},
        {"event object", [] { g_MyStage.m_bEventObjectBusy = true; }},
    };
    for (const Case& c : cases) {
        // Both resets run before each case, so the one field it sets is the only thing that can
        // block the cancel. The toggles are started again as well, to show that a blocked call
        // leaves both running.
        ResetDialogFields();
        g_MyStage.ResetListControlFields();
        c.set();
        run();
        EXPECT_FALSE(CancelToggleSkillsIfFree()) << c.what;
        EXPECT_TRUE(toggles[0].bValue3 && toggles[1].bValue3) << c.what;
    }
    ResetDialogFields();
    g_MyStage.ResetListControlFields();
    // The limits differ from those of the personal shop, which second state 2 does refuse. Here
    // state 2 and a counter of 1 both count as free.
    Me().m_cSecondState = 2;  // only 1 and 3 are busy
    g_MyStage.m_nBusyCounterT = 1;
    EXPECT_TRUE(CancelToggleSkillsIfFree());
    g_pMyPlayer = nullptr;
    EXPECT_FALSE(CancelToggleSkillsIfFree());
    m_project->m_pMap = nullptr;
    // This fixture's TearDown does not reset g_MyInfoState, so the skills and the loaded flag are
    // cleared here.
    fixture::ResetMyInfoState();
}

}  // namespace
