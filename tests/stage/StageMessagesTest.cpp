// The field messages the stage applies itself, sent by the loopback field server through the
// real framing, server wrapper and LZF, decoded by the client's table and applied to the stage.
#include "StageClocksFixture.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/FileSystem.h"
#include "stage/MyStageMethods.h"
#include "support/MessengerPeer.h"
#include "support/ScopedCwd.h"

using clocksfix::Bytes;
using clocksfix::Le;

namespace {

class Messages : public clocksfix::StageClocks {
protected:
    void SetUp() override {
        StageClocks::SetUp();
        StartField();
        // The connection start named another local player: the tests' own comes after it.
        g_nMyPlayerIndex = 77;
    }
    void TearDown() override {
        g_pMyPlayer = nullptr;  // a test's own local player object
        StageClocks::TearDown();
    }
    // Sends the messages in one write (wrapped or not) and a marker after them, and pumps until
    // the marker has been handled: the messages before it have been by then.
    void Deliver(std::vector<Bytes> packets, bool wrapped = true) {
        static int32_t marker = 100;
        ++marker;
        packets.push_back(fixture::GamePacket(948, Le({{marker, 4}})));
        ASSERT_TRUE(field.SendMerged(packets, wrapped));
        const int32_t want = marker;
        ASSERT_TRUE(fixture::PumpMessagesUntil([want] { return g_nNumber71151 == want; }, 5000));
    }
    void Send(uint16_t id, const Bytes& body, bool wrapped = true) { Deliver({fixture::GamePacket(id, body)}, wrapped); }
    static Bytes Ints(std::initializer_list<int32_t> values) {
        Bytes out;
        for (int32_t v : values) {
            const Bytes b = Le({{v, 4}});
            out.insert(out.end(), b.begin(), b.end());
        }
        return out;
    }
    // A 468 body: seven stamps, the service of the box, two ints unread, the do-buff value.
    static Bytes DoBuff(std::array<int32_t, 7> stamps, int32_t service, int32_t value) {
        Bytes b;
        for (int32_t s : stamps) {
            const Bytes x = Ints({s});
            b.insert(b.end(), x.begin(), x.end());
        }
        const Bytes rest = Ints({service, 0, 0, value});
        b.insert(b.end(), rest.begin(), rest.end());
        return b;
    }
    MyStage& s = g_MyStage;
};

}  // namespace

TEST_F(Messages, NoticeCodesLockShakeOrRestartTheNotice) {
    struct Case {
        int32_t code;
        uint8_t lock, shake;
        int time, alpha;
    };
    const Case cases[] = {
        {7, 0, 1, 55, 9},    // the shake leaves the notice as it was
        {8, 0, 0, 55, 9},
        {5, 1, 0, 55, 9},
        {6, 0, 0, 55, 9},
        {9, 0, 0, 120, 0},   // any other code restarts the notice
        {-4, 0, 0, 120, 0},
    };
    for (const Case& c : cases) {
        s.m_bInputLock3 = c.code == 6;
        s.m_bCameraShake = c.code == 8;
        s.m_nNoticeTime = 55;
        s.m_nNoticeAlpha = 9;
        Send(482, Ints({c.code}), c.code % 2 == 0);
        EXPECT_EQ(s.m_nNoticeCode, c.code);
        EXPECT_EQ(s.m_bInputLock3, c.lock) << c.code;
        EXPECT_EQ(s.m_bCameraShake, c.shake) << c.code;
        EXPECT_EQ(s.m_nNoticeTime, c.time) << c.code;
        EXPECT_EQ(s.m_nNoticeAlpha, c.alpha) << c.code;
    }
    s.m_nNoticeValue = 33;
    Send(482, Ints({2}));
    EXPECT_EQ(s.m_nNoticeValue, 0);
}

TEST_F(Messages, AServiceThatHasJustEndedIsToldOnce) {
    Send(468, DoBuff({100, -1, 5, 0, 0, 0, 0}, -1, 3));
    EXPECT_EQ(s.m_DoBuff.anExpiry[0], 100);
    EXPECT_EQ(s.m_DoBuff.nValue, 3);
    EXPECT_EQ(std::u16string(s.m_DoBuff.aszNames[6]), u"Eta");
    // Service 0 from 100 to 0 has ended; service 1 from -1 to 0 had not run.
    Send(468, DoBuff({0, 0, 5, 0, 0, 0, 0}, -1, 4));
    EXPECT_EQ(SystemLines(u"Alpha has ended"), 1);
    EXPECT_EQ(SystemLines(u"Beta has ended"), 0);
    EXPECT_FALSE(fixture::MessageBoxShown());
    Send(468, DoBuff({0, 0, 5, 0, 0, 0, 0}, 2, 4));
    EXPECT_EQ(SystemLines(u"Alpha has ended"), 1);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Service Gamma");
}

