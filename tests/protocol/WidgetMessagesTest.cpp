// The widget messages end to end: the loopback field server sends the raid clock, results and
// phases and the chain links through the real sockets, framing, cipher and compression; the
// handlers drive the clock, the two raid displays and the chain counter, whose end sends the
// skill request back to the server.
#include "GroundFixture.h"

#include <cstring>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "game/ScriptEngine.h"
#include "protocol/CBossClock.h"
#include "protocol/CChainCounter.h"
#include "protocol/CRaidDisplay.h"
#include "protocol/FieldMessageTable.h"
#include "support/ConnectionTexts.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"
#include "support/StageRulesSkills.h"
#include "tables/StringTbl.h"

namespace {

using groundfix::Bytes;

// Writes each value low byte first: 5000, or 0x1388, becomes 88 13 00 00. The cast to unsigned
// keeps the shift of a negative value well defined, and -1 becomes four FF bytes.
Bytes Ints(std::initializer_list<int32_t> values) {
    Bytes b;
    for (int32_t v : values)
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return b;
}

// Adds to the connection texts one text per id, made from the id itself: 1064077 reads "T1064077".
// A caption or box compared with Text(id) therefore shows exactly which id the handler chose.
std::vector<std::pair<int32_t, std::string>> Texts() {
    auto texts = fixture::ConnectionTexts();
    for (int id : {1012140, 1064029, 1050024, 1064032, 1100105, 1064076, 1064077, 1064079, 1064080, 1064081, 1064082,
                   1111012, 1111035})
        texts.emplace_back(id, "T" + std::to_string(id));
    return texts;
}

// The widgets are globals that outlive a test. The fixture calls this before the session starts
// and after it has ended, so nothing a session leaves behind reaches the next test. The theme and
// stage are not covered: a test that changes them puts them back itself.
void ResetWidgets() {
    g_RaidDisplayA.Reset();
    g_RaidDisplayA.Free();
    g_RaidDisplayB.Reset();
    g_BossClock.Free();
    g_BossClock.m_bActive = 0;
    g_BossClock.m_nDuration = CBossClock::kDefaultDuration;
    g_nChainCount = 0;
    for (int32_t& id : g_anChainSkills) id = 0;
    g_MyStage.m_ChainCounter.m_bBreak = 0;
    g_MyStage.m_ChainCounter.m_nWindowCounter = g_MyStage.m_ChainCounter.m_nWindowLength = 0;
    g_MyStage.m_nRaidMaximum = 0;
    g_MyStage.m_nBloodRoomCountdown = 0;
    g_MyStage.m_bCameraShake = 0;
    g_MyStage.m_nWorldTintR = g_MyStage.m_nWorldTintG = g_MyStage.m_nWorldTintB = 255;
    // An empty skill table means no skill has a data record until a test calls LoadSkillKinds.
    g_M000011Tbl = M000011Tbl();
    g_MyInfoState.ClearSkillLists();
}

class WidgetMessages : public groundfix::GroundSession {
protected:
    void SetUp() override {
        ASSERT_TRUE(texts.Loaded());
        ResetWidgets();
        GroundSession::SetUp();
    }
    void TearDown() override {
        GroundSession::TearDown();
        ResetWidgets();
    }
    static std::u16string Text(int id) { return GetStringText(id); }
    // Gives an empty string when no box is open, so a case that expects no box can be compared
    // like the others.
    std::u16string Box() { return fixture::MessageBoxShown() ? fixture::MessageBoxText() : u""; }

