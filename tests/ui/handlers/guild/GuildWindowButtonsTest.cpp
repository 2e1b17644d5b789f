// The guild window's information tab and editors, founding a guild and its list, and the
// guild and castle-war buttons, clicked on the built dialogs with each refusal in its order
// and each messenger request read at the loopback messenger server byte for byte.
#include "GuildHandlersSession.h"
#include "../../GuildReplies.h"

#include <cstring>
#include <string>

#include "features/CGuildWarBoard.h"
#include "game/MyInfoState.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "protocol/MessengerRecords.h"
#include "scenes/MyCharSelect.h"
#include "support/ScopedTextTables.h"
#include "tables/StringTbl.h"
#include "ui/GameDialogs.h"
#include "ui/NpcDialog.h"
#include "stage/MyStage.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/KeptNameAnswers.h"
#include "ui/events/community/GuildPages.h"
#include "ui/handlers/guild/GuildCreation.h"
#include "ui/handlers/guild/GuildWarButtons.h"

namespace {

using fixture::Bytes;

// The handlers here read guild, alliance, castle and player values from globals shared by all
// tests, and open dialogs that are global too. Both kinds are put back around a test, so that one
// test's guild or open window cannot decide another's outcome.
class GuildWindowButtons : public fixture::GuildHandlersSession {
protected:
    void SetUp() override {
        GuildHandlersSession::SetUp();
        Reset();
        g_Dialog14714.SetLocation(50, 40);
    }
    void TearDown() override {
        Reset();
        GuildHandlersSession::TearDown();
    }
    // The ids, the grade and the standing go to -1, which stands for none, while the role's
    // neutral value is 0. The board is emptied as well, since a banner left in it could start a
    // war in a later test.
    static void Reset() {
        g_nMemberGrade = 0;
        g_GuildValues.nGuildId = g_GuildValues.nGrade = g_GuildValues.nValue = g_GuildValues.nAllianceId = -1;
        g_GuildValues.nRole = 0;
        g_nGuildPage = -1;
        g_AllianceInfo.Clear();
        g_CastleValues.byRecordKind = 0;
        for (uint8_t& f : g_MyStage.m_abCastleEntryFlag) f = 0;
        g_bGuildFeature = 1;
        g_MyInfoState.m_nGuildWarState = 0;
        g_GuildWarValues = GuildWarValues();
        g_GuildWarBoard.Reset();
        g_nCastleWarState = 0;
        g_MyCharSelect.SetChannelIndex(0);
        g_AskedNames = AskedNames();
        MessengerCommunityData& d = g_MessengerServer.Community();
        d.m_bGuildCreating = false;
        // A name left in the directory would make a later founding refuse it as taken. The zeros
        // also end the texts that the tests copy in without a terminator.
        std::memset(d.m_GuildDirectory, 0, sizeof d.m_GuildDirectory);
        std::memset(d.m_GuildNotice, 0, sizeof d.m_GuildNotice);
        // Several buttons toggle their dialog, so one left visible would be closed by the next
        // test's first click instead of opened.
        for (CGUIDialog* w : {&g_Dialog14468, &g_Dialog14435, &g_Dialog14454, &g_Dialog14461, &g_Dialog14976,
                              &g_Dialog14961, &g_Dialog37579})
            w->SetVisible(false);
    }
    // The requests of an opcode once a later marker has come: what was sent before it (the
    // connection keeps the order). The marker's opcode is one no handler here sends, so the
    // markers counted are only those of earlier calls, each of which has arrived.
    size_t MessengerCount(uint16_t opcode) {
        constexpr uint16_t kMarker = 3150;
        // The markers already received are counted before the new one goes out, so the wait is for
        // exactly one more: the first call waits for 1, the second for 2. This makes a result of 0
        // reliable without a fixed delay.
        const size_t marks = messenger.RequestsOf(kMarker).size();
        g_MessengerServer.SendBareRequest(MSG_REQ_BARE{kMarker});
        MessengerSent(kMarker, marks + 1);
        return messenger.RequestsOf(opcode).size();
    }
    // Short sentences for the ids the handlers look up. A refusal is then recognised by its id
    // through ExpectBox, and the %s of the founding question takes the typed name.
    fixture::ScopedTextTables texts{{{1010046, "No notice yet."},
                                     {1051033, "Officers write notices."},
                                     {1051167, "Officers write mail."},
                                     {1051047, "Five million needed."},
                                     {1051048, "Forty fame needed."},
                                     {1051049, "A guild is being made."},
                                     {1022052, "Type a name."},
                                     {1022022, "Too short."},
                                     {1044050, "That guild exists."},
                                     {1051006, "Found %s?"},
                                     {1051046, "Masters only."},
                                     {1051092, "Alliance masters only."},
                                     {1010122, "Level 80 needed."},
                                     {1060024, "Only on the war channel."},
                                     {1060026, "The war has not begun."},
                                     {1061031, "Not now."},
                                     {1065037, "Not from here."},
                                     {1050035, "Not while busy."},
                                     {1051022, "Masters of a leading guild only."},
                                     {1065128, "Not on this channel."},
                                     {1051087, "You have a guild."},
                                     {1051097, "Choose a job first."},
                                     {1052014, "That guild has no side."},
                                     {1051001, "You have a guild already."},
                                     {1051014, "Another side."}},
                                    {}};
};

TEST_F(GuildWindowButtons, TheInfoTabAsksOnlyInAGuildAndShowsTheNoticeOrItsAbsence) {
    CGUIButton* tab = Place(g_Dialog14714, 14410, 20, 330);
    ClickOn(tab);
    EXPECT_EQ(MessengerCount(3116), 0u) << "not in a guild";
    // The page changes to 1 even though nothing was asked. Being outside a guild stops the
    // request, not the tab.
    EXPECT_EQ(g_nGuildPage, 1);
    CGUIStatic* notice = g_Dialog14714.GetStatic(14413);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(std::u16string(notice->GetText()), u"No notice yet.");
    // The click itself builds the page's controls, so they are there without a guild and without a
    // reply from the server.
    for (int id : {14471, 14472, 14473, 14474, 14475, 14456, 14457, 14434, 14411, 14412, 11006, 11200, 11130})
        EXPECT_NE(g_Dialog14714.FindControl(id), nullptr) << id;

    g_GuildValues.nGuildId = 4;
    // The notice text starts at byte 2 of the stored record, after the opcode's place. The 12
    // bytes carry no terminator; the zeros from Reset end the text.
    std::memcpy(g_MessengerServer.Community().m_GuildNotice + 2, "Raid at dusk", 12);
    ClickOn(tab);
    EXPECT_EQ(MessengerCount(3116), 1u);
    notice = g_Dialog14714.GetStatic(14413);
    ASSERT_NE(notice, nullptr);
    // The text shown is the one already stored: the test sends no reply to the request.
    EXPECT_EQ(std::u16string(notice->GetText()), u"Raid at dusk");
}

TEST_F(GuildWindowButtons, TheNoticeEditorIsTheUpperOfficersAndTheMailEditorEveryOfficers) {
    // Grade 8 is the dividing case: enough for the mail editor, one short of the notice editor.
    g_nMemberGrade = 8;
    CGUIButton* noticeButton = Place(g_Dialog14714, 14411, 200, 346);
    CGUIButton* mailButton = Place(g_Dialog14714, 14434, 127, 346);
    ClickOn(noticeButton);
    ExpectBox(1051033);
    EXPECT_FALSE(g_Dialog14468.IsVisible());
    ClickOn(mailButton);
    ASSERT_TRUE(g_Dialog14435.IsVisible());
    // As with the other windows opened from the guild window, the corner is 100 further each way:
    // 50 + 100 and 40 + 100.
    EXPECT_EQ(g_Dialog14435.m_x, 150);
    EXPECT_EQ(g_Dialog14435.m_y, 140);
    // The text box takes the keyboard focus on opening, so the player can type at once.
    EXPECT_EQ(g_pControlFocus, g_Dialog14435.GetIMEEditBox(14436));
    EXPECT_NE(g_Dialog14435.FindControl(14437), nullptr);
    ClickOn(mailButton);
    EXPECT_FALSE(g_Dialog14435.IsVisible()) << "a second click closes it";

    g_nMemberGrade = 9;
    ClickOn(noticeButton);
    ASSERT_TRUE(g_Dialog14468.IsVisible());
    CGUIIMEEditBox* box = g_Dialog14468.GetIMEEditBox(14469);
    ASSERT_NE(box, nullptr);
    // The notice box is made for several lines, with a step of 18 from one line to the next.
    EXPECT_TRUE(box->m_bMultiLine);
    EXPECT_EQ(box->m_cLineStep, 18);
    EXPECT_NE(g_Dialog14468.FindControl(14470), nullptr);
    ClickOn(noticeButton);
    EXPECT_FALSE(g_Dialog14468.IsVisible());

    g_nMemberGrade = 0;
    // Grade 0 is refused the mail editor with a text of its own, not the notice editor's.
    ClickOn(mailButton);
    ExpectBox(1051167);
}

TEST_F(GuildWindowButtons, FoundingNeedsFiveMillionFortyFameAndANameNoGuildHasExactly) {
    // One unit of money is missing while the fame is exactly enough. Further down it is the other
    // way round, so each refusal has a single cause and both limits, 5000000 and 40, are shown to
    // be enough in themselves.
    g_MyInfoState.m_i64Money = 4999999;
    g_MyInfoState.m_nFame = 40;
    CGUIDialog& create = g_Dialog14454;
    // The dialog is opened from a button of the NPC dialog, which is hidden as the founding dialog
    // appears.
    OpenGuildCreateDialog(Place(g_Dialog40000, 49022));
    ASSERT_TRUE(create.IsVisible());
    EXPECT_FALSE(g_Dialog40000.IsVisible());
    CGUIIMEEditBox* name = create.GetIMEEditBox(14460);
    ASSERT_NE(name, nullptr);
    // This name is acceptable from the start, so the refusals over money, fame and a founding
    // under way cannot come from the name.
    name->SetText(u"ravens");
    PressAdded(create, 14458);
    ExpectBox(1051047);
    g_MyInfoState.m_i64Money = 5000000;
    g_MyInfoState.m_nFame = 39;
    PressAdded(create, 14458);
    ExpectBox(1051048);
    g_MyInfoState.m_nFame = 40;
    g_MessengerServer.Community().m_bGuildCreating = true;
    PressAdded(create, 14458);
    ExpectBox(1051049);
    g_MessengerServer.Community().m_bGuildCreating = false;

    // An empty name has its own text, and three letters are too few.
    const struct {
        const char16_t* typed;
        int text;
    } kNames[] = {{u"", 1022052}, {u"abc", 1022022}};
    for (const auto& n : kNames) {
        name->SetText(n.typed);
        PressAdded(create, 14458);
        ExpectBox(n.text);
    }
    // The directory was zeroed by Reset, so the six bytes of entry 0 end in a zero. The comparison
    // is exact, which is why "Ravens" is taken and "ravens" is not.
    std::memcpy(g_MessengerServer.Community().m_GuildDirectory[0].szName, "Ravens", 6);
    name->SetText(u"Ravens");
    PressAdded(create, 14458);
    ExpectBox(1044050);
    // Only the letter case differs: the name is free.
    name->SetText(u"ravens");
    PressAdded(create, 14458);
    EXPECT_TRUE(fixture::MessageBoxShows(37543));
    EXPECT_EQ(fixture::MessageBoxText(), u"Found ravens?");
    // The name is kept in two places when the question opens: the messenger's data and the names
    // kept for the answers. Both must hold what was typed, since the question is answered later.
    EXPECT_EQ(std::u16string(g_MessengerServer.Community().m_szCreateGuildName), u"ravens");
    EXPECT_EQ(std::u16string(g_AskedNames.szGuildInvitee), u"ravens");
    fixture::ResetMessageBox();

    // A member of a guild is refused at the NPC.
    g_GuildValues.nGuildId = 3;
    // The dialog is hidden first, so that its staying hidden afterwards shows that the refused
    // call did not open it.
    create.SetVisible(false);
    OpenGuildCreateDialog(Place(g_Dialog40000, 49022));
    ExpectBox(1051001);
    EXPECT_FALSE(create.IsVisible());
}

TEST_F(GuildWindowButtons, TheGuildListIsAskedForEvenWithoutADialog) {
    // With no control to start from, the request still goes out but the list window stays closed.
    // The second call passes a button and shows the window.
    OpenGuildListDialog(nullptr);
    EXPECT_EQ(MessengerCount(3106), 1u) << "the list request";
    EXPECT_FALSE(g_Dialog14461.IsVisible());
    OpenGuildListDialog(Place(g_Dialog40000, 49031));
    EXPECT_TRUE(g_Dialog14461.IsVisible());
    EXPECT_NE(g_Dialog14461.FindControl(14462), nullptr);
}

TEST_F(GuildWindowButtons, TheMastersButtonsRefuseAGradeNineOfficer) {
    // Grade 9 is the highest that is still not a master, so it is the closest case that both
    // buttons must refuse.
    g_nMemberGrade = 9;
    ClickOn(Place(g_Dialog14714, 14446, 20, 330));
    ExpectBox(1051046);
    EXPECT_FALSE(g_Dialog37579.IsVisible());
    CGUIButton* notify = Place(g_Dialog14714, 14911, 120, 330);
    ClickOn(notify);
    ExpectBox(1051092);
    // The refusal also clears the button's hover state, so it does not stay lit behind the message
    // box.
    EXPECT_FALSE(notify->m_bMouseOver);

    g_nMemberGrade = 10;
    ClickOn(Place(g_Dialog14714, 14446, 20, 330));
    EXPECT_TRUE(g_Dialog37579.IsVisible());
    EXPECT_EQ(g_Dialog37579.m_x, 300);
    EXPECT_EQ(g_Dialog37579.m_y, 100);
    // Grade 10 is not the whole condition for this button: the player's guild also gets an
    // alliance and role 1 here before the click is expected to work.
    g_GuildValues.nAllianceId = 2;
    g_GuildValues.nRole = 1;
    ClickOn(notify);
    // The alliance's notice is written in the same dialog as the guild's own, but with the button
    // 14919, where the guild's editor has 14470. The button decides which notice is sent, so the
    // two must not be mixed up.
    ASSERT_TRUE(g_Dialog14468.IsVisible());
    EXPECT_NE(g_Dialog14468.FindControl(14919), nullptr);
    EXPECT_EQ(g_pControlFocus, g_Dialog14468.GetIMEEditBox(14469));
}

TEST_F(GuildWindowButtons, TheLevelGatedRequestNeedsLevelEighty) {
    // The level limit is inclusive: 79 gets the box and sends nothing, 80 sends.
    g_MyInfoState.m_byLevel = 79;
    ConfirmLevelGatedRequest();
    ExpectBox(1010122);
    EXPECT_EQ(MessengerCount(3504), 0u);
    g_MyInfoState.m_byLevel = 80;
    ConfirmLevelGatedRequest();
    const auto sent = MessengerSent(3504, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The request is the bare opcode, low byte first: 0x0DB0 = 13 * 256 + 176 = 3504.
    EXPECT_EQ(sent[0], (Bytes{0xB0, 0x0D}));
}

TEST_F(GuildWindowButtons, TheCastleWarEntryRefusesInOrderThenSendsItsRecord) {
    // Every obstacle is put up at once, and a step removes just the one that has been reported.
    // The next text is then the next test in the handler's order; a changed order would show the
    // wrong box at the first step it touches.
    g_CastleValues.byRecordKind = 4;
    g_MyStage.m_abCastleEntryFlag[0] = g_MyStage.m_abCastleEntryFlag[2] = 1;
    g_MyInfoState.m_nGuildWarState = 2;
    const struct {
        int text;
        // A plain function pointer is enough because the lambdas capture nothing and change only
        // globals.
        void (*next)();
    } kSteps[] = {
        {1060024, [] { g_MyCharSelect.SetChannelIndex(5); }},
        {1060026, [] { g_nCastleWarState = 2; }},
        {1061031, [] { g_MyInfoState.m_nGuildWarState = 0; }},
        {1065037, [] { g_MyStage.m_abCastleEntryFlag[0] = 0; }},
        {1050035, [] { g_MyStage.m_abCastleEntryFlag[2] = 0; }},
    };
    for (const auto& step : kSteps) {
        RequestCastleWarEnter();
        ExpectBox(step.text);
        step.next();
    }
    RequestCastleWarEnter();
    const auto sent = MessengerSent(3512, 1);
    ASSERT_EQ(sent.size(), 1u);
    // Of the 28 bytes only two fields are set: the opcode at 0 and -1 at 24, which is four bytes
    // of 0xFF. The rest stays zero.
    Bytes expected(28, 0);
    Put16(expected, 0, 3512);
    Put32(expected, 24, -1);
    EXPECT_EQ(sent[0], expected);
}

// The guild war the messenger server starts for the player's guild (3404 naming it) queues the
// war board's start banner; the board's first step of that banner puts the war on, and the
// castle war entry waits it out.
TEST_F(GuildWindowButtons, AGuildWarTheMessengerStartsRefusesTheCastleWarEntry) {
    // The record kind, the channel and the castle state already allow the entry, so the guild war
    // is the one thing that can refuse it later.
    g_CastleValues.byRecordKind = 4;
    g_MyCharSelect.SetChannelIndex(5);
    g_nCastleWarState = 2;
    // The player's guild, id 7, has to be known before the war record comes, because that record
    // carries names and no id. The wait below makes sure of it.
    ASSERT_TRUE(messenger.SendRecord(guildreplies::Directory(7, "Lions", "Ada").bytes));
    ASSERT_TRUE(messenger.SendRecord(guildreplies::Status(7, 0).bytes));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_GuildValues.nGuildId == 7; }, 3000));
    // The 42 bytes are the opcode and two 20-byte names, at 2 and 22. "Lions" is the player's
    // guild and "Owls" the opponent.
    ASSERT_TRUE(messenger.SendRecord(guildreplies::Record(3404, 42).Text(2, "Owls").Text(22, "Lions").bytes));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_GuildWarBoard.HasBanner(); }, 3000));
    RequestCastleWarEnter();
    EXPECT_EQ(MessengerCount(3512), 1u) << "no war yet: the entry goes";
    // The record alone leaves the war state as it was. This step of the board sets it to 2, and
    // from then on the same entry request is refused.
    g_GuildWarBoard.Update();
    ASSERT_EQ(g_MyInfoState.m_nGuildWarState, 2);
    RequestCastleWarEnter();
    ExpectBox(1061031);
    // The count covers the whole test, so 1 is the entry sent before the war began and the refused
    // one added nothing.
    EXPECT_EQ(MessengerCount(3512), 1u);
}

