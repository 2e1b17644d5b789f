// Community replies: letters and their markers, server notices and their period, rooms and
// their password, friends, whispers and the user-name list file.
#include "MessengerReplyFixture.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "media/misc/CSystemMsg.h"
#include "support/ChatWindowHolder.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "ui/CGUIListControl.h"
#include "protocol/LoginState.h"
#include "protocol/MessengerGuild.h"
#include "platform/Clock.h"
#include "core/ScreenSize.h"
#include "objects/jObject.h"
#include "stage/MyStage.h"
#include "support/FixtureCharts.h"
#include "support/FixtureDir.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"
#include "support/ScopedCwd.h"
#include "ui/GuiBlockStates.h"
#include "ui/GuiEventWindows.h"

namespace {

// Adds to the shared reply fixture a view of the centre notices. Everything else the tests here
// use, such as Reply, TakeNotice, Rows and m_sink, comes from the base class.
class MessengerReplyCommunity : public MessengerReplyTest {
protected:
    // The lines of the second message list, where the centre notices show, oldest first.
    static std::vector<std::u16string> CentreLines() {
        std::vector<std::u16string> out;
        // Slots not in use are skipped, so the size of the result is the number of lines in use,
        // and an index into it need not be the slot's index in g_SystemMsg2.
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg2.m_abUsed[i]) out.emplace_back(g_SystemMsg2.m_aszText[i]);
        return out;
    }
};

// Makes a raw letter as the server would send it. The entry starts zeroed, and each string is cut
// to its field, so a short string ends in zeros while one that fills its field has no terminator.
// The fixed date is the one the row test expects as 260309-07:05.
LetterEntry Letter(const std::string& sender, const std::string& text) {
    LetterEntry l{};
    std::memcpy(l.szSender, sender.data(), std::min(sender.size(), sizeof l.szSender));
    std::memcpy(l.szText, text.data(), std::min(text.size(), sizeof l.szText));
    l.byYear = 26;
    l.byMonth = 3;
    l.byDay = 9;
    l.byHour = 7;
    l.byMinute = 5;
    return l;
}

