// The answers that use what their question kept, by real clicks on the box's buttons: the
// prepared request sent unchanged (and refused when never prepared), the item uses of the
// pending and last-used items, the whisper name typed into the box, the divination's answer,
// the fixed warp of kind 31110 and the name check's way back to character select.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ui/handlers/growth/TaeHwaGrowth.h"
#include "features/CDivination.h"
#include "core/ItemRef.h"
#include "core/MapNumbers.h"
#include "features/CTeamMatch.h"
#include "game/MyInfoState.h"
#include "gui/CGUIIMEEditBox.h"
#include "media/input/CKeyConfig.h"
#include "media/misc/CSystemMsg.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "platform/WinCodes.h"
#include "ui/CChatWindow.h"
#include "platform/Window.h"
#include "stage/MyStage.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/ChatLine.h"
#include "ui/InvenGridState.h"
#include "ui/events/GuiEventRows.h"
#include "ui/events/PreparedRequest.h"
#include "KeptAnswersSession.h"

namespace {

using fixture::Bytes;

using fixture::KeptAnswers;

// The record is prepared once and answered through two questions, 37526 with button 37032 and
// 37560 with button 37561. The second pass finds the same bytes in g_PreparedRequest, so sending
// must neither use up the record nor write a new sequence into it.
TEST_F(KeptAnswers, ThePreparedRequestGoesOutUnchangedAndANeverPreparedOneNot) {
    StartField();
    // A question prepared an item-use record of its own.
    ASSERT_TRUE(InitRecord(111, g_PreparedRequest.abRecord, sizeof g_PreparedRequest.abRecord));
    // The body begins after the 12-byte header: byte 12 is the page and byte 13 the slot, here
    // page 2, slot 9, where the item is then put.
    g_PreparedRequest.abRecord[12] = 2;
    g_PreparedRequest.abRecord[13] = 9;
    PutItem(2, 9, 8010001);
    // Copied before the first answer, so the sent bytes are compared with what was prepared and
    // not with a record the sending could have touched.
    const Bytes prepared(g_PreparedRequest.abRecord, g_PreparedRequest.abRecord + 16);
    for (int ok : {37032, 37561}) {
        SCOPED_TRACE(ok);
        // Sent counts from the last Mark; without this the second pass would see the first pass's
        // request too.
        Mark();
        Answer(ok == 37032 ? 37526 : 37560, ok);
        const std::vector<Bytes> sent = Sent(1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], prepared);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    }
    struct Case {
        const char* what;
        // Lambdas without a capture convert to this plain pointer; each one damages the global
        // record in place.
        void (*spoil)(PreparedRequest&);
    } cases[] = {
        {"never prepared", [](PreparedRequest& r) { r = PreparedRequest{}; }},
        {"a check word that does not fit", [](PreparedRequest& r) { r.abRecord[6] ^= 1; }},
        {"a request of another length", [](PreparedRequest& r) {
             // The header is written anew for request 133 with a length of 28, where the record
             // this box sends has 16 bytes.
             WriteGameHeader(r.abRecord, kGameMagic, 133, 28, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left the global record spoiled, so it is made valid again and each
        // case fails for its own reason alone.
        ASSERT_TRUE(InitRecord(111, g_PreparedRequest.abRecord, sizeof g_PreparedRequest.abRecord));
        c.spoil(g_PreparedRequest);
        Mark();
        Answer(37526, 37032);
        EXPECT_TRUE(Sent(0).empty());
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << "the box closes whatever was prepared";
    }
}

// Each answer finds its item another way. 37068 takes page and slot from g_PendingUseItem: with
// g_nUsePage at 2 and a pending item at 3/21 it sends 3/21. 37069 takes the page from g_nUsePage
// and the slot from the pending item. 37070 takes the page from g_nUsePage and the slot from
// window 11000's m_nUserValue, so page 3 and user value 21 send 3/21.
TEST_F(KeptAnswers, TheItemAnswersUseThePendingOrTheLastUsedItem) {
    StartField();
    CGUIDialog* inventory = MakeDialog(11000, 400, 300, 100, 100);
    PutItem(3, 21, 8010002);
    PutItem(2, 4, 8010003);
    struct Case {
        const char* what;
        int kind, ok;
        int usePage;
        // In the order item id, page, slot; empty braces stand for nothing pending.
        ItemRef pending;
        int lastUsedSlot;
        int page, slot;  // the item use sent; page -1: none
    } cases[] = {
        {"37068: the asked item", 37616, 37068, 2, {8010002, 3, 21}, -1, 3, 21},
        {"37069: the kept page with the pending slot", 37619, 37069, 2, {8010003, 2, 4}, -1, 2, 4},
        {"37069 without a pending slot", 37619, 37069, 2, {}, -1, -1, -1},
        {"37070: the item last used from the grid", 37623, 37070, 3, {}, 21, 3, 21},
        {"37070 with none used", 37623, 37070, 3, {}, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_nUsePage = c.usePage;
        g_PendingUseItem = c.pending;
        inventory->m_nUserValue = c.lastUsedSlot;
        Mark();
        Answer(c.kind, c.ok);
        const std::vector<Bytes> sent = SentOf(111, c.page < 0 ? 0 : 1);
        if (c.page < 0) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0][12], c.page);
            EXPECT_EQ(sent[0][13], c.slot);
        }
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    }
    // A pending slot without a page asks for the item first.
    g_PendingUseItem.Set(8010002, 0xFF, 21);
    Mark();
    Answer(37616, 37068);
    EXPECT_TRUE(SentOf(111).empty());
    // The question gives way to a notice in the same box, so the kind and the text are checked
    // here and not a closed box.
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), Text(1110073));
}

