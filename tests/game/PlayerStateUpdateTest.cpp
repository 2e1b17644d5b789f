// The per-frame update of the player state, one fixed step per call: countdowns, the guild-war
// and team-match notices, the low-HP blink, the vision mask and the delayed quest request that
// the loopback field server receives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "features/CTeamMatch.h"
#include "game/MyInfoState.h"
#include "game/MyInfoStateUpdate.h"
#include "media/device/jSprite.h"
#include "platform/FileSystem.h"
#include "support/MessageBoxProbe.h"
#include "PlayerStateSession.h"
#include "support/ScopedCwd.h"
#include "support/MaskArt.h"

namespace {

// Fixture for tests that set fields of the global g_MyInfoState by hand and call Update() a given
// number of times. One call is one step, and the expected values fit 40 steps to a second: 24000
// steps are ten minutes, 2400 one minute, 40 one second.
class PlayerStateUpdate : public statefix::PlayerStateSession {
protected:
    using Line = statefix::PlayerStateSession::Line;
    // The strings stand in the text tables under the ids the update looks up, so a test can tell
    // from the wording alone which notice was chosen. "%d minutes" has no singular form, which is
    // why one minute in state 2 reads "1 minutes".
    PlayerStateUpdate()
        : PlayerStateSession({{1061060, "one minute"},
                              {1061017, "%d left"},
                              {1061042, "%d minutes"},
                              {1063002, "match in %d"},
                              {1063001, "fight in %d"},
                              {1150014, "no mask"}}) {}
    // The base set-up runs first; the lines after it clear globals that an earlier test could have
    // left counting. A guild-war or match countdown still running would add notices to Lines() and
    // spoil the tests that expect an empty list.
    void SetUp() override {
        PlayerStateSession::SetUp();
        g_MyInfoState.m_nGuildWarState = 0;
        g_TeamMatch.Reset();
        fixture::ResetMessageBox();
        // Theme and stage are globals used beyond this fixture. They are saved here and put back
        // in TearDown, since the mask tests overwrite the theme.
        savedTheme = g_nTheme, savedStage = g_nStage;
    }
    void TearDown() override {
        // The mask belongs to the global pointer and may still be loaded when a test ends, as on
        // theme 9. It is deleted and the pointer cleared before the next test, which would
        // otherwise start with a mask or a dangling pointer. Deleting null is harmless.
        delete g_pMaskSprite;
        g_pMaskSprite = nullptr;
        g_TeamMatch.Reset();
        g_nTheme = savedTheme, g_nStage = savedStage;
        PlayerStateSession::TearDown();
    }
    std::vector<std::u16string> Texts() const {
        std::vector<std::u16string> out;
        for (const Line& l : Lines()) out.push_back(l.text);
        return out;
    }
    int savedTheme = 0, savedStage = 0;
};

TEST_F(PlayerStateUpdate, NothingMovesWhileTheStateIsNotLoaded) {
    MyInfoState& s = g_MyInfoState;
    s.m_bLoaded = false;
    s.m_nRideCooldown = 5;
    s.m_nTimer920Time = 5;
    // 2401 is one step before the one-minute notice, so a step that ran by mistake would show up
    // twice: in the time and as a line in the list.
    s.m_nGuildWarState = 1, s.m_nGuildWarTime = 2401;
    s.m_nSpotTime1 = 3;
    s.m_cField02 = 4;
    s.Update();
    EXPECT_EQ(s.m_nRideCooldown, 5);
    EXPECT_EQ(s.m_nTimer920Time, 5);
    EXPECT_EQ(s.m_nGuildWarTime, 2401);
    EXPECT_EQ(s.m_nSpotTime1, 3);
    EXPECT_EQ(s.m_cField02, 4);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(PlayerStateUpdate, TheTenMinuteEffectShowsOneIconOnItsFirstStep) {
    Items({statefix::Item(8871471)});
    // The bar is given the same item twice, yet one icon is expected after the step, so the count
    // of 1 below shows more than that the icon exists.
    bar.Show({8871471, 8871471});
    MyInfoState& s = g_MyInfoState;
    s.m_bLongBuff = 1, s.m_nLongBuffTime = 24000;  // as message 639 leaves them
    s.Update();
    EXPECT_EQ(s.m_nLongBuffTime, 23999);
    EXPECT_EQ(IconsOf(8871471), 1);
    // Jumping to the last step tests the end without 24000 calls: 1 becomes 0, and in that same
    // step the flag is cleared and the icon leaves the bar.
    s.m_nLongBuffTime = 1;
    s.Update();
    EXPECT_EQ(s.m_bLongBuff, 0);
    EXPECT_EQ(s.m_nLongBuffTime, 0);
    EXPECT_EQ(IconsOf(8871471), 0);
}

// Update() lowers the time first and then looks at it, so each case starts one above the value
// that triggers the notice: 2401 becomes 2400, which is 60 seconds, and 401 becomes 400, which is
// 10 seconds. The same 2400 reads "one minute" in state 1 and "1 minutes" in state 2.
TEST_F(PlayerStateUpdate, TheGuildWarCountdownShowsItsNoticesInSeconds) {
    struct Case {
        int state, time;
        std::u16string notice;
        int life;
    } cases[] = {
        {1, 2401, u"one minute", 5000}, {1, 401, u"10 left", 1000}, {1, 41, u"1 left", 1000},
        {2, 12001, u"5 minutes", 5000}, {2, 24001, u"10 minutes", 5000}, {2, 2401, u"1 minutes", 5000},
    };
    for (const Case& c : cases) {
        // Clearing the used flags empties the message list, so the size check below counts the
        // notice of this case alone.
        std::memset(g_SystemMsg.m_abUsed, 0, sizeof g_SystemMsg.m_abUsed);
        g_MyInfoState.m_nGuildWarState = c.state, g_MyInfoState.m_nGuildWarTime = c.time;
        g_MyInfoState.Update();
        const std::vector<Line> lines = Lines();
        // The assertion must stop the test here, because lines[0] would be read out of bounds if
        // no notice had come.
        ASSERT_EQ(lines.size(), 1u) << c.time;
        EXPECT_EQ(lines[0].text, c.notice);
        EXPECT_EQ(lines[0].r, 102);
        EXPECT_EQ(lines[0].g, 112);
        EXPECT_EQ(lines[0].b, 255);
        EXPECT_EQ(lines[0].life, c.life);
    }
    // One step past a whole second, or state 2 at a minute it does not name: nothing.
    std::memset(g_SystemMsg.m_abUsed, 0, sizeof g_SystemMsg.m_abUsed);
    // 402 becomes 401, which is not a multiple of 40. In state 2, 4801 becomes 4800, a full two
    // minutes, but two minutes is not among the times that state announces.
    g_MyInfoState.m_nGuildWarState = 1, g_MyInfoState.m_nGuildWarTime = 402;
    g_MyInfoState.Update();
    g_MyInfoState.m_nGuildWarState = 2, g_MyInfoState.m_nGuildWarTime = 4801;
    g_MyInfoState.Update();
    EXPECT_TRUE(Lines().empty());
    // State 3 never lets the time run out.
    g_MyInfoState.m_nGuildWarState = 3, g_MyInfoState.m_nGuildWarTime = 1;
    g_MyInfoState.Update();
    g_MyInfoState.Update();
    EXPECT_EQ(g_MyInfoState.m_nGuildWarTime, 1);
}

TEST_F(PlayerStateUpdate, TheTeamMatchCountdownStartsAtItsResetValue) {
    // A countdown of -1 means not started. The first step in phase 23 loads 2400 and does not
    // count down yet, as the check after it shows.
    g_TeamMatch.m_nPhase = 23;
    g_TeamMatch.m_nCountdownA = -1;
    g_MyInfoState.Update();
    EXPECT_EQ(g_TeamMatch.m_nCountdownA, 2400);
    int steps = 1;
    // The bound of 3000 ends the loop if no notice ever comes. Normally it stops after 2000
    // further steps, when 2400 has fallen to 400, ten seconds before the end.
    while (Lines().empty() && steps < 3000) {
        g_MyInfoState.Update();
        ++steps;
    }
    EXPECT_EQ(g_TeamMatch.m_nCountdownA, 400);
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"match in 10"});
}