TEST_F(MessengerReplyCommunity, LetterMarkersBecomeTheirTexts) {
    struct Case {
        std::string sender, text;
        std::u16string shownSender, shownText;
        uint32_t colour;
    };
    // The guild sender is the one case with its own colour. The markers are not matched alike: the
    // level marker with a trailing space stays plain text, so it must be the whole text, while the
    // Academy1 marker is still recognised with an X in place of its closing sign. A number that is
    // missing shows as 0.
    const Case cases[] = {
        {"!@GuildLetter@!", "hello", T(1051171), u"hello", 0xFFFF6D27u},
        {"!@Vesk@!", "!@Level150@!", T(100010), T(1022201), 0xFFFFFFFFu},
        {"Ann", "!@glassLetterstringchange@!", u"Ann", T(1032223), 0xFFFFFFFFu},
        {"Ann", "!@Level170@!", u"Ann", T(1022202), 0xFFFFFFFFu},
        {"Ann", "!@Academy2@!,12345,", u"Ann", u"academy 12345", 0xFFFFFFFFu},
        // Without the final comma the number field is not found: the default number shows.
        {"Ann", "!@Academy2@!,12345", u"Ann", u"academy 0", 0xFFFFFFFFu},
        {"Ann", "!@Academy1@!,Bob,7,8,", u"Ann", u"academy Bob 7 8", 0xFFFFFFFFu},
        {"Ann", "!@Academy1@X,Bob,7,", u"Ann", u"academy Bob 7 0", 0xFFFFFFFFu},
        {"Ann", "!@Academy3@!,Cat,", u"Ann", u"academy Cat 0", 0xFFFFFFFFu},
        {"Ann", "!@Level150@! ", u"Ann", u"!@Level150@! ", 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        const LetterRow row = BuildLetterRow(Letter(c.sender, c.text));
        EXPECT_EQ(row.sender, c.shownSender) << c.text;
        EXPECT_EQ(row.text, c.shownText) << c.text;
        EXPECT_EQ(row.senderColour, c.colour) << c.text;
        EXPECT_EQ(row.date, u"260309-07:05");
    }
}

TEST_F(MessengerReplyCommunity, LetterFieldsNeedTheirComma) {
    struct Case {
        std::u16string text;
        int n;
        bool found;
        std::u16string field;
    };
    // Fields count from 1, and a field exists only when a comma closes it. So M,a,b has no third
    // field although b is there, while the second field of M,, is found and empty.
    const Case cases[] = {
        {u"M,a,b,", 1, true, u"M"}, {u"M,a,b,", 2, true, u"a"}, {u"M,a,b,", 3, true, u"b"},
        {u"M,a,b,", 4, false, u""}, {u"M,a,b", 3, false, u""},  {u"M,,", 2, true, u""},
        {u"", 1, false, u""},
    };
    for (const Case& c : cases) {
        // The output starts with old text, so the cases that find nothing also prove that the
        // field is cleared and not left as it was.
        std::u16string f = u"stale";
        EXPECT_EQ(LetterField(c.text, c.n, f), c.found);
        EXPECT_EQ(f, c.field);
    }
}

// Letter i starts at byte 3 + 538 * i, and byte 2 tells which box the reply is for. Only slots 0
// and 2 are filled here, so the empty slot 1 must give no row and must not shift the place
// remembered for slot 2.
TEST_F(MessengerReplyCommunity, ALetterBoxFillsItsListAndHidesTheRowButtonsOfLettersWithoutAnItem) {
    auto r = Record(3901, 21524).U8(2, 1);
    const LetterEntry a = Letter("!@GuildLetter@!", "x"), b = Letter("Ann", "hi");
    std::memcpy(r.bytes.data() + 3, &a, sizeof a);
    std::memcpy(r.bytes.data() + 3 + 538 * 2, &b, sizeof b);
    // The last byte of slot 2, at 3 + 1076 + 537 = 1616. With it set, the second row is expected
    // to have 1 in both nFlag and nState, while the first row's state stays 0.
    r.bytes[3 + 538 * 2 + 537] = 1;
    // An entry left from an earlier list. The reply has to wipe it, or a row button would go on
    // showing the item of a letter that is no longer there.
    g_MyStage.m_aLetterBox[1][1] = MyStage::LetterBoxEntry{1, 8800001};
    // The sent-letters tab, open, has its ten row buttons; the second row's shows its letter's
    // item, kept from before.
    CGUIDialog* d = FindGameDialog(71300);
    ASSERT_NE(d, nullptr);
    for (int k = 0; k < 10; ++k) {
        ASSERT_TRUE(d->AddButton(71389 + k, 391, 107 + 22 * k, nullptr, 0, false));
        d->FindControl(71389 + k)->SetVisible(k == 1);
    }
    Reply(r);
    const auto rows = Rows(71300, 71355);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][1], T(1051171));
    EXPECT_EQ(ListOf(71300, 71355)->m_Items[0]->dwColor, 0xFFFF6D27u);
    EXPECT_EQ(rows[1][2], u"hi");
    EXPECT_EQ(ListOf(71300, 71355)->m_Items[1]->nFlag, 1);
    // Each row keeps the letter's place in the box, its read state and its subject.
    struct Kept {
        int32_t key, state;
        std::u16string subject;
    };
    // The second row's key is 2, not 1: the key is the slot in the box, which differs from the row
    // index as soon as an empty slot was skipped.
    const Kept kept[] = {{0, 0, u"x"}, {2, 1, u"hi"}};
    for (int i = 0; i < 2; ++i) {
        const ListCtrlItem* it = ListOf(71300, 71355)->m_Items[i];
        EXPECT_EQ(it->nKey, kept[i].key) << i;
        EXPECT_EQ(it->nState, kept[i].state) << i;
        ASSERT_FALSE(it->vecSubText.empty()) << i;
        EXPECT_EQ(it->vecSubText[0], kept[i].subject) << i;
    }
    EXPECT_TRUE(Rows(71300, 71349).empty());
    EXPECT_EQ(g_MyStage.m_aLetterBox[1][1].bHasItem, 0) << "the box's letter table starts empty";
    for (int k = 0; k < 10; ++k) EXPECT_FALSE(d->FindControl(71389 + k)->GetVisible()) << k;
    // The same reply for the other box, with no letters in it, must leave the two rows of this tab
    // alone.
    Reply(Record(3901, 21524).U8(2, 2));
    EXPECT_EQ(Rows(71300, 71355).size(), 2u);
}