// The refused click must keep what was typed: "a" alone raises the notice and sets no target, then
// "bc" is added and the second click takes "abc" and chat mode 3. The question is shown and
// clicked in separate steps because the typing comes between them.
TEST_F(KeptAnswers, TheWhisperNeedsTwoCharactersAndItsCancelLeavesWhisperMode) {
    Show(u"Whisper to whom?", 37620);
    ASSERT_TRUE(fixture::MessageBoxShows(37620));
    TypeInto("a");
    ClickRightEdge(BoxButton(37066));
    EXPECT_TRUE(g_MessageBoxDialog.IsVisible()) << "one character is not a name";
    EXPECT_GE(NoticeSlot(Text(1022005)), 0);
    EXPECT_TRUE(g_szWhisperTarget.empty());
    ClickOn(g_MessageBoxDialog.GetIMEEditBox(37065));  // the name box takes the keys again
    TypeInto("bc");
    ClickRightEdge(BoxButton(37066));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(g_szWhisperTarget, u"abc");
    EXPECT_EQ(g_nChatMode, 3);

    Show(u"Whisper to whom?", 37620);
    // Proves the edit box is there before the cancel, so that its absence afterwards means the
    // closing removed it.
    ASSERT_NE(g_MessageBoxDialog.GetIMEEditBox(37065), nullptr);
    ClickRightEdge(BoxButton(37067));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(g_MessageBoxDialog.GetIMEEditBox(37065), nullptr);
    // The accepted name above left the mode at 3, so this 0 comes from the cancel.
    EXPECT_EQ(g_nChatMode, 0);
    EXPECT_EQ(g_bChatTargetReset, 1);
    // Both are globals that would carry over into the next test.
    g_bChatTargetReset = 0;
    g_szWhisperTarget.clear();
}

// The tick count starts at 12 so that its return to 0 can be seen: the new sub-state, 7 after
// 37022 or 8 after 37023, begins counting afresh.
TEST_F(KeptAnswers, TheDivinationHearsYesOrNo) {
    for (const auto& [ok, state] : {std::pair{37022, 7}, std::pair{37023, 8}}) {
        SCOPED_TRACE(ok);
        g_Divination.m_nTicks = 12;
        Answer(37521, ok);
        EXPECT_EQ(g_Divination.m_nSubState, state);
        EXPECT_EQ(g_Divination.m_nTicks, 0);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    }
}

TEST_F(KeptAnswers, TheWarpOfKind31110GoesToItsFixedPlace) {
    StartField();
    // Read before the answer, because the request carries the value from before the send and the
    // counter may have moved on afterwards.
    const uint32_t seq = g_PacketSeq;
    Answer(31110, 31009);
    const std::vector<Bytes> sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], WarpRequest(seq, 23, 1, 1340, 1040));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

