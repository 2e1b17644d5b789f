// The NPC warp offers and their OK answers at the loopback field server: the question asked,
// the fee against the purse and its waivers, the script's number sent once, the way back from
// the event map, the entry-item questions, the dungeon entries and the pet's refusal.
#include "NpcButtonsFixture.h"

#include "core/MapNumbers.h"
#include "gui/MessageBox.h"
#include "objects/jObject_PET.h"
#include "support/MessageBoxProbe.h"
#include "features/CEventCeremonyPanel.h"
#include "protocol/MessengerCommunity.h"
#include "ui/InterfaceHelpers.h"
#include "ui/events/WarpAnswers.h"
#include "ui/events/npc/WarpOffers.h"

namespace {

// Plays warp offers through the fixture's ClickNew and AnswerBox, then reads both sides: the
// packets that Warps collects, and the box, dialog and globals left on the client. Each Warp lists
// theme, stage, x, y, fee and the script's number. Warps hands over only what was sent since its
// last call, so a later check in the same test is not fooled by an earlier trip. Reset clears the
// shared globals around each test, but not theme, stage or level, so tests that turn on those set
// them first.
class WarpOffers : public fixture::NpcButtons {
protected:
    void SetUp() override {
        NpcButtons::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        NpcButtons::TearDown();
    }
    // Static and free of fixture state, so a test can also call it between table cases. It zeroes
    // the purse, so a paid case must set its money after this call.
    static void Reset() {
        g_NpcWarpSource = 0;
        g_byAccountFlag = 0;
        g_ReturnTheme = g_ReturnStage = 0;
        g_bWarpBlocked = false;
        g_PendingEntryAnswer = {};
        g_CommunityValues.bPageFlagA = g_CommunityValues.bPageFlagB = false;
        g_MyInfoState.m_i64Money = 0;
        fixture::ResetMessageBox();
    }
    // The OK of a box: a button of the message box dialog with that id.
    fixture::ScopedTextTables texts{{{1100031, "No money."}, {1015082, "Go?"}, {1113035, "Pet."}}, {}};
};

TEST_F(WarpOffers, AnOfferAsksAndSendsNothing) {
    ClickNew(37696);
    EXPECT_TRUE(fixture::MessageBoxShows(37697));
    EXPECT_EQ(fixture::MessageBoxText(), u"Go?");
    EXPECT_TRUE(g_NpcDialog.IsVisible());
    EXPECT_TRUE(Flush().empty());
}

TEST_F(WarpOffers, TheFeeIsPaidWhenThePurseHoldsItAndRefusedBelow) {
    g_MyInfoState.m_i64Money = 1000;
    AnswerBox(37710);
    // The limit is inclusive: 1000 pays a fee of 1000, while 999 sends nothing and brings up the
    // notice box. The NPC dialog closes once the warp is sent.
    EXPECT_EQ(Warps(), (std::vector<Warp>{{42, 2, 1886, 610, 1000, 0}}));
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    g_MyInfoState.m_i64Money = 999;
    AnswerBox(37710);
    EXPECT_TRUE(Warps().empty());
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"No money.");
}

TEST_F(WarpOffers, TheMapsAndTheAccountWaiveFees) {
    // Waivers belong to single answers, not to a map as a whole: 98/1 waives 37710 but still
    // charges 37734. For 37986 the account flag 2 decides on the same map 5/1. The purse is large
    // enough for every fee, so each case sends one warp and only its fee field differs.
    struct Case {
        int theme, stage;
        uint8_t account;
        int answer;
        bool waived;
    } cases[] = {{10, 38, 0, 37710, true}, {10, 38, 0, 37734, true}, {98, 1, 0, 37710, true},
                 {98, 1, 0, 37734, false}, {5, 1, 2, 37986, true},   {5, 1, 0, 37986, false}};
    g_MyInfoState.m_i64Money = 1000000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        g_nTheme = c.theme, g_nStage = c.stage;
        g_byAccountFlag = c.account;
        AnswerBox(c.answer);
        const auto sent = Warps();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].fee == 0, c.waived);
    }
    // Waived fees need no money.
    g_MyInfoState.m_i64Money = 0;
    // The last case left the account flag at 0, so with an empty purse the map 10/38 alone must
    // let this warp through.
    g_nTheme = 10, g_nStage = 38;
    AnswerBox(37944);
    EXPECT_EQ(Warps().size(), 1u);
}

