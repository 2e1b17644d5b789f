// The player-state notices, the shout, the character view and the return to character select
// end to end: the loopback field server sends each message (plain and wrapped); the client
// shows the boxes and lines, keeps the players' display values and leaves as the answer says.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "HelperTipProbe.h"
#include "PlayerStateFixture.h"
#include "SystemLines.h"
#include "core/AccountGrade.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "protocol/CharacterView.h"
#include "protocol/PlayerStateNotices.h"
#include "protocol/ServerTexts.h"
#include "protocol/ShoutBanner.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "support/AvatarPacks.h"
#include "support/BuffBarHolder.h"
#include "support/ChatWindowHolder.h"
#include "support/MessageBoxProbe.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"
#include "support/ShoutWriter.h"
#include "ui/StaticRenderFigure.h"
#include "ui/events/LeavingSequences.h"

namespace {

using namespace statefix;
using namespace sysline;

// The expected texts further down are these, filled in: 95 seconds through "%d:%02d" read 1:35,
// and "ch" with channel 3 gives [3ch].
const std::vector<std::pair<int32_t, std::string>> kTexts = {
    {1150032, "You Were Disconnected"}, {1150029, "double login"}, {1150002, "closed (%d)"},
    {100200, "maintenance"},            {1021024, "job changed"},  {1022027, "first job"},
    {1150015, "cannot leave"},          {1044053, "ch"},           {140004, "Mob King"},
    {1140388, "the king rises"},        {1140389, "the king falls"}, {193005, "%d min"},
    {193006, "%d:%02d"},                {193004, "round %s"},      {1071003, "money marker"},
    {1071004, "money marker"},
};

// A body with a multibyte text written at a packet offset.
void PutText(Bytes& body, int offset, const std::string& text) {
    // Copies no terminator and checks no length: the text ends at the zeros that Body left, and
    // the caller has to keep it inside its field and the body.
    std::memcpy(body.data() + offset - 12, text.data(), text.size());
}

Bytes Notice132(int32_t kind, const std::string& text) {
    Bytes b = Body(132, {{12, 4, kind}});
    PutText(b, 16, text);
    return b;
}

// The name starts at 13, the text at 33, the style at 234, and twelve 4-byte items fill 236 to
// 283, just before the value at 284. The name has 20 bytes and the text 201, so even a 200-byte
// text keeps clear of the style.
Bytes Shout251(uint8_t channel, const std::string& name, const std::string& text, int16_t style = 0) {
    Bytes b = Body(428, {{12, 1, channel}, {234, 2, style}, {284, 4, 0}});
    PutText(b, 13, name);
    PutText(b, 33, text);
    for (int i = 0; i < 12; ++i) {
        const int32_t item = 1000 + i;
        std::memcpy(b.data() + 236 - 12 + 4 * i, &item, 4);
    }
    return b;
}


class PlayerStateNotices : public PlayerStateTest {
protected:
    void SetUp() override {
        PlayerStateTest::SetUp();
        strings.emplace(kTexts, std::vector<fixture::ChatBuffRow>{});
        ASSERT_TRUE(strings->Loaded());
        Clear();
    }
    void TearDown() override {
        Clear();
        // The shout messages leave this doll behind, so it is freed here before its pointer is
        // cleared.
        delete g_pShoutPreviewPlayer;
        g_pShoutPreviewPlayer = nullptr;
        // The character view test points this at a doll on its own stack, which is gone by the
        // time TearDown runs; left set, it would dangle into the next test.
        g_pPreviewPlayer = nullptr;
        g_pPreviewOther = nullptr;
        g_nAccountGrade = 0;
        g_bToCharSelect = 0;
        g_MyStage.m_nLeaveKind = 0;
        g_MyStage.m_nLeaveCountdown = 200;
        helpertip::Disarm();
        strings.reset();
        PlayerStateTest::TearDown();
    }
    // Also called between the cases of a loop, so a line, box or banner seen after a message comes
    // from that message alone.
    void Clear() {
        g_SystemMsg = CSystemMsg();
        fixture::ResetMessageBox();
        std::memset(g_abBoxTimerFlags, 0, sizeof g_abBoxTimerFlags);
        g_nBoxTimer = 0;
        g_ShoutBanner.Reset();
        g_SystemMsg2 = CSystemMsg();
        g_MyStage.m_strCountdownBanner.clear();
        g_MyStage.m_byCountdownBannerMode = 0;
        g_bLastShoutChannel = 0;
        g_nLastShoutChannel = 0;
    }
    std::optional<fixture::ScopedTextTables> strings;
};

TEST_F(PlayerStateNotices, AServerNoticeShowsItsBoxByItsText) {
    struct Case {
        const char* name;
        // The text can override the kind: 70000 with the double login text opens box 31103, with
        // the maintenance text box 31102.
        int32_t kind;
        std::string text;
        // Becomes g_abBoxTimerFlags[0]. The timer reads 200 only where that flag is set and a box
        // of kind 31102 comes up; a white line leaves it at 0 even with the flag.
        bool flag;
        std::vector<Line> lines;
        // -1 means that no box may be shown.
        int box;
        // The texts are matched without regard to case. The leave text is shown as the table
        // spells it, the maintenance text as the message does: "Maintenance", not the table's
        // "maintenance".
        std::u16string boxText;
        int timer;
    } const cases[] = {
        {"kind 31112 is a white line", 31112, "hello", true, {{u"hello", 255, 255, 255, 1000}}, -1, u"", 0},
        {"kind 31114 is a white line", 31114, "hi", false, {{u"hi", 255, 255, 255, 1000}}, -1, u"", 0},
        {"the leave text in another case", 31102, "YOU WERE disconnected", false, {}, 31103, u"You Were Disconnected", 0},
        {"the double login", 70000, "DOUBLE LOGIN", false, {}, 31103, u"closed (-1002)", 0},
        {"the maintenance text", 70000, "Maintenance", true, {}, 31102, u"Maintenance", 200},
        {"any other text in its own kind", 31118, "a notice", false, {}, 31118, u"a notice", 0},
        {"a box with an event flag", 31102, "a notice", true, {}, 31102, u"a notice", 200},
    };
    bool wrapped = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        g_abBoxTimerFlags[0] = c.flag ? 1 : 0;
        // The assignment flips the flag inside the call, so the cases alternate and the first one
        // goes wrapped.
        ASSERT_TRUE(Send(132, Notice132(c.kind, c.text), wrapped = !wrapped));
        EXPECT_EQ(MainLines(), c.lines);
        if (c.box < 0) {
            EXPECT_FALSE(fixture::MessageBoxShown());
        } else {
            EXPECT_TRUE(fixture::MessageBoxShows(c.box));
            EXPECT_EQ(fixture::MessageBoxText(), c.boxText);
        }
        EXPECT_EQ(g_nBoxTimer, c.timer);
    }
}