// g_nTaeHwaResetButton remembers which row's button raised the question; after the answer it holds
// -1, so a later answer can't act on row button 12122.
TEST_F(KeptAnswers, TheSkillRowQuestionForgetsItsRow) {
    CGUIDialog* skills = MakeDialog(12000, 300, 300, 100, 100);
    skills->SetVisible(true);
    g_nTaeHwaResetButton = 12122;
    Answer(37076, 37077);
    EXPECT_EQ(g_nTaeHwaResetButton, -1);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

// The answer is expected to raise the click of menu button 17015 through the menu's own callback.
// The test puts a recorder in place of that callback and looks for exactly one event, so the route
// through the button is checked and not what the button leads to.
TEST_F(KeptAnswers, TheNameCheckGoesOnThroughTheMenusCharacterSelectButton) {
    CGUIDialog* menu = MakeDialog(17000, 100, 100, 120, 240);
    ASSERT_TRUE(menu->AddButton(17015, 28, 156, Sprite({{40, 20, 0xFF0000}, {40, 20, 0x00FF00}}), 0, true, nullptr));
    menu->UpdateRects();
    std::vector<int> seen;
    struct Seen {
        // SetCallback takes a plain function, which can't capture the vector, and a local class
        // may not have static data members. A static inside a function holds the pointer instead.
        static std::vector<int>*& Sink() {
            static std::vector<int>* s = nullptr;
            return s;
        }
        // Events other than a click are kept as negative ids, so a stray one makes the final
        // comparison fail and is not lost.
        static void Record(int event, int id, CGUIControl*) { Sink()->push_back(event == EVENT_BUTTON_CLICKED ? id : -id); }
    };
    Seen::Sink() = &seen;
    menu->SetCallback(Seen::Record);
    Answer(36027, 36028);
    // Dropped here so that no pointer to the local vector outlives the test.
    Seen::Sink() = nullptr;
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(seen, std::vector<int>{17015});
}

}  // namespace

namespace {

// The three steps build on each other: the box item in page 4, slot 6 goes out while the page has
// room, is refused once the loop has filled the other slots, and a different item in slot 6 then
// goes out with the page still full. The page comes from g_nUsePage and the slot from window
// 11000's m_nUserValue.
TEST_F(KeptAnswers, TheBoxItemOpensOnlyWithAnEmptySlotLeftInItsPage) {
    StartField();
    CGUIDialog* inventory = MakeDialog(11000, 400, 300, 100, 100);
    inventory->m_nUserValue = 6;
    g_nUsePage = 4;
    PutItem(4, 6, 8990116);
    Answer(37525, 37030);
    std::vector<Bytes> sent = SentOf(311, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Header(311, 20, 0);
    // Twelve header bytes and two 32-bit fields, page at 12 and slot at 16, make the 20 bytes; the
    // body must exist before Put32 writes into it.
    want.resize(20, 0);
    Put32(want, 12, 4);
    Put32(want, 16, 6);
    EXPECT_EQ(sent[0], want);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());

    // Every slot of page 4 taken: the box item has nowhere to put what it holds.
    for (int slot = 0; slot < MyInfoState::kInvenSlots; ++slot)
        if (slot != 6) PutItem(4, slot, 8010100 + slot);
    Mark();
    Answer(37525, 37030);
    EXPECT_TRUE(SentOf(311).empty());
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), Text(1016034));

    // Any other item goes out whatever the page holds.
    PutItem(4, 6, 8010001);
    // The item in slot 6 has just been replaced while all the other slots stay taken, so only the
    // item id differs from the refused case.
    Mark();
    Answer(37525, 37030);
    EXPECT_EQ(SentOf(311, 1).size(), 1u);
}

// After the cancel the held item has the empty values, id -1 and page 0xFF, so nothing remains on
// the mouse to be dropped later.
TEST_F(KeptAnswers, TheItemMoveCancelLetsTheHeldItemGo) {
    g_HeldItem.Set(8010001, 2, 5);
    Answer(37527, 37035);
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    EXPECT_EQ(g_HeldItem.nPage, 0xFF);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

}  // namespace