// The sender decides the line: one marker is replaced by a name inside the usual format, the guild
// marker and an empty sender each have a whole text of their own, and any other name goes into the
// format as it is.
TEST_F(MessengerReplyCommunity, NewLetterLinesByTheirSender) {
    jObject letter;
    // The handler reaches the icon through this global, which here points at a local object. It is
    // set back to null at the end of the test, before that object goes out of scope.
    g_pLetterObj = &letter;
    struct Case {
        std::string sender;
        std::u16string line;
    };
    const Case cases[] = {{"!@Vesk@!", u"letter from T100010"},
                          {"!@GuildLetter@!", T(1051172)},
                          {"Ann", u"letter from Ann"},
                          {"", T(1044019)}};
    for (const Case& c : cases) {
        // The icon is hidden and moved to the origin before each reply, so that the checks below
        // see what this reply did and not what the one before left.
        letter.m_bShow = false;
        letter.SetPos(0.0, 0.0);
        Reply(Record(3904, 22).Text(2, c.sender));
        EXPECT_EQ(LastSystemLine(), c.line);
        // The letter icon flies in from above the top left toward the mail corner.
        EXPECT_TRUE(letter.m_bShow);
        EXPECT_EQ(letter.GetAction(), 0);
        // Both axes cover the same distance, the screen height less 35, so the path is a diagonal.
        // With a height of 768 the icon goes from (-421, 0) to (312, 733), which is 733 across and
        // 733 down.
        EXPECT_EQ(letter.GetX(), 347.0 - GetScreenHeight());
        EXPECT_EQ(letter.GetY(), 0.0);
        EXPECT_FLOAT_EQ(letter.m_fTargetX, 312.0f);
        EXPECT_FLOAT_EQ(letter.m_fTargetY, static_cast<float>(GetScreenHeight() - 35));
        EXPECT_FLOAT_EQ(letter.m_fSpeed, 48.0f);
    }
    g_pLetterObj = nullptr;
}

TEST_F(MessengerReplyCommunity, TheOnceAPeriodNoticeShowsOnceWithinItsPeriod) {
    // The period is measured on a clock the test moves by hand, so its edge can be hit to the
    // millisecond without waiting. The real clock is put back at the end because the switch is
    // global.
    plat::clock::UseVirtualClock(true, 1000);
    Reply(Record(3913, 272).U32(4, 1051143).U32(8, 1).U32(12, 5));
    // One millisecond short of the period: the second copy of the notice must be dropped, so a
    // single line is found below.
    plat::clock::AdvanceVirtual(kNoticePeriodMs - 1);
    Reply(Record(3913, 272).U32(4, 1051143).U32(8, 1).U32(12, 5));
    ASSERT_EQ(CentreLines().size(), 1u);
    EXPECT_EQ(CentreLines()[0], u"event 5");
    EXPECT_EQ(LastSystemLine(), u"event 5");
    EXPECT_EQ(g_SystemMsg.m_anGreen[g_SystemMsg.m_nCount - 1], 0);
    // Another text id is not held back by the period of the first one. It also takes over the
    // remembered notice, so one id is remembered at a time and not one period for each id.
    Reply(Record(3913, 272).U32(4, 1051144).U32(8, 1).U32(12, 6));
    ASSERT_EQ(CentreLines().size(), 2u);
    EXPECT_EQ(CentreLines()[1], u"event B 6");
    // 1051143 again: the period restarted with 1051144, so it shows.
    Reply(Record(3913, 272).U32(4, 1051143).U32(8, 1).U32(12, 5));
    EXPECT_EQ(CentreLines().size(), 3u);
    // Exactly one period after the last showing the notice comes again, so the limit itself
    // already counts as outside the period.
    plat::clock::AdvanceVirtual(kNoticePeriodMs);
    Reply(Record(3913, 272).U32(4, 1051143).U32(8, 1).U32(12, 5));
    EXPECT_EQ(CentreLines().size(), 4u);
    plat::clock::UseVirtualClock(false);
}