TEST_F(PlayerStateNotices, AJobChangeNoticeChecksTheHelperTipsAndGreetsTheFirstJob) {
    // A job of -1 gets the yellow first job line and a job of 1 does not, while the tips and the
    // box appear for both.
    for (const int8_t job : {int8_t{-1}, int8_t{1}}) {
        SCOPED_TRACE(job);
        Clear();
        g_MyInfoState.m_cJob2 = job;
        helpertip::Arm();
        // The notice is recognised by "job changed" inside a longer text, and the box still shows
        // the whole text of the message.
        ASSERT_TRUE(Send(132, Notice132(31102, "now: job changed!")));
        EXPECT_TRUE(helpertip::Shown());
        const std::vector<Line> firstJob{{u"first job", 255, 255, 0, 1600}};
        EXPECT_EQ(MainLines(), job == -1 ? firstJob : std::vector<Line>{});
        EXPECT_EQ(fixture::MessageBoxText(), u"now: job changed!");
    }
}

TEST_F(PlayerStateNotices, AShoutOf199BytesIsShownAndOneOf200Ignored) {
    fixture::ChatWindowHolder chat;
    const std::string longest(199, 'a'), tooLong(200, 'b');
    ASSERT_TRUE(Send(251, Shout251(255, "Kim", longest)));
    ASSERT_EQ(chat.Lines().size(), 1u);
    EXPECT_EQ(chat.Lines()[0].text, u"Kim : " + std::u16string(longest.begin(), longest.end()));
    EXPECT_EQ(g_ShoutBanner.bShown, 1);
    // Reset here so that bShown can only become 1 again through the second shout.
    g_ShoutBanner.Reset();
    ASSERT_TRUE(Send(251, Shout251(255, "Kim", tooLong), true));
    EXPECT_EQ(chat.Lines().size(), 1u);
    EXPECT_EQ(g_ShoutBanner.bShown, 0) << "an ignored shout fills nothing";
}