namespace {

// Starting from phase 23, the leave sets 0 on themes 10 and 15 and keeps 23 on theme 3. The box's
// answer adds a reset, after which the phase is -1 on all three.
TEST_F(KeptAnswers, TheMatchLeaveClearsTheMatchOnItsSidesThemeOnly) {
    struct Case {
        int theme;
        int stateAfter;  // the leave itself; the reset that follows puts every state back
    } cases[] = {{10, 0}, {15, 0}, {3, 23}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        g_nTheme = c.theme;
        g_TeamMatch.Reset();
        g_TeamMatch.m_nPhase = 23;
        // Called directly, since the reset behind the answer would hide the difference between the
        // themes.
        g_TeamMatch.LeaveMatch(-1, -1);
        EXPECT_EQ(g_TeamMatch.m_nPhase, c.stateAfter);
        g_TeamMatch.m_nPhase = 23;
        g_TeamMatch.m_nCountdownA = 90;
        // Read after the direct call, so the one added leave can only be the answer's.
        const int leaves = g_TeamMatch.m_nLeaves;
        Answer(37614, 37615);
        EXPECT_EQ(g_TeamMatch.m_nLeaves, leaves + 1);
        EXPECT_EQ(g_TeamMatch.m_nPhase, -1) << "the leave, then the reset";
        EXPECT_EQ(g_TeamMatch.m_nCountdownA, -1);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    }
    g_TeamMatch.Reset();
}

}  // namespace