    fixture::ScopedTextTables texts{Texts(), {}};
};

// A count lasts 25 ms a step. On stage 15 message 374 starts at 4800, so 5000 gives (5000 - 4800)
// x 25 = 5000 ms; on stage 14 it gives 5000 x 25 = 125000. Message 455 counts its second value, 40
// x 25 = 1000. Message 217 is taken only with 101 and 7 in its first two bytes, and its 30 seconds
// become 30000.
TEST_F(WidgetMessages, TheClockMessagesSetItsDurationAndStartIt) {
    struct Case {
        uint16_t id;
        Bytes body;
        int stage;
        int duration;  // -1: left as it was
    } const cases[] = {
        {217, Bytes{101, 7, 0, 0, 0, 0, 0, 0, 30, 0, 0, 0}, 5, 30000},  // the event's seconds at +20
        {217, Bytes{101, 9, 0, 0, 0, 0, 0, 0, 30, 0, 0, 0}, 5, -1},
        {217, Bytes{1, 7, 0, 0, 0, 0, 0, 0, 30, 0, 0, 0}, 5, -1},
        {372, Ints({5}), 5, 1800000},
        {374, Ints({5000}), 15, 5000},   // stage 15 counts from 4800
        {374, Ints({5000}), 14, 125000},
        {374, Ints({4800}), 15, 0},      // the end, not (4800 - 4800) x 25
        {455, Ints({0, 40}), 5, 1000},
        {455, Ints({0, 0}), 5, 0},
        // A count whose milliseconds leave the int range stops at its top.
        {374, Ints({0x7FFFFFFF}), 5, 0x7FFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " on stage " << c.stage);
        g_nStage = c.stage;
        // No case produces 12345, so finding it afterwards means the message left the clock alone.
        g_BossClock.m_nDuration = 12345;
        g_BossClock.m_dwStart = 0;
        Deliver({Packet(c.id, c.body)});
        EXPECT_EQ(g_BossClock.m_nDuration, c.duration < 0 ? 12345 : c.duration);
        // The start time is only checked for a running clock; a duration of 0 is the end.
        if (c.duration > 0) { EXPECT_NE(g_BossClock.m_dwStart, 0u); }
    }
    g_nStage = groundfix::kStage;
}

// One value serves two purposes: 0, 1 and 2 each open a notice and leave the maximum alone, while
// 7 is stored as the maximum without a box. -1 does neither.
TEST_F(WidgetMessages, RaidEntryNoticesAndTheRaidMaximum) {
    struct Case {
        int32_t value;
        int text;  // 0: no box
        int maximum;
    } const cases[] = {{0, 1012140, 0}, {1, 1064029, 0}, {2, 1050024, 0}, {-1, 0, 0}, {7, 0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        fixture::ResetMessageBox();
        g_MyStage.m_nRaidMaximum = 0;
        Deliver({Packet(372, Ints({c.value}))});
        EXPECT_EQ(Box(), c.text ? Text(c.text) : u"");
        EXPECT_EQ(g_MyStage.m_nRaidMaximum, c.maximum);
    }
}

TEST_F(WidgetMessages, TheScriptsReadTheRaidCountdownAsTheBloodRoomsState) {
    lua_State* L = OpenScriptState();
    ASSERT_NE(L, nullptr);
    // Clears the stack before each call, and returns -1 if the script fails to load or run, which
    // none of the expected counts can be mistaken for.
    const auto ask = [L] {
        lua_settop(L, 0);
        if (luaL_loadstring(L, "return CHECK_BLOOD_ROOM()") != 0 || lua_pcall(L, 0, 1, 0) != 0) return -1;
        return static_cast<int>(lua_tointeger(L, -1));
    };
    EXPECT_EQ(ask(), 0);
    Deliver({Packet(374, Ints({5000}))});
    EXPECT_EQ(ask(), 5000);
    // Message 455 writes the same countdown as 374, from its second value, so the script sees 700
    // in place of 5000.
    Deliver({Packet(455, Ints({0, 700}))});
    EXPECT_EQ(ask(), 700);
    CloseScriptState();
}

TEST_F(WidgetMessages, TheFirstRaidsEndAndPhasesReachDisplayA) {
    // 4800 is the end of the first raid's count. It closes display A with result mode 2, whereas
    // phase 4 of message 375 further down gives mode 1 and another caption.
    Deliver({Packet(374, Ints({4800}))});
    EXPECT_EQ(g_RaidDisplayA.m_nPhase, 4);
    EXPECT_EQ(g_RaidDisplayA.m_nResultMode, 2);
    EXPECT_EQ(std::u16string(g_RaidDisplayA.m_szCaption), Text(1111035));
    EXPECT_EQ(g_MyStage.m_nBloodRoomCountdown, 4800);

    // Reset leaves the phase at 1, which is how the next check recognises a message that was
    // ignored.
    g_RaidDisplayA.Reset();
    Deliver({Packet(375, Ints({4}))});  // not a raid map: nothing
    EXPECT_EQ(g_RaidDisplayA.m_nPhase, 1);
    g_nTheme = 23, g_nStage = 16;
    Deliver({Packet(375, Ints({0})), Packet(375, Ints({4}))});
    EXPECT_EQ(g_RaidDisplayA.m_nPhase, 4);
    EXPECT_EQ(g_RaidDisplayA.m_nResultMode, 1);
    EXPECT_EQ(std::u16string(g_RaidDisplayA.m_szCaption), Text(1111012));
    EXPECT_EQ(g_MyStage.m_bCameraShake, 1);
    // ResetWidgets does not restore these two globals.
    g_nTheme = groundfix::kTheme, g_nStage = groundfix::kStage;
}

TEST_F(WidgetMessages, TheSecondRaidStartsWithItsFourMaximaOrIsRefused) {
    // Two status values come first, then the four maxima. The last one sent belongs to gauge 0 and
    // the others move up by one: 1000, 2000, 3000, 4000 are stored as 4000, 1000, 2000, 3000.
    Deliver({Packet(453, Ints({0, 0, 1000, 2000, 3000, 4000}))});
    EXPECT_TRUE(g_RaidDisplayB.m_bActive);
    const int want[4] = {4000, 1000, 2000, 3000};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g_RaidDisplayB.m_anGaugeMax[i], want[i]) << i;
    EXPECT_EQ(g_BossClock.m_nDuration, 1800000);
    EXPECT_EQ(std::u16string(g_RaidDisplayB.m_szCaption), Text(1064077));
    EXPECT_EQ(g_MyStage.m_nWorldTintR, 125);

    struct Case {
        int32_t code, result;
        int text;
    } const refusals[] = {{0, 3, 1064032}, {1, 0, 1100105}, {0, 12, 1100105}};
    for (const Case& c : refusals) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.result);
        // Switched on by hand, so that the check below proves the refusal switches the display
        // off.
        g_RaidDisplayB.m_bActive = 1;
        fixture::ResetMessageBox();
        Deliver({Packet(453, Ints({c.code, c.result, 1, 2, 3, 4}))});
        EXPECT_FALSE(g_RaidDisplayB.m_bActive);
        EXPECT_EQ(Box(), Text(c.text));
    }
    // A start without its maxima is too short to read: dropped.
    const int refused = FieldDecodeRefusals();
    g_RaidDisplayB.m_bActive = 0;
    Deliver({Packet(453, Ints({0, 0}))});
    // The refusal count keeps running, so it is compared with its value from just before.
    EXPECT_EQ(FieldDecodeRefusals(), refused + 1);
    EXPECT_FALSE(g_RaidDisplayB.m_bActive);
}