// The class of a text comes from the map the fixture gives to the text tables: 1090001 is in class
// 3, 1090003 in class 2 and 1090004 in class 4. Text 1090002 has no entry there and shows as a
// plain system line.
TEST_F(MessengerReplyCommunity, ServerNoticesGoWhereTheirTextsClassSays) {
    Reply(Record(3913, 272).U32(4, 1090003).U32(8, 1).U32(12, 42));
    EXPECT_EQ(TakeNotice(), u"class2 42");
    // Same text and class as before, but with 6 at byte 8 the line goes to strServerText and no
    // box opens. The value at byte 8 therefore matters as well as the class.
    Reply(Record(3913, 272).U32(4, 1090003).U32(8, 6).U32(12, 43));
    EXPECT_EQ(TakeNotice(), u"");
    EXPECT_EQ(g_CommunityValues.strServerText, u"class2 43");
    Reply(Record(3913, 272).U32(4, 1090004).U32(8, 0).U32(12, 44));
    // The stage's announcement of kind 2.
    EXPECT_EQ(g_MyStage.m_szStageNoticeText, u"banner 44");
    EXPECT_EQ(g_MyStage.m_nStageNoticeKind, 2);
    Reply(Record(3913, 272).U32(4, 1090002).U32(8, 0).U32(12, 45));
    EXPECT_EQ(LastSystemLine(), u"plain 45");
    // With 5 at byte 8 the format's argument is the string at byte 16 instead of the number at
    // byte 12, which is why this text uses %s.
    Reply(Record(3913, 272).U32(4, 1090001).U32(8, 5).U32(12, 0).Text(16, "Sword"));
    ASSERT_EQ(CentreLines().size(), 1u);
    EXPECT_EQ(CentreLines()[0], u"item Sword");
    const int newest = g_SystemMsg2.m_nCount - 1;
    EXPECT_EQ(g_SystemMsg2.m_anLife[newest], 1800) << "white for 1,800 ms";
    EXPECT_EQ(g_SystemMsg2.m_anGreen[newest], 255);
    // A text id the table does not hold ends the handling.
    const int lines = g_SystemMsg.m_nCount;
    Reply(Record(3913, 272).U32(4, 1099999).U32(8, 0));
    EXPECT_EQ(g_SystemMsg.m_nCount, lines);
}

TEST_F(MessengerReplyCommunity, TitlesWiderThanTheirColumnEndInDots) {
    const auto tenPerChar = [](const std::u16string& s) { return static_cast<int>(s.size()) * 10; };
    struct Case {
        std::u16string title, shown;
    };
    // At 70 units seven characters fit exactly and stay whole; the eighth causes the cut. The dots
    // are not counted in the width: abcdefg... would measure 100.
    const Case cases[] = {{u"abcdefg", u"abcdefg"}, {u"abcdefgh", u"abcdefg..."}, {u"", u""},
                          {u"abcdefghijklmnop", u"abcdefg..."}};
    for (const Case& c : cases) EXPECT_EQ(CutTextToWidth(c.title, 70, tenPerChar), c.shown) << c.title.size();
}

TEST_F(MessengerReplyCommunity, TheRoomListShowsRoomsUntilTheEndMarkAndTheirLocks) {
    // The record has room for 500 entries of 90 bytes after an 8-byte head: 8 + 90 * 500 = 45008.
    // The count at byte 4 includes the end mark here, so three entries give two rows.
    auto r = Record(3215, 45008).U32(4, 3);
    // Writes entry i with its fields at fixed offsets: number at 0, head count at 2, limit at 3,
    // owner at 4, title at 24 and lock at 88. For entry 1 they count from byte 98.
    auto room = [&](size_t i, int number, int count, int limit, const std::string& owner, const std::string& title,
                    int locked) {
        const size_t at = 8 + 90 * i;
        r.U16(at, static_cast<uint16_t>(number)).U8(at + 2, static_cast<uint8_t>(count));
        r.U8(at + 3, static_cast<uint8_t>(limit)).Text(at + 4, owner).Text(at + 24, title);
        r.U8(at + 88, static_cast<uint8_t>(locked));
    };
    room(0, 4, 2, 8, "Ann", "Tea", 0);
    room(1, 9, 1, 4, "Bo", "Chess", 1);
    // Number 0xFFFF is the end mark: the list stops here although the count still covers this
    // entry.
    room(2, 0xFFFF, 0, 0, "", "", 0);
    // The room-list page, open, has its eleven lock buttons, hidden.
    CGUIDialog* d = FindGameDialog(71300);
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < 11; ++i) {
        ASSERT_TRUE(d->AddButton(71524 + i, 391, 82 + 22 * i, nullptr, 0, false));
        d->FindControl(71524 + i)->SetVisible(false);
    }
    Reply(r);
    const auto rows = Rows(71300, 71483);
    ASSERT_EQ(rows.size(), 2u);
    // The room number is shown one higher than it is sent, 4 as 5, and the last column has the
    // limit before the number of people.
    EXPECT_EQ(rows[0], (std::vector<std::u16string>{u"5", u"Tea", u"Ann", u"8/2"}));
    EXPECT_EQ(rows[1][0], u"10");
    EXPECT_FALSE(d->FindControl(71524)->GetVisible());
    EXPECT_TRUE(d->FindControl(71525)->GetVisible());
    EXPECT_FALSE(d->FindControl(71526)->GetVisible());
    // A count past the record is cut to its 500 entries, and to the entries that arrived.
    Reply(Record(3215, 45008).U32(4, 100000));
    EXPECT_EQ(Rows(71300, 71483).size(), 500u);
    // Three whole entries arrive and 89 of the 90 bytes of a fourth. The broken one must not be
    // read, so three rows are left.
    Reply(Record(3215, 8 + 90 * 3 + 89).U32(4, 100000));
    EXPECT_EQ(Rows(71300, 71483).size(), 3u);
}