// Phase 23 counts in m_nCountdownA and phase 4 in m_nCountdownB. Notice mode 2 silences phase 4
// but leaves phase 23 talking; in the silent case the countdown must still run to 0.
TEST_F(PlayerStateUpdate, EachMatchPhaseCountsItsOwn2400StepsAndNamesTheLastTenSeconds) {
    const struct Case {
        int phase, noticeMode;
        const char* text;  // null: no notices
    } cases[] = {{23, 0, "match in %d"}, {23, 2, "match in %d"}, {4, 0, "fight in %d"}, {4, 2, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.phase << " mode " << c.noticeMode);
        g_TeamMatch.Reset();
        g_TeamMatch.m_nPhase = c.phase;
        g_TeamMatch.m_nNoticeMode = c.noticeMode;
        // count is a reference and follows the running countdown, while other is a copy taken
        // before the first step. Comparing the copy at the end proves that the phase left the
        // other counter alone.
        int32_t& count = c.phase == 23 ? g_TeamMatch.m_nCountdownA : g_TeamMatch.m_nCountdownB;
        const int32_t other = c.phase == 23 ? g_TeamMatch.m_nCountdownB : g_TeamMatch.m_nCountdownA;
        std::vector<std::u16string> want;
        if (c.text)
            for (int sec = 10; sec >= 1; --sec) {
                // Cutting the last two characters removes the "%d", and the number takes its
                // place: "match in %d" with 10 gives "match in 10". This works only while the
                // placeholder ends the text.
                const std::string t = std::string(c.text, std::strlen(c.text) - 2) + std::to_string(sec);
                want.emplace_back(t.begin(), t.end());
            }
        // The list is emptied after each step, so each notice is read once, with its colour.
        std::vector<std::u16string> seen;
        // The loop makes 2401 calls: the first loads 2400 and the other 2400 bring it down to 0.
        for (int step = 0; step <= 2400; ++step) {
            g_MyInfoState.Update();
            for (const Line& l : Lines()) {
                seen.push_back(l.text);
                // The three colour parts are packed into one number, so a single comparison covers
                // red 102, green 112 and blue 255.
                EXPECT_EQ(l.r * 65536 + l.g * 256 + l.b, 102 * 65536 + 112 * 256 + 255);
                EXPECT_EQ(l.life, 1000);
            }
            g_SystemMsg = CSystemMsg();
        }
        EXPECT_EQ(count, 0) << "the reload, then 2400 steps";
        EXPECT_EQ(c.phase == 23 ? g_TeamMatch.m_nCountdownB : g_TeamMatch.m_nCountdownA, other);
        EXPECT_EQ(seen, want);
        g_TeamMatch.m_nNoticeMode = 0;
    }
}

