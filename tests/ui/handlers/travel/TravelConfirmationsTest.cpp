// The confirmations, entry buttons, room requests and small window buttons of the travel
// handlers through the dispatcher, with their requests read at the loopback field server byte
// for byte and the equipment-apply effect read in the back buffer.
#include "protocol/MessengerGuild.h"
#include "../../AnswerSession.h"
#include "TravelTexts.h"

#include <memory>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "core/WordFilter.h"
#include "features/CashShop.h"
#include "features/CCoupleUI.h"
#include "features/CDailyMission.h"
#include "features/fatewar/CFateWar.h"
#include "features/oxquiz/COXQuiz.h"
#include "features/FeatureStates.h"
#include "game/MyInfoState.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/FieldStates.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "gui/CGUIManager.h"
#include "support/DailyMissionTable.h"
#include "support/ScopedWorldMap.h"
#include "support/WorldMapWriter.h"
#include "ui/CGUIListControl.h"
#include "support/EffectArt.h"
#include "support/LooseDialogs.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "ui/EquipPlaces.h"
#include "ui/GameDialogs.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/SharedHandlerOps.h"
#include "ui/events/SpecialServer.h"
#include "ui/events/features/StyleChange.h"
#include "ui/handlers/travel/FeatureEntries.h"
#include "ui/handlers/travel/PortalConfirmations.h"
#include "ui/InterfaceHelpers.h"

namespace {

using fixture::Bytes;
using travel_test::ExpectLine;
using travel_test::T;
using travel_test::TextRows;

// Fixture for the travel handlers, which are reached in two ways: Answer presses a button of a
// message box of a given kind, and Event presses a button of an ordinary dialog. Reset gives the
// state in which the handlers are free to act, and each test spoils one part of it. Requests are
// compared as whole byte vectors built by Record, so bytes a test does not fill must arrive as
// zero.
class TravelConfirmations : public fixture::AnswerSession {
protected:
    void SetUp() override {
        AnswerSession::SetUp();
        StartField();
        Reset();
    }
    // Reset comes first, while m_me still exists, because it points g_pMyPlayer at it again. The
    // pointer is cleared before the base class takes the session down, since m_me goes away with
    // this object.
    void TearDown() override {
        Reset();
        m_loose.Restore();
        ReleaseEquipApplyEffect();
        g_pMyPlayer = nullptr;
        AnswerSession::TearDown();
    }
    // Most of this is global and outlives a test, so tables call Reset before each row and not
    // just once. State that a test changes outside this list, such as the account grade or the
    // divorce window, has to be put back by that test.
    void Reset() {
        fixture::ResetMyInfoState();
        g_pMyPlayer = &m_me;
        m_me.SetPos(0, 0);
        m_me.m_nFaction = 0;
        m_me.m_cBlockState = 0;
        m_me.m_cSpecialMode = 0;
        m_me.m_nStateCounter = 0;
        g_nTheme = 12, g_nStage = 1;  // a map that allows duels
        g_abMessengerStayFlags[0] = g_abMessengerStayFlags[1] = 0;
        g_FateWar.m_nState = 0;
        g_FateWar.m_nJoinCount = 0;
        g_MyCharSelect.SetChannelIndex(-1);
        g_MyInfoState.m_abyModeFlag[0] = 0;
        g_MyInfoState.m_nGuildWarState = 0;
        g_nCastleWarState = 0;
        g_abPlayerBusy[0] = g_abPlayerBusy[1] = 0;
        g_abEventBusy[0] = g_abEventBusy[1] = 0;
        g_bFeatureBusy = 0;
        g_nSecondTradeState = 0;
        g_nPetFusionState = 0;
        g_MyStage.m_nFusionGuard = 0;
        g_CoupleUI.m_nCoupleStatus = 0;
        // A quiz object without windows, as the loading scene leaves one.
        if (!g_pOXQuiz) g_pOXQuiz = new COXQuiz;
        // The quiz object is created once and then kept, so its fields are set by hand each time
        // instead of building a new one.
        g_pOXQuiz->m_nState = 0, g_pOXQuiz->m_nAnswer = -1, g_pOXQuiz->m_bJoined = 0;
        g_pOXQuiz->m_Lock.Set(0);
        g_SavedWarpPoints = SavedWarpPoints();
        g_AppliedItem = AppliedItem();
        g_nCharOptionItem = 0;
        g_nStyleKind = 0;
        // The style windows the character options open start closed, whatever ran before.
        g_Dialog37792.SetVisible(false), g_Dialog37801.SetVisible(false);
        g_SystemMsg = CSystemMsg();
        // The room name test adds a filtered word, which must not reach names typed in later rows.
        ClearFilterWords();
        fixture::ResetMessageBox();
    }
    // Starts a request of the given size with its header and zeros after it. Tests then write
    // their fields from byte 12 on; a field they leave out is thereby expected to be 0.
    static Bytes Record(uint16_t id, uint16_t size, uint32_t seq = 0) {
        Bytes b = Header(id, size, seq);
        b.resize(size, 0);
        return b;
    }
    // A button of a shown dialog pressed through the dispatcher.
    void Event(CGUIDialog& d, int id) {
        // The dialog is noted before anything on it changes, so that Restore in TearDown can undo
        // the shown state and the added button.
        m_loose.Touch(d);
        d.SetVisible(true);
        CGUIButton* b = d.GetButton(id);
        // The button is made when the dialog does not have it, so a test needs no loaded layout. A
        // failed ASSERT here ends this helper only, and the test goes on.
        if (!b) ASSERT_TRUE(d.AddTextButton(id, 10, 10, u"button", false, &b));
        OnGUIEvent(EVENT_BUTTON_CLICKED, id, b);
    }

