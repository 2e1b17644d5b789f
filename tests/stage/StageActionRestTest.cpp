// The rest and mount keys: their requests at the loopback field server, byte for byte, and
// their refusals in order with the lines they show.
#include <gtest/gtest.h>

#include "data/CItemManager.h"
#include "features/CSeanceAlbum.h"
#include "support/ItemFileWriter.h"
#include "features/CVLMSoulPanel.h"
#include "game/MyInfoState.h"
#include "gui/CGUIListBox.h"
#include "gui/MessageBox.h"
#include "protocol/FieldSenders.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "stage/MyStagePortalState.h"
#include "stage/PlayerRecordGlobals.h"
#include "support/ScopedGameDialog.h"
#include "support/StageActionFixture.h"
#include "ui/InterfaceHelpers.h"
#include "ui/QuickSlotEntry.h"

namespace {

using namespace stageaction;

// Simulates key presses on one stage and checks what they leave behind: the return value, the
// lines shown, the requests sent and the state changed. A test first puts stage, the player me and
// the shared globals into the wanted state, then presses a key, calls the matching Process method
// and reads Lines, Sent or Received. Because so much of that state is global, TearDown puts it
// back, and the two refusal tables run TearDown and SetUp between their rows to start each one
// fresh. The Seance keys are covered as well: calling the Seance, its refusals and switching
// cards.
class StageActionRest : public StageActionTest {
protected:
    // Every text id that HasLine is asked for in this file is in this list, so a test for another
    // line should add its id here too.
    StageActionRest()
        : StageActionTest({1034026, 1034031, 1065198, 1065208, 1022089, 1065264, 1081008, 1120021, 1090071, 1021023, 1020091, 1010179, 1041015,
                           1020054, 1020033, 1020028, 1020061}) {
        g_SeanceAlbum.Reset();
        g_SeanceAlbum.m_bUseReady = 0;
    }
    // Runs after each test and also by hand inside the refusal tables, so it has to leave the
    // globals fit for another SetUp in the same test. The base TearDown comes last.
    void TearDown() override {
        g_bMyPetFused = 0;
        g_SeanceAlbum.m_bSummonPending = g_SeanceAlbum.m_bUseReady = false;
        // An id of -1 stands for an empty slot: with it in slot 1 the Seance key answers that
        // there is no card.
        g_SeanceAlbum.m_aSlots[0].nId = g_SeanceAlbum.m_aSlots[1].nId = -1;
        g_MyInfoState.m_nSeanceSummonIndex = 0;
        g_SeanceAlbum.Reset();
        g_VLMSoulPanel.m_bRefresh = false;
        // The keeper can be a local of the test body, so the pointer must not be carried into the
        // next test.
        g_pVLKeeper = nullptr;
        g_bWarpPending = false;
        g_bMountRequestPending = 0;
        g_nPendingItemKind = g_nPendingItemSlot = 0;
        g_MyInfoState.ClearItemLists();
        // A skill slot left filled would let a later mount switch turn off entries in a skill list
        // that its test never meant to touch.
        for (auto& bar : g_QuickSlots)
            for (auto& e : bar) e.Reset();
        StageActionTest::TearDown();
    }
    bool Rest() {
        Press({kGrave});
        return stage->ProcessRestKey(me);
    }
    // The result is true for a refused press as well as for a switch, so tests tell the two apart
    // by counting the 608 requests.
    bool Mount() {
        Press({kLeftShift});
        return stage->ProcessMountKey(me);
    }
};

TEST_F(StageActionRest, TheRestKeySendsItsRequestAndSitsThePlayerDown) {
    Connect(0x0A0B);
    // A target and an effect kind are set beforehand, so that the -1 and the 0 expected below show
    // that resting really cleared them.
    me.m_asSkillTargetId[2] = 14;
    me.m_sSkillEffectKind = 1002;
    EXPECT_TRUE(Rest());
    EXPECT_EQ(me.m_nActionPhase, 2);
    EXPECT_EQ(me.m_asSkillTargetId[2], -1);
    EXPECT_EQ(me.m_sSkillEffectKind, 0);
    // The value given to Connect is expected back in the request. The 16 bytes are a 12-byte
    // header and a 4-byte body, whose first byte is 1 and whose other three are 0.
    const std::vector<uint8_t> r = LastRequest(1, 98, 16, 0x0A0B);
    ASSERT_EQ(r.size(), 16u);
    EXPECT_EQ(r[12], 1);
    EXPECT_EQ(std::vector<uint8_t>(r.begin() + 13, r.end()), std::vector<uint8_t>(3, 0));
}

TEST_F(StageActionRest, TheRestRefusalsInOrder) {
    struct Case {
        const char* name;
        void (*set)(MyStage&, jObject_MyPlayer&);
        int text, r, g, b, life;
        // The expected return value. The "rest test" row is the one refusal that shows its line
        // and still returns false, so the caller goes on.
        bool endsCall;
    } cases[] = {
        {"condition 3", [](MyStage& st, jObject_MyPlayer& me) { me.m_chCondition = 3; }, 1022089, 255, 0, 0, 1600, true},
        {"TraGr map", [](MyStage&, jObject_MyPlayer&) { g_nTheme = 106; }, 1065264, 255, 0, 0, 1600, true},
        {"rest test", [](MyStage& st, jObject_MyPlayer& me) { st.m_KeyGame.bRestAllowed = false; }, 1081008, 255, 50, 50,
         1800, false},
        {"fishing rod", [](MyStage&, jObject_MyPlayer&) { g_MyInfoState.m_aEquip[0].nItemID = 8090015; }, 1120021, 255, 50,
         50, 1600, true},
        {"tool", [](MyStage&, jObject_MyPlayer&) { g_MyInfoState.m_aEquip[0].nItemID = 9300021; }, 1090071, 255, 50, 50, 1600,
         true},
        {"no job", [](MyStage&, jObject_MyPlayer&) { g_MyInfoState.m_cJob1 = 0; }, 1021023, 255, 50, 50, 1800, true},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp once and will run TearDown once more at the end, so
        // the loop tears down first and sets up second to keep the calls paired.
        TearDown();
        SetUp();
        c.set(*stage, me);
        EXPECT_EQ(Rest(), c.endsCall) << c.name;
        EXPECT_TRUE(HasLine(c.text, c.r, c.g, c.b, c.life)) << c.name << " " << Lines().size();
        // Exactly one line may appear, so a refusal has to return before a later check can add its
        // own.
        EXPECT_EQ(Lines().size(), 1u) << c.name;
        EXPECT_TRUE(Sent(98).empty()) << c.name;
        EXPECT_EQ(me.m_nActionPhase, 0) << c.name;
    }
}

// Riding or being knocked back swallows the key: the call returns true, yet shows no line and
// sends nothing.
TEST_F(StageActionRest, ABusyPlayerDoesNotRest) {
    me.m_nRideState = 1;
    EXPECT_TRUE(Rest());
    // Cleared again so that the second press is stopped by the knock-back alone.
    me.m_nRideState = 0;
    me.SetKnockBack(3);
    EXPECT_TRUE(Rest());
    EXPECT_TRUE(Sent(98).empty());
    EXPECT_TRUE(Lines().empty());
    // With no key held the method returns false, which sets a press that was handled but ignored
    // apart from no press at all.
    Hold({});
    EXPECT_FALSE(stage->ProcessRestKey(me));
}

// On foot the key sends mode 1 and leaves the control state alone. Mounted, it sends 4 with the
// second mount or 0 without it, and sets the control state to 6.
TEST_F(StageActionRest, TheMountKeySendsItsModeByTheMountState) {
    Connect(0x0C0D);
    stage->m_KeyGame.nMountValue = 1;
    struct Case {
        bool mounted, second;
        uint8_t mode;
        int control;
    } cases[] = {{false, false, 1, -1}, {true, true, 4, 6}, {true, false, 0, 6}};
    for (const Case& c : cases) {
        stage->m_KeyPlayer.bMounted = c.mounted;
        stage->m_KeyPlayer.bSecondMount = c.second;
        // Reset to -1 before each press, because otherwise the 6 written by the second row would
        // hide whether the third row writes it again.
        me.m_nControlState = -1;
        EXPECT_TRUE(Mount());
        EXPECT_EQ(me.m_nControlState, c.control) << int(c.mode);
    }
    const auto got = Received(3);
    ASSERT_EQ(got.size(), 3u);
    const uint8_t modes[3] = {1, 4, 0};
    for (int i = 0; i < 3; ++i) {
        const std::vector<uint8_t>& r = got[i];
        ASSERT_EQ(r.size(), 16u);
        EXPECT_EQ(IdOf(r), 608);
        EXPECT_EQ(r[12], modes[i]);
        EXPECT_EQ(r[13] | r[14] | r[15], 0);
    }
    // The value passed to Connect travels as four bytes at offset 8, just before the body.
    EXPECT_EQ(At<uint32_t>(got[0], 8), 0x0C0Du);
}

// The skill sits in list 10 and no quick slot refers to it, so the switch has to find it in the
// list itself.
TEST_F(StageActionRest, TheMountSwitchTurnsTheToggledSkillsOff) {
    stage->m_KeyGame.nMountValue = 1;
    int cap = 0;
    _SKILL_INFO* list = g_MyInfoState.SkillList(10, &cap);
    // Stops the test if the list is too short for the entry at index 3 used below.
    ASSERT_GE(cap, 8);
    list[3].nSkillID = 31105;
    list[3].bValue3 = true;
    list[3].nBuffTime = 90;
    me.m_nActionPhase = 3;
    me.SetAttackDamage(55);
    EXPECT_TRUE(Mount());
    EXPECT_FALSE(list[3].bValue3);
    EXPECT_EQ(list[3].nBuffTime, 0);
    EXPECT_EQ(me.m_nActionPhase, 0);
    EXPECT_EQ(me.GetAttackDamage(), 0);
    EXPECT_EQ(Sent(608).size(), 1u);
}

TEST_F(StageActionRest, TheMountRefusalsInOrder) {
    // Static because the rows are plain function pointers: a lambda turned into one cannot
    // capture, but it may name a static local. It also stays alive across the TearDown calls in
    // the loop.
    static CVLKeeper keeper;
    keeper.m_nOpponentId = -1;
    struct Case {
        const char* name;
        void (*set)(MyStage&, jObject_MyPlayer&);
        // A text of -1 marks the row where the switch is allowed: no line, but one request.
        int text, r, g, b, life;  // text 0: silent
    } cases[] = {
        {"changing stage", [](MyStage& st, jObject_MyPlayer& me) { st.m_bChangingStage = 1; }, 0, 0, 0, 0, 0},
        {"theme 1 stage 96", [](MyStage&, jObject_MyPlayer&) { g_nTheme = 1, g_nStage = 96; }, 0, 0, 0, 0, 0},
        {"theme 100 on foot", [](MyStage&, jObject_MyPlayer&) { g_nTheme = 100, g_nStage = 7; }, 1020091, 255, 0, 0, 1600},
        {"mount block", [](MyStage& st, jObject_MyPlayer& me) { st.m_KeyGame.nMountBlock = 1; }, 0, 0, 0, 0, 0},
        {"theme 101", [](MyStage& st, jObject_MyPlayer& me) { g_nTheme = 101, st.m_KeyPlayer.bMounted = 1; }, 1041015, 255,
         0, 0, 1600},
        {"condition 3", [](MyStage& st, jObject_MyPlayer& me) { me.m_chCondition = 3; }, 1022089, 255, 0, 0, 1600},
        {"pet fused", [](MyStage&, jObject_MyPlayer&) { g_bMyPetFused = 1; }, 1020054, 255, 0, 0, 1600},
        {"cash shop", [](MyStage& st, jObject_MyPlayer& me) { st.m_bCashShopOpen = 1; }, 0, 0, 0, 0, 0},
        {"mount timer", [](MyStage& st, jObject_MyPlayer& me) { st.m_KeyPlayer.nMountTimer = 5; }, 1020033, 255, 0, 0, 1600},
        {"no mount", [](MyStage& st, jObject_MyPlayer& me) { st.m_KeyGame.nMountValue = 0; }, 1020028, 255, 0, 0, 1600},
        {"guide map", [](MyStage&, jObject_MyPlayer&) { g_nTheme = 1, g_nStage = 92; }, 1020061, 255, 50, 50, 1800},
        {"theme 100 stage 30 is allowed", [](MyStage& st, jObject_MyPlayer& me) { g_nTheme = 100, g_nStage = 30,
                                                                   st.m_KeyPlayer.bMounted = 1; },
         -1, 0, 0, 0, 0},
        {"private shop", [](MyStage& st, jObject_MyPlayer& me) { st.m_KeyGame.nShopState = 2; }, 1010179, 255, 50, 50, 1600},
        {"mini-game partner", [](MyStage&, jObject_MyPlayer&) { g_pVLKeeper = &keeper, keeper.m_nOpponentId = 12; }, 1010179,
         255, 0, 0, 1600},
        {"map move pending", [](MyStage&, jObject_MyPlayer&) { g_bWarpPending = true; }, 1010179, 255, 0, 0, 1600},
        {"trade", [](MyStage&, jObject_MyPlayer&) { g_MyInfoState.m_abyModeFlag[0] = g_MyInfoState.m_abyModeFlag[1] = 1; }, 1010179, 255, 50, 50,
         1600},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // Set before the row's own change, so that the "no mount" row can put it back to 0 and the
        // other rows are not refused for lack of a mount.
        stage->m_KeyGame.nMountValue = 1;
        c.set(*stage, me);
        EXPECT_TRUE(Mount()) << c.name;
        if (c.text > 0) {
            EXPECT_TRUE(HasLine(c.text, c.r, c.g, c.b, c.life)) << c.name;
        } else {
            EXPECT_TRUE(Lines().empty()) << c.name;
        }
        // Only -1 expects a request. A text of 0 or a real text id both expect none, so a silent
        // refusal cannot pass for a switch.
        EXPECT_EQ(Sent(608).size(), c.text == -1 ? 1u : 0u) << c.name;
    }
}

// Having a keeper is not enough to refuse. The refusal table gives its keeper opponent 12, while
// this one is left as constructed and the request goes out.
TEST_F(StageActionRest, AMiniGameWithoutAPartnerLetsTheMountSwitch) {
    stage->m_KeyGame.nMountValue = 1;
    CVLKeeper keeper;
    g_pVLKeeper = &keeper;
    EXPECT_TRUE(Mount());
    EXPECT_EQ(Sent(608).size(), 1u);
}

// The item window stays open throughout, and each panel is opened beside it for one pass of the
// loop, so the two panels are tried separately.
TEST_F(StageActionRest, TheItemWindowWithAnItemPanelOpenRefusesTheMountSwitch) {
    stage->m_KeyGame.nMountValue = 1;
    fixture::ScopedGameDialog window(800000, 0, 0);
    window->SetVisible(true);
    EXPECT_TRUE(Mount());  // the item window alone does not refuse
    EXPECT_EQ(Sent(608).size(), 1u);
    for (int panel : {70891, 800018}) {
        fixture::ScopedGameDialog open(panel, 0, 0);
        open->SetVisible(true);
        // Without this the line from the first panel would satisfy the check for the second.
        ClearLines();
        EXPECT_TRUE(Mount()) << panel;
        EXPECT_TRUE(HasLine(1010179, 255, 50, 50, 1600)) << panel;
        // Still 1 from the press before the loop, so neither refused press added a request.
        EXPECT_EQ(Sent(608).size(), 1u) << panel;
    }
}

// Pins where in the method the pending item is cleared: after the fused-pet check and before the
// cash shop check. The request flag and the panel refresh come only with a request that is sent.
TEST_F(StageActionRest, TheMountSwitchClearsThePendingItemAndWaitsForItsAnswer) {
    stage->m_KeyGame.nMountValue = 1;
    // A refusal before the pending item is cleared keeps it.
    g_nPendingItemKind = 3, g_nPendingItemSlot = 9;
    g_bMyPetFused = 1;
    EXPECT_TRUE(Mount());
    EXPECT_EQ(g_nPendingItemSlot, 9);
    // Lifted so that the next press gets past this check and reaches the cash shop one.
    g_bMyPetFused = 0;
    // The cash shop returns after it: cleared, nothing sent.
    stage->m_bCashShopOpen = 1;
    EXPECT_TRUE(Mount());
    EXPECT_EQ(g_nPendingItemKind, 0);
    EXPECT_EQ(g_nPendingItemSlot, 0);
    EXPECT_EQ(g_bMountRequestPending, 0);
    EXPECT_FALSE(g_VLMSoulPanel.m_bRefresh);
    stage->m_bCashShopOpen = 0;
    EXPECT_TRUE(Mount());
    EXPECT_EQ(Sent(608).size(), 1u);
    EXPECT_EQ(g_bMountRequestPending, 1);
    EXPECT_TRUE(g_VLMSoulPanel.m_bRefresh);
}

// A quick slot entry here holds an id, a list number and an index in that list: {20107, 2, 5}
// leads to entry 5 of list 2. The switch follows it and clears the entry's on flag, cool time and
// buff time.
TEST_F(StageActionRest, TheMountSwitchTurnsOffTheSwitchedOnSkillsOfTheQuickSlots) {
    stage->m_KeyGame.nMountValue = 1;
    int cap = 0;
    _SKILL_INFO* list = g_MyInfoState.SkillList(2, &cap);
    ASSERT_GE(cap, 6);
    list[5].nSkillID = 20107, list[5].bValue3 = true, list[5].nCoolTime = 40, list[5].nBuffTime = 80;
    list[1].nSkillID = 20101, list[1].bValue3 = false, list[1].nCoolTime = 40;
    // One slot of each, one slot out of its list's range, and one item that must not count.
    g_QuickSlots[0][1] = {20107, 2, 5};
    g_QuickSlots[1][4] = {20101, 2, 1};
    // The index equals the capacity, one past the last entry, so following it without a range
    // check would touch memory outside the list.
    g_QuickSlots[2][0] = {20109, 2, static_cast<int16_t>(cap)};
    g_QuickSlots[3][2] = {8800010, 2, 5};
    me.m_nActionPhase = 3;
    EXPECT_TRUE(Mount());
    EXPECT_FALSE(list[5].bValue3);
    EXPECT_EQ(list[5].nCoolTime, 0);
    EXPECT_EQ(list[5].nBuffTime, 0);
    EXPECT_EQ(list[1].nCoolTime, 40);  // switched off already: left as it is
    EXPECT_EQ(me.m_nActionPhase, 0);
    EXPECT_EQ(Sent(608).size(), 1u);
}

// A question of kind 37523 is closed and the switch goes ahead. One of kind 37607 stays open and
// holds the request back, though the key still returns true.
TEST_F(StageActionRest, AQuestionOfKind37523IsClosedByTheMountKey) {
    stage->m_KeyGame.nMountValue = 1;
    g_MessageBoxDialog.SetVisible(true);
    g_nMessageBoxKind = 37523;
    EXPECT_TRUE(Mount());
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(Sent(608).size(), 1u);
    g_MessageBoxDialog.SetVisible(true);
    g_nMessageBoxKind = 37607;
    EXPECT_TRUE(Mount());
    EXPECT_TRUE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(Sent(608).size(), 1u);
    // The box and its kind are globals that this class's TearDown does not touch, so the test puts
    // them back itself.
    g_MessageBoxDialog.SetVisible(false);
    g_nMessageBoxKind = -1;
}

// Three presses walk through the outcomes: no card gives a line, a card makes one skill call and
// sets the pending flag, and that flag makes the third press answer with a line instead of a
// second call.
TEST_F(StageActionRest, TheSeanceKeyCallsTheSeanceSkillOnce) {
    constexpr int kLeftAlt = 0x38;
    g_SeanceAlbum.m_bUseReady = true;
    Press({kLeftAlt});
    stage->ProcessSeanceKeys(me);
    EXPECT_TRUE(HasLine(1034026, 255, 255, 255, 1600));  // no card in slot 1
    EXPECT_EQ(stage->m_nUseSkillCalls, 0);
    g_SeanceAlbum.m_aSlots[1].nId = 7;
    g_MyInfoState.m_nSeanceSummonIndex = 4;
    Press({kLeftAlt});
    stage->ProcessSeanceKeys(me);
    ASSERT_EQ(stage->m_nUseSkillCalls, 1);
    EXPECT_EQ(stage->m_anLastUseSkill[0], 0);
    // The middle argument is the summon index set above, 4.
    EXPECT_EQ(stage->m_anLastUseSkill[1], 4);
    EXPECT_EQ(stage->m_anLastUseSkill[2], 1);
    EXPECT_TRUE(g_SeanceAlbum.m_bSummonPending);
    ClearLines();
    Press({kLeftAlt});
    stage->ProcessSeanceKeys(me);
    EXPECT_TRUE(HasLine(1034031, 255, 255, 255, 1600));
    EXPECT_EQ(stage->m_nUseSkillCalls, 1);
}

TEST_F(StageActionRest, TheSeanceCardKeysSwitchToThePreviousAndNextCard) {
    constexpr int kComma = 0x33, kPeriod = 0x34;
    // Usable cards in cells 0, 2 and 5 of kind 1, page 1, with their item records.
    fixture::ItemFileWriter w;
    for (int k : {0, 2, 5}) {
        g_SeanceAlbum.SetCard(1, 0, CSeanceAlbum::kFirstCell + k, 1, 6800010 + k, 100, 0, 0);
        w.items.cat2.Append(fixture::MakeItem<ItemRec6800000>(6800010 + k, u"Card"));
    }
    const std::vector<uint8_t> bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    g_MyInfoState.m_bLoaded = true;
    // Its destructor also runs when a later check leaves the test early, so the global item
    // manager does not keep these three cards for the tests that follow.
    struct Restore {
        ~Restore() {
            const std::vector<uint8_t> empty = fixture::ItemFileWriter().Plain();
            g_ItemManager.LoadItemBytes(empty.data(), empty.size());
            g_MyInfoState.m_bLoaded = false;
        }
    } restore;
    g_SeanceAlbum.UpdateQuickCount();
    // Emptied so that the cells gathered below come from the key presses alone.
    g_FieldServer.m_Sent.clear();
    // Collects the cell, byte 20, of each 36-byte request 575 whose byte 24 is 0. The id is read
    // low byte first: 575 is 2 * 256 + 63, so byte 2 is 63 and byte 3 is 2.
    auto equipped = [] {
        std::vector<int> cells;
        for (const auto& r : g_FieldServer.m_Sent)
            if (r.size() == 36 && r[2] == (575 & 0xFF) && r[3] == (575 >> 8) && r[24] == 0) cells.push_back(r[20]);
        return cells;
    };
    for (int key : {kComma, kPeriod, kPeriod}) {
        // Set before each press, so that no press depends on what the one before left in the flag.
        g_SeanceAlbum.m_bUseReady = 1;
        Press({key});
        stage->ProcessSeanceKeys(me);
    }
    // The previous key equips the card at the cursor and steps back to cell 5; the next key steps
    // on to cell 0, then to cell 2, and equips each.
    EXPECT_EQ(equipped(), (std::vector<int>{0, 0, 2}));
    EXPECT_EQ(stage->m_nUseSkillCalls, 0);
    // The TraGr event map refuses them with its line.
    g_nTheme = 106, g_nStage = 3;
    g_SeanceAlbum.m_bUseReady = 1;
    Press({kComma});
    stage->ProcessSeanceKeys(me);
    // Still the three from before, so the refused press equipped nothing.
    EXPECT_EQ(equipped().size(), 3u);
    EXPECT_TRUE(HasLine(1065264, 255, 0, 0, 1600));
}

TEST_F(StageActionRest, TheSeanceKeyRefusesInItsOrder) {
    constexpr int kLeftAlt = 0x38;
    fixture::ScopedGameDialog trade(25000, 0, 0);
    // The trade refusal is written into this list box and not among the lines, so the test has to
    // supply one with the id 25010.
    auto* list = new CGUIListBox(&*trade);
    list->m_nID = 25010, list->m_nType = GUI_CONTROL_LISTBOX;
    trade->AddControl(list);
    g_SeanceAlbum.m_aSlots[1].nId = 7;
    // Without a card in the album nothing at all happens.
    g_SeanceAlbum.m_bSummonPending = true;
    Press({kLeftAlt});
    stage->ProcessSeanceKeys(me);
    EXPECT_TRUE(Lines().empty());
    // A trade is told before a Seance already called.
    g_SeanceAlbum.m_bUseReady = true;
    g_MyInfoState.m_abyModeFlag[0] = g_MyInfoState.m_abyModeFlag[1] = 1;
    Press({kLeftAlt});
    stage->ProcessSeanceKeys(me);
    ASSERT_EQ(list->GetSize(), 1);
    EXPECT_EQ(list->GetItem(0)->dwColor, 0xFFFF0000u);
    EXPECT_TRUE(Lines().empty());
    // Ends the trade by clearing the mode flags, so the next press gets as far as the pending
    // check.
    g_MyInfoState.ClearItemLists();
    Press({kLeftAlt});
    stage->ProcessSeanceKeys(me);
    EXPECT_TRUE(HasLine(1034031, 255, 255, 255, 1600));
    // On the practice stage the key calls the Seance too (only the automatic summon waits there).
    g_SeanceAlbum.m_bSummonPending = false;
    g_nTheme = 0, g_nStage = 1;
    Press({kLeftAlt});
    stage->ProcessSeanceKeys(me);
    EXPECT_EQ(stage->m_nUseSkillCalls, 1);
}

// The indexes lie below the list and past its end. Besides making no skill call, the refusal must
// leave the pending flag off, or later presses would be told that a Seance is already called.
TEST_F(StageActionRest, ASeanceSkillIndexOutsideTheListIsRefused) {
    constexpr int kLeftAlt = 0x38;
    g_SeanceAlbum.m_bUseReady = true;
    g_SeanceAlbum.m_aSlots[1].nId = 7;
    for (int index : {-1, 10, 200}) {
        g_MyInfoState.m_nSeanceSummonIndex = index;
        Press({kLeftAlt});
        stage->ProcessSeanceKeys(me);
        EXPECT_EQ(stage->m_nUseSkillCalls, 0) << index;
        EXPECT_FALSE(g_SeanceAlbum.m_bSummonPending) << index;
    }
}

}  // namespace