// The limit is the maximum divided by 100 in whole numbers, then times 20. For 1000 that is 200,
// so 200 is low and 201 is not. For 99 the division gives 0, so only an HP of 0 or less is low;
// multiplying first would have put the limit at 19.
TEST_F(PlayerStateUpdate, LowHpIsAtMostAFifthOfTheMaximumDividedByHundredFirst) {
    struct Case {
        int hp, maxHp;
        uint8_t low;
    } cases[] = {{200, 1000, 1}, {201, 1000, 0}, {0, 99, 1}, {1, 99, 0}, {-5, 0, 1}};
    for (const Case& c : cases) {
        g_MyInfoState.m_nHP = c.hp, g_MyInfoState.m_nMaxHP = c.maxHp;
        g_MyInfoState.Update();
        EXPECT_EQ(g_MyInfoState.m_bLowHP, c.low) << c.hp << "/" << c.maxHp;
    }
}

TEST_F(PlayerStateUpdate, TheVisionMaskLoadsOnThemeNineForEveryCodeAndElsewhereForThreeCodes) {
    fixture::ScopedCwd cwd{"playerstateupdate"};
    cwd.Dir().Write("mask.spr", fixture::MaskSpriteFile());
    // The cached file lookups are dropped after the mask has been written, so the loader can find
    // it in the directory just entered.
    plat::fs::InvalidateCache();
    MyInfoState& s = g_MyInfoState;
    struct Case {
        int theme, code;
        bool loaded;
    } cases[] = {{9, 5, true}, {9, 3, true}, {1, 3, true}, {1, 12, true}, {1, 67, true}, {1, 5, false}};
    for (const Case& c : cases) {
        // With the pointer null before every case, a mask found after the step must have been
        // loaded by that step.
        delete g_pMaskSprite;
        g_pMaskSprite = nullptr;
        g_nTheme = c.theme;
        s.m_byCharState = static_cast<uint8_t>(c.code), s.m_nCharStateTime = 100;
        s.Update();
        EXPECT_EQ(g_pMaskSprite != nullptr, c.loaded) << c.theme << "/" << c.code;
    }
    // Another code on another map releases a loaded mask; the end of the state releases it
    // there, and on theme 9 keeps it.
    s.m_byCharState = 5, s.m_nCharStateTime = 100;
    // The theme is still 1 from the last case. The sprite is handed over to the global pointer,
    // and Update() must release it; the test keeps no pointer of its own to free.
    g_pMaskSprite = new jSprite();
    s.Update();
    EXPECT_EQ(g_pMaskSprite, nullptr);
    s.m_byCharState = 3, s.m_nCharStateTime = 1;
    s.Update();
    EXPECT_EQ(g_pMaskSprite, nullptr);
    EXPECT_EQ(s.m_byCharState, 0);
    g_nTheme = 9;
    // The mask is null at this point, so this one step both loads it for theme 9 and ends the
    // state (time 1 to 0) without releasing it. TearDown frees it.
    s.m_byCharState = 3, s.m_nCharStateTime = 1;
    s.Update();
    EXPECT_NE(g_pMaskSprite, nullptr);
    EXPECT_EQ(s.m_byCharState, 0);
    EXPECT_EQ(s.m_nCharStateTime, 0);
}