TEST_F(MessengerReplyCommunity, TheRoomPasswordIsKeptUntilTheRoomIsGone) {
    // copy adds no terminator, so this relies on the rest of the name being zero already. The name
    // has to equal the owner's in the record, as that makes this player the owner.
    std::u16string(u"Ann").copy(g_MyInfoState.m_szName, 39);
    auto r = Record(3201, 344);
    // Members take 25 bytes each from byte 2, level first and then the name. Ten of them end at
    // 252, where the owner's name starts.
    r.U8(2, 30).Text(3, "Ann");
    r.U8(2 + 25, 12).Text(3 + 25, "Bo");
    // The password has four characters, bytes 337 to 340. The z right behind it is there to show
    // that the copy stops after four and still ends in a terminator.
    r.Text(252, "Ann").U8(272, 6).Text(273, "Tea room").Text(337, "abcd").U8(341, 'z').U8(342, 8);
    Reply(r);
    const auto rows = Rows(71542, 71503);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][1], u"Bo");
    EXPECT_TRUE(g_ChatRoom.bOwner);
    EXPECT_STREQ(g_ChatRoom.szPassword, "abcd");
    EXPECT_EQ(g_ChatRoom.chNumber, 6);
    EXPECT_EQ(g_ChatRoom.byLimit, 8);
    CGUIDialog* d = FindGameDialog(71542);
    EXPECT_FALSE(d->FindControl(71506)->GetVisible());
    EXPECT_TRUE(d->FindControl(71507)->GetVisible());
    EXPECT_FALSE(d->FindControl(71508)->GetVisible());

    // Set by hand so that the reply about the closed room has a number to reset to -1.
    m_data->m_RoomNumber = 6;
    Reply(Record(3222, 2));
    EXPECT_EQ(TakeNotice(), T(1043019));
    // Compares the whole array and not just up to its first zero, so no character of the old
    // password may stay behind the terminator.
    EXPECT_EQ(std::string(g_ChatRoom.szPassword, sizeof g_ChatRoom.szPassword), std::string(5, '\0'));
    EXPECT_FALSE(g_ChatRoom.bWindow);
    EXPECT_EQ(m_data->m_RoomNumber, -1);
    EXPECT_TRUE(Rows(71542, 71503).empty());
}

// One field has two meanings: 3 is the number of the room joined, and a negative value is an error
// that picks a notice. The join leads to one request, 3200, which asks for the members.
TEST_F(MessengerReplyCommunity, JoiningARoomShowsItsWindowAndAsksForItsMembers) {
    Reply(Record(3205, 8).U32(4, 3));
    EXPECT_EQ(m_data->m_RoomNumber, 3);
    EXPECT_TRUE(FindGameDialog(71542)->IsVisible());
    ASSERT_EQ(m_sink.sent.size(), 1u);
    EXPECT_EQ(m_sink.sent[0].opcode, 3200);
    const std::pair<int, int> errors[] = {{-5, 1043039}, {-4, 1043016}, {-3, 1044052},
                                          {-2, 1043026}, {-1, 1010079}, {-9, 1043017}};
    for (const auto& [code, text] : errors) {
        Reply(Record(3205, 8).U32(4, static_cast<uint32_t>(code)));
        EXPECT_EQ(TakeNotice(), T(text)) << code;
    }
    // The failed joins above must not disturb the room the player is already in.
    EXPECT_EQ(m_data->m_RoomNumber, 3);
}