TEST_F(PlayerStateNotices, AShoutIsAChatLineOfItsChannelWithTheSpeakersPreview) {
    struct Case {
        const char* name;
        uint8_t channel;
        // A king text replaces both parts of the line: from "Kim" and "!@MobKing1@!" comes "Mob
        // King : the king rises".
        std::string text;
        std::u16string line;
        int kind;
        // Channel 255 puts no channel before the name, takes the style of kind 16 and leaves the
        // flag at 0; 3 and 4 are shown as [3ch] and [4ch] in the style of kind 17 and set it.
        uint8_t channelFlag;
    } const cases[] = {
        {"an ordinary shout", 255, "hello", u"Kim : hello", 16, 0},
        {"a channel's shout", 3, "hello", u"[3ch]Kim : hello", 17, 1},
        {"the first king", 4, "!@MobKing1@!", u"[4ch]Mob King : the king rises", 17, 1},
        {"the second king", 4, "!@MobKing2@!", u"[4ch]Mob King : the king falls", 17, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        fixture::ChatWindowHolder chat;
        ASSERT_TRUE(Send(251, Shout251(c.channel, "Kim", c.text)));
        ASSERT_EQ(chat.Lines().size(), 1u);
        EXPECT_EQ(chat.Lines()[0].text, c.line);
        const CChatWindow::KindStyle style = CChatWindow::StyleOf(c.kind);
        EXPECT_EQ(chat.Lines()[0].rgb, static_cast<uint32_t>(style.red << 16 | style.green << 8 | style.blue));
        EXPECT_EQ(g_bLastShoutChannel, c.channelFlag);
        if (c.channelFlag) {
            EXPECT_EQ(g_nLastShoutChannel, c.channel);
        }
        ASSERT_NE(g_pShoutPreviewPlayer, nullptr);
        EXPECT_EQ(std::u16string(g_pShoutPreviewPlayer->m_szName.c_str()), u"Kim") << "the speaker's own name";
        EXPECT_EQ(g_pShoutPreviewPlayer->m_nKind, 1003);
        EXPECT_FALSE(g_pShoutPreviewPlayer->m_bActive);
        EXPECT_TRUE(g_pShoutPreviewPlayer->m_bFlag2);
        EXPECT_EQ(g_ShoutBanner.bShown, 1);
        EXPECT_EQ(g_ShoutBanner.nShowTime, 400);
    }
}

TEST_F(PlayerStateNotices, TheCharacterViewIsKeptAlwaysAndShownOnlyToGameMasters) {
    jObject_Player doll, own;
    g_pPreviewOther = &doll;
    g_pPreviewPlayer = &own;
    // Offsets in the kept record count the 12-byte header, so body[100] is its byte 112, and bytes
    // 2 and 3, checked below, hold the message number 256, low byte first.
    Bytes body(kViewedCharacterBytes - 12, 0);
    // Bytes 53 to 59 get 10 to 16, each a different value, so a field shows where it was read
    // from: job 12 is byte 55 and the 16 in m_byAttribute73 is byte 59.
    for (int i = 0; i < 7; ++i) body[53 - 12 + i] = static_cast<uint8_t>(10 + i);
    body[100] = 0x5A;
    // Grade 1 has to come last: the loop sets only the kind and the job back, so a 16 in
    // m_byAttribute73 would last into a later case that expects 0.
    for (const int grade : {0, 3, 1}) {
        SCOPED_TRACE(grade);
        g_nAccountGrade = grade;
        doll.m_nKind = 0;
        doll.m_byJob = 0;
        g_abViewedCharacter.fill(0);
        ASSERT_TRUE(Send(256, body, grade == 1));
        EXPECT_EQ(g_abViewedCharacter[112], 0x5A) << "the record is kept whole";
        EXPECT_EQ(g_abViewedCharacter[2] | g_abViewedCharacter[3] << 8, 256);
        const bool master = grade == 1;
        EXPECT_EQ(doll.m_nKind, master ? 1001 : 0);
        EXPECT_EQ(doll.m_byJob, master ? 12 : 0);
        EXPECT_EQ(doll.m_byAttribute73, master ? 16 : 0);
        EXPECT_EQ(own.m_nKind, 0) << "the local player's own preview keeps its look";
    }
    g_pPreviewOther = nullptr;
}

// The viewed character's doll and the shout speaker's doll are dressed shown, so the hair each
// wears follows it to wherever a window or the banner places it, not left where it was dressed.
TEST_F(PlayerStateNotices, TheViewedAndTheShoutingCharactersHairFollowsTheirDolls) {
    constexpr int32_t kDollBody = 9000001, kDollHair = 9010000;
    const fixture::ScopedAvatarPacks packs{{{kDollBody, 65, 0xFC00}, {kDollHair, 55, 0xFFE0, 6, 2, 10}}};
    ASSERT_TRUE(packs.Ready());
    jObject_Player viewed;
    g_pPreviewOther = &viewed;
    g_nAccountGrade = 1;  // the character view dresses its doll for game masters only
    Bytes view(kViewedCharacterBytes - 12, 0);
    std::memcpy(view.data() + 60 - 12, &kDollBody, 4);
    std::memcpy(view.data() + 656 - 12, &kDollHair, 4);  // the fifth of its worn items: the hair
    fixture::ShoutWriter shout;
    shout.avatar = kDollBody;
    // Index 4 is the fifth worn item, the same place that byte 656 has in the character view.
    shout.worn[4] = kDollHair;
    struct Case {
        const char* name;
        uint16_t id;
        Bytes body;
        // Holds the address of the global pointer, not its value, as the doll is looked up only
        // after the message, which may have set the pointer.
        jObject_Player** doll;
    } const cases[] = {
        {"the character view", 256, view, &g_pPreviewOther},
        {"the shout", 251, shout.Body(), &g_pShoutPreviewPlayer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Send(c.id, c.body));
        ASSERT_NE(*c.doll, nullptr);
        jObject_Player& doll = **c.doll;
        EXPECT_TRUE(doll.m_bShow);
        ASSERT_EQ(doll.m_AvatarHair.m_nItemId, kDollHair);
        // The doll is moved after it was dressed, and UpdateAvatarLayers has to carry the hair
        // along; hair left where it was dressed would miss (427, 380).
        doll.SetPos(427.0, 380.0);
        doll.UpdateAvatarLayers();
        EXPECT_DOUBLE_EQ(doll.m_AvatarHair.m_dX, 427.0);
        EXPECT_DOUBLE_EQ(doll.m_AvatarHair.m_dY, 380.0);
    }
    g_pPreviewOther = nullptr;
}

TEST_F(PlayerStateNotices, ARefusedReturnToCharacterSelectShowsItsBox) {
    g_bToCharSelect = 1;
    ASSERT_TRUE(Send(201, Body(4, {{12, 4, 0}})));
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"cannot leave");
    EXPECT_EQ(g_MyStage.m_nLeaveKind, 0);
    EXPECT_EQ(g_bToCharSelect, 1);
    EXPECT_TRUE(g_FieldServer.IsConnected());
}