TEST_F(Messages, AServiceBeyondTheSevenIsRefused) {
    fixture::ResetMessageBox();
    Send(468, DoBuff({9, 9, 9, 9, 9, 9, 9}, 7, 6));
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_EQ(s.m_DoBuff.anExpiry[0], 0);
    EXPECT_EQ(s.m_DoBuff.nValue, 0);
    // Cut short of its do-buff value it is refused as well.
    Bytes cut = DoBuff({9, 9, 9, 9, 9, 9, 9}, -1, 6);
    cut.resize(40);
    Send(468, cut);
    EXPECT_EQ(s.m_DoBuff.anExpiry[0], 0);
}

TEST_F(Messages, ResultCodesShowTheirTexts) {
    struct Case {
        int32_t code;
        bool shown;
        std::u16string text;
    };
    const Case cases[] = {
        {0, false, u""},
        {5, true, u"Result 5"},
        {-1, true, u"Refused"},
        {-13, true, u"NonData"},  // a text the table does not hold is shown as it reads
        {-7, true, u""},
    };
    for (const Case& c : cases) {
        fixture::ResetMessageBox();
        Send(485, Ints({c.code}));
        EXPECT_EQ(fixture::MessageBoxShows(31102), c.shown) << c.code;
        if (c.shown) { EXPECT_EQ(fixture::MessageBoxText(), c.text) << c.code; }
    }
}

TEST_F(Messages, TheSpeedReportIsArmedWithBothSecondValues) {
    Send(537, Ints({3, 4}));
    EXPECT_EQ(s.m_nReportCountdown, 280);
    // Seconds past what the countdown holds are refused.
    Send(537, Ints({INT32_MAX, 1}));
    EXPECT_EQ(s.m_nReportCountdown, 280);
}

TEST_F(Messages, TheBigHitBannerRuns200Frames) {
    Send(542, {});
    EXPECT_EQ(s.m_bBigHit, 1);
    EXPECT_EQ(s.m_nBigHitTime, 200);
    for (int i = 0; i < 199; ++i) s.UpdateBigHitBanner();
    EXPECT_EQ(s.m_bBigHit, 1);
    s.UpdateBigHitBanner();
    EXPECT_EQ(s.m_bBigHit, 0);
}

TEST_F(Messages, TheBoardGameResultNeedsTheLocalPlayerForAWinner) {
    CVLKeeper game;
    game.m_nStateTimer = 5, game.m_nState = 12;
    g_pVLKeeper = &game;
    // The winner's name in 20 bytes, then the result.
    Bytes body(24, 0);
    std::memcpy(body.data(), "tester", 6);
    std::memcpy(body.data() + 20, Ints({2}).data(), 4);
    Send(556, body);
    EXPECT_EQ(game.m_nStateTimer, 5);
    EXPECT_EQ(game.m_nState, 12);
    jObject_MyPlayer me;
    me.m_szName = u"TESTER";
    s.m_pMyPlayer = &me;
    Send(556, body);
    EXPECT_EQ(game.m_nStateTimer, 160);
    EXPECT_EQ(game.m_nState, 13);
    std::memcpy(body.data(), "other\0", 6);
    Send(556, body);
    EXPECT_EQ(game.m_nState, 14);
    std::memcpy(body.data() + 20, Ints({1}).data(), 4);
    Send(556, body);
    EXPECT_EQ(game.m_nStateTimer, 120);
    EXPECT_EQ(game.m_nState, 6);
    s.m_pMyPlayer = nullptr;
    g_pVLKeeper = nullptr;
}