TEST_F(MessengerReplyCommunity, RoomInvitationsAreDeclinedDuringTheCastleWar) {
    // In this state the player is not asked: the reply is answered at once with a refusal to the
    // inviter, and no box appears.
    g_nCastleWarState = 2;
    Reply(Record(3206, 22).Text(2, "Bo"));
    ASSERT_EQ(m_sink.sent.size(), 1u);
    EXPECT_EQ(m_sink.sent[0].opcode, 3207);
    EXPECT_EQ(m_sink.sent[0].value, 1);
    EXPECT_EQ(m_sink.sent[0].name, u"Bo");
    EXPECT_EQ(TakeNotice(), u"");
    g_nCastleWarState = 0;
    Reply(Record(3206, 22).Text(2, "Cy"));
    EXPECT_EQ(TakeNotice(), u"room invite from Cy");
    EXPECT_EQ(NoticeKind(), 37505);
    EXPECT_EQ(std::u16string(m_data->m_szRoomInviter), u"Cy");
    // The question box is open, so the inviter's name and the pending question have to be kept
    // until the player answers.
    EXPECT_EQ(g_CommunityValues.nPendingQuestion, 400);
    g_MyInfoState.m_byPendFlag01 = 1;  // a process armed: the player is busy
    Reply(Record(3206, 22).Text(2, "Di"));
    EXPECT_EQ(LastSystemLine(), T(1050040));
    // Still the one refusal from the castle war: a busy player gets a system line, and nothing is
    // sent back to the inviter.
    EXPECT_EQ(m_sink.sent.size(), 1u);
}

// Fills friend i in the 36-byte entries that follow the 8-byte head; 50 of them make up the 1808
// bytes of the record. Channel 0xFF stands for a friend who is offline.
fixture::RecordImage& Friend(fixture::RecordImage& r, size_t i, const std::string& name, int level, int guild,
                             int channel) {
    const size_t at = 8 + 36 * i;
    r.Text(at, name).U32(at + 20, static_cast<uint32_t>(level)).U32(at + 24, static_cast<uint32_t>(guild));
    return r.U8(at + 28, static_cast<uint8_t>(channel));
}

TEST_F(MessengerReplyCommunity, FriendsAreSortedAndOfflineOnesGrey) {
    auto r = Record(3601, 1808).U32(4, 3);
    Friend(r, 0, "Cy", 50, -1, 0xFF);
    Friend(r, 1, "Ann", 0, -1, 2);
    Friend(r, 2, "Bo", 30, -1, 0);
    // Column 1 is the name, so the order sent, Cy, Ann, Bo, becomes Ann, Bo, Cy. Level 0 and guild
    // -1 show as empty cells, and channel index 2 shows as 3.
    g_CommunityValues.nSortColumn = 1;
    Reply(r);
    auto rows = Rows(71300, 71312);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::u16string>{u"", u"Ann", u"", u"3"}));
    EXPECT_EQ(rows[2], (std::vector<std::u16string>{u"50", u"Cy", u"", T(1150097)}));
    EXPECT_EQ(ListOf(71300, 71312)->m_Items[2]->dwColor, 0xFF969696u);
    EXPECT_EQ(Rows(28013, 28014)[2][1], T(1150031));
    // The channels are kept in the order of the sorted rows: slot 0 has Ann's 2, although she was
    // second in the record.
    EXPECT_EQ(g_CommunityValues.anFriendChannel[0], 2);
    // Descending by channel the keys are 127 for Cy, 2 for Ann and 0 for Bo, which puts the
    // offline friend first.
    g_CommunityValues.nSortColumn = 3;
    g_CommunityValues.bSortDescending = true;
    Reply(r);
    rows = Rows(71300, 71312);
    EXPECT_EQ(rows[0][1], u"Cy");  // offline compares as 127
    EXPECT_EQ(rows[1][1], u"Ann");
}