TEST_F(PlayerStateUpdate, AMaskThatCannotLoadShowsItsBoxAndEndsTheStep) {
    // The new working directory holds no mask.spr, so loading fails for code 3, which needs the
    // mask on theme 1.
    fixture::ScopedCwd cwd{"playerstateupdate-nomask"};
    plat::fs::InvalidateCache();
    MyInfoState& s = g_MyInfoState;
    g_nTheme = 1;
    s.m_byCharState = 3, s.m_nCharStateTime = 100;
    // Update() touches this field after the mask is handled, so an unchanged 4 shows that the step
    // returned early. The state's time also stays at 100, not 99.
    s.m_cField02 = 4;
    s.Update();
    EXPECT_TRUE(fixture::MessageBoxShows(31103));
    EXPECT_EQ(fixture::MessageBoxText(), u"no mask");
    EXPECT_EQ(s.m_cField02, 4) << "the rest of the step did not run";
    EXPECT_EQ(s.m_nCharStateTime, 100);
}

TEST_F(PlayerStateUpdate, TheDelayedQuestRequestGoesOutOnce) {
    MyInfoState& s = g_MyInfoState;
    s.m_nPendingQuestID = 0x12345;
    // The delay is given in units of 80 steps. After 79 steps the counter stands at 1; the next
    // step sends the request, and the five after it would reveal a second one.
    s.SetPendingQuestDelay(1);  // 80 steps
    const size_t before = peer.Requests().size();
    for (int i = 0; i < 79; ++i) s.Update();
    EXPECT_EQ(s.m_nPendingQuestDelay, 1) << "not yet";
    for (int i = 0; i < 6; ++i) s.Update();
    // The request crosses a loopback connection, so it may arrive a little after the step that
    // sent it. The wait pumps messages for at most 3000 ms.
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return peer.Requests().size() > before; }, 3000));
    std::vector<std::vector<uint8_t>> sent;
    // The message number is a little-endian word at bytes 2 and 3. The size is tested first, so a
    // shorter packet is not read past its end.
    for (const fixture::ClientRequest& r : peer.Requests())
        if (r.packet.size() >= 4 && r.packet[2] == 124 && r.packet[3] == 0) sent.push_back(r.packet);
    ASSERT_EQ(sent.size(), 1u);
    std::vector<uint8_t> expected(24, 0);
    // The header's four words are a fixed 0x0105, the message number, the total length and the sum
    // of these three: 261 + 124 + 24 = 409.
    const uint16_t head[4] = {0x0105, 124, 24, 0x0105 + 124 + 24};
    std::memcpy(expected.data(), head, 8);
    std::memcpy(expected.data() + 8, sent[0].data() + 8, 4);  // the sequence word as sent
    // The quest goes out as 16 bits, so of the pending 0x12345 the packet carries 0x2345. The
    // remaining body bytes must be zero.
    const uint16_t quest = 0x2345;
    std::memcpy(expected.data() + 12, &quest, 2);
    EXPECT_EQ(sent[0], expected);
    EXPECT_EQ(s.m_nPendingQuestDelay, 0);
    EXPECT_EQ(s.m_nPendingQuestID, 0);
}

// That nothing was sent cannot be proved by waiting, so a real request follows as a marker. The
// list is read from the count taken before the first countdown, so a request for quest 0 would
// appear ahead of 7.
TEST_F(PlayerStateUpdate, ACountdownThatNamesNoQuestEndsWithoutARequest) {
    MyInfoState& s = g_MyInfoState;
    s.m_nPendingQuestID = 0;
    s.SetPendingQuestDelay(1);
    const size_t before = peer.Requests().size();
    // 85 steps cover the 80 of the delay with a few to spare.
    for (int i = 0; i < 85; ++i) s.Update();
    EXPECT_EQ(s.m_nPendingQuestDelay, 0) << "the countdown ended";
    // A named request after it is the only 124 that reaches the server.
    s.m_nPendingQuestID = 7;
    s.SetPendingQuestDelay(1);
    for (int i = 0; i < 85; ++i) s.Update();
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return peer.Requests().size() > before; }, 3000));
    const std::vector<fixture::ClientRequest> requests = peer.Requests();
    std::vector<uint16_t> quests;
    for (size_t i = before; i < requests.size(); ++i) {
        const std::vector<uint8_t>& p = requests[i].packet;
        // The quest number lies at bytes 12 and 13, hence the minimum of 14 bytes. The low byte
        // comes first.
        if (p.size() >= 14 && p[2] == 124 && p[3] == 0) quests.push_back(static_cast<uint16_t>(p[12] | p[13] << 8));
    }
    EXPECT_EQ(quests, std::vector<uint16_t>{7});
}

}  // namespace