TEST_F(Messages, TheGuildLetterGoesToTheMessengerAsRecord3902) {
    ASSERT_TRUE(StartMessenger());
    CGUIDialog& d = Dialog(71300);
    CGUIIMEEditBox* title = nullptr;
    CGUIIMEEditBox* text = nullptr;
    ASSERT_TRUE(d.AddIMEEditBox(71345, u"", 40, 0, 0, 0, 100, 20, false, &title));
    ASSERT_TRUE(d.AddIMEEditBox(71346, u"", 1024, 0, 0, 0, 100, 20, false, &text));
    title->SetText(u"Meeting");
    text->SetText(u"At the gate, \"noon\"");
    Send(632, Bytes{1});
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return !messenger.RequestsOf(3902).empty(); }, 5000));
    const auto got = messenger.RequestsOf(3902);
    ASSERT_EQ(got.size(), 1u);
    Bytes want(536, 0);
    want[0] = 3902 & 0xFF, want[1] = 3902 >> 8;
    std::memcpy(want.data() + 3, "Meeting", 7);
    std::memcpy(want.data() + 23, "At the gate- -noon-", 19);
    EXPECT_EQ(got[0].record, want);
    char16_t left[8] = {1};
    title->GetText(left, 8);
    EXPECT_EQ(left[0], 0);
    // Any other value is refused with its box.
    fixture::ResetMessageBox();
    Send(632, Bytes{0});
    EXPECT_EQ(fixture::MessageBoxText(), u"Letter refused");
}

TEST_F(Messages, CastleStatesClearTheFlagsOfSidesInTheirPhase) {
    Send(687, Bytes{2, 1, 4, 1});
    EXPECT_EQ(s.m_aCastleState[0], 2);
    EXPECT_EQ(s.m_aCastleState[1], 0);
    EXPECT_EQ(s.m_aCastleState[2], 4);
    EXPECT_EQ(s.m_aCastleState[3], 1);
    EXPECT_EQ(s.m_bDimLightPending, 1);
}

// A war's state from the castle states decides whether its standing gates hold the player.
TEST_F(Messages, AFoughtCastleWarHoldsThePlayerAtItsStandingGate) {
    jObject_MyPlayer me;
    s.m_pMyPlayer = &me;
    jObject_Monster* gate = project.GetMonster(0);
    gate->m_bActive = true;
    gate->m_nKind = 1060010;
    gate->m_nServerId = 2;
    gate->m_nAction = 0;
    const struct {
        Bytes states;
        int theme;
        double x;
    } cases[] = {
        {{2, 0, 0, 0}, 1107, 1260},  // war 1 not fought
        {{3, 0, 0, 0}, 1107, 1150},  // war 1 fought
        {{3, 0, 0, 0}, 1127, 1260},  // war 1's state does not guard war 2's map
        {{0, 0, 3, 0}, 1127, 1150},  // war 2 fought
    };
    for (const auto& c : cases) {
        g_nTheme = c.theme, g_nStage = 3;
        me.SetPos(1260.0, 500.0);
        me.SetPrevPos(1260.0, 500.0);
        Send(687, c.states);
        s.CheckCastleGates1();
        s.CheckCastleGates2();
        EXPECT_EQ(me.GetX(), c.x) << int(c.states[0]) << "/" << int(c.states[2]) << " on " << c.theme;
    }
    gate->m_bActive = false;
    s.m_pMyPlayer = nullptr;
}

TEST_F(Messages, CastleInformationKeepsTenBoundedNames) {
    Bytes body(256, 0);
    for (int i = 0; i < 10; ++i) body[20 * i] = static_cast<uint8_t>('A' + i);
    std::memset(body.data() + 20, 'N', 20);  // the second name fills its field, no terminator
    for (int i = 0; i < 14; ++i) std::memcpy(body.data() + 200 + 4 * i, Ints({100 + i}).data(), 4);
    Send(688, body);
    EXPECT_EQ(std::u16string(s.m_CastleInfo.aszNames[0]), u"A");
    EXPECT_EQ(std::u16string(s.m_CastleInfo.aszNames[1]), std::u16string(19, u'N'));
    EXPECT_EQ(std::u16string(s.m_CastleInfo.aszNames[9]), u"J");
    EXPECT_EQ(s.m_CastleInfo.anValues[0], 100);
    EXPECT_EQ(s.m_CastleInfo.anValues[9], 109);
    EXPECT_EQ(s.m_CastleInfo.anTotals[3], 113);
}

