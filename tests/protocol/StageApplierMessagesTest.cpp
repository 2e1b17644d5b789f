// The stage's appliers end to end: the loopback field server sends the hold state (691), the
// appearance change's result (595), the wedding preview (650), the VLKeeper state (547), the
// server's announcements (736) and the player marks (930), and the stage shows what each asks.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "StageMessageFixture.h"
#include "SystemLines.h"
#include "features/CWedding.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/MessageBox.h"
#include "protocol/FieldStates.h"
#include "scenes/MyCharSelect.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_Item.h"
#include "stage/MyStage.h"
#include "stage/MyStageCountdowns.h"
#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "support/FieldDelivery.h"
#include "support/HoldSequence.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "support/TitleNicknameTable.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"

namespace {

using namespace statefix;

// The hold's effect (6001-7000) and the release's skill effect (1001-2000).
void InstallHoldEffectPacks() {
    // One motion record serves both packs: sixteen actions of two frames each.
    fixture::MotionRecord rec;
    rec.name = "fx";
    for (int a = 0; a < 16; ++a) {
        fixture::MotionActionRecord act;
        act.name = "a";
        for (int i = 0; i < 2; ++i) act.frames.push_back(fixture::Frame(2, 0));
        rec.actions.push_back(act);
    }
    // Pack slot 44 has to cover effect 6463, which the tests look for after a hold, and slot 39
    // effect 1248, which they look for after a release.
    for (const auto& [slot, first, last] : {std::tuple{44, 6001, 7000}, std::tuple{39, 1001, 2000}}) {
        const std::vector<int32_t> ids = packfix::Ids({{first, last}});
        packfix::ReadInto(*g_pSpritePackList, slot, {{0, 0, ids, fixture::SimpleSprite(1)}},
                          {{0, 0, ids, fixture::WriteMotion(rec)}});
    }
}

// Adds the texts, effect packs and cleanup these messages need to the shared stage fixture. The
// tests send a packet through the loopback server and then read the stage's globals, the players
// and the effect pool.
class StageApplierMessages : public StageMessageTest {
protected:
    StageApplierMessages() : StageMessageTest({{1010034, "no keeper game"},
                                               {1015515, "keeper refused"},
                                               {1030022, "keeper refused 1"},
                                               {1030038, "keeper refused 3"},
                                               {1030039, "keeper refused other"},
                                               {1015516, "keeper ended"},
                                               {1015448, "notice one"},
                                               {1015452, "notice eleven"}}) {}
    void SetUp() override {
        StageMessageTest::SetUp();
        InstallHoldEffectPacks();
    }
    // Puts back the globals the appliers write. The notice test also calls it between its cases,
    // so it has to work at any point and more than once, which is why freed pointers are set to
    // null.
    void Reset() override {
        g_MyStage.m_bStageHold = 0;
        g_nQuitCountdownA = g_nQuitCountdownB = -1;
        // The tests point this at a game on their own stack, so it is cleared here and not
        // deleted.
        g_pVLKeeper = nullptr;
        g_MyStage.m_nKeeperOpponentLook = -1;
        g_MyStage.m_bKeeperDuel = 0;
        for (jObject_Player** doll : {&g_pWeddingDollA, &g_pWeddingDollB}) {
            delete *doll;
            *doll = nullptr;
        }
        for (jObject** button : {&g_pWeddingButtonA, &g_pWeddingButtonB}) {
            if (*button) {
                // The sprite and motion are deleted separately and before the button, since they
                // are reached through it.
                delete (*button)->GetSprite();
                delete (*button)->m_pMotion;
                delete *button;
            }
            *button = nullptr;
        }
        g_MyStage.m_bWeddingShout = 0;
        g_MyStage.m_nWeddingShoutTime = 0;
        g_MyStage.m_bCashShopMap = 0;
        g_MyStage.m_szStageNoticeText.clear();
    }
    // Body's offsets count from the start of the packet, whose header takes 12 bytes: a body of 16
    // bytes covers offsets 12 to 27, and the state at 24 is the last field used.
    static Bytes Hold(int32_t id, int32_t value, int32_t owner, uint8_t state) {
        return Body(16, {{12, 4, id}, {16, 4, value}, {20, 4, owner}, {24, 1, state}});
    }
};

}  // namespace