// Only messages whose first value is 0 count. Of the five sent first, the one starting with 1 is
// passed over, which leaves 4.
TEST_F(WidgetMessages, TheSecondRaidsPhasesCountAndItsResultCaptions) {
    // Phases 0, 1, 2 and 0 again count to 4; the next, which makes it 5, starts over.
    Deliver({Packet(456, Ints({0, 0})), Packet(456, Ints({0, 1})), Packet(456, Ints({0, 2})),
             Packet(456, Ints({1, 1})), Packet(456, Ints({0, 0}))});
    EXPECT_EQ(g_RaidDisplayB.m_nPhaseCounter, 4);
    EXPECT_EQ(std::u16string(g_RaidDisplayB.m_szCaption), Text(1064079));
    Deliver({Packet(456, Ints({0, 1}))});
    EXPECT_EQ(g_RaidDisplayB.m_nPhaseCounter, 0);
    Deliver({Packet(455, Ints({0, 0}))});
    EXPECT_EQ(g_RaidDisplayB.m_nResultMode, 11);
    EXPECT_EQ(g_BossClock.m_nDuration, 0);
}

// The count stops at 10, so the eleventh link adds nothing; below that every link counts, as the
// three links of the next test show. Each link also sets the window back to 0. A first byte of 1
// marks a broken link: it raises the break flag and leaves the count as it was.
TEST_F(WidgetMessages, ElevenLinksCountTenAndABrokenLinkCountsNothing) {
    std::vector<Bytes> links(11, Packet(592, Bytes{0, 0, 0, 0}));
    Deliver(links);
    EXPECT_EQ(g_nChainCount, 10);
    EXPECT_EQ(g_MyStage.m_ChainCounter.m_nWindowCounter, 0);
    EXPECT_TRUE(g_MyStage.m_ChainCounter.m_bLetterActive);
    Deliver({Packet(592, Bytes{1, 0, 0, 0})});
    EXPECT_EQ(g_nChainCount, 10);
    EXPECT_TRUE(g_MyStage.m_ChainCounter.m_bBreak);
}