// The player flag hides the player it names or shows it again: the local player's hide state,
// another player's hidden byte in every slot of that id, which the drawing reads.
TEST_F(Messages, PlayerFlagsHideTheLocalPlayerOrThePlayersOfThatId) {
    jObject_MyPlayer me;
    g_pMyPlayer = &me;
    jObject_Player* other = project.GetPlayer(3);
    jObject_Player* same = project.GetPlayer(9);
    jObject_Player* third = project.GetPlayer(4);
    other->m_bActive = same->m_bActive = third->m_bActive = true;
    other->m_nServerId = same->m_nServerId = 500;
    third->m_nServerId = 501;
    struct Case {
        int32_t id, flag;
        int8_t mine;
        uint8_t players500, player501;
    };
    const Case cases[] = {
        {77, 0, 1, 0, 0},    // the local player hidden
        {500, 0, 1, 1, 0},   // both slots of 500, not 501 nor the local player
        {77, 1, 0, 1, 0},    // the local player shown again
        {500, 7, 0, 0, 0},   // any value but 0 shows
        {-1, 0, 0, 0, 0},    // no player: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.id << " " << c.flag);
        Send(796, Ints({c.id, c.flag}));
        EXPECT_EQ(me.m_cHideState, c.mine);
        EXPECT_EQ(other->m_byHidden, c.players500);
        EXPECT_EQ(same->m_byHidden, c.players500);
        EXPECT_EQ(third->m_byHidden, c.player501);
    }
    // Without a local player object the local player's flag changes nothing else.
    g_pMyPlayer = nullptr;
    Send(796, Ints({77, 0}));
    EXPECT_EQ(other->m_byHidden, 0);
    for (jObject_Player* p : {other, same, third}) p->m_nServerId = 0, p->m_bActive = false, p->m_byHidden = 0;
}

TEST_F(Messages, GuildStatesFillTheGuildWindow) {
    CGUIDialog& d = Dialog(71300);
    CGUIStatic* state = nullptr;
    CGUIStatic* when = nullptr;
    ASSERT_TRUE(d.AddStatic(71478, 0, 0, nullptr, 0, false, &state));
    ASSERT_TRUE(d.AddStatic(71479, 0, 0, nullptr, 0, false, &when));
    when->SetText(u"old");
    Send(797, Ints({0, 0}));
    EXPECT_EQ(g_nGuildWindowState, 0);
    EXPECT_EQ(std::u16string(state->GetText()), u"No guild state");
    EXPECT_EQ(std::u16string(when->GetText()), u"");
    const plat::clock::LocalTime t = plat::clock::ToLocal(1700000000);
    jObject_MyPlayer me;
    g_pMyPlayer = &me;
    me.m_cHideState = 1;
    Send(797, Ints({1, 1700000000}));
    const std::string shown = std::to_string(t.month) + "/" + std::to_string(t.day) + " " + std::to_string(t.hour) +
                              ":" + std::to_string(t.minute);
    EXPECT_EQ(std::u16string(when->GetText()), std::u16string(shown.begin(), shown.end()));
    EXPECT_EQ(std::u16string(state->GetText()), u"Waiting");
    EXPECT_EQ(me.m_cHideState, 0) << "state 1 shows the local player again";
    g_pMyPlayer = nullptr;
    // A stamp the runtime cannot convert shows no time.
    Send(797, Ints({1, -5}));
    EXPECT_EQ(std::u16string(when->GetText()), u"");
    Send(797, Ints({3, 0}));
    EXPECT_EQ(g_nGuildWindowState, 3);
    EXPECT_EQ(std::u16string(state->GetText()), u"Ready");
}

TEST_F(Messages, QuestValuesAndTheQuestNpcStep) {
    Bytes body = Ints({11, 22});
    body.push_back(2);
    body.push_back(0);
    Send(862, body);
    EXPECT_EQ(g_nQuestWindowMode, 2);
    EXPECT_EQ(g_nQuestWindowValue1, 11);
    EXPECT_EQ(g_nQuestWindowValue2, 22);
    Send(1011, Ints({3, 1}));
    EXPECT_EQ(s.m_nQuestNpcStep, 3);
    Send(1011, Ints({9, 1}));  // no such step: refused
    EXPECT_EQ(s.m_nQuestNpcStep, 3);
    Send(1011, Ints({3, 2}));
    EXPECT_EQ(s.m_nQuestNpcStep, 0);
    g_nQuestWindowMode = g_nQuestWindowValue1 = g_nQuestWindowValue2 = 0;
}