// An accepted return closes the connection: the answer is pumped until the leave is set.
void ExpectLeave(fixture::LoopbackFieldPeer& peer, uint8_t byButton, int kind, int countdown) {
    // This flag decides what an accepted return does: 1 leads to leave kind 1 with countdown 400,
    // 0 to kind 2 with 120. It is back at 0 afterwards.
    g_bToCharSelect = byButton;
    ASSERT_TRUE(peer.SendMerged({fixture::GamePacket(201, Body(4, {{12, 4, 1}}))}, byButton == 1));
    // The wait works only if the leave kind is 0 at the start, which TearDown sees to; otherwise
    // it would end before the answer came.
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyStage.m_nLeaveKind != 0; }, 3000));
    EXPECT_EQ(g_MyStage.m_nLeaveKind, kind);
    EXPECT_EQ(g_MyStage.m_nLeaveCountdown, countdown);
    EXPECT_EQ(g_bToCharSelect, 0);
    EXPECT_FALSE(g_FieldServer.IsConnected());
    EXPECT_FALSE(fixture::MessageBoxShown());
}

TEST_F(PlayerStateNotices, AReturnAskedByTheButtonGoesToCharacterSelect) { ExpectLeave(peer, 1, 1, 400); }
TEST_F(PlayerStateNotices, AReturnNotAskedByTheButtonEndsTheGame) { ExpectLeave(peer, 0, 2, 120); }

TEST_F(PlayerStateNotices, MarkValuesTakeTheWholeEntriesOnly) {
    // Two whole 20-byte entries and 7 bytes of a third.
    Bytes body(20 * 2 + 7, 0);
    const int32_t entries[2][2] = {{kMe, 41}, {kOther, 52}};
    for (int k = 0; k < 2; ++k) std::memcpy(body.data() + 20 * k, entries[k], 8);
    // The part entry names the third player.
    const int32_t third = kThird;
    // The index fits into the 7 bytes but the value after it does not, so the entry names a player
    // and still has to be dropped.
    std::memcpy(body.data() + 40, &third, 4);
    ASSERT_TRUE(Send(316, body));
    EXPECT_EQ(me.m_nMarkValue, 41);
    EXPECT_EQ(Slot(2).m_nMarkValue, 52);
    EXPECT_EQ(Slot(5).m_nMarkValue, 0) << "the first player of the index only";
    EXPECT_EQ(Slot(8).m_nMarkValue, 0) << "a part entry is not taken";
}

