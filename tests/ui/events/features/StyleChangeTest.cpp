// The follow, gender, hair and eye dialogs by real clicks: the gender change's refusals in
// their order, the preview arrows held at their lists' ends, requests 594, 635 and 593 at the
// loopback field server, and the cancels that send nothing.
#include "FeatureSession.h"

#include <cstring>

#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "gui/CGUIIMEEditBox.h"
#include "stage/MyStage.h"
#include "stage/MyStageQuickSlotState.h"
#include "support/ScopedTextTables.h"
#include "ui/ItemUseState.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/features/StyleChange.h"
#include "protocol/GatheringMessages.h"

namespace {

using fixture::Bytes;

// The fixture clears the player, stage and item-use state that the dialogs work from, then stands
// the player on a map where styles may be changed. Tests answer a question box to open a dialog,
// press its arrows to alter m_LookPreview, and compare the request sent by the start button byte
// for byte.
class StyleChange : public fixture::FeatureSession {
protected:
    void SetUp() override {
        FeatureSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        // Has to come last: ResetState sets theme and stage to 0, while the tests expect to start
        // on a listed map.
        OnListedMap();
    }
    static void OnListedMap() { g_nTheme = 1, g_nStage = 3; }
    void ResetState() override {
        MyInfoState& m = g_MyInfoState;
        m.m_bWornItemFlagged = m.m_bWarEventFlag = 0;
        m.m_nPartyStateCount = m.m_anInteractionState[0] = m.m_anInteractionState[1] = 0;
        g_byFishingStage = g_byCollectState = 0;
        g_MyInfoState.m_abyModeFlag[0] = 0;
        g_MyInfoState.m_nGuildWarState = 0;
        g_nTheme = g_nStage = 0;
        g_nStyleKind = 0;
        g_nStyleItemSlot = 255;
        g_ItemUseRemembered = ItemUseRemembered{};
        MyStage& st = g_MyStage;
        st.m_LookPreview = MyStage::LookPreview{};
        // The lists are indexed by gender less one: m_cSex 1 owns list 0 and m_cSex 2 owns list 1.
        // The gender change reads the opposite list, the hair and eye changes the player's own.
        for (int g = 0; g < 2; ++g) st.m_anEyeStyles[g].clear(), st.m_anHairStyles[g].clear();
        st.m_bySelectedSlot = 0;
    }
    // The OK of the gender question the inventory asks.
    void ConfirmGenderQuestion() {
        // With all dialogs hidden first, one that is visible afterwards was opened by the answer.
        for (CGUIDialog* d : BuiltGameDialogs()) d->SetVisible(false);
        Answer(37778, 37779);
    }
    fixture::ScopedTextTables m_texts{{{1073095, "worn"},    {210006, "map"},      {1061025, "war"},
                                       {1063021, "match"},   {1065197, "vaded"},   {1065207, "duder"},
                                       {1074285, "dungeon"}, {1060030, "party"},   {1065055, "event"},
                                       {1040007, "busy"},    {210013, "trade"},    {1120017, "gather 1"},
                                       {1120048, "gather 2"}, {1074168, "gender?"}, {1022005, "short"}},
                                      {}};
};

// The order of the refusals is pinned by rows that set two conditions at once and expect the text
// of the earlier one. Guild war 1 with an open trade must say "war", and the party state with an
// open trade must say "party".
TEST_F(StyleChange, TheGenderChangeRefusesWithTheFirstTestThatHolds) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers and touch only
        // globals. Each runs after the resets, on top of a state in which the dialog would open.
        void (*set)();
        const char16_t* text;  // null: the dialog opens
    } cases[] = {
        {"a flagged worn item before all", [] { g_MyInfoState.m_bWornItemFlagged = 1, g_MyInfoState.m_nGuildWarState = 1; }, u"worn"},
        {"an unlisted map", [] { g_nTheme = 5, g_nStage = 2, g_MyInfoState.m_nGuildWarState = 1; }, u"map"},
        {"guild war 1, a trade open too", [] { g_MyInfoState.m_nGuildWarState = 1, g_MyInfoState.m_abyModeFlag[0] = 1; }, u"war"},
        {"guild war 2", [] { g_MyInfoState.m_nGuildWarState = 2; }, u"war"},
        {"guild war 3 is no war here", [] { g_MyInfoState.m_nGuildWarState = 3; }, nullptr},
        {"theme 15 stage 28", [] { g_nTheme = 15, g_nStage = 28, g_MyInfoState.m_abyModeFlag[0] = 1; }, u"match"},
        {"theme 10 stage 21", [] { g_nTheme = 10, g_nStage = 21; }, u"match"},
        {"theme 15 stage 29 goes on", [] { g_nTheme = 15, g_nStage = 29, g_MyInfoState.m_abyModeFlag[0] = 1; }, u"trade"},
        {"the party state", [] { g_MyInfoState.m_nPartyStateCount = 2, g_MyInfoState.m_abyModeFlag[0] = 1; }, u"party"},
        {"a party state of one", [] { g_MyInfoState.m_nPartyStateCount = 1; }, nullptr},
        {"the event flag", [] { g_MyInfoState.m_bWarEventFlag = 1; }, u"event"},
        {"the second interaction state", [] { g_MyInfoState.m_anInteractionState[1] = 2; }, u"busy"},
        {"fishing", [] { g_byFishingStage = 1, g_byCollectState = 1; }, u"gather 1"},
        {"collecting", [] { g_byCollectState = 3; }, u"gather 2"},
        {"none", [] {}, nullptr},
    };
    for (const Case& c : cases) {
        fixture::ResetMyInfoState();
        ResetState();
        // Needed after ResetState, which zeroes the map; a row that wants another map overrides
        // this one in its set function.
        OnListedMap();
        fixture::ResetMessageBox();
        g_MyInfoState.m_cSex = 2;
        c.set();
        ConfirmGenderQuestion();
        if (c.text) {
            EXPECT_TRUE(fixture::MessageBoxShows(31102)) << c.name;
            EXPECT_EQ(fixture::MessageBoxText(), c.text) << c.name;
            EXPECT_FALSE(g_Dialog37780.IsVisible()) << c.name;
        } else {
            EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << c.name;
            EXPECT_TRUE(g_Dialog37780.IsVisible()) << c.name;
            // Opening the dialog fills the preview with these three ids, in the order eye, hair
            // and the ladder stepped by button 37787.
            const int32_t start[3] = {9110011, 9010011, 8110011};
            EXPECT_EQ(0, std::memcmp(g_MyStage.m_LookPreview.anGenderId, start, sizeof start)) << c.name;
        }
    }
    // Covers the whole table: neither a refusal nor opening the dialog sends anything.
    EXPECT_TRUE(Sent(0).empty());
}