TEST_F(WarpOffers, TheScriptNumberGoesOutOnceAndNoArgRowsKeepIt) {
    // 37708 sends its fixed 1 and leaves the 7 in place. The first 37718 then sends 7 and clears
    // it, so the second sends 0. A number left behind would be credited to the next warp.
    g_NpcWarpSource = 7;
    AnswerBox(37708);  // no arg: 1, the number stays
    AnswerBox(37718);
    AnswerBox(37718);
    EXPECT_EQ(Warps(), (std::vector<Warp>{{42, 1, 720, 800, 0, 1}, {37, 0, 950, 720, 0, 7}, {37, 0, 950, 720, 0, 0}}));
}

TEST_F(WarpOffers, TheNumberTheScriptGaveItsWarpButtonGoesOut) {
    // Here the number comes in through the script call instead of the global, which ties the Lua
    // side to the same send-once rule.
    Lua("NPC_WARP_THEME_46(4210031)");
    AnswerBox(37718);
    AnswerBox(37718);
    EXPECT_EQ(Warps(), (std::vector<Warp>{{37, 0, 950, 720, 0, 4210031}, {37, 0, 950, 720, 0, 0}}));
}

TEST_F(WarpOffers, TheWayBackLeadsToTheThemeLeft) {
    g_nTheme = 15, g_nStage = 3;
    AnswerBox(37863);
    AnswerBox(37864);
    // Only the theme changes, so stage 3 carries over. 37863 notes the place being left and 37864
    // goes back there: theme 15 has its own arrival spot at 490, 1020, while 77 comes back at 0,
    // 0.
    g_nTheme = 77;
    AnswerBox(37863);
    AnswerBox(37864);
    EXPECT_EQ(Warps(), (std::vector<Warp>{{199, 1, 280, 446, 0, 0},
                                          {15, 3, 490, 1020, 0, 0},
                                          {199, 1, 280, 446, 0, 0},
                                          {77, 3, 0, 0, 0, 0}}));
}

TEST_F(WarpOffers, ABlockedWarpAndALowLevelAreRefused) {
    g_bWarpBlocked = true;
    AnswerBox(37731);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    g_bWarpBlocked = false;
    // Level 130 is the lowest that 37764 accepts. The empty check below covers both this refusal
    // and the blocked warp before it.
    g_MyInfoState.m_byLevel = 129;
    AnswerBox(37764);
    EXPECT_TRUE(Warps().empty());
    g_MyInfoState.m_byLevel = 130;
    AnswerBox(37764);
    EXPECT_EQ(Warps().size(), 1u);
}

// 37751's warp puts the item-enchant panel (dialog 49218) away; the others leave it shown.
TEST_F(WarpOffers, OneWarpHidesTheItemEnchantPanel) {
    // 37710 is the control: it also sends a warp, so a panel hidden by every warp would fail here.
    for (const int answer : {37710, 37751}) {
        SCOPED_TRACE(answer);
        g_MyInfoState.m_i64Money = 1000000;
        g_EventCeremonyPanel.m_Dialog.SetVisible(true);
        AnswerBox(answer);
        EXPECT_EQ(Warps().size(), 1u);
        EXPECT_EQ(g_EventCeremonyPanel.m_Dialog.IsVisible(), answer != 37751);
    }
    g_EventCeremonyPanel.Hide();
}