TEST_F(GuildWindowButtons, TheProclamationAndTheAllianceWindowOpenForTheRightPlayer) {
    CGUIButton* proclaim = Place(g_Dialog14714, 14901);
    ClickOn(proclaim);
    ExpectBox(1051022);
    // The player becomes the master of a guild with role 1, the values under which the click goes
    // through.
    g_nMemberGrade = 10;
    g_GuildValues.nGuildId = 4;
    g_GuildValues.nRole = 1;
    ClickOn(proclaim);
    EXPECT_EQ(MessengerSent(3112, 1).size(), 1u);
    EXPECT_TRUE(g_Dialog14976.IsVisible());
    // Unlike the editors' buttons, this one does not toggle. With the window already up a second
    // click sends no second request.
    ClickOn(proclaim);
    EXPECT_EQ(MessengerCount(3112), 1u) << "shown already: nothing";

    // Old text is put in both boxes and the dialog hidden, so that the empty boxes below can only
    // come from the opening, which also gives the first box the focus.
    CGUIIMEEditBox* first = Edit(g_Dialog14961, 14962, 40);
    CGUIIMEEditBox* second = Edit(g_Dialog14961, 14963, 60);
    first->SetText(u"old");
    second->SetText(u"old");
    g_Dialog14961.SetVisible(false);
    ClickOn(Place(g_Dialog14714, 14904, 60, 70));
    EXPECT_TRUE(g_Dialog14961.IsVisible());
    EXPECT_EQ(Typed(g_Dialog14961, 14962), u"");
    EXPECT_EQ(Typed(g_Dialog14961, 14963), u"");
    EXPECT_EQ(g_pControlFocus, first);
}