TEST_F(PlayerStateNotices, TheStageCountdownSetsTheBannerOrEndsTheSpecialMode) {
    struct Case {
        const char* name;
        // Mode 1 goes by the seconds and mode 2 by the text: 0 seconds in mode 2 still show "round
        // A-3", while 9 seconds without a text end the mode. Mode 3 neither sets a banner nor ends
        // anything.
        int32_t index, seconds, mode;
        std::string text;
        std::u16string banner;
        int bannerMode, ends;
    } const cases[] = {
        {"whole minutes", kMe, 120, 1, "", u"2 min", 2, 0},
        {"minutes and seconds", kMe, 95, 1, "", u"1:35", 2, 0},
        {"no seconds left", kMe, 0, 1, "", u"", 0, 1},
        {"mode 2 with a text", kMe, 0, 2, "A-3", u"round A-3", 0, 0},
        {"mode 2 without a text", kMe, 9, 2, "", u"", 0, 1},
        {"another mode", kMe, 9, 3, "x", u"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        Bytes b = Body(44, {{12, 4, c.index}, {16, 4, c.seconds}, {20, 4, c.mode}});
        PutText(b, 24, c.text);
        ASSERT_TRUE(Send(358, b));
        EXPECT_EQ(g_MyStage.m_strCountdownBanner, c.banner);
        EXPECT_EQ(g_MyStage.m_byCountdownBannerMode, c.bannerMode);
        // The mode's end tells the player in the second list.
        const std::vector<sysline::Line> ended = sysline::LinesOf(g_SystemMsg2);
        ASSERT_EQ(static_cast<int>(ended.size()), c.ends);
        if (c.ends) {
            EXPECT_EQ(ended[0], (sysline::Line{GetStringText(1131005), 255, 255, 50, 240}));
        }
    }
    // Another player's end marks the first slot of its index.
    ASSERT_TRUE(Send(358, Body(44, {{12, 4, kOther}, {16, 4, 0}, {20, 4, 1}}), true));
    EXPECT_EQ(Slot(2).m_abyCountdownState[0], 0);
    EXPECT_EQ(Slot(2).m_abyCountdownState[1], 1);
    EXPECT_EQ(Slot(5).m_abyCountdownState[1], 0);
    // With seconds left nothing changes.
    ASSERT_TRUE(Send(358, Body(44, {{12, 4, kThird}, {16, 4, 5}, {20, 4, 1}})));
    EXPECT_EQ(Slot(8).m_abyCountdownState[1], 0);
}

TEST_F(PlayerStateNotices, ABuffGoesOnBothIconBarsAndComesOffBoth) {
    fixture::BuffBarHolder buffs(18621), states(32100);
    // Both bars start empty, so the icon of 5101 can only come from message 119.
    buffs.Show({});
    states.Show({});
    ASSERT_TRUE(Send(119, Body(12, {{12, 4, 5101}, {16, 4, 300}})));
    EXPECT_TRUE(buffs.Shows(5101));
    EXPECT_TRUE(states.Shows(5101));
    ASSERT_TRUE(Send(120, Body(4, {{12, 4, 5101}}), true));
    EXPECT_FALSE(buffs.Shows(5101));
    EXPECT_FALSE(states.Shows(5101));
}

TEST_F(PlayerStateNotices, TheOptionRecordSwitchesTheLocalPlayersLayers) {
    // 3 comes before 0: the first round switches the layers on, so the second has something to
    // switch off.
    for (const uint8_t option : {uint8_t{3}, uint8_t{0}}) {
        SCOPED_TRACE(static_cast<int>(option));
        Bytes b(52, 0);
        b[42 - 12] = option;
        ASSERT_TRUE(Send(283, b));
        for (uint8_t f : me.m_abOptionLayerShow) EXPECT_EQ(f, option ? 1 : 0);
        // The record keeps the option as sent, 3 and not the 1 that the layers get, and is read by
        // the packet offset 42.
        EXPECT_EQ(g_MyInfoState.m_Pkt283.Get<uint8_t>(42), option);
    }
}

}  // namespace