TEST_F(StageApplierMessages, TheLocalPlayerIsHeldWithTheEffectAndReleasedToTheFinishedState) {
    ClearPool();
    // Value 0 is what makes this a real hold. With another value the same message shows a mark
    // item instead and holds nobody.
    ASSERT_TRUE(Send(691, Hold(kMe, 0, 99, 1)));
    EXPECT_EQ(me.m_byServerEffectState, 1);
    EXPECT_EQ(me.m_nServerEffectValue, 0);
    EXPECT_EQ(me.GetAction(), 15);
    EXPECT_TRUE(me.m_bFlag4);
    EXPECT_FALSE(me.m_bFlag5);
    EXPECT_EQ(g_MyStage.m_bStageHold, 1) << "the stage's hold flag";
    const std::vector<jObject_Effect*> holds = PoolOfKind(6463);
    ASSERT_EQ(holds.size(), 1u);
    EXPECT_EQ(holds[0]->m_nServerId, kMe);
    EXPECT_DOUBLE_EQ(holds[0]->GetX(), 300.0);
    EXPECT_DOUBLE_EQ(holds[0]->GetY(), 400.0);

    // State 2 asks for the release, but the player ends at 3. The two flags also change places:
    // the fourth was set during the hold, the fifth is set after it.
    ASSERT_TRUE(Send(691, Hold(kMe, 0, 99, 2), true));
    EXPECT_EQ(me.m_byServerEffectState, 3) << "released, then finished";
    EXPECT_EQ(g_MyStage.m_bStageHold, 0);
    EXPECT_FALSE(me.m_bFlag4);
    EXPECT_TRUE(me.m_bFlag5);
    EXPECT_EQ(PoolOfKind(1248).size(), 1u) << "the release's effect";
}

// Runs the scripted hold and delivers its packets over the same path as a server's, checking the
// stage after each one.
TEST_F(StageApplierMessages, TheLocalServersHoldHoldsThePlayerAfter60StepsAndReleasesIt60Later) {
    ClearPool();
    fixture::HoldSequence hold(kMe);
    std::vector<std::pair<int, int>> sent;  // (step, state)
    for (int step = 1; step <= 200; ++step) {
        int state = 0;
        const std::vector<uint8_t> packet = hold.Step(&state);
        // An empty packet means the sequence has nothing to send at this step.
        if (packet.empty()) continue;
        sent.push_back({step, state});
        ASSERT_TRUE(fixture::DeliverInOrder(peer, {packet}, false));
        if (state == 1) {
            EXPECT_EQ(g_MyStage.m_bStageHold, 1);
            EXPECT_EQ(PoolOfKind(6463).size(), 1u) << "the hold effect plays";
        } else {
            EXPECT_EQ(g_MyStage.m_bStageHold, 0);
            EXPECT_EQ(me.m_byServerEffectState, 3) << "the hold ends";
        }
    }
    // Comparing the full list also shows that none of the other 198 steps sent anything, including
    // the 80 after the release.
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{60, 1}, {120, 2}}));
    EXPECT_TRUE(hold.Done());
}

TEST_F(StageApplierMessages, AHoldWithAValuePutsTheMarkItemAboveThePlayerAndNoHold) {
    // The mark item's icon and the first motion of its pack.
    packfix::InstallRange(*g_pSpritePackList, 23, {9900003});
    jSprite icon;
    MediaFile file(fixture::SimpleSprite(1), u"icon.spr");
    ASSERT_TRUE(icon.Read(file, true));
    // The icon map keeps a plain pointer to the local icon.
    g_mapItemIcon[9900003].pSprite = &icon;
    // Declared after the icon, so it is destroyed first and takes the map entry out while the icon
    // still exists, even when an assertion leaves the test early.
    struct Forget {
        ~Forget() { g_mapItemIcon.erase(9900003); }
    } forget;
    ClearPool();
    ASSERT_TRUE(Send(691, Hold(kMe, 3, 44, 1)));
    EXPECT_EQ(me.m_byServerEffectState, 0) << "the hold byte is cleared";
    EXPECT_EQ(me.m_nServerEffectValue, 3);
    EXPECT_NE(me.GetAction(), 15);
    EXPECT_EQ(g_MyStage.m_bStageHold, 0);
    // The effect plays as it does for a real hold; what is missing is the held action, the state
    // and the stage flag.
    EXPECT_EQ(PoolOfKind(6463).size(), 1u);
    jObject_Item* mark = nullptr;
    for (int i = 0; i < jProject::kItems; ++i)
        if (jObject_Item* it = project->GetItem(i); it && it->m_bActive && it->m_nKind == 9900003) mark = it;
    ASSERT_NE(mark, nullptr);
    // The mark belongs to the owner named in the packet (44), not to the player it hangs over.
    EXPECT_EQ(mark->m_nOwnerId, 44);
    EXPECT_FALSE(mark->m_bShow);
    EXPECT_DOUBLE_EQ(mark->GetX(), 300.0);
    // The mark hangs 30 above the player, who stands at 300, 400 as the effect position in the
    // first hold test shows.
    EXPECT_DOUBLE_EQ(mark->GetY(), 370.0);
    EXPECT_FLOAT_EQ(mark->m_fScale, 0.05f);
    EXPECT_EQ(mark->m_nFadeTimer, 400);
}