TEST_F(GuildWindowButtons, TheJoinRequestGoesOncePerFillingOfTheOtherGuildDialog) {
    CGUIButton* join = Place(g_Dialog14464, 14466);
    // The refusals are met one after another, each cleared before the next click: the channel, the
    // player's own guild, the missing job and the missing card. No card has come yet in any of
    // them, so the first three are tested ahead of it.
    g_MyCharSelect.SetChannelIndex(5);
    ClickOn(join);
    ExpectBox(1065128);
    g_MyCharSelect.SetChannelIndex(0);
    g_GuildValues.nGuildId = 2;
    ClickOn(join);
    ExpectBox(1051087);
    g_GuildValues.nGuildId = -1;
    g_MyInfoState.m_cJob1 = 0;
    ClickOn(join);
    ExpectBox(1051097);
    g_MyInfoState.m_cJob1 = 1;
    ClickOn(join);
    ExpectBox(1052014);  // no card yet: no faction
    // The guild card fills the other-guild dialog: its faction at 4, its second name at 48.
    Bytes card(108, 0);
    Put16(card, 0, 3115);
    Put32(card, 4, 1);
    std::memcpy(card.data() + 28, "Oakhall", 7);
    std::memcpy(card.data() + 48, "Corvin", 6);
    ASSERT_TRUE(messenger.SendRecord(card));
    // The wait looks for the C of "Corvin", which shows that the card has been read as far as its
    // second name.
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_AllianceInfo.aszText[0][0] == 'C'; }, 5000));
    EXPECT_EQ(g_AllianceInfo.nFaction, 1);
    // The card rebuilt the dialog: its button comes again.
    join = Place(g_Dialog14464, 14466);
    // The card's faction is 1, so a player of faction 0 is refused. Equal factions let the request
    // through.
    g_MyInfoState.m_cFaction = 0;
    ClickOn(join);
    ExpectBox(1051014);  // a guild of the other faction
    EXPECT_EQ(MessengerCount(3130), 0u);
    g_MyInfoState.m_cFaction = 1;
    ClickOn(join);
    auto sent = MessengerSent(3130, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The request names "Corvin", the card's second name, and not the guild "Oakhall". It is 24
    // bytes long, with the name from byte 2 and zeros after it.
    Bytes expected(24, 0);
    Put16(expected, 0, 3130);
    std::memcpy(expected.data() + 2, "Corvin", 6);
    EXPECT_EQ(sent[0], expected);
    // The card is still shown and nothing else has changed, so it is the spent one-time mark that
    // stops this click.
    ClickOn(join);
    EXPECT_EQ(MessengerCount(3130), 1u) << "once per filling";
    // The server's answer 3131 lets the next request go.
    Bytes answer(28, 0);
    Put16(answer, 0, 3131);
    Put32(answer, 4, 4);
    ASSERT_TRUE(messenger.SendRecord(answer));
    // The flag is true while a request may go. The test waits for the answer to set it again, as a
    // click made earlier would still be swallowed.
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MessengerServer.Community().m_bCardRequestOnce; }, 5000));
    fixture::ResetMessageBox();
    ClickOn(join);
    EXPECT_EQ(MessengerSent(3130, 2).size(), 2u);
    // Reset does not touch the faction, so the test sets it back to -1 itself.
    g_MyInfoState.m_cFaction = -1;
}

}  // namespace