TEST_F(WarpOffers, TheThemeFiftyWarpPaysItsFeeAndARefusalKeepsItsBox) {
    struct Case {
        const char* what;
        int64_t money;
        bool blocked;
        int theme, stage;
        std::vector<Warp> sent;
        int shownKind;  // the box left showing (-1: none)
    } const cases[] = {
        {"paid", 30000, false, 1, 1, {{50, 1, 735, 790, 30000, 7}}, -1},
        {"short purse", 29999, false, 1, 1, {}, 31102},
        {"waived on 10/38", 0, false, 10, 38, {{50, 1, 735, 790, 0, 7}}, -1},
        {"waived on 98/1", 0, false, 98, 1, {{50, 1, 735, 790, 0, 7}}, -1},
        {"warp refused", 30000, true, 1, 1, {}, 31102},
    };
    for (const Case& c : cases) {
        // Starts each case without the previous one's box, which would otherwise spoil the cases
        // that expect none. It also zeroes the script number, so the 7 has to be set after it.
        Reset();
        g_MyInfoState.m_i64Money = c.money;
        g_bWarpBlocked = c.blocked;
        g_nTheme = c.theme, g_nStage = c.stage;
        g_NpcWarpSource = 7;
        AnswerBox(37766);
        EXPECT_EQ(Warps(), c.sent) << c.what;
        if (c.shownKind < 0) {
            EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << c.what;
        } else {
            EXPECT_TRUE(fixture::MessageBoxShows(c.shownKind)) << c.what;
        }
        // A trip past the warp check has taken the number, even when the purse then refuses it.
        EXPECT_EQ(g_NpcWarpSource, c.blocked ? 7 : 0) << c.what;
    }
    // Reset leaves these two alone, so the test clears them itself.
    g_nTheme = g_nStage = 0;
}

TEST_F(WarpOffers, EntryItemsAskAgainAndDungeonsAreEntered) {
    AnswerBox(37735);
    EXPECT_TRUE(fixture::MessageBoxShows(31102)) << "no ticket";
    g_MyInfoState.m_aInven[3][5] = {};
    g_MyInfoState.m_aInven[3][5].nItemID = 8991011;
    g_MyInfoState.m_aInven[3][5].sCount = 1;
    AnswerBox(37735);
    EXPECT_TRUE(fixture::MessageBoxShows(49120));
    // The ticket does not send anything yet: the answer and the slot where the item was found are
    // parked here while box 49120 asks again.
    EXPECT_EQ(g_PendingEntryAnswer.nAnswer, 37735);
    EXPECT_EQ(g_PendingEntryAnswer.nSlot, 5);
    AnswerBox(37867);
    const auto sent = FlushOf(679);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 16u);
    // The value is the last field: four bytes at offset 12 end the 16-byte packet.
    EXPECT_EQ(Int(sent[0], 12), 104);
}

TEST_F(WarpOffers, APetOnItsWayIsCalledBackInsteadOfTheTempleWarp) {
    const uint8_t savedMode = g_cPetModeNow;
    auto* pet = project->GetPet(0);
    ASSERT_NE(pet, nullptr);
    pet->m_pOwner = &me;
    pet->m_cMode.Set(2);  // the mode the pet is in, whatever the map allows
    AnswerBox(37835);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Pet.");
    EXPECT_EQ(pet->m_nRequestedMode.Get(), 1) << "the pet is asked back";
    EXPECT_TRUE(Warps().empty());
    pet->m_cMode.Set(1);
    g_MyInfoState.m_byLevel = 120;
    AnswerBox(37835);
    EXPECT_EQ(Warps(), (std::vector<Warp>{{1121, 1, 182, 874, 0, 0}}));
    // The pet comes from the project's pool, so its slot must not go on pointing at this fixture's
    // player.
    pet->m_pOwner = nullptr;
    g_cPetModeNow = savedMode;
}

}  // namespace
