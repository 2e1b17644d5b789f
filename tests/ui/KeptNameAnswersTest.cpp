// The answers that name the player their question kept, by real clicks on the box's buttons:
// the duel's accept with its local refusals and its cancel, and the messenger questions that
// send a kept name, each checked byte for byte at the loopback peers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "core/ItemRef.h"
#include "features/CTutorial.h"
#include "game/EmoticonKeyTable.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIIMEEditBox.h"
#include "media/misc/CSystemMsg.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/TradeMessages.h"
#include "ui/events/ReturnWarp.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxMColRecords.h"
#include "ui/CGUIListControl.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "ui/events/KeptNameAnswers.h"
#include "ui/events/GuiEventRows.h"
#include "ui/events/LeavingSequences.h"
#include "KeptAnswersSession.h"

namespace {

using fixture::Bytes;

using fixture::KeptAnswers;

// The answer goes through three local tests: guild war state, map and block state. A refusal must
// leave everything as it was, with the box open and the challenger kept, while an accept sends the
// reply and closes the box but also keeps the challenger. The cancel test below shows the other
// outcome, where the challenger is forgotten.
TEST_F(KeptAnswers, TheDuelAcceptAnswersTheKeptChallengerUnlessALocalTestRefuses) {
    StartField();
    g_pMyPlayer = &m_me;
    // Each row changes one condition from an accepted one. War states 1 and 2 refuse while 0 and 3
    // pass, and of the block states tried only 1 refuses. Theme 11 with stage 49 passes and stage
    // 50 does not, which pins the upper end of that stage range.
    struct Case {
        const char* what;
        int war, theme, stage;
        uint8_t block;
        int notice;  // 0: the accept goes out
    } cases[] = {
        {"a listed map", 0, 1, 3, 0, 0},
        {"a listed stage range", 0, 11, 49, 0, 0},
        {"at war", 1, 1, 3, 0, 1061053},
        {"war declared", 2, 1, 3, 0, 1061053},
        {"war over", 3, 1, 3, 0, 0},
        {"a map not listed", 0, 11, 50, 0, 1065024},
        {"blocked", 0, 1, 3, 1, 1065072},
        {"another block state", 0, 1, 3, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_MyInfoState.m_nGuildWarState = c.war;
        g_nTheme = c.theme, g_nStage = c.stage;
        m_me.m_cBlockState = c.block;
        // A fresh message object drops the notices of earlier cases; without it the check for zero
        // notice lines would fail after the first refusal.
        g_SystemMsg = CSystemMsg{};
        g_nDuelOpponent = 42;
        Mark();
        Answer(37503, 37006);
        if (c.notice) {
            const int slot = NoticeSlot(Text(c.notice));
            ASSERT_GE(slot, 0);
            // The mask drops the top byte, so only the red of the notice is compared and not its
            // alpha.
            EXPECT_EQ(g_SystemMsg.GetColor(slot) & 0xFFFFFFu, 0xFF0000u);
            EXPECT_EQ(g_SystemMsg.m_anLife[slot], 1600);
            EXPECT_TRUE(SentOf(165).empty());
            EXPECT_TRUE(g_MessageBoxDialog.IsVisible()) << "the question stays to be answered";
            EXPECT_EQ(g_nDuelOpponent, 42);
        } else {
            EXPECT_EQ(SentOf(165, 1), std::vector<Bytes>{DuelReply(42, 1)});
            EXPECT_EQ(NoticeLines(), 0);
            EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
            EXPECT_EQ(g_nDuelOpponent, 42) << "the duel's start needs its opponent";
        }
    }
}

// Cancel sends the same record as accept with 0 as the answer, then sets the opponent to -1. That
// value means no challenger, and both buttons must then close the box without sending.
TEST_F(KeptAnswers, TheDuelCancelRefusesTheKeptChallengerAndForgetsIt) {
    StartField();
    g_nTheme = g_nStage = 1;
    g_MyInfoState.m_nGuildWarState = 0;
    g_nDuelOpponent = 7;
    Answer(37503, 37007);
    EXPECT_EQ(SentOf(165, 1), std::vector<Bytes>{DuelReply(7, 0)});
    EXPECT_EQ(g_nDuelOpponent, -1);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    // With no challenger kept (the question already answered) nothing names player -1.
    Mark();
    // Both buttons are tried with the opponent at -1. The Mark above hides the earlier refusal, so
    // an empty result covers these two answers alone.
    Answer(37503, 37007);
    EXPECT_TRUE(SentOf(165).empty());
    Answer(37503, 37006);
    EXPECT_TRUE(SentOf(165).empty());
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

// There is no Mark between the steps, so the counts for an opcode run from the start of the test.
// OnlyMessengerRecord gives empty bytes when two records came, so an unwanted extra request makes
// the comparison fail too.
TEST_F(KeptAnswers, TheMessengerQuestionsSendTheirKeptNames) {
    StartField();
    ASSERT_TRUE(StartMessenger());
    // The guild invitation: the invitee's name, then it is forgotten and the sending kept.
    Keep(g_AskedNames.szGuildInvitee, u"Talis");
    // The record has 22 bytes: the opcode in 2 and the name in a field of 20, sent as single bytes
    // although the kept name is UTF-16.
    Answer(37543, 37055);
    EXPECT_EQ(OnlyMessengerRecord(3100), MessengerRecord(3100, 22, "Talis"));
    EXPECT_EQ(g_AskedNames.szGuildInvitee[0], u'\0');
    EXPECT_EQ(g_AskedNames.bGuildInviteSent, 1);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    // A name of the whole 20 characters is cut to the field's 19 bytes and its terminator.
    Keep(g_AskedNames.szNamed3160, u"ABCDEFGHIJKLMNOPQRST");
    Answer(37585, 37586);
    EXPECT_EQ(OnlyMessengerRecord(3160), MessengerRecord(3160, 22, "ABCDEFGHIJKLMNOPQRS"));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    // The guild request about the profile shown: its character's name and byte 1; nothing
    // before a profile came.
    Answer(37637, 37638);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    g_CommunityValues.bProfileCharacter = true;
    Keep(g_CommunityValues.szProfileCharacterName, u"Wren");
    Answer(37637, 37638);
    Bytes partner = MessengerRecord(3130, 24, "Wren");
    // The name field covers bytes 2 to 21, so the flag comes right after it at 22 and byte 23
    // stays zero.
    partner[22] = 1;
    EXPECT_EQ(OnlyMessengerRecord(3130), partner) << "no partner, no request";
    // The disband question goes out only for the master the guild record names.
    std::memcpy(g_MyInfoState.m_szName, u"Wren", sizeof u"Wren");
    // The player's name is UTF-16 and the guild's master is a byte string, so the answer has to
    // compare across the two widths. The copied lengths include the terminators: 5 bytes for Wren,
    // and 4 for Ash below.
    std::memcpy(g_GuildInfo.szMaster, "Wren", 5);
    Answer(37550, 37057);
    EXPECT_EQ(OnlyMessengerRecord(3142), MessengerRecord(3142, 2));
    std::memcpy(g_GuildInfo.szMaster, "Ash", 4);
    Answer(37550, 37057);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    // A later request on the same connection shows that nothing went out before it.
    Answer(37637, 37638);
    // Waiting for the second 3130 record gives any wrongly sent 3142 time to arrive, because
    // records on one connection keep their order. The count of 3142 must then still be 1 from the
    // matching master.
    ASSERT_EQ(MessengerSent(3130, 2).size(), 2u);
    EXPECT_EQ(MessengerSent(3142, 1).size(), 1u) << "another master sends nothing";
}

// Only -1 counts as having no alliance. The values 0, 5 and -2 all lead to the refusal, so a test
// for positive or non-negative ids would not be enough.
TEST_F(KeptAnswers, TheGuildHandOverQuestionIsRefusedToAGuildInAnAlliance) {
    CGUIDialog* guild = MakeDialog(14714, 50, 50, 450, 350);
    guild->SetVisible(true);
    CGUIListControl* list = nullptr;
    ASSERT_TRUE(guild->AddListControl(14099, 55, 102, 376, 218, 4, nullptr, 0, 0, &list));
    list->AddItem(u"grade", 0xFFFFFFFFu, 0, 0);
    // The member's name is read from column 2 of the selected row, so both this text and
    // m_nSelected must be set before the click.
    list->SetItemText(0, 2, u"Ilse");
    list->m_nSelected = 0;
    g_GuildValues.nGrade = 10;
    CGUIButton* ask = AddShownButton(14720, 37554, 600, 500);
    for (int32_t alliance : {0, 5, -2}) {
        SCOPED_TRACE(alliance);
        fixture::ResetMessageBox();
        g_GuildValues.nAllianceId = alliance;
        ClickOn(ask);
        EXPECT_TRUE(fixture::MessageBoxShows(31102));
        EXPECT_EQ(fixture::MessageBoxText(), Text(1051023));
    }
    // The last refusal is cleared first, so the box seen next can only come from this click. Its
    // text joins the name and the string as they are: "Ilse" and " will be asked", whose leading
    // space separates them.
    fixture::ResetMessageBox();
    g_GuildValues.nAllianceId = -1;
    ClickOn(ask);
    EXPECT_TRUE(fixture::MessageBoxShows(37553));
    EXPECT_EQ(fixture::MessageBoxText(), u"Ilse" + Text(1051002));
}

TEST_F(KeptAnswers, ForgettingTheEmoticonShortcutsEmptiesTheTableAndTheShortcutWindow) {
    // Every list gets one entry, so a list that the answer passes over is found by the loop at the
    // end.
    for (int list = 0; list < EmoticonKeyTable::kLists; ++list) {
        EmoticonCheat cheat;
        cheat.m_nEmoticonId = 100 + list;
        cheat.SetText(u"hi");
        g_EmoticonKeyTable.AddEntry(list, cheat);
    }
    g_EmoticonKeyTable.m_anQuickKey[0] = 7;
    CGUIDialog* window = MakeDialog(14500, 420, 120, 300, 400);
    window->SetVisible(true);
    CGUIListBoxMCol* list = nullptr;
    CGUICheckBox* check = nullptr;
    CGUIIMEEditBox* edit = nullptr;
    ASSERT_TRUE(window->AddListBoxMCol(14701, 9, 48, 152, 42, 7, &list));
    ASSERT_TRUE(window->AddCheckBox(14502, 261, 26, nullptr, 0, true, true, &check));
    ASSERT_TRUE(window->AddIMEEditBox(14800, u"typed", 32, 100, 10, 90, 110, 16, true, &edit));
    // This makes two rows: a full pair with 201 and 202, and a row with only its first half used
    // by 203. Clearing has to work for both forms.
    list->AddNamePair(201, u"wave", u"/wave", 202, u"bow", u"/bow");
    list->AddName(203, u"nod", u"/nod");
    Answer(31109, 31008);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    for (int l = 0; l < EmoticonKeyTable::kLists; ++l) {
        EXPECT_TRUE(g_EmoticonKeyTable.m_vecCheat[l].empty()) << "list " << l;
    }
    EXPECT_EQ(g_EmoticonKeyTable.m_anQuickKey[0], 7) << "the quick keys are not the lists";
    EXPECT_FALSE(check->GetChecked());
    // The buffer starts with x, so a zero in the first place proves that GetText wrote an empty
    // text and did not just leave the buffer alone.
    char16_t typed[8] = {u'x'};
    edit->GetText(typed, 8);
    EXPECT_EQ(typed[0], u'\0');
    // Every row keeps its emoticons and loses both shortcuts.
    int rows = 0;
    // The loop ends at the first null row, and the row count is checked afterwards because an
    // emptied list would otherwise pass without a single comparison.
    for (int i = 0; const EmoticonPairRow* row = list->GetNameItem(i); ++i, ++rows) {
        for (int half = 0; half < 2; ++half) {
            EXPECT_EQ(row->szShortcut[half][0], u'\0') << "row " << i << " half " << half;
        }
    }
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(list->GetNameItem(0)->nID[1], 202);
    EXPECT_EQ(std::u16string(list->GetNameItem(1)->szName[0]), u"nod");
}

TEST_F(KeptAnswers, AnActivityOfferIsAnsweredOnlyWhileThePlayerHoldsTheActivity) {
    StartField();
    // The player's fishing state (0) and collecting stage (1).
    auto Activity = [this](int k) -> int8_t& { return k == 0 ? m_me.m_chFishingState : m_me.m_chMiningMode; };
    struct Case {
        int kind, ok, offer;
        uint16_t request;
    } cases[] = {{37508, 37016, 0, 224}, {37552, 37061, 1, 305}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ok);
        // No local player, then a player without the activity (or only the other one): the
        // question stays and nothing is sent.
        g_pMyPlayer = nullptr;
        // The activity is set while there is no local player, so the missing player is the only
        // reason for this first refusal.
        Activity(c.offer) = 3;
        Mark();
        Answer(c.kind, c.ok);
        g_pMyPlayer = &m_me;
        Activity(c.offer) = 0;
        Activity(1 - c.offer) = 3;
        // The button of the box already open is clicked again, which works only because the
        // refused answer left the question standing.
        ClickOn(BoxButton(c.ok));
        EXPECT_TRUE(g_MessageBoxDialog.IsVisible());
        EXPECT_EQ(g_anOfferWait[c.offer], 0);
        Activity(1 - c.offer) = 0;
        Activity(c.offer) = 1;
        ClickOn(BoxButton(c.ok));
        // The header alone, with no sequence.
        EXPECT_EQ(Sent(1), std::vector<Bytes>{Header(c.request, 12, 0)});
        // Accepting starts a wait of 80 for this offer alone. It was 0 after the refusals, so a
        // refused answer must not start it.
        EXPECT_EQ(g_anOfferWait[c.offer], 80);
        EXPECT_EQ(g_anOfferWait[1 - c.offer], 0);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
        g_anOfferWait[c.offer] = 0;
        Activity(c.offer) = 0;
    }
}

// The answer looks the candidate up in the inventory, sends it and resets it to -1. If the item
// cannot be found in a loaded inventory, a message box replaces the question and the candidate
// stays.
TEST_F(KeptAnswers, TheSellQuestionSellsTheCandidateWithItsCountAndForgetsIt) {
    StartField();
    CTutorial tutorial;
    // The count sent depends on the page: pages 2 and 5 send the stored count, while page 3 sends
    // 0 although 12 are held. In the last row the item is in place but the inventory is marked as
    // not loaded, which alone refuses the sale.
    struct Case {
        const char* what;
        uint8_t page, slot;
        int16_t count;
        bool loaded, tutorialRuns;
        int16_t sent;  // -1: box 1042044, nothing sent
    } cases[] = {
        {"a page-2 item", 2, 4, 7, true, false, 7},
        {"a page-5 item, the tutorial running", 5, 0, 1, true, true, 1},
        {"a page-3 item sends count 0", 3, 9, 12, true, false, 0},
        {"the inventory not loaded", 2, 4, 7, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = c.loaded;
        // Pages count from 1 in the candidate and in the request but from 0 in the array, so page
        // 2 is read at index 1. Slots count from 0 in both.
        g_MyInfoState.m_aInven[c.page - 1][c.slot].nItemID = 8010009;
        g_MyInfoState.m_aInven[c.page - 1][c.slot].sCount = c.count;
        g_SellCandidate.Set(8010009, c.page, c.slot);
        tutorial.m_bSellingStepDone = 0;
        // The pointer refers to a local object. The last row runs without a tutorial and so leaves
        // it null before that object is destroyed; keep this if rows are added or moved.
        g_pTutorial = c.tutorialRuns ? &tutorial : nullptr;
        fixture::ResetMessageBox();
        Mark();
        const uint32_t seq = g_PacketSeq;
        Answer(37524, 37028);
        if (c.sent < 0) {
            EXPECT_TRUE(fixture::MessageBoxShows(31102));
            EXPECT_EQ(fixture::MessageBoxText(), Text(1042044));
            EXPECT_TRUE(SentOf(35).empty());
            EXPECT_EQ(g_SellCandidate.nItemID, 8010009) << "a refused sale keeps its item";
            continue;
        }
        Bytes want = Header(35, 20, seq);
        want.resize(20, 0);
        Put32(want, 12, 8010009);
        // After the header come the item id in 4 bytes, the page and slot in one byte each and the
        // count in 2, which makes the 20 bytes the header declares.
        want[16] = c.page;
        want[17] = c.slot;
        Put16(want, 18, c.sent);
        EXPECT_EQ(SentOf(35, 1), std::vector<Bytes>{want});
        EXPECT_EQ(g_SellCandidate.nItemID, -1);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
        // The selling step is marked done only when a tutorial is running; in the other sales the
        // flag must stay 0.
        EXPECT_EQ(tutorial.m_bSellingStepDone, c.tutorialRuns ? 1 : 0);
    }
    // No candidate: nothing to sell.
    g_SellCandidate.Reset();
    Mark();
    Answer(37524, 37028);
    EXPECT_TRUE(SentOf(35).empty());
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

// The revival's way back goes where the death message said the player comes back, not to the
// point kept for the shop map's exit.
TEST_F(KeptAnswers, TheWayBackWarpsToWhereTheDeathMessageSaidThePlayerComesBack) {
    StartField();
    struct Case {
        int kind;
        int x, y;
        int cellX, cellY;
    } cases[] = {
        {31105, 1234, 777, 1234, 777},
        {31113, 40000, -40000, 32767, -32768},  // held to the request's 16-bit cells
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        g_ReturnPoint = ReturnPoint{};
        // The return point gets values unlike the field's, so a warp built from the wrong source
        // would show 77, 2, 780 and 370 in the request.
        g_ReturnPoint.nTheme = 77, g_ReturnPoint.nStage = 2;
        g_ReturnPoint.x = 780, g_ReturnPoint.y = 370;
        g_nFieldTheme = 12, g_nFieldStage = 3;
        // In the second case 40000 is held to 32767 and -40000 to -32768. Plain truncation to 16
        // bits would turn them into -25536 and 25536, on the opposite side of the map's origin.
        g_nFieldX = c.x, g_nFieldY = c.y;
        Mark();
        const uint32_t seq = g_PacketSeq;
        Answer(c.kind, 31006);
        Bytes want = Header(133, 28, seq);
        want.resize(28, 0);
        Put16(want, 12, 12);
        Put16(want, 14, 3);
        Put16(want, 16, c.cellX);
        Put16(want, 18, c.cellY);
        // Bytes 20 to 23 stay zero from the resize, between the two cells and this value.
        Put32(want, 24, 1);  // the record's own source
        EXPECT_EQ(SentOf(133, 1), std::vector<Bytes>{want});
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
        EXPECT_EQ(g_nMessageBoxKind, -1);
    }
}

}  // namespace