// Byte 22 is 1 for a friend coming on and 0 for one leaving. Both give a line, but just the second
// sends request 3600.
TEST_F(MessengerReplyCommunity, AFriendLoggingOffAsksForTheListAgain) {
    Reply(Record(3610, 24).Text(2, "Bo").U8(22, 1));
    EXPECT_EQ(LastSystemLine(), u"Bo is on");
    EXPECT_TRUE(m_sink.sent.empty());
    Reply(Record(3610, 24).Text(2, "Bo").U8(22, 0));
    EXPECT_EQ(LastSystemLine(), u"Bo is off");
    ASSERT_EQ(m_sink.sent.size(), 1u);
    EXPECT_EQ(m_sink.sent[0].opcode, 3600);
}

TEST_F(MessengerReplyCommunity, FriendRequestsWaitForTheLoadingWindow) {
    // While this flag is set the request is turned into a busy line and no question opens. The
    // same reply asks normally once the flag is cleared.
    g_bLoadingBlockActive = true;
    Reply(Record(3602, 22).Text(2, "Bo"));
    EXPECT_EQ(LastSystemLine(), u"busy T1140301");
    EXPECT_EQ(TakeNotice(), u"");
    g_bLoadingBlockActive = false;
    Reply(Record(3602, 22).Text(2, "Bo"));
    EXPECT_EQ(TakeNotice(), u"friend Bo?");
    EXPECT_EQ(NoticeKind(), 37504);
    EXPECT_EQ(std::u16string(m_data->m_szFriendRequester), u"Bo");
}

TEST_F(MessengerReplyCommunity, WhispersAndChannelLinesReachTheChatWindow) {
    fixture::ChatWindowHolder chat;
    // Kinds 1 (whisper), 3 (guild) and 5 (mentor): filters 3, 1 and 5 in their colours.
    Reply(Record(3632, 222).Text(2, "Bo").Text(22, "hi \"there\""));
    ASSERT_EQ(chat.Lines().size(), 1u);
    EXPECT_EQ(chat.Lines()[0].filter, 3);
    EXPECT_EQ(chat.Lines()[0].rgb, 0xFF00FFu);
    EXPECT_EQ(chat.Lines()[0].text, u"Bo : hi \"there\"");
    // The bytes C3 A9 are the UTF-8 form of one accented letter, so five bytes must come out as
    // three characters. Sender and text also start six bytes later than in the whisper record.
    Reply(Record(3634, 228).Text(8, "Cy").Text(28, "\xC3\xA9t\xC3\xA9"));
    ASSERT_EQ(chat.Lines().size(), 2u);
    EXPECT_EQ(chat.Lines()[1].filter, 1);
    EXPECT_EQ(chat.Lines()[1].rgb, 0x00FFFFu);
    EXPECT_EQ(chat.Lines()[1].text, u"Cy : \u00E9t\u00E9");
    Reply(Record(3932, 226).Text(6, "Di").Text(26, "yo"));
    EXPECT_EQ(chat.Lines().back().filter, 5);
    EXPECT_EQ(chat.Lines().back().rgb, 0xDD80FFu);
    EXPECT_EQ(chat.Lines().back().text, u"Di : yo");
    // With no chat window the line has nowhere to go. There is no check after this reply: the test
    // is that it returns.
    g_pChatWindow = nullptr;
    Reply(Record(3636, 228).Text(8, "Ed").Text(28, "lost"));
}

TEST_F(MessengerReplyCommunity, RoomChatLinesKeepTheirLength) {
    std::u16string(u"Ann").copy(g_MyInfoState.m_szName, 39);
    // The length at byte 24 rules over the text: 3 cuts hello to hel.
    Reply(Record(3212, 228).Text(2, "Ann").U32(24, 3).Text(28, "hello"));
    // A length far beyond the record must be limited before the copy; the text then ends at its
    // own terminator.
    Reply(Record(3212, 228).Text(2, "Bo").U32(24, 0x7FFFFFFF).Text(28, "yes"));
    CGUIDialog* d = FindGameDialog(71542);
    auto* log = static_cast<CGUIListBox*>(d->GetControl(71545, GUI_CONTROL_LISTBOX));
    ASSERT_EQ(log->GetSize(), 2);
    EXPECT_EQ(std::u16string(log->GetItem(0)->strText), u"Ann : hel");
    EXPECT_EQ(log->GetItem(0)->dwColor, 0xFFFFDCAAu);
    EXPECT_EQ(std::u16string(log->GetItem(1)->strText), u"Bo : yes");
}