// One server index can fill several slots: 2 and 5 both carry kOther here, so a single message has
// to reach both of them. Slot 8 carries a different index.
TEST_F(StageApplierMessages, AnotherPlayerIsHeldInEveryVisibleSlotWithoutAStateAndWithoutTheStageFlag) {
    ClearPool();
    for (int slot : {2, 5}) Slot(slot).m_bShow = true;
    Slot(8).m_bShow = true;
    // A third slot of the index that already has a state value is passed over.
    jObject_Player& busy = Slot(9);
    busy.m_bActive = true;
    busy.m_bShow = true;
    busy.m_nServerId = kOther;
    // This alone sets the slot apart from 2 and 5: it is active, visible and has the same index,
    // and is still skipped.
    busy.m_nState = 1;
    fixture::Dress(busy, art);
    ASSERT_TRUE(Send(691, Hold(kOther, 0, 1, 1)));
    for (int slot : {2, 5}) {
        EXPECT_EQ(Slot(slot).m_byServerEffectState, 1) << slot;
        EXPECT_EQ(Slot(slot).GetAction(), 15) << slot;
    }
    EXPECT_EQ(busy.m_byServerEffectState, 0);
    EXPECT_EQ(Slot(8).m_byServerEffectState, 0) << "another index";
    // One effect for each of the two slots held, and none for the busy one.
    EXPECT_EQ(PoolOfKind(6463).size(), 2u);
    EXPECT_EQ(g_MyStage.m_bStageHold, 0) << "only the local player holds the stage";
    // A slot out of sight is not held.
    Slot(2).m_bShow = false;
    // Clearing the state by hand shows that the release does not depend on an earlier hold: the
    // slot still goes to 3, while hidden slot 2 keeps its 1.
    Slot(5).m_byServerEffectState = 0;
    ASSERT_TRUE(Send(691, Hold(kOther, 0, 1, 2)));
    EXPECT_EQ(Slot(2).m_byServerEffectState, 1);
    EXPECT_EQ(Slot(5).m_byServerEffectState, 3);
}

// Checks the mapping from result to text directly first, then sends one refusal and one success to
// see the box and the body follow it.
TEST_F(StageApplierMessages, AnAppearanceChangeShowsTheTextOfItsResult) {
    const struct {
        int32_t result;
        int text;
    } cases[] = {{0, 1010112},   {1, 1074222},   {-1, 210002},  {-2, 210003},  {-3, 1010107},
                 {-4, 210004},   {-5, 210005},   {-6, 210007},  {-7, 210009},  {-8, 1073018},
                 {-9, 1120011},  {-10, 1074215}, {-11, 210012}, {-12, 210008}, {2, 210008}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(MyStage::AvatarChangeResultText(c.result), c.text);
    }
    // Over the wire: the box shows the result's text; a refusal leaves the body as it was.
    jSprite* const body = me.GetSprite();
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(Send(595, Body(4, {{12, 4, -12}})));
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), std::u16string(GetStringText(210008)));
    EXPECT_EQ(me.GetSprite(), body);
    // Takes the refusal's box away, so that the next text is read from a box the success opened.
    fixture::ResetMessageBox();
    ASSERT_TRUE(Send(595, Body(4, {{12, 4, 0}}), true));
    EXPECT_EQ(fixture::MessageBoxText(), std::u16string(GetStringText(1010112)));
    EXPECT_NE(me.GetSprite(), body) << "the body of the player state's avatar";
}

