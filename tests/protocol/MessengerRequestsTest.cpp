/*
 * The tests call the senders of g_MessengerServer and compare the raw bytes that come out with
 * literal expectations. The fixture collects the sent records in one shared list, which SetUp
 * empties after the base set-up and which the tests read through Sent(). The senders also depend
 * on global state: the theme, the clock, the character data and the open dialogs, so a test sets
 * what it needs before it sends. An empty list is as much a result as a full one, since several
 * senders drop a request without an error.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "MessengerFixture.h"
#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIDialog.h"
#include "protocol/CMessengerServer.h"
#include "platform/Clock.h"
#include "scenes/Scenes.h"
#include "support/ScopedCodePage.h"

namespace nettest {
namespace {

using Bytes = std::vector<uint8_t>;

// Joins two bytes, low byte first: {0xB0, 0x0D} gives 0x0DB0, which is 3504. The index is not
// checked, so the record must hold at least at + 2 bytes.
uint16_t U16(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

// The sizes of the request records as the server reads them.
const std::map<uint16_t, int> kWireSizes = {
    {3100, 22}, {3108, 514}, {3110, 8},   {3114, 22}, {3118, 258}, {3120, 8},  {3122, 28}, {3124, 22}, {3130, 24},
    {3134, 24}, {3140, 24},  {3156, 22},  {3158, 28}, {3159, 32},  {3160, 22}, {3204, 80}, {3206, 22}, {3207, 28},
    {3214, 136}, {3216, 76}, {3218, 22},  {3220, 22}, {3300, 42},  {3302, 8},  {3306, 8},  {3308, 258}, {3309, 8},
    {3314, 22}, {3400, 24},  {3401, 28},  {3403, 8},  {3408, 12},  {3512, 28}, {3514, 22}, {3602, 22}, {3604, 28},
    {3606, 22}, {3608, 4},   {3630, 8},   {3632, 222}, {3634, 228}, {3636, 228}, {3800, 80}, {3802, 8}, {3804, 22},
    {3806, 8},  {3900, 4},   {3906, 12},  {3908, 4},  {3910, 12},  {3917, 2},  {3919, 22}, {3921, 26}, {3923, 6},
    {3925, 6},  {3928, 22},  {3930, 26},  {3932, 226},
};

// Every sender of a record of its own, called with a record whose every byte is 0xEE.
struct SenderCall {
    uint16_t opcode;
    std::function<void()> send;
};
// Builds the list by including the request table with macros that turn its SENDER and TYPED rows
// into entries and its other rows into nothing. The memset also covers the opcode bytes, so a
// correct opcode in the output must have been written by the send itself.
const std::vector<SenderCall>& SenderCalls() {
    static const std::vector<SenderCall> calls = {
#define VD_MSG_SENDER(id, size)                                  \
    {id, [] {                                                    \
         static MSG_REQ_##id rec;                                \
         std::memset(static_cast<void*>(&rec), 0xEE, sizeof rec); \
         g_MessengerServer.SendReq##id(rec);                     \
     }},
#define VD_MSG_TYPED VD_MSG_SENDER
#define VD_MSG_RECORD(id, size)
#define VD_MSG_BARE(id, size)
#define VD_MSG_OWN(id, size)
#include "protocol/MessengerRequestTable.inc"
#undef VD_MSG_SENDER
#undef VD_MSG_TYPED
#undef VD_MSG_RECORD
#undef VD_MSG_BARE
#undef VD_MSG_OWN
    };
    return calls;
}

class MessengerRequests : public MessengerTest {
protected:
    void SetUp() override {
        MessengerTest::SetUp();
        fixture::MessengerRecords().clear();
    }
    std::vector<Bytes>& Sent() { return fixture::MessengerRecords(); }
};

TEST_F(MessengerRequests, EachSenderSendsExactlyItsRecordWithItsOpcode) {
    for (const SenderCall& c : SenderCalls()) {
        Sent().clear();
        c.send();
        ASSERT_EQ(Sent().size(), 1u) << c.opcode;
        const Bytes& r = Sent()[0];
        ASSERT_TRUE(kWireSizes.count(c.opcode)) << c.opcode;
        EXPECT_EQ(static_cast<int>(r.size()), kWireSizes.at(c.opcode)) << c.opcode;
        EXPECT_EQ(U16(r, 0), c.opcode);
        EXPECT_EQ(MessengerRequestSize(c.opcode), kWireSizes.at(c.opcode));
        // The check starts at 2 because the opcode fills bytes 0 and 1. Everything behind it must
        // arrive as the caller filled it.
        for (size_t i = 2; i < r.size(); ++i) ASSERT_EQ(r[i], 0xEE) << c.opcode << " byte " << i;
    }
    // The loop shows that each sender has a size. Equal counts then show, as long as no opcode is
    // listed twice, that each size has a sender.
    EXPECT_EQ(SenderCalls().size(), kWireSizes.size());
}

TEST_F(MessengerRequests, BareRequestsAreTheirOpcodeAlone) {
    g_MessengerServer.SendBareRequest(MSG_REQ_BARE{3504});
    g_MessengerServer.SendReq3102();
    g_MessengerServer.SendReq3112();
    g_MessengerServer.SendReq3208();
    g_MessengerServer.SendReq3600();
    // Low byte first, these are 3504, 3102, 3112, 3208 and 3600, in the order of the calls.
    const std::vector<Bytes> expected = {{0xB0, 0x0D}, {0x1E, 0x0C}, {0x28, 0x0C}, {0x88, 0x0C}, {0x10, 0x0E}};
    EXPECT_EQ(Sent(), expected);
}

TEST_F(MessengerRequests, SendRecordNeedsAMapThemeAndFourKilobytesAtMost) {
    MSG_REQ_3010 rec;
    rec.Init();
    rec.SetName(2, u"Friend", 1252);
    // The theme is not set yet, so this record is dropped. The same call succeeds at the end of
    // the test, which leaves the theme as the only difference.
    g_MessengerServer.SendRecord(rec.Data(), rec.kSize);
    EXPECT_TRUE(Sent().empty());
    g_nTheme = 3;
    g_MessengerServer.SendRecord(nullptr, 22);
    // One byte past the limit. The theme is already set here, so only the null pointer and the
    // size can stop these two sends.
    Bytes big(4097, 0);
    g_MessengerServer.SendRecord(big.data(), 4097);
    EXPECT_TRUE(Sent().empty());
    g_MessengerServer.SendRecord(rec.Data(), rec.kSize);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], Bytes(rec.Data(), rec.Data() + 22));
}

TEST_F(MessengerRequests, LettersHaveTheirQuotesCommasAndBackslashesReplacedInTheTextOnly) {
    MSG_REQ_3902 rec;
    rec.Init();
    rec.Set<uint8_t>(2, 3);
    // The name holds a quote, a comma and a backslash too, and must come out unchanged. It starts
    // at byte 3 and the text at byte 23, and both copies include the terminating zero.
    const char name[] = "O'Neil,\\";
    std::memcpy(rec.Data() + 3, name, sizeof name);
    const char text[] = "Hi, \"you\" it's a\\b";
    std::memcpy(rec.Data() + 23, text, sizeof text);
    g_MessengerServer.SendChat(rec);
    ASSERT_EQ(Sent().size(), 1u);
    const Bytes& r = Sent()[0];
    ASSERT_EQ(r.size(), 536u);
    EXPECT_EQ(r[2], 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data() + 3)), name);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data() + 23)), "Hi- -you- it-s a-b");
}

TEST_F(MessengerRequests, TheRankingRequestGoesOutAtMostOncePer100Ms) {
    plat::clock::UseVirtualClock(true, 0x70000000u);
    // Here sent is the running total after the step. The gap counts from the last request that
    // went out, not from the last try: after two advances of 50 the gap is exactly 100 and nothing
    // goes, and 1 ms more makes it 101 and sends the second. The last step moves from 0xFFFFFFFC
    // to 0xC4, a gap of 250.
    struct Step {
        uint32_t advance;
        size_t sent;
    };
    // The last step crosses the tick count's wrap: the gap still counts, and a request goes.
    const Step steps[] = {{0, 1}, {50, 1}, {50, 1}, {1, 2}, {101, 3}, {0x8FFFFF00u, 4}, {50, 4}, {200, 5}};
    for (const Step& s : steps) {
        plat::clock::AdvanceVirtual(s.advance);
        g_MessengerServer.SendReq3914();
        EXPECT_EQ(Sent().size(), s.sent) << s.advance;
    }
    plat::clock::UseVirtualClock(false);
    for (const Bytes& r : Sent()) EXPECT_EQ(r, (Bytes{0x4A, 0x0F}));
}

TEST_F(MessengerRequests, TheRoomLoginCarriesTheChannelPlusOneAndOnlyWhileTheRoomIsOpen) {
    g_MyCharSelect.SetChannelIndex(0);
    std::memcpy(g_MyInfoState.m_szName, u"Alder", sizeof u"Alder");
    const uint8_t status[4] = {1, 2, 3, 4};
    std::memcpy(g_MyInfoState.abRoomStatus, status, 4);
    g_MessengerServer.SendLogin();
    EXPECT_TRUE(Sent().empty());
    CGUIDialog roomWindow{71542};
    g_GUIManager.m_Dialogs.Add(&roomWindow);
    roomWindow.SetVisible(false);
    g_MessengerServer.SendLogin();
    EXPECT_TRUE(Sent().empty()) << "the chat-room window is hidden";
    roomWindow.SetVisible(true);
    g_MessengerServer.SendLogin();
    // The dialog lives on this test's stack, so it must leave the manager before it goes out of
    // scope. Walking backwards keeps the indexes still to be visited valid after a removal. The
    // 3002 request below goes out without the window.
    for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
        if (g_GUIManager.m_Dialogs[i] == &roomWindow) g_GUIManager.m_Dialogs.Remove(i);
    g_MessengerServer.SendReq3002();
    ASSERT_EQ(Sent().size(), 2u);
    const Bytes& room = Sent()[0];
    ASSERT_EQ(room.size(), 28u);
    EXPECT_EQ(U16(room, 0), 3200);
    // Channel index 0 is sent as 1. The name follows from byte 3 and the four status bytes from
    // byte 23.
    EXPECT_EQ(room[2], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(room.data() + 3)), "Alder");
    EXPECT_EQ(Bytes(room.begin() + 23, room.begin() + 27), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(room[27], 0);
    const Bytes& login = Sent()[1];
    ASSERT_EQ(login.size(), 268u);
    EXPECT_EQ(U16(login, 8), 0);
}

TEST_F(MessengerRequests, NamesAreCutTo19BytesWithoutSplittingACharacter) {
    struct Case {
        int codePage;
        std::u16string name;
        size_t bytes;
    };
    const Case cases[] = {
        {1252, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 19},
        {1252, u"ABCDEFGHIJKLMNOPQRS", 19},
        // Two bytes a character in code page 949: nine fit, the tenth would pass 19.
        {949, u"\uAC00\uAC01\uAC02\uAC03\uAC04\uAC05\uAC06\uAC07\uAC08\uAC09", 18},
    };
    for (const Case& c : cases) {
        fixture::ScopedCodePage cp(c.codePage);
        MSG_REQ_3100 rec;
        rec.Init();
        rec.SetName(2, c.name.c_str(), g_nCodePage);
        EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(rec.Data() + 2)), c.bytes) << c.codePage;
        // The name field runs from byte 2 to byte 21, so 19 bytes of text still leave its last
        // byte for the terminator.
        EXPECT_EQ(rec.Data()[21], 0);
    }
}

}  // namespace
}  // namespace nettest