TEST_F(MessengerReplyCommunity, GameMastersKeepTheProfileNamesInTheirList) {
    // The name list is written to the current folder, so the test moves to a folder of its own,
    // which also means that no older list is there to add to.
    fixture::ScopedCwd dir("names");
    auto WcsCopyName = [](const std::u16string& name) {
        std::memset(g_CommunityValues.szProfileName, 0, sizeof g_CommunityValues.szProfileName);
        name.copy(g_CommunityValues.szProfileName, 19);
    };
    // The grade is a global that later tests would see, so it is put back once the replies are
    // done. The check in between is an EXPECT, which does not leave the test early.
    const int grade = g_nAccountGrade;
    WcsCopyName(u"Bo");
    g_nAccountGrade = 0;
    Reply(Record(3011, 2244));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / kUserNameListFile));
    g_nAccountGrade = 2;
    // At grade 2 the name is written, and the second reply adds Cy after Bo instead of replacing
    // the file.
    Reply(Record(3011, 2244).U32(16, 77));
    WcsCopyName(u"Cy");
    Reply(Record(3011, 2244));
    g_nAccountGrade = grade;
    // Opened as binary so that the line ends are compared as the two bytes they are in the file.
    std::ifstream in(dir.Path() / kUserNameListFile, std::ios::binary);
    const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(body, "Bo\r\nCy\r\n");
}

TEST_F(MessengerReplyCommunity, RewardsFillTheirSlots) {
    // The reward table file: the record's byte at 5 is the second byte of its int at 4.
    fixture::FixtureDir dir{"rewards"};
    fixture::TblWriter t({{5, "nID"}, {5, "a"}, {3, "b"}, {1, "c"}, {5, "item"}, {7, "text"}, {1, "d"}, {2, "count"},
                          {5, "e"}, {5, "f"}, {3, "g"}});
    // The kind is shifted up by one byte to land where the handler reads it: 17 << 8 is 0x1100,
    // stored low byte first as 00 11 00 00, with 17 at byte 5.
    for (const auto& [id, kind] : {std::pair<int64_t, int64_t>{4001, 17}, {5002, 18}, {5003, 19}})
        t.Row({id, kind << 8, int64_t{0}, int64_t{0}, int64_t{0}, std::string("reward"), int64_t{0}, int64_t{0}});
    fixture::WriteAll(dir.Path() / "zKorea" / "Chart" / "tb_NestOfAncientDragonReward.tbl", t.Bytes());
    fixture::LoadFromFixtureFolder(dir.Path(), [] {
        // The table is a global, so the old one is deleted before its pointer is replaced;
        // deleting a null pointer does nothing.
        delete g_pNestOfAncientDragonReward;
        g_pNestOfAncientDragonReward = new NestOfAncientDragonReward;
        g_pNestOfAncientDragonReward->Load();
    });
    auto r = Record(3916, 82);
    // Id 3007 is kept as it is, while 4001, 5002 and 5003 are looked up in the table and replaced
    // by their kinds 17, 18 and 19.
    const std::pair<int, int> pairs[] = {{3007, 1}, {4001, 5}, {5002, 6}, {5003, 7}, {-1, 0}, {3009, 0}};
    for (size_t i = 0; i < 6; ++i)
        r.U32(2 + 8 * i, static_cast<uint32_t>(pairs[i].first)).U32(6 + 8 * i, static_cast<uint32_t>(pairs[i].second));
    Reply(r);
    EXPECT_EQ(g_CommunityValues.anReward[0], 3007);
    EXPECT_EQ(g_CommunityValues.anReward[1], 17);
    EXPECT_EQ(g_CommunityValues.anReward[2], 18);
    EXPECT_EQ(g_CommunityValues.anReward[3], 19);
    EXPECT_EQ(g_CommunityValues.anRewardCount[3], 7);
    // An id the table does not hold leaves its slot empty.
    Reply(Record(3916, 82).U32(2, 4999).U32(6, 3).U32(10, static_cast<uint32_t>(-1)));
    // This slot had 17 from the reply before, so 0 shows that it was emptied and not just left
    // alone.
    EXPECT_EQ(g_CommunityValues.anReward[1], 0);
    delete g_pNestOfAncientDragonReward;
    g_pNestOfAncientDragonReward = nullptr;
}

}  // namespace