TEST_F(StyleChange, TheGenderArrowsStopAtTheEndsAndTheStartSendsTheThreeChoices) {
    g_MyInfoState.m_cSex = 1;
    g_MyInfoState.m_nField01 = 40;
    // The gender dialog shows the other gender's eyes and hairs.
    g_MyStage.m_anEyeStyles[1] = {9110011, 9110021, 9110031};
    g_MyStage.m_anHairStyles[1] = {9010011, 9010021};
    // Decoy ids for the player's own gender. If the arrows read list 0 instead of list 1, the
    // preview would end on one of these small numbers.
    g_MyStage.m_anEyeStyles[0] = {1, 2, 3};
    ConfirmGenderQuestion();
    ASSERT_TRUE(g_Dialog37780.IsVisible());
    // Four steps forward in a list of three must hold at index 2, and one step back then gives
    // index 1, 9110021. An arrow that wrapped round would end at index 0 instead.
    for (int id : {37783, 37783, 37783, 37783, 37782}) Press(g_Dialog37780, id);  // eye: 1, 2, 2, 2, 1
    // The step back at index 0 has no effect, and the second step forward holds at index 1, the
    // last of two hairs.
    for (int id : {37784, 37785, 37785}) Press(g_Dialog37780, id);                // hair: 0, 1, 1
    for (int i = 0; i < 6; ++i) Press(g_Dialog37780, 37787);                      // the ladder's top
    const MyStage::LookPreview& p = g_MyStage.m_LookPreview;
    EXPECT_EQ(p.anGenderId[0], 9110021);
    EXPECT_EQ(p.anGenderId[1], 9010021);
    EXPECT_EQ(p.anGenderId[2], 8160012);
    Press(g_Dialog37780, 37789);
    const auto sent = SentOf(594, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Request(594, 32);
    Put32(want, 16, 9110021);
    Put32(want, 20, 9010021);
    Put32(want, 24, 8160012);
    // One more than the 40 put into m_nField01 at the start of the test.
    Put32(want, 28, 41);
    EXPECT_EQ(sent[0], want);
    EXPECT_FALSE(g_Dialog37780.IsVisible());
}

TEST_F(StyleChange, AnArrowWithoutAGenderAsksNothingOfTheLists) {
    g_MyInfoState.m_cSex = 0;
    // Both lists are filled, so a read from either would put 5 or 6 into the preview. With m_cSex
    // at 0 there is no list to choose, and the id has to stay 0.
    g_MyStage.m_anEyeStyles[0] = g_MyStage.m_anEyeStyles[1] = {5, 6};
    OnGUIEvent(EVENT_BUTTON_CLICKED, 37783, nullptr);
    EXPECT_EQ(fixture::MessageBoxText(), u"gender?");
    EXPECT_EQ(g_MyStage.m_LookPreview.anGenderId[0], 0);
}

TEST_F(StyleChange, TheStyleStartSendsTheKindTheCouponAndTheStyleAndHidesBothDialogs) {
    g_MyInfoState.m_cSex = 2;
    g_MyStage.m_anHairStyles[1] = {7010001, 7010002, 7010003};
    // The cell remembered from the item use travels in the request, at byte 13 after the kind.
    g_ItemUseRemembered.nCell = 14;
    for (CGUIDialog* d : BuiltGameDialogs()) d->SetVisible(false);
    Answer(37799, 37800);
    ASSERT_TRUE(g_Dialog37792.IsVisible());
    EXPECT_EQ(g_nStyleKind, 7);
    // From index 0 the steps go 1, 2, 2 and back to 1, which is 7010002.
    for (int id : {37795, 37795, 37795, 37794}) Press(g_Dialog37792, id);
    EXPECT_EQ(g_MyStage.m_LookPreview.nStyle, 7010002);
    // Shown by hand, since the hair question opens only its own dialog; the start button has to
    // hide this one too.
    g_Dialog37801.SetVisible(true);
    ClickOn(g_Dialog37792.FindControl(37797));
    const auto sent = SentOf(kStyleChangeRequest, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Request(kStyleChangeRequest, 20);
    want[12] = 7, want[13] = 14;
    Put32(want, 16, 7010002);
    EXPECT_EQ(sent[0], want);
    EXPECT_FALSE(g_Dialog37792.IsVisible());
    EXPECT_FALSE(g_Dialog37801.IsVisible());
}

TEST_F(StyleChange, TheEyeStyleTakesThePlayersOwnList) {
    g_MyInfoState.m_cSex = 1;
    g_MyStage.m_anEyeStyles[0] = {6010001, 6010002};
    // Decoys again: for m_cSex 1 the eye style must come from list 0, not from the other gender's
    // list.
    g_MyStage.m_anEyeStyles[1] = {1, 2};
    for (CGUIDialog* d : BuiltGameDialogs()) d->SetVisible(false);
    Answer(37808, 37809);
    ASSERT_TRUE(g_Dialog37801.IsVisible());
    EXPECT_EQ(g_nStyleKind, 8);
    Press(g_Dialog37801, 37804);
    Press(g_Dialog37801, 37806);
    const auto sent = SentOf(kStyleChangeRequest, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][12], 8);
    // Checks just the low byte of the style id, which is enough here: 6010002 ends in 146, 6010001
    // in 145, and the decoys are 1 and 2.
    EXPECT_EQ(sent[0][16], 6010002 & 0xFF);
    EXPECT_FALSE(g_Dialog37801.IsVisible());
}

TEST_F(StyleChange, ThePreviewCancelsCloseTheirDialogsAndSendNothing) {
    g_MyInfoState.m_cSex = 1;
    // Naming std::pair in the first element fixes the type of the list; the other braces convert
    // to it.
    for (auto [dialog, cancel] : {std::pair{&g_Dialog37780, 37790}, {&g_Dialog37792, 37798}, {&g_Dialog37801, 37807}}) {
        Press(*dialog, cancel);
        EXPECT_FALSE(dialog->IsVisible()) << cancel;
    }
    EXPECT_TRUE(Sent(0).empty());
}

TEST_F(StyleChange, TheFollowOkSendsTheTypedName) {
    g_MyStage.m_bySelectedSlot = 2;
    CGUIIMEEditBox* edit = g_Dialog37770.GetIMEEditBox(37771);
    ASSERT_NE(edit, nullptr);
    // One letter is too short: the dialog closes with a notice. Since exactly one request 593 is
    // found at the end, this press sent none.
    edit->SetText(u"x");
    Press(g_Dialog37770, 37773);
    EXPECT_EQ(fixture::MessageBoxText(), u"short");
    EXPECT_FALSE(g_Dialog37770.IsVisible());
    fixture::ResetMessageBox();
    edit->SetText(u"Rowan");
    Press(g_Dialog37770, 37773);
    const auto sent = SentOf(593, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Request(593, 36);
    want[12] = 2;
    // The name goes out as single bytes from byte 13, right behind the slot number, while the edit
    // box holds char16_t.
    std::memcpy(want.data() + 13, "Rowan", 5);
    EXPECT_EQ(sent[0], want);
}

}  // namespace

namespace {

TEST_F(StyleChange, EveryButtonTakesANullControlWithItsDialogsGone) {
    g_MyInfoState.m_cSex = 1;
    DestroyGameDialogs();
    // The events go straight to OnGUIEvent, because after DestroyGameDialogs there are no buttons
    // left to press.
    for (int id : {37773, 37779, 37782, 37783, 37784, 37785, 37786, 37787, 37789, 37794, 37795, 37797, 37800, 37803,
                   37804, 37806, 37809})
        OnGUIEvent(EVENT_BUTTON_CLICKED, id, nullptr);
    // The start buttons send without checks of their own; nothing else goes out.
    std::vector<int> ids;
    // The id is stored low byte first in bytes 2 and 3: 594 arrives as 82 and 2, and 82 + 2 * 256
    // = 594.
    for (const Bytes& b : Sent(3)) ids.push_back(b[2] | b[3] << 8);
    // The order follows the loop above: 37789 sends 594, then 37797 and 37806 send the style
    // change. The follow button 37773 sends nothing without its edit box.
    EXPECT_EQ(ids, (std::vector<int>{594, kStyleChangeRequest, kStyleChangeRequest}));
    // The start answers show their dialogs even out of the manager: the next tests find them hidden.
    for (CGUIDialog* d : {&g_Dialog37780, &g_Dialog37792, &g_Dialog37801}) d->SetVisible(false);
}

}  // namespace