    fixture::LooseDialogs m_loose;
    // The first list names ids whose text is compared through T. The second gives wording that a
    // test relies on: a number to fill in, the prompt of the room name box and the titles of two
    // games.
    fixture::ScopedTextTables m_texts{
        TextRows({1050933, 1063015, 1042016, 1061021, 1063018, 1065197, 1065207, 1060025, 1065054, 1040003, 1042024,
                  1120015, 1120045, 1040007, 1042022, 1065053, 1061015, 1061032, 1022017, 1060039, 1043030, 1030022,
                  1020007, 1065032, 1130025, 1010157, 1010033},
                 {{1063014, "The war opens in %d minutes"},
                  {810001, "Type a room name"},
                  {1030074, "Third game"},
                  {1016094, "First game"}}),
        {}};

public:
    // Public for the couple table, whose lambdas reach it through a TravelConfirmations reference;
    // protected access would not allow that from a test body.
    jObject_MyPlayer m_me;
};

// The offset between an effect's position and its drawn pixels is not assumed but measured. An
// item at (182, 182) gives an effect at 182 + 18 = 200 on both axes, and the place of its red
// square becomes the reference. The later drops are judged by how far the square moved from there.
TEST_F(TravelConfirmations, TheEquipmentApplyDrawsOneEffectOverTheSlotAndAsksForTheItem) {
    // An 8 x 8 red frame of our own in place of the effect's pack art.
    const fixture::EffectArt art = fixture::MakeEffectArt({{fixture::EffectFrameSpec{5, 0}}}, 8, 0xFC00, true);
    // Where the effect's frame lands for an effect placed at (200, 200): the reference of the table.
    auto redBox = [&](int& left, int& top) {
        // Finds the first row and then the first column with a red pixel; 0xF800 is pure red in a
        // 5-6-5 pixel. Both stay -1 when nothing red was drawn.
        left = top = -1;
        for (int y = 0; y < 768 && top < 0; ++y)
            for (int x = 0; x < 1024; ++x)
                if (Px(x, y) == 0xF800) {
                    top = y;
                    break;
                }
        for (int x = 0; x < 1024 && left < 0; ++x)
            for (int y = 0; y < 768; ++y)
                if (Px(x, y) == 0xF800) {
                    left = x;
                    break;
                }
    };
    auto drawEffect = [&] {
        // The buffer is cleared before each draw, so red left from the last drop cannot be found
        // again.
        m_device->Clear(0, 1.0f);
        ASSERT_NE(g_pEquipApplyEffect, nullptr);
        EXPECT_TRUE(g_pEquipApplyEffect->m_bActive);
        EXPECT_FALSE(g_pEquipApplyEffect->IsLoop());
        // The art is put on before every draw, because an answer may have set up a new effect
        // without it.
        fixture::Dress(*g_pEquipApplyEffect, art);
        g_pEquipApplyEffect->Draw(RECT{0, 0, 1024, 768}, 0);
    };
    // The box's user value is given the same number as the item's first field, as both belong to
    // one question. The request then holds that number at byte 12 and the last field at byte 16.
    g_AppliedItem = {3, 182, 182, 9};
    g_MessageBoxDialog.m_nUserValue = 3;
    Answer(70622, 70623);
    drawEffect();
    int refLeft = 0, refTop = 0;
    redBox(refLeft, refTop);
    // Without a reference square the differences below would be taken from -1 and mean nothing, so
    // the test stops here.
    ASSERT_GE(refLeft, 0);
    const struct {
        int x, y;
    } drops[] = {{300, 120}, {12, 400}, {640, 33}};
    for (const auto& d : drops) {
        g_AppliedItem = {5, d.x, d.y, 11};
        g_MessageBoxDialog.m_nUserValue = 5;
        Answer(70622, 70623);
        drawEffect();
        int left = 0, top = 0;
        redBox(left, top);
        // 18 pixels right of and below the slot's corner, wherever it is; the earlier effect is gone.
        EXPECT_EQ(left - refLeft, d.x + 18 - 200) << d.x;
        EXPECT_EQ(top - refTop, d.y + 18 - 200) << d.y;
        // Each drop lies farther from the reference than the 8 pixels of the square, so red at the
        // old place could only be the earlier effect.
        EXPECT_EQ(Px(refLeft, refTop), 0x0000) << d.x;
        EXPECT_DOUBLE_EQ(g_pEquipApplyEffect->GetX(), d.x + 18.0);
        EXPECT_DOUBLE_EQ(g_pEquipApplyEffect->GetY(), d.y + 18.0);
    }
    // No mark was set, so all four answers count: one for the reference and three for the drops.
    // The first and the last are compared in full.
    const auto sent = SentOf(684, 4);
    ASSERT_EQ(sent.size(), 4u);
    Bytes first = Record(684, 20), last = Record(684, 20);
    Put32(first, 12, 3), Put32(first, 16, 9);
    Put32(last, 12, 5), Put32(last, 16, 11);
    EXPECT_EQ(sent[0], first);
    EXPECT_EQ(sent[3], last);
}

// The first answer sends request 498 and sets the state to 0; the second finds the quiz inactive
// and sends nothing, so one request remains. The other fields start away from their idle values to
// show that leaving resets them.
TEST_F(TravelConfirmations, TheOXQuizIsLeftOnceWhileItIsActive) {
    g_pOXQuiz->m_nState = 2, g_pOXQuiz->m_nAnswer = 1, g_pOXQuiz->m_bJoined = 1;
    g_pOXQuiz->m_Lock.Set(1);
    Answer(70465, 70466);
    Answer(70465, 70466);
    const auto sent = SentOf(498, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Record(498, 16));
    EXPECT_EQ(g_pOXQuiz->m_nState, 0);
    EXPECT_EQ(g_pOXQuiz->m_nAnswer, -1);
    EXPECT_EQ(g_pOXQuiz->m_bJoined, 0);
    EXPECT_EQ(g_pOXQuiz->m_Lock.Get(), 0);
}

// Levels 40 to 100 lead to theme 10 and 101 to 194 to theme 15, with stage 21 for side 0 and 22
// for side 1. When the faction is -1 the player object's value decides: level 194 with -1 and 1
// gets stage 22. A level of 39 or 195, or a side that is neither, still sends the request but with
// 0 for both numbers.
TEST_F(TravelConfirmations, TheFactionFieldEntryChoosesByLevelAndSide) {
    struct Case {
        int level, faction, flag;
        int theme, stage;
    } const cases[] = {
        {100, 1, 0, 10, 22}, {40, 0, 0, 10, 21},  {101, 0, 0, 15, 21}, {194, -1, 1, 15, 22},
        {195, 1, 1, 0, 0},   {39, 0, 0, 0, 0},    {100, -1, 5, 0, 0},
    };
    for (const Case& c : cases) {
        Reset();
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(c.level);
        g_MyInfoState.m_cFaction = static_cast<int8_t>(c.faction);
        m_me.m_nFaction = static_cast<uint8_t>(c.flag);
        // Every row sends a request with the same id, so the mark keeps the earlier rows out of
        // the count.
        Mark();
        Answer(70606, 70607);
        const auto sent = SentOf(1008, 1);
        ASSERT_EQ(sent.size(), 1u) << c.level;
        Bytes expected = Record(1008, 20);
        Put32(expected, 12, c.theme), Put32(expected, 16, c.stage);
        EXPECT_EQ(sent[0], expected) << c.level << " " << c.faction << " " << c.flag;
    }
}

// With the state at 0 the answer changes nothing, and the guard still being 0 proves it. With the
// state at 1 the same answer sends byte 12 as 1 and raises the guard to 400.
TEST_F(TravelConfirmations, ThePetFusionIsConfirmedOnlyInItsState) {
    Answer(70609, 70610);
    EXPECT_TRUE(SentOf(646).empty());
    EXPECT_EQ(g_MyStage.m_nFusionGuard, 0);
    g_nPetFusionState = 1;
    Mark();
    Answer(70609, 70610);
    const auto sent = SentOf(646, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = Record(646, 16);
    expected[12] = 1;
    EXPECT_EQ(sent[0], expected);
    EXPECT_EQ(g_MyStage.m_nFusionGuard, 400);
}

TEST_F(TravelConfirmations, TheFateWarJoinChecksThenAsksForTheFieldOfTheLevel) {
    // Refusals first.
    g_abMessengerStayFlags[0] = 1;
    Event(g_Dialog70635, 70640);
    EXPECT_EQ(fixture::MessageBoxText(), T(1050933));
    Reset();
    // The war state is 0 here, which gives a line and a notice in the loop below. Neither appears,
    // so an open entry question stops the button before the state is looked at.
    Show(u"entry?", 70606);
    Event(g_Dialog70635, 70640);
    EXPECT_TRUE(fixture::MessageBoxShows(70606)) << "the entry question stays";
    EXPECT_EQ(NoticeLines(), 0);
    // A war that cannot be joined: the white line, then the notice with the war's number.
    for (int state : {0, 3, 11, 15}) {
        Reset();
        g_FateWar.m_nState = state;
        // The number 7 is what ends up in the notice, in place of the %d of text 1063014.
        g_FateWar.m_nJoinCount = 7;
        Event(g_Dialog70635, 70640);
        ExpectLine(1063015, 255, 255, 255, 1000, std::to_string(state));
        EXPECT_EQ(fixture::MessageBoxText(), u"The war opens in 7 minutes") << state;
    }
    // The levels stand at the edges of four bands: 40 to 80 and 81 to 109 go to theme 10, 110 to
    // 150 and 151 to 194 to theme 15. Levels 39 and 195 are still sent, with 0 and 0. The last
    // rows refuse without a request for faction -1, channel 4 and theme 23 stage 16, while stage
    // 18 of that theme passes.
    struct Case {
        int level, faction, flag, channel, theme, stage;
        bool sent;
        int toTheme, toStage;
    } const cases[] = {
        {39, 0, 0, 5, 2, 1, true, 0, 0},      {40, 0, 0, 5, 2, 1, true, 10, 21},   {80, 1, 1, 5, 2, 1, true, 10, 22},
        {81, 1, 0, 5, 2, 1, true, 10, 25},    {109, 0, 1, 5, 2, 1, true, 10, 25},  {110, 0, 0, 5, 2, 1, true, 15, 21},
        {150, 1, 1, 5, 2, 1, true, 15, 22},   {151, 0, 0, 5, 2, 1, true, 15, 25},  {194, 1, 1, 5, 2, 1, true, 15, 26},
        {195, 0, 0, 5, 2, 1, true, 0, 0},     {100, -1, 0, 5, 2, 1, false, 0, 0},  {100, 0, 0, 4, 2, 1, false, 0, 0},
        {100, 0, 0, 5, 23, 16, false, 0, 0},  {100, 0, 0, 5, 23, 18, true, 10, 25},
    };
    for (const Case& c : cases) {
        Reset();
        // State 1 lets the join go on, unlike the states in the loop above, so the rows differ by
        // player, channel and place.
        g_FateWar.m_nState = 1;
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(c.level);
        g_MyInfoState.m_cFaction = static_cast<int8_t>(c.faction);
        m_me.m_nFaction = static_cast<uint8_t>(c.flag);
        g_MyCharSelect.SetChannelIndex(c.channel);
        g_nTheme = c.theme, g_nStage = c.stage;
        Mark();
        Event(g_Dialog70635, 70640);
        // The second argument is the number of requests expected, 0 for a refused row, and the
        // size check then also catches one too many.
        const auto sent = SentOf(1008, c.sent ? 1 : 0);
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u) << c.level;
        if (c.sent) {
            Bytes expected = Record(1008, 20);
            Put32(expected, 12, c.toTheme), Put32(expected, 16, c.toStage);
            EXPECT_EQ(sent[0], expected) << c.level;
            EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << c.level;
        } else {
            // Refused rows differ in their reason, and just the kind of the box is checked here,
            // not its text.
            EXPECT_TRUE(fixture::MessageBoxShows(31102)) << c.level;
        }
    }
}

TEST_F(TravelConfirmations, TheCharacterOptionsRefuseInOrderThenOpenTheirDialog) {
    struct Case {
        const char* what;
        // These rows change globals alone, so the function takes no fixture.
        void (*set)();
        int text;
    } const cases[] = {
        {"duel map", [] { g_nTheme = 2, g_nStage = 1; }, 1042016},
        {"guild war", [] { g_MyInfoState.m_nGuildWarState = 1; }, 1061021},
        {"fate war field", [] { g_nTheme = 15, g_nStage = 21; }, 1063018},
        {"chaos war field", [] { g_nTheme = 10, g_nStage = 46; }, 1065197},
        // A server-war map allows no duels, so the first refusal is the duel map's.
        {"server war", [] { g_nTheme = 301, g_nStage = 3; }, 1042016},
        {"castle war", [] { g_nCastleWarState = 2; }, 1060025},
        {"feature busy", [] { g_bFeatureBusy = 1; }, 1065054},
        {"trade", [] { g_MyInfoState.m_abyModeFlag[0] = 2; }, 1040003},
        {"second trade", [] { g_nSecondTradeState = 2; }, 1040003},
        {"player busy", [] { g_abPlayerBusy[0] = 1; }, 1042024},
        {"first event", [] { g_abEventBusy[0] = 1; }, 1120015},
        {"second event", [] { g_abEventBusy[1] = 1; }, 1120045},
    };
    for (const Case& c : cases) {
        Reset();
        c.set();
        // The refusals are tried through the first of the two option boxes. The list below opens
        // both.
        Answer(37799, 37800);
        EXPECT_EQ(fixture::MessageBoxText(), T(c.text)) << c.what;
        EXPECT_FALSE(g_Dialog37792.IsVisible()) << c.what;
    }
    // Each box has its own dialog and style kind, 7 or 8, and the item follows the sex in its last
    // digit: sex 1 gives 9010011 and sex 2 gives 9010012.
    struct Open {
        int kind, button, sex;
        CGUIDialog* dialog;
        int styleKind;
        int32_t item;
    } const opens[] = {
        {37799, 37800, 1, &g_Dialog37792, 7, 9010011}, {37799, 37800, 2, &g_Dialog37792, 7, 9010012},
        {37808, 37809, 1, &g_Dialog37801, 8, 9110011}, {37808, 37809, 2, &g_Dialog37801, 8, 9110012},
    };
    for (const Open& o : opens) {
        Reset();
        g_Dialog37792.SetVisible(false), g_Dialog37801.SetVisible(false);
        g_MyInfoState.m_cSex = static_cast<int8_t>(o.sex);
        Answer(o.kind, o.button);
        EXPECT_TRUE(o.dialog->IsVisible()) << o.button;
        EXPECT_EQ(g_nStyleKind, o.styleKind) << o.button;
        EXPECT_EQ(g_nCharOptionItem, o.item) << o.button << " " << o.sex;
    }
}

// The colour tells the two groups of refusals apart: the first three lines are (50, 255, 50) with
// life 1600, the others (255, 0, 0) with life 1000. Both guild war states refuse, each with its
// own text.
TEST_F(TravelConfirmations, TheCoupleButtonRefusesInOrderThenOpensTheCoupleWindow) {
    struct Case {
        const char* what;
        void (*set)(TravelConfirmations&);
        int text, r, g, b, life;
    } const cases[] = {
        {"trade", [](TravelConfirmations&) { g_MyInfoState.m_abyModeFlag[0] = 2; }, 1040007, 50, 255, 50, 1600},
        {"second busy byte", [](TravelConfirmations&) { g_abPlayerBusy[1] = 1; }, 1042022, 50, 255, 50, 1600},
        {"blocked", [](TravelConfirmations& t) { t.m_me.m_cBlockState = 1; }, 1065053, 50, 255, 50, 1600},
        {"guild war 1", [](TravelConfirmations&) { g_MyInfoState.m_nGuildWarState = 1; }, 1061015, 255, 0, 0, 1000},
        {"guild war 2", [](TravelConfirmations&) { g_MyInfoState.m_nGuildWarState = 2; }, 1061032, 255, 0, 0, 1000},
        {"state counter", [](TravelConfirmations& t) { t.m_me.m_nStateCounter = 1; }, 1022017, 255, 0, 0, 1000},
        {"castle war", [](TravelConfirmations&) { g_nCastleWarState = 2; }, 1060039, 255, 0, 0, 1000},
    };
    for (const Case& c : cases) {
        Reset();
        c.set(*this);
        // Reset does not touch the divorce window, so it is hidden before each click; left open by
        // another row, it would make the check fail or pass for the wrong reason.
        g_CoupleUI.m_Divorce.SetVisible(false);
        Event(g_Dialog71300, 71430);
        ExpectLine(c.text, c.r, c.g, c.b, c.life, c.what);
        EXPECT_FALSE(g_CoupleUI.m_Divorce.IsVisible()) << c.what;
    }
    // With nothing in the way the divorce window opens, for a couple of each status too.
    for (int status : {0, 1, 2, 3}) {
        // The status is written after Reset, which sets it to 0.
        Reset();
        g_CoupleUI.m_nCoupleStatus = status;
        g_CoupleUI.m_Divorce.SetVisible(false);
        Event(g_Dialog71300, 71430);
        EXPECT_EQ(NoticeLines(), 0) << status;
        EXPECT_TRUE(g_CoupleUI.m_Divorce.IsVisible()) << status;
    }
    // Hidden again for the tests that follow, since the fixture does not restore it.
    g_CoupleUI.m_Divorce.SetVisible(false);
}

TEST_F(TravelConfirmations, TheRoomNameWindowRefusesThenAsksForTheRoomHere) {
    CGUIDialog& d = g_Dialog29206;
    CGUIStatic* title = d.GetStatic(29207);
    // The title, and the name box after it, are added only when the dialog lacks them; the handler
    // reads both, so they must exist before the click.
    if (!title) ASSERT_TRUE(d.AddStatic(29207, 10, 10, nullptr, 0, true, &title));
    CGUIIMEEditBox* name = d.GetIMEEditBox(29208);
    if (!name) ASSERT_TRUE(d.AddIMEEditBox(29208, nullptr, 100, 100, 10, 40, 150, 14, true, &name));
    // The prompt typed in capitals still counts as the prompt, which shows that the comparison
    // ignores case. The other rows have a name that differs from it, so the filter or the place
    // has to refuse them.
    struct Case {
        const char* what;
        const char16_t* typed;
        int theme, stage;
        int line;  // the refusal line, 0 none
        bool box;  // the prompt's box
    } const cases[] = {
        {"the prompt itself", u"TYPE A ROOM NAME", 1, 1, 0, true},
        {"a filtered word", u"my badword room", 1, 1, 1043030, false},
        {"theme 25 stage 3", u"Room", 25, 3, 1030022, false},
        {"theme 30", u"Room", 30, 1, 1030022, false},
    };
    // The title decides the kind of room. It matches text 1030074 and becomes kind 2 in the
    // request further down.
    title->SetText(u"Third game");
    for (const Case& c : cases) {
        Reset();
        // Reset clears the filter words, so the word is set after it, and the list is built from
        // the words last.
        SetChatFilterWord(0, "badword");
        BuildChatFilterList();
        name->SetText(c.typed);
        g_nTheme = c.theme, g_nStage = c.stage;
        Mark();
        Event(d, 29209);
        EXPECT_TRUE(SentOf(546).empty()) << c.what;
        if (c.box) EXPECT_EQ(fixture::MessageBoxText(), u"Type a room name") << c.what;
        if (c.line) ExpectLine(c.line, 255, 0, 0, 1600, c.what);
    }
    // Theme 25 stage 2 is a room map: request 546 of the title's kind with the name cut to 49 bytes.
    Reset();
    const std::u16string longName(60, u'n');
    name->SetText(longName.c_str());
    g_nTheme = 25, g_nStage = 2;
    // The fractions are chosen with care: 1234.56 and 777.94 go out as 1234 and 777, while the
    // test of the room asked here sends 99.96 as 100. Values with other fractions would not show
    // this difference.
    m_me.SetPos(1234.56, 777.94);
    Mark();
    Event(d, 29209);
    auto sent = SentOf(546, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = Record(546, 76);
    Put16(expected, 12, 2);
    Put32(expected, 16, 1234), Put32(expected, 20, 777);
    // The name begins at byte 24, so its 49 letters end at byte 72. The last three of the 76 bytes
    // stay zero although 60 letters were typed.
    for (int i = 0; i < 49; ++i) expected[24 + i] = 'n';
    EXPECT_EQ(sent[0], expected);
    // A player already in a room is refused.
    Reset();
    title->SetText(u"First game");
    name->SetText(u"Room");
    g_nTheme = 25, g_nStage = 1;
    // The name and title are good ones, so the line can be put down to the special mode.
    m_me.m_cSpecialMode = 1;
    Mark();
    Event(d, 29209);
    EXPECT_TRUE(SentOf(546).empty());
    ExpectLine(1020007, 255, 0, 0, 1000, "special mode");
}

// The place is the one from Reset, theme 12 stage 1, which the room name window's own place checks
// do not concern. The request has kind 1 and zeros from byte 24 on for the empty name, and the
// position (99.96, 50.04) is sent as 100 and 50.
TEST_F(TravelConfirmations, TheRoomHereIsAskedWithAnEmptyNameUnlessBlocked) {
    m_me.SetPos(99.96, 50.04);
    Answer(29244, 29245);
    const auto sent = SentOf(546, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = Record(546, 76);
    Put16(expected, 12, 1);
    Put32(expected, 16, 100), Put32(expected, 20, 50);
    EXPECT_EQ(sent[0], expected);
    // The first request hid nothing the second attempt needs; only the block state differs, so
    // that alone must refuse it.
    Reset();
    m_me.m_cBlockState = 1;
    Mark();
    Answer(29244, 29245);
    EXPECT_TRUE(SentOf(546).empty());
    ExpectLine(1065032, 255, 0, 0, 1000, "blocked");
}

TEST_F(TravelConfirmations, ThePanicEffectNeedsSixHundredSixtyPointsAndTheItemsName) {
    auto shop = std::make_unique<CashShop>();
    CashShop* const kept = g_MyStage.m_pCashShop;
    // The stage borrows a shop owned by this test. The former pointer is put back at the end,
    // before the local shop is destroyed.
    g_MyStage.m_pCashShop = shop.get();
    auto balance = [&](int32_t cash, int32_t bonus) {
        // Cash lies at byte 12 and bonus at byte 16 of the raw balance. Copying the bytes avoids
        // reading an int through a byte array.
        std::memcpy(shop->m_Balance.abBytes + 12, &cash, 4);
        std::memcpy(shop->m_Balance.abBytes + 16, &bonus, 4);
    };
    // The two amounts are added: 600 + 59 = 659 is one short, and the 600 + 60 = 660 below is just
    // enough.
    balance(600, 59);
    Event(g_Dialog70576, 70581);
    ExpectLine(1130025, 255, 0, 0, 1000, "659 points");
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    // 660 points, but the item data has no name for the effect item.
    balance(600, 60);
    for (int grade : {0, 1}) {
        Reset();
        // The grade picks the wording of the error: 1 names the item id, 0 gives the plain text.
        // Reset does not cover the grade, so it is set back after the loop.
        g_nAccountGrade = grade;
        Event(g_Dialog70576, 70581);
        EXPECT_EQ(NoticeLines(), 0);
        EXPECT_EQ(fixture::MessageBoxText(), grade ? u"[GM]Error NonItem [ID = 8890137]" : u"Error Non Item");
        EXPECT_TRUE(SentOf(637).empty());
        EXPECT_TRUE(g_Dialog70576.IsVisible());
    }
    g_nAccountGrade = 0;
    g_MyStage.m_pCashShop = kept;
}

// The request carries the whole list and not just the new entry. Theme, stage, x and y are four
// arrays of three numbers at bytes 24, 36, 48 and 60, 12 bytes apart. The saved place fills index
// 0, and the two free places hold -1 in each array.
TEST_F(TravelConfirmations, SavingAPositionSendsItsEntryAndAFullListSendsNothing) {
    m_me.SetPos(1500.96, 320.04);
    g_nTheme = 42, g_nStage = 2;
    Answer(37626, 37627);
    const auto sent = SentOf(393, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = Record(393, 460);
    Put32(expected, 12, 1);
    Put32(expected, 16, 0);
    for (int i = 0; i < 3; ++i) {
        Put32(expected, 24 + 4 * i, i == 0 ? 42 : -1);
        Put32(expected, 36 + 4 * i, i == 0 ? 2 : -1);
        // The position 1500.96 goes out as 1501 and 320.04 as 320.
        Put32(expected, 48 + 4 * i, i == 0 ? 1501 : -1);
        Put32(expected, 60 + 4 * i, i == 0 ? 320 : -1);
    }
    expected[456] = 255;  // no teleport item
    EXPECT_EQ(sent[0], expected);
    // The count rises at once on this side, with no answer from the server in between.
    EXPECT_EQ(g_SavedWarpPoints.nCount, 1);
    EXPECT_EQ(fixture::MessageBoxText(), T(1010157));
    // Three saved: the list stays, nothing goes out.
    g_SavedWarpPoints.nCount = 3;
    Mark();
    Answer(37626, 37627);
    EXPECT_TRUE(SentOf(393).empty());
    EXPECT_EQ(g_SavedWarpPoints.nCount, 3);
}

TEST_F(TravelConfirmations, TheNpcSearchNeedsTwoLetters) {
    CGUIDialog& d = g_Dialog24337;
    CGUIIMEEditBox* edit = d.GetIMEEditBox(24339);
    if (!edit) ASSERT_TRUE(d.AddIMEEditBox(24339, nullptr, 100, 100, 10, 40, 150, 14, true, &edit));
    // The search fills list 24342 with the world map's NPCs whose names hold the text.
    auto* found = static_cast<CGUIListControl*>(d.GetControl(24342, GUI_CONTROL_LISTCONTROL));
    if (!found) ASSERT_TRUE(d.AddListControl(24342, 10, 60, 200, 120, 2, nullptr, 0, 0, &found));
    fixture::WorldMapRow fields;
    fields.id = 1;
    fields.name = u"Fields";
    // The count has to match the list of the same index: one name in lists[1].
    fields.counts[1] = 1;
    fields.lists[1] = {u"abbot"};
    fixture::ScopedWorldMap worldMap({fields});
    ASSERT_TRUE(worldMap.Loaded());
    // The stage finds the search dialog among the interface's dialogs by its id, as built.
    struct RegisteredTravelConfirmations {
        CGUIDialog* dialog;
        int id;
        bool added;
        explicit RegisteredTravelConfirmations(CGUIDialog* d)
            : dialog(d), id(d->m_nID), added(g_GUIManager.m_Dialogs.IndexOf(d) < 0) {
            d->m_nID = 24337;
            if (added) g_GUIManager.m_Dialogs.Add(d);
        }
        ~RegisteredTravelConfirmations() {
            // The place is looked up again, as the list may have changed since the dialog was
            // added. A dialog that was there before stays.
            const int at = g_GUIManager.m_Dialogs.IndexOf(dialog);
            if (added && at >= 0) g_GUIManager.m_Dialogs.Remove(at);
            dialog->m_nID = id;
        }
    } registered(&d);
    // The name "abbot" contains "a" as well as "ab", so an empty list for "a" comes from the
    // length rule and not from a missing match. Both levels are refused alike.
    struct Case {
        int level;
        const char16_t* typed;
        int searches;
    } const cases[] = {{10, u"a", 0}, {11, u"a", 0}, {10, u"ab", 1}, {11, u"", 0}};
    for (const Case& c : cases) {
        Reset();
        // The list keeps its rows between searches, so the size would otherwise include an earlier
        // find.
        found->RemoveAllItems();
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(c.level);
        edit->SetText(c.typed);
        Event(d, 24340);
        ASSERT_EQ(found->GetSize(), c.searches) << c.level;
        if (c.searches) {
            EXPECT_EQ(found->GetItem(0)->vecText[0], u"abbot");
            EXPECT_EQ(found->GetItem(0)->vecText[1], u"Fields");
        }
        // The hint must show exactly when no search ran: the two sides are compared as yes or no,
        // which covers both directions in one check.
        EXPECT_EQ(fixture::MessageBoxText() == T(1010033), c.searches == 0) << c.level;
    }
    found->RemoveAllItems();
}

}  // namespace

namespace {

// The row with a single letter at level 11 reports as well, although the search itself refuses it,
// so the report does not depend on the search having run. Level 10 reports nothing even with two
// letters.
TEST_F(TravelConfirmations, TheNpcSearchCountsTowardsADailyMissionOfItsKindAboveLevelTen) {
    fixture::ScopedDailyMissionTable table{{{5, 11, 0, 4}, {6, 1, 4314015, 3}}};
    ASSERT_TRUE(table.Loaded());
    CGUIDialog& d = g_Dialog24337;
    m_loose.Touch(d);
    CGUIIMEEditBox* edit = d.GetIMEEditBox(24339);
    if (!edit) ASSERT_TRUE(d.AddIMEEditBox(24339, nullptr, 100, 100, 10, 40, 150, 14, true, &edit));
    struct Case {
        int level;
        const char16_t* typed;
        size_t reports;
    } const cases[] = {{11, u"ab", 1}, {11, u"a", 1}, {10, u"ab", 0}};
    for (const Case& c : cases) {
        Reset();
        g_nTheme = 2, g_nStage = 1;
        // The day's missions as the field server gives them: a search mission and a hunt.
        g_MyInfoState.m_byLevel = 11;
        // Two mission ids are given, 6 at byte 12 and 5 at byte 16. The searching one is second,
        // so the handler has to look past the hunt.
        Bytes missions(40, 0);
        Put32(missions, 12, 6);
        Put32(missions, 16, 5);
        g_DailyMission.OnMissions(missions.data(), static_cast<int>(missions.size()));
        // Each row receives the missions at level 11, and its own level is set afterwards. The
        // level 10 row therefore holds the same missions and is stopped by its level at the time
        // of the click.
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(c.level);
        edit->SetText(c.typed);
        Mark();
        Event(d, 24340);
        const auto sent = SentOf(757, c.reports);
        ASSERT_EQ(sent.size(), c.reports) << c.level;
        if (!c.reports) continue;
        Bytes expected = Record(757, 24);
        expected[6] = 0x12, expected[7] = 0x04;
        // The 4 here and the 11 at byte 20 are the same values that mission 5 has in the table;
        // the hunt's values do not appear.
        Put32(expected, 16, 4);
        expected[20] = 11;
        EXPECT_EQ(sent[0], expected);
    }
    // The missions are dropped by hand, as Reset does not clear them and their table lasts only as
    // long as this test.
    g_DailyMission.Clear();
}

// One button works both ways, so the same click is made twice and each half checks the opposite
// state. A cell is 32 wide: the two icons take 2 * 32 = 64, and the folded bar keeps 32.
TEST_F(TravelConfirmations, TheBuffBarToggleFoldsTheFirstBarAndTurnsTheSecond) {
    // All four dialogs are changed directly and not just through Event, so each has to be noted
    // for Restore first.
    for (CGUIDialog* d : {&g_Dialog18609, &g_Dialog18621, &g_Dialog32100, &g_Dialog29100}) m_loose.Touch(*d);
    CGUIButton* b = nullptr;
    for (int id : {18611, 18612}) ASSERT_TRUE(g_Dialog18609.AddTextButton(id, 0, 0, u"icon", false, &b));
    ASSERT_TRUE(g_Dialog18621.AddTextButton(18622, 0, 0, u"buff", false, &b));
    g_Dialog18609.SetSize(64, 24);
    g_Dialog18621.SetVisible(false);
    g_Dialog32100.SetVisible(false);
    g_Dialog29100.SetVisible(true);
    // The dialog starts shown but without focus, so that the focus found after the click is the
    // toggle's work.
    g_Dialog29100.m_bFocus = false;
    // Folded: the icons go, the bar keeps one cell, the second bar and the state icons show.
    Event(g_Dialog18609, 18610);
    EXPECT_FALSE(g_Dialog18609.FindControl(18611)->GetVisible());
    EXPECT_FALSE(g_Dialog18609.FindControl(18612)->GetVisible());
    EXPECT_EQ(g_Dialog18609.m_width, 32);
    EXPECT_TRUE(g_Dialog18621.IsVisible());
    EXPECT_TRUE(g_Dialog18621.FindControl(18622)->GetVisible());
    EXPECT_TRUE(g_Dialog32100.IsVisible());
    EXPECT_TRUE(g_Dialog29100.m_bFocus);
    // Opened again: a cell an icon, the second bar and the state icons hidden.
    Event(g_Dialog18609, 18610);
    EXPECT_TRUE(g_Dialog18609.FindControl(18611)->GetVisible());
    EXPECT_EQ(g_Dialog18609.m_width, 64);
    EXPECT_FALSE(g_Dialog18621.IsVisible());
    EXPECT_FALSE(g_Dialog18621.FindControl(18622)->GetVisible());
    EXPECT_FALSE(g_Dialog32100.IsVisible());
}

TEST_F(TravelConfirmations, TheLetterDiscardAsksForThePickedItemAndItsConfirmationDiscardsIt) {
    for (CGUIDialog* d : {&g_Dialog15302, &g_Dialog33005}) m_loose.Touch(*d);
    CGUIButton* b = nullptr;
    if (!g_Dialog33005.GetButton(33006)) ASSERT_TRUE(g_Dialog33005.AddTextButton(33006, 107, 59, u"OK", false, &b));
    g_Dialog33005.SetVisible(false);
    // Nothing picked: no question.
    g_nDialog15302Selected = -1;
    Event(g_Dialog15302, 15334);
    EXPECT_FALSE(g_Dialog33005.IsVisible());
    // The third received item picked: the question shows focused; its OK discards that item.
    g_nDialog15302Selected = 2;
    Event(g_Dialog15302, 15334);
    EXPECT_TRUE(g_Dialog33005.IsVisible());
    EXPECT_TRUE(g_Dialog33005.m_bFocus);
    EXPECT_FALSE(g_Dialog15302.m_bFocus);
    Mark();
    // Raised directly and not through Event, which would show the question itself and blur what
    // the handlers did with it.
    OnGUIEvent(EVENT_BUTTON_CLICKED, 33006, g_Dialog33005.GetButton(33006));
    const auto sent = SentOf(721, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = Record(721, 16);
    expected[12] = 2, expected[13] = 1;
    // The check word and sequence are the record's: compare the body.
    EXPECT_EQ(Bytes(sent[0].begin() + 12, sent[0].end()), Bytes(expected.begin() + 12, expected.end()));
    EXPECT_FALSE(g_Dialog33005.IsVisible());
    // The selection is global and outside Reset, so it is cleared here for later tests.
    g_nDialog15302Selected = -1;
}

// The same button opens and closes the window, and the focus has to follow both ways. The window
// is hidden first, since the outcome of the first click depends on how it starts.
TEST_F(TravelConfirmations, TheEquipmentSetButtonShowsItsWindowFocusedAndHidesItAgain) {
    g_Dialog800100.SetVisible(false);
    Event(g_Dialog10000, 10047);
    EXPECT_TRUE(g_Dialog800100.IsVisible());
    EXPECT_TRUE(g_Dialog800100.m_bFocus);
    Event(g_Dialog10000, 10047);
    EXPECT_FALSE(g_Dialog800100.IsVisible());
    EXPECT_FALSE(g_Dialog800100.m_bFocus);
}

}  // namespace