TEST_F(Messages, TheQuestClearPanelFadesFor120Frames) {
    Send(2030, Bytes{1});
    EXPECT_EQ(s.m_bFadePanel, 0);
    Send(2030, Bytes{0});
    EXPECT_EQ(s.m_bFadePanel, 1);
    EXPECT_EQ(s.m_nFadePanelTime, 120u);
    EXPECT_EQ(s.m_nFadePanelAlpha, 0);
    EXPECT_EQ(SystemLines(u"Quest cleared"), 1);
    s.m_nFadePanelTime = 0;
    s.UpdateBigHitBanner();
    EXPECT_EQ(s.m_bFadePanel, 0);
}

TEST_F(Messages, MessagesShorterThanTheirMethodReadsAreDropped) {
    s.m_nReportCountdown = -1;
    Send(537, Ints({3}));  // 16 bytes, the method reads 20
    EXPECT_EQ(s.m_nReportCountdown, -1);
    s.m_nQuestNpcStep = 2;
    Send(1011, Ints({1}));
    EXPECT_EQ(s.m_nQuestNpcStep, 2);
    // The stage's own entry refuses the same way, and ids it has no method for.
    const Bytes p = fixture::GamePacket(537, Ints({3}));
    EXPECT_FALSE(s.ApplyFieldMessage(537, p.data(), static_cast<int>(p.size())));
    EXPECT_FALSE(s.ApplyFieldMessage(999, p.data(), static_cast<int>(p.size())));
}

TEST_F(Messages, ThePetStateFileIsWrittenOnlyForGameMasterLevels) {
    fixture::ScopedCwd cwd{"petstate"};
    struct Case {
        int grade;
        bool written;
    };
#ifdef NDEBUG
    constexpr bool kDebugBuild = false;
#else
    constexpr bool kDebugBuild = true;
#endif
    for (const Case c : {Case{0, kDebugBuild}, Case{4, kDebugBuild}, Case{1, true}, Case{3, true}}) {
        std::filesystem::remove_all(cwd.Path() / "UserData");
        plat::fs::InvalidateCache();
        g_nAccountGrade = c.grade;
        s.WritePetStateDebug(16 + c.grade);
        plat::fs::InvalidateCache();
        const auto file = cwd.Path() / "UserData" / "petstatevalue.txt";
        EXPECT_EQ(std::filesystem::exists(file), c.written) << c.grade;
        if (c.written) {
            std::ifstream in(file, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(text, std::to_string(16 + c.grade) + "\r\n") << c.grade;
        }
        EXPECT_EQ(s.m_nLastPetState, 16 + c.grade);
    }
    // Nothing is ever written beside the client in its own folder.
    EXPECT_FALSE(std::filesystem::exists(cwd.Path() / "petstatevalue.txt"));
    g_nAccountGrade = 0;
}

TEST_F(Messages, BoardMessagesReachTheirBoards) {
    // The stage's boards keep what an earlier run of this test left in them.
    std::fill(std::begin(s.m_EventBoardB.m_abyObjective), std::end(s.m_EventBoardB.m_abyObjective), uint8_t{0});
    // 411 fills board A: objectives, notice 3, tracked player 501, the arrow's figure 42.
    Send(411, Bytes{2, 1, 0, 0, 1, 3, 0xF5, 0x01, 42, 0, 0, 0});
    EXPECT_EQ(s.m_EventBoardA.m_abyObjective[0], 2);
    EXPECT_EQ(s.m_EventBoardA.m_nNoticeKind, 3);
    EXPECT_EQ(s.m_EventBoardA.m_nTrackedId, 501);
    EXPECT_EQ(s.m_EventBoardA.m_nTwoDigit, 42);
    // 419 on theme 11 stage 35 belongs to side 1: side 2's is ignored.
    g_nTheme = 11, g_nStage = 35;
    Send(419, Bytes{2, 1, 1, 1, 1, 1, 4, 0, 0x10, 0x00, 7, 0});
    EXPECT_EQ(s.m_EventBoardB.m_abyObjective[0], 0);
    Send(419, Bytes{1, 1, 1, 1, 1, 1, 4, 0, 0x10, 0x00, 7, 0});
    EXPECT_EQ(s.m_EventBoardB.m_abyObjective[0], 1);
    EXPECT_EQ(s.m_EventBoardB.m_nNoticeKind, 4);
    EXPECT_EQ(s.m_EventBoardB.m_nTrackedId, 16);
    s.m_EventBoardA.Release();
    s.m_EventBoardB.Release();
}