TEST_F(StageApplierMessages, ServerNoticesShowTheirTextsAndTheFifthAndSixteenthStartTheExitCountdowns) {
    // The group counts as much as the kind. Kind 5 starts the first countdown in group 0 and does
    // nothing in groups 1 and 2; kind 16 starts the second in group 1 and does nothing in group 0.
    const struct {
        int kind, group;
        const char16_t* text;
        int16_t a, b;
    } cases[] = {{1, 0, u"notice one", -1, -1},   {5, 0, u"", 400, -1}, {11, 1, u"notice eleven", -1, -1},
                 {16, 1, u"", -1, 400},          {5, 1, u"", -1, -1},  {16, 0, u"", -1, -1},
                 {5, 2, u"", -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.group);
        // Without this, the 400 started by one case would still be running in the next, which
        // expects -1.
        Reset();
        // The kind is a single byte at 12 and the group a 16-bit value at 14, so byte 13 belongs
        // to neither.
        ASSERT_TRUE(Send(736, Body(4, {{12, 1, c.kind}, {14, 2, c.group}})));
        EXPECT_EQ(g_MyStage.m_szStageNoticeText, std::u16string(c.text));
        EXPECT_EQ(g_nQuitCountdownA, c.a);
        EXPECT_EQ(g_nQuitCountdownB, c.b);
    }
}

// Sends the same refusal twice, first without a game and then with one. The missing game is
// reported before the action is looked at, so the first answer is not the refusal's own text.
TEST_F(StageApplierMessages, TheVLKeeperStateNeedsTheGameAndTellsTheRefusals) {
    Bytes state = Body(68, {{12, 4, -2}, {16, 4, kMe}});
    ASSERT_TRUE(Send(547, state));
    EXPECT_EQ(sysline::MainLines(), (std::vector<sysline::Line>{{u"no keeper game", 250, 50, 50, 1000}}));
    CVLKeeper game;
    g_pVLKeeper = &game;
    // A fresh message object drops the first line; the comparison below is with the full list of
    // lines.
    g_SystemMsg = CSystemMsg();
    ASSERT_TRUE(Send(547, state, true));
    EXPECT_EQ(sysline::MainLines(), (std::vector<sysline::Line>{{u"keeper refused", 250, 50, 50, 1000}}));
    EXPECT_EQ(game.m_nState, -1);
}