// After 400 frames without a link the chain ends: the count returns to 0 and, with the chain's
// skill on in list 0, request 118 reaches the server byte for byte.
TEST_F(WidgetMessages, AChainNotContinuedEndsWithItsSkillRequest) {
    constexpr int32_t kSkill = 10107;
    fixture::SkillAt(0, 3, kSkill, 7, true);
    g_anChainSkills[0] = kSkill;
    g_anChainSkills[1 + 3] = kSkill;
    CChainCounter& chain = g_MyStage.m_ChainCounter;

    // Without the skill's data record the chain still ends, but sends nothing.
    Deliver({Packet(592, Bytes{0, 0, 0, 0})});
    // The window holds for 400 steps and the 401st ends the chain.
    for (int i = 0; i < 401; ++i) chain.UpdateWindow();
    EXPECT_EQ(g_nChainCount, 0);

    ASSERT_TRUE(fixture::LoadSkillKinds({{kSkill, 4}}));
    Deliver({Packet(592, Bytes{0, 0, 0, 0}), Packet(592, Bytes{0, 0, 0, 0})});
    // One step short of the limit and more, so the link that follows must restart the window:
    // without that, the 400 steps after it would end the chain early.
    for (int i = 0; i < 399; ++i) chain.UpdateWindow();
    Deliver({Packet(592, Bytes{0, 0, 0, 0})});  // 399 frames on: the chain holds
    for (int i = 0; i < 400; ++i) chain.UpdateWindow();
    EXPECT_EQ(g_nChainCount, 3);
    chain.UpdateWindow();
    EXPECT_EQ(g_nChainCount, 0);
    EXPECT_EQ(chain.m_nWindowLength, 0);

    const auto sent = Received(118);
    // Two chains have ended by now, but the first had no data record for its skill, so only the
    // second sent a request.
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& r = sent[0];
    ASSERT_EQ(r.size(), 32u);
    EXPECT_EQ(r[4] | r[5] << 8, 32);
    const Bytes body(r.begin() + 12, r.end());
    // The body begins with list 0, index 3, the 7 given to SkillAt and the 4 given to
    // LoadSkillKinds. With the 12-byte header its 20 bytes make the 32 checked above.
    const Bytes want = {0, 3, 7, 4, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    EXPECT_EQ(body, want);
}

// Each refusal lacks one condition. The last call has them all in place and succeeds, which shows
// that the earlier ones failed for their own reason and not because of the setup.
TEST_F(WidgetMessages, TheChainEndAsksNothingForASkillThatIsOffOrMissing) {
    ASSERT_TRUE(fixture::LoadSkillKinds({{10107, 4}}));
    g_anChainSkills[0] = 10107;
    EXPECT_FALSE(CChainCounter::SendChainEnd(3));  // nothing learned at index 3
    fixture::SkillAt(0, 3, 10107, 2, false);
    EXPECT_FALSE(CChainCounter::SendChainEnd(3));  // learned, not on
    // No skill was placed at 10, and -1 cannot index a list at all; both have to be turned down
    // without a request.
    EXPECT_FALSE(CChainCounter::SendChainEnd(10));
    EXPECT_FALSE(CChainCounter::SendChainEnd(-1));
    fixture::SkillAt(0, 3, 10107, 2, true);
    g_anChainSkills[0] = 99999;  // no data record
    EXPECT_FALSE(CChainCounter::SendChainEnd(3));
    g_anChainSkills[0] = 10107;
    EXPECT_TRUE(CChainCounter::SendChainEnd(3));
}

}  // namespace