namespace {

// Of the chosen item only the slot travels: for id 9210011 in page 3, slot 14, the four body bytes
// hold 14.
TEST_F(KeptAnswers, TheCollectorsOfferAsksForTheSlotOfTheItemChosenToSell) {
    StartField();
    g_SellCandidate.Set(9210011, 3, 14);
    Answer(37576, 37577);
    const std::vector<Bytes> sent = SentOf(302, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Header(302, 16, 0);
    want.resize(16, 0);
    Put32(want, 12, 14);
    EXPECT_EQ(sent[0], want);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    // Nothing chosen: nothing asked.
    g_SellCandidate.Reset();
    Mark();
    Answer(37576, 37577);
    EXPECT_TRUE(SentOf(302).empty());
}

}  // namespace

namespace {

// Both passes close the box; the vehicle flag decides only whether request 382, a header with four
// zero bytes, goes out.
TEST_F(KeptAnswers, TheVehicleQuestionGetsOffOnlyARiddenVehicle) {
    StartField();
    for (const auto& [vehicle, sends] : {std::pair{uint8_t{1}, true}, std::pair{uint8_t{0}, false}}) {
        // As an int, because a uint8_t would be printed as a character.
        SCOPED_TRACE(int{vehicle});
        g_MyStage.m_KeyPlayer.bVehicle = vehicle;
        Mark();
        Answer(37624, 37625);
        const std::vector<Bytes> sent = SentOf(382, sends ? 1 : 0);
        if (sends) {
            ASSERT_EQ(sent.size(), 1u);
            Bytes want = Header(382, 16, 0);
            want.resize(16, 0);
            EXPECT_EQ(sent[0], want);
        } else {
            EXPECT_TRUE(sent.empty());
        }
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    }
    g_MyStage.m_KeyPlayer.bVehicle = 0;
}

}  // namespace

namespace {

// The box is an ordinary notice of kind 31102, so its text has to tell the refusal from other
// notices. Its OK frees the entry that m_byField152 points to when three things hold together:
// text 1016015, window 25000 visible and an entry set. Each later case takes away one of them.
TEST_F(KeptAnswers, TheExchangeRefusalGivesBackItsEntryOnlyWithTheTradeWindowUp) {
    CGUIDialog* trade = MakeDialog(25000, 500, 400, 100, 100);
    struct Case {
        const char* what;
        int text;
        bool tradeShown;
        int entry;
        bool freed;
    } cases[] = {
        {"the exchange's refusal", 1016015, true, 3, true},
        {"another text", 1016016, true, 3, false},
        {"the trade window hidden", 1016015, false, 3, false},
        {"no entry", 1016015, true, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every entry starts as 2/7, so a freed one (-1/-1) stands out and its neighbour shows
        // whether too much was cleared.
        for (REC_CELL16& cell : g_MyInfoState.m_aswSlotPairA) cell.sPage = 2, cell.sSlot = 7;
        // An entry of -1 becomes 0xFF in this byte, the value for none.
        g_MyInfoState.m_byField152 = static_cast<uint8_t>(c.entry);
        trade->SetVisible(c.tradeShown);
        Show(Text(c.text), 31102);
        ClickOn(BoxButton(31002));
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
        // Without an entry the check looks at 3, the one the other cases use, to see that it was
        // left alone.
        const int at = c.entry < 0 ? 3 : c.entry;
        EXPECT_EQ(g_MyInfoState.m_aswSlotPairA[at].sPage, c.freed ? -1 : 2);
        EXPECT_EQ(g_MyInfoState.m_aswSlotPairA[at].sSlot, c.freed ? -1 : 7);
        EXPECT_EQ(g_MyInfoState.m_aswSlotPairA[at + 1].sPage, 2) << "the other entries stay";
    }
    g_MyInfoState.m_byField152 = 0xFF;
    for (REC_CELL16& cell : g_MyInfoState.m_aswSlotPairA) cell.Init();
}

// The kept record goes out as it was prepared, byte 12 included. The global is saved first and put
// back at the end because this test overwrites and then zeroes it.
TEST_F(KeptAnswers, TheRewardChoiceSendsItsRequestWhenTheRewardHasRoom) {
    StartField();
    PreparedRequest& reward = g_PreparedRequest;
    const PreparedRequest kept = reward;
    ASSERT_TRUE(InitRecord(302, reward.abRecord, sizeof reward.abRecord));
    reward.abRecord[12] = 5;
    const Bytes request(reward.abRecord, reward.abRecord + 16);
    // Outside the cash shop no storage list chose a reward: the request goes out at once.
    Answer(37570, 37571);
    std::vector<Bytes> sent = SentOf(302, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], request);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    // A record never kept is not sent.
    std::memset(reward.abRecord, 0, sizeof reward.abRecord);
    Mark();
    Answer(37570, 37571);
    // Looks at requests of every id, so a zeroed record sent under some other number would be
    // noticed as well.
    EXPECT_TRUE(Sent(0).empty());
    reward = kept;
}

}  // namespace

namespace {

// Three answers close the window and end modal mode; 37547 leaves both as they were, with the
// edited key still in place.
TEST_F(KeptAnswers, TheKeyQuestionsKeepOrGiveUpTheEditedKeysAndCloseTheWindow) {
    CGUIDialog* window = MakeDialog(60000, 200, 100, 300, 300);
    // No input layer: giving up the edit rebuilds the keys from an empty map; keeping it keeps
    // the edited key (action 14 on Z) and shows its cap on bar slot 0.
    struct Case {
        int kind, button;
        int keptAction;
        bool closes;
    } cases[] = {
        {37544, 37546, 14, true},
        {37545, 37548, 14, true},
        {37545, 37549, -1, true},
        {37544, 37547, 14, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        window->SetVisible(true);
        g_MyStage.m_bModalUi = 1;
        g_KeyConfig.m_nPage = 0;
        g_KeyConfig.m_anSlotKeyCap[0] = -1;
        // Set on each pass, because giving up the edit (37549) wipes it and the case after that
        // expects 14 again.
        g_KeyConfig.m_aKeyboardPage[46].nAction = 14;
        Answer(c.kind, c.button);
        EXPECT_EQ(g_KeyConfig.m_aKeyboardPage[46].nAction, c.keptAction);
        // The bar slot holds the index of the key, 46, and not its action 14. For 37547 the slot
        // is not checked.
        if (c.button != 37547) EXPECT_EQ(g_KeyConfig.m_anSlotKeyCap[0], c.keptAction == 14 ? 46 : -1);
        EXPECT_EQ(window->IsVisible(), !c.closes);
        EXPECT_EQ(g_MyStage.m_bModalUi, c.closes ? 0 : 1);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    }
    g_MyStage.m_bModalUi = 0;
    g_KeyConfig.ResetKeyboardPages();
    g_KeyConfig.m_anSlotKeyCap[0] = -1;
}

}  // namespace