TEST_F(StageApplierMessages, EveryVLKeeperActionOutsideOneToThreeIsARefusalByItsText) {
    CVLKeeper game;
    g_pVLKeeper = &game;
    // Actions -1, -2 and -3 have texts of their own. Whatever else falls outside 1 to 3 shares
    // one, and that includes 0 and 4, the values right beside the valid range.
    const struct {
        int32_t action;
        const char16_t* text;
    } cases[] = {{-1, u"keeper refused 1"}, {-2, u"keeper refused"},       {-3, u"keeper refused 3"},
                 {-4, u"keeper refused other"}, {0, u"keeper refused other"}, {4, u"keeper refused other"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        g_SystemMsg = CSystemMsg();
        // Any state other than -1 will do here: it proves that the refusal itself sets the state
        // back.
        game.m_nState = 5;
        ASSERT_TRUE(Send(547, Body(68, {{12, 4, c.action}, {16, 4, kMe}})));
        EXPECT_EQ(sysline::MainLines(), (std::vector<sysline::Line>{{c.text, 250, 50, 50, 1000}}));
        EXPECT_EQ(game.m_nState, -1);
        EXPECT_EQ(game.m_bSinglePlay, 0) << "nothing started";
    }
}

// The steps run on one game and build on each other. The single-player start sets both the
// single-play and the side flag to 1, which is what lets the duel after it show that it clears
// them.
TEST_F(StageApplierMessages, TheLocalPlayersVLKeeperStateStartsWaitsForAnOpponentOrEndsTheGame) {
    CVLKeeper game;
    g_pVLKeeper = &game;
    const auto send = [&](int32_t action, int32_t value, int32_t kind, const std::string& text) {
        Bytes b = Body(68, {{12, 4, action}, {16, 4, kMe}, {20, 4, value}, {24, 4, kind}});
        // The title starts at body byte 16, packet offset 28, directly behind the kind. That
        // leaves 52 of the 68 bytes, and the copy does not check the length.
        std::memcpy(b.data() + 16, text.data(), text.size());
        return Send(547, b);
    };
    // Action 2 has two outcomes, and the kind separates them: with 202 the game waits in state 7
    // with a timer of 120, with 7 further down it goes to the duel state 8. In both the value is
    // taken as the opponent's id.
    ASSERT_TRUE(send(2, 55, 202, "waiting"));
    EXPECT_EQ(game.m_nState, 7);
    EXPECT_EQ(game.m_nStateTimer, 120);
    EXPECT_EQ(game.m_nOpponentId, 55);
    EXPECT_EQ(std::u16string(me.m_szShopSign), u"waiting") << "the table title over the character";
    EXPECT_EQ(me.m_nShopKind, 202);

    ASSERT_TRUE(send(1, 9, 200, "go"));
    EXPECT_EQ(game.m_nState, 1) << "single-player";
    EXPECT_EQ(game.m_bSinglePlay, 1);
    EXPECT_EQ(game.m_bSideA, 1);
    EXPECT_EQ(game.m_nOpponentId, 9);
    EXPECT_EQ(g_MyStage.m_bKeeperDuel, 0);
    ASSERT_TRUE(send(2, 9, 7, "run"));
    EXPECT_EQ(game.m_nState, 8) << "a duel";
    EXPECT_EQ(game.m_bSinglePlay, 0);
    EXPECT_EQ(game.m_bSideA, 0);
    EXPECT_EQ(g_MyStage.m_bKeeperDuel, 1);

    // Opened by hand so that the end of the game has a window to close.
    game.m_SoloDialog.SetVisible(true);
    ASSERT_TRUE(send(3, 10000, 7, "bye"));
    EXPECT_EQ(game.m_nState, -1);
    EXPECT_FALSE(game.m_SoloDialog.IsVisible());
    EXPECT_EQ(g_MyStage.m_bKeeperDuel, 0);
    EXPECT_EQ(std::u16string(me.m_szShopSign), u"") << "the title is cleared";
    EXPECT_EQ(fixture::MessageBoxText(), u"keeper ended");
}

// The same message for someone else touches that player's table sign and, if it is the opponent,
// the look to show. The local game's state and title must stay as they are.
TEST_F(StageApplierMessages, AnotherPlayersVLKeeperStateShowsItsTableTitleAndTheOpponentsLookIsTaken) {
    CVLKeeper game;
    g_pVLKeeper = &game;
    // The look is taken by comparing the packet's id with this one, so the opponent has to be
    // known before the first message arrives.
    game.m_nOpponentId = kOther;
    const auto send = [&](int32_t action, int32_t id, int32_t kind, const std::string& text) {
        Bytes b = Body(68, {{12, 4, action}, {16, 4, id}, {20, 4, -1}, {24, 4, kind}});
        std::memcpy(b.data() + 16, text.data(), text.size());
        return Send(547, b);
    };
    Slot(2).m_bShow = true;
    Slot(8).m_bShow = true;
    ASSERT_TRUE(send(2, kOther, 203, "guest"));
    EXPECT_EQ(Slot(2).m_nSecondSign, 203);
    EXPECT_EQ(std::u16string(Slot(2).m_szSecondTitle.c_str()), u"guest");
    EXPECT_EQ(Slot(5).m_nSecondSign, -1) << "a slot out of sight keeps its sign";
    EXPECT_EQ(g_MyStage.m_nKeeperOpponentLook, kOther) << "the opponent's look goes to the figure";
    EXPECT_EQ(game.m_nState, -1) << "another player's table starts nothing here";

    // kThird is not the stored opponent: the sign and title over slot 8 change, but the look taken
    // earlier stays.
    ASSERT_TRUE(send(1, kThird, 201, "alone"));
    EXPECT_EQ(Slot(8).m_nSecondSign, 201);
    EXPECT_EQ(std::u16string(Slot(8).m_szSecondTitle.c_str()), u"alone");
    EXPECT_EQ(g_MyStage.m_nKeeperOpponentLook, kOther) << "not the opponent";

    // The packet still carries a text, and action 3 ignores it: the title becomes empty while the
    // kind stays on the sign.
    ASSERT_TRUE(send(3, kOther, 203, "gone"));
    EXPECT_EQ(Slot(2).m_nSecondSign, 203);
    EXPECT_EQ(std::u16string(Slot(2).m_szSecondTitle.c_str()), u"") << "leaving the table empties the title";
    EXPECT_EQ(std::u16string(me.m_szShopSign), u"") << "the local title is untouched";
}

TEST_F(StageApplierMessages, TheWeddingPreviewBuildsBothFiguresWithTheirNamesAndValues) {
    // The 148 bytes are used up to the end: a name of up to 20 bytes at 1 and another at 21, then
    // thirteen integers at 44 and thirteen at 96. 44 + 52 = 96 and 96 + 52 = 148.
    Bytes b = Body(148, {});
    // The second name fills its 20 bytes: it ends there, not in the ints behind it.
    const std::string a = "Groom", c = "BrideBrideBrideBride";
    std::memcpy(b.data() + 1, a.data(), a.size());
    std::memcpy(b.data() + 21, c.data(), c.size());
    // The two figures get separate number ranges, 1000 to 1012 and 2000 to 2012, so values swapped
    // between them or shifted by one place are noticed.
    for (int k = 0; k < 13; ++k) {
        const int32_t first = 1000 + k, second = 2000 + k;
        std::memcpy(b.data() + 44 + 4 * k, &first, 4);
        std::memcpy(b.data() + 96 + 4 * k, &second, 4);
    }
    g_MyStage.m_bCashShopMap = 1;
    ASSERT_TRUE(Send(650, b));
    EXPECT_EQ(g_pWeddingDollA, nullptr) << "not on the cash-shop map";
    g_MyStage.m_bCashShopMap = 0;
    CWedding wedding;
    g_pWedding = &wedding;
    // Declared after the wedding object and so destroyed before it: the global never points at an
    // object that is already gone.
    struct Unset {
        ~Unset() { g_pWedding = nullptr; }
    } unset;
    ASSERT_TRUE(Send(650, b, true));
    ASSERT_NE(g_pWeddingDollA, nullptr);
    ASSERT_NE(g_pWeddingDollB, nullptr);
    EXPECT_EQ(g_MyStage.m_bWeddingShout, 1);
    EXPECT_EQ(g_MyStage.m_nWeddingShoutTime, 600);
    EXPECT_EQ(std::u16string(g_pWeddingDollA->m_szName.c_str()), u"Groom");
    EXPECT_EQ(std::u16string(g_pWeddingDollB->m_szName.c_str()), u"BrideBrideBrideBride");
    EXPECT_EQ(g_pWeddingDollA->GetDirection(), 1);
    EXPECT_EQ(g_pWeddingDollB->GetDirection(), -1);
    EXPECT_FALSE(g_pWeddingDollA->m_bActive);
    EXPECT_TRUE(g_pWeddingDollB->m_bActive);
    EXPECT_EQ(g_pWeddingDollA->m_nKind, 1003);
    EXPECT_EQ(g_pWeddingDollA->m_nState, 1);
    EXPECT_EQ(g_pWeddingDollB->m_nState, 2);
    ASSERT_NE(g_pWeddingButtonA, nullptr);
    EXPECT_DOUBLE_EQ(g_pWeddingButtonA->GetX(), 100.0);
    EXPECT_DOUBLE_EQ(g_pWeddingButtonB->GetX(), 200.0);
    for (int k = 0; k < 13; ++k) {
        EXPECT_EQ(wedding.m_anCoupleLook[0][k], 1000 + k);
        EXPECT_EQ(wedding.m_anCoupleLook[1][k], 2000 + k);
    }
    // A second preview replaces both figures (the first ones are freed).
    ASSERT_TRUE(Send(650, b));
    ASSERT_NE(g_pWeddingDollB, nullptr);
    EXPECT_EQ(std::u16string(g_pWeddingDollB->m_szName.c_str()), u"BrideBrideBrideBride");
}

TEST_F(StageApplierMessages, TheTitleAnswerWearsTheTitleOverThePlayerOrInTheLocalPlayersListAndSheet) {
    // The title window's rows, in id order: Hero (40) row 0, Pathfinder (77) row 1; the unlisted
    // one has none.
    const fixture::ScopedTitleNicknameTable titles({{77, 1, "Pathfinder"}, {3, 0, "Unlisted"}, {40, 1, "Hero"}});
    ASSERT_TRUE(titles.Loaded());
    fixture::ScopedGameDialog window(800100, 0, 0);
    CGUIListControl* list = nullptr;
    ASSERT_TRUE(window->AddListControl(800101, 3, 42, 339, 184, 4, nullptr, 0, 0, &list));
    // The cases run in order without a reset, so each row also states what must survive from the
    // one before. The local player's 5 stays while others are addressed, and index 55, which
    // matches nobody, changes nothing.
    const struct {
        int32_t index, mark;
        int me;
        std::u16string myTitle;
        int marked, other;
        std::u16string otherTitle;
    } cases[] = {{kMe, 40, 0, u"Hero", 0, -1, u""},        {kMe, 77, 1, u"Pathfinder", 1, -1, u""},
                 {kMe, -1, -1, u"", -1, -1, u""},           {kMe, 5, 5, u"", -1, -1, u""},
                 {kOther, 77, 5, u"", -1, 1, u"Pathfinder"}, {kOther, 9, 5, u"", -1, 9, u""},
                 {55, 77, 5, u"", -1, 9, u""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << "/" << c.mark);
        ASSERT_TRUE(Send(930, Body(8, {{12, 4, c.index}, {16, 4, c.mark}})));
        EXPECT_EQ(me.m_nTitleIndex, c.me);
        EXPECT_EQ(std::u16string(me.m_szTitle), c.myTitle) << "shown after the job in the status window";
        EXPECT_EQ(list->m_nMarkedRow, c.marked) << "the list marks the row of the title worn";
        EXPECT_EQ(Slot(2).m_nTitleIndex, c.other) << "the first slot of the index";
        EXPECT_EQ(std::u16string(Slot(2).m_szTitle.c_str()), c.otherTitle) << "drawn over the player";
        // Compared only when there is a text, because an unlisted id still changes the index (9
        // here) without bringing a title.
        if (!c.otherTitle.empty()) EXPECT_EQ(Slot(2).m_nTitleValue, c.other) << "the row goes with the text";
        EXPECT_TRUE(Slot(5).m_szTitle.IsEmpty()) << "the later slot of the same index wears nothing";
    }
}

namespace {

// Message 588's body (the packet less its header) with entries at their parallel arrays.
struct GroupEntry {
    int index;
    std::string second;
    int32_t key, server, sixth, item;
};
// The message holds parallel arrays, not records, so one entry is spread over five places. The
// gaps between the later arrays leave room for 70 entries: 280 / 4 for the integers and 2240 / 32
// for the item blocks. An index must stay below that.
Bytes GroupBody(const std::vector<GroupEntry>& entries) {
    Bytes b(8132 - 12, 0);
    for (const GroupEntry& e : entries) {
        std::memcpy(b.data() + 1412 - 12 + 20 * e.index, e.second.data(), e.second.size());
        std::memcpy(b.data() + 4492 - 12 + 4 * e.index, &e.key, 4);
        std::memcpy(b.data() + 5332 - 12 + 4 * e.index, &e.server, 4);
        std::memcpy(b.data() + 5612 - 12 + 4 * e.index, &e.sixth, 4);
        // The item sits 12 bytes into its 32-byte block. For entry 3 that is packet offset 5892 +
        // 96 + 12 = 6000, or 5988 in the body.
        std::memcpy(b.data() + 5892 - 12 + 32 * e.index + 12, &e.item, 4);
    }
    return b;
}

class ItemGroupList : public StageApplierMessages {
protected:
    void SetUp() override {
        StageApplierMessages::SetUp();
        window.SetVisible(true);
        ASSERT_TRUE(window.AddComboBox(70142, 10, 10, 120, 20, nullptr, 0, 0, &combo));
        // The manager is given the address of a fixture member, so TearDown has to take it out
        // again before the fixture is destroyed.
        g_GUIManager.m_Dialogs.Add(&window);
        savedAction = g_nCashButtonAction;
        savedTimer = g_nCashButtonTimer;
        // 0 means that no alert is pending. The message arms one only from this state, so a value
        // left by an earlier test would hide the effect.
        g_nCashButtonAction = 0;
        g_bDirectServerMode = 0;
    }
    void TearDown() override {
        const int i = g_GUIManager.m_Dialogs.IndexOf(&window);
        if (i >= 0) g_GUIManager.m_Dialogs.Remove(i);
        g_nCashButtonAction = savedAction;
        g_nCashButtonTimer = savedTimer;
        g_bDirectServerMode = 0;
        for (GroupedListEntry& e : g_MyStage.m_aGroupedEntries) e.Reset();
        g_MyStage.m_nItemGroupCount = 0;
        StageApplierMessages::TearDown();
    }
    CGUIDialog window;
    CGUIComboBox* combo = nullptr;
    int savedAction = 0, savedTimer = 0;
};

}  // namespace

TEST_F(ItemGroupList, GroupsAreTheHeadsOfThisServerWithTheEntriesOfTheirKey) {
    // The packet counts servers from 1 while the selection counts from 0. A server number of 0 in
    // a head stands for all servers.
    const int server = g_MyCharSelect.GetServerIndex() + 1;
    // A head has key 0 and an item within the accepted range; an entry names its head's item as
    // its key. 9650161 is still taken as a head and 9650162 is not.
    const Bytes body = GroupBody({
        {0, "first", 0, 0, 0, 9650071},             // a head for every server
        {1, "other server", 0, server + 1, 0, 9650080},  // another server's head: no group
        {2, "second", 0, server, 0, 9650161},        // a head for this server
        {3, "", 9650071, 11, 21, 700},               // entries of the first group
        {4, "", 9650071, 12, 22, 701},
        {5, "", 9650161, 13, 23, 702},               // one of the second
        {6, "", 9650071, 14, 24, 0},                 // no item: not an entry
        {7, "not a head", 0, 0, 0, 9650162},         // past the range
    });
    ASSERT_TRUE(Send(588, body));
    EXPECT_EQ(g_MyStage.m_nItemGroupCount, 2);
    ASSERT_EQ(combo->GetNumItems(), 2);
    EXPECT_EQ(std::u16string(combo->GetItem(0)->szText), u"first");
    EXPECT_EQ(std::u16string(combo->GetItem(1)->szText), u"second");
    const GroupedListEntry& first = g_MyStage.m_aGroupedEntries[0];
    // The first list takes the entries' server field and the second their sixth field, both in
    // packet order. The 14 and 24 of the entry without an item are absent.
    EXPECT_EQ(first.vecA, (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(first.vecB, (std::vector<int32_t>{21, 22}));
    EXPECT_EQ(first.vecSub.size(), 3u) << "its own block, then its two entries'";
    EXPECT_EQ(g_MyStage.m_aGroupedEntries[1].vecA, (std::vector<int32_t>{13}));
    EXPECT_TRUE(g_MyStage.m_aGroupedEntries[2].vecSub.empty());
    EXPECT_EQ(g_nCashButtonAction, 2);
    EXPECT_EQ(g_nCashButtonTimer, 12000);
}

TEST_F(ItemGroupList, TheAlertIsArmedOnceWithTheDirectModesCountdownAndTenGroupsAtMost) {
    std::vector<GroupEntry> heads;
    // Twelve valid heads with consecutive items, two more than the stage keeps.
    for (int i = 0; i < 12; ++i) heads.push_back({i, "g", 0, 0, 0, 9650071 + i});
    g_bDirectServerMode = 1;
    ASSERT_TRUE(Send(588, GroupBody(heads)));
    EXPECT_EQ(g_MyStage.m_nItemGroupCount, 10);
    EXPECT_EQ(combo->GetNumItems(), 10);
    EXPECT_EQ(g_nCashButtonTimer, 2400);
    // A pending alert is left alone.
    g_nCashButtonTimer = 5;
    ASSERT_TRUE(Send(588, GroupBody(heads)));
    EXPECT_EQ(g_nCashButtonTimer, 5);
    // No group: no alert.
    g_nCashButtonAction = 0;
    ASSERT_TRUE(Send(588, GroupBody({})));
    EXPECT_EQ(g_MyStage.m_nItemGroupCount, 0);
    EXPECT_EQ(g_nCashButtonAction, 0);
}
