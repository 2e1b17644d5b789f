// The reply table: result codes to notices, record copies of the handler's size, ignored
// opcodes and the replies that change nothing off their channel.
#include "MessengerReplyFixture.h"

#include "support/ChatWindowHolder.h"
#include "protocol/MessengerGuild.h"
#include "scenes/Scenes.h"

namespace {

// A chat window for the test's life, so chat lines have somewhere to go.
using CChatWindowHolder = fixture::ChatWindowHolder;

// One row of the result-code table: which reply to build, how long it is, at which byte its code
// goes, the code, and the text of the box. An empty text means that no box may open.
struct CodeCase {
    int opcode;
    size_t size;
    int offset;
    int code;
    std::u16string expected;
};

// Adds nothing to the base; it gives these tests a suite name of their own.
class MessengerReplyDispatch : public MessengerReplyTest {};

TEST_F(MessengerReplyDispatch, ResultCodesChooseTheirNotice) {
    // Several rows mark the edges of a code range. For 3101, codes 8 and 9 share a text, 10 has
    // another, and 99 still gets one; for 3302, -11 is answered and -12 is silent.
    const CodeCase cases[] = {
        {3101, 8, 4, 99, T(1051120)},   {3101, 8, 4, 10, T(1051119)},  {3101, 8, 4, 8, T(1051117)},
        {3101, 8, 4, 9, T(1051117)},    {3101, 8, 4, 1, T(1051107)},   {3302, 8, 4, -3, u"Skill Hack ERRER"},
        {3302, 8, 4, 0, T(1051016)},    {3302, 8, 4, -11, T(1051078)}, {3302, 8, 4, -12, u""},
        {3603, 8, 4, 6, T(1061091)},    {3603, 8, 4, 7, u""},          {3217, 8, 4, 0, T(1043025)},
        {3217, 8, 4, 3, T(1043024)},    {3219, 8, 4, 0, T(1043023)},   {3219, 8, 4, -1, T(1043021)},
        {3500, 8, 4, 1, T(1060016)},    {3500, 8, 4, 0, T(1060014)},   {3109, 12, 8, 0, T(1051112)},
        {3109, 12, 8, 1, u""},          {3931, 23, 2, 2, T(1050964)},  {3403, 8, 4, 2, T(1061095)},
        {3157, 12, 4, 3, T(1051041)},   {3157, 12, 4, 8, T(1061038)},  {3920, 6, 2, 10, T(1050980)},
        {3920, 6, 2, 9, T(1050964)},    {3521, 8, 4, 2, T(1016040)},
    };
    for (const CodeCase& c : cases) {
        auto r = Record(c.opcode, c.size);
        // The code of 3931 is a single byte at offset 2. Written as four bytes it would run over
        // the three fields' bytes behind it.
        if (c.opcode == 3931)
            r.U8(static_cast<size_t>(c.offset), static_cast<uint8_t>(c.code));
        else
            r.U32(static_cast<size_t>(c.offset), static_cast<uint32_t>(c.code));
        Reply(r);
        // TakeNotice also closes the box, so a row that expects no text cannot pick up the box of
        // the row before.
        EXPECT_EQ(TakeNotice(), c.expected) << c.opcode << " code " << c.code;
    }
}

// Code 0 sends two requests, 3106 before 3102, and leaves the creating flag set. Code 4 shows its
// own notice and clears the flag.
TEST_F(MessengerReplyDispatch, GuildCreationSuccessAsksForTheGuildAndAFailureClearsTheFlag) {
    m_data->m_bGuildCreating = true;
    Reply(Record(3101, 8).U32(4, 0));
    EXPECT_EQ(TakeNotice(), T(1051121));
    ASSERT_EQ(m_sink.sent.size(), 2u);
    EXPECT_EQ(m_sink.sent[0].opcode, 3106);
    EXPECT_EQ(m_sink.sent[1].opcode, 3102);
    EXPECT_TRUE(m_data->m_bGuildCreating);
    Reply(Record(3101, 8).U32(4, 4));
    EXPECT_EQ(TakeNotice(), T(1051048));
    EXPECT_FALSE(m_data->m_bGuildCreating);
}

TEST_F(MessengerReplyDispatch, AShortMessageReadsZerosNotTheBytesOfTheMessageBefore) {
    // Leaves a 4 in the code field, which a handler that reused its buffer without clearing it
    // would find again in the next, shorter reply.
    Reply(Record(3603, 8).U32(4, 4));
    EXPECT_EQ(TakeNotice(), T(1044036));
    // Only the opcode arrives: the code reads as 0, not the 4 of the message before.
    Reply(Record(3603, 2));
    EXPECT_EQ(TakeNotice(), T(1044031));
}

TEST_F(MessengerReplyDispatch, ALongMessageIsCutToTheRecord) {
    // The record of 3926 is 3 bytes long and the message is 4096. The surplus must be dropped,
    // with byte 2 still read as the page value.
    auto r = Record(3926, 4096);
    r.U8(2, 7);
    Reply(r);
    EXPECT_EQ(m_data->m_PageValue, 7);
    EXPECT_EQ(MessengerReplySize(3926), 3);
    EXPECT_EQ(MessengerReplySize(3107), 104008);
}

TEST_F(MessengerReplyDispatch, APageValueOf128OrMoreOnlyShowsItsNotice) {
    // A known value, so that the refused 200 can be seen to change nothing. The edge is checked
    // from the other side with 127, which is stored without a notice.
    m_data->m_PageValue = 5;
    Reply(Record(3926, 3).U8(2, 200));
    EXPECT_EQ(TakeNotice(), T(1050966));
    EXPECT_EQ(m_data->m_PageValue, 5);
    Reply(Record(3926, 3).U8(2, 127));
    EXPECT_EQ(TakeNotice(), u"");
    EXPECT_EQ(m_data->m_PageValue, 127);
}

TEST_F(MessengerReplyDispatch, TheCastleChangesOnlyOnChannelIndex5) {
    // One record serves both halves of the test, so the channel index alone makes the difference
    // between the untouched defaults and the new values.
    auto r = Record(3502, 16).U32(4, 77).U32(8, 2).U16(12, 11).U16(14, 12);
    g_MyCharSelect.SetChannelIndex(4);
    Reply(r);
    EXPECT_EQ(g_CastleValues.nOwner, 0);
    EXPECT_EQ(g_CastleValues.anAlliance[0], -1);
    EXPECT_EQ(m_data->m_CastleRecord[0], 0);
    g_MyCharSelect.SetChannelIndex(5);
    Reply(r);
    EXPECT_EQ(g_CastleValues.nOwner, 77);
    EXPECT_EQ(g_nCastleWarState, 2);
    EXPECT_EQ(g_CastleValues.anAlliance[0], 11);
    EXPECT_EQ(g_CastleValues.anAlliance[1], 12);
    EXPECT_EQ(m_data->m_CastleRecord[0], 77);
}

TEST_F(MessengerReplyDispatch, RequestOpcodesAndUnknownOpcodesAreIgnored) {
    // Size 0 is how MessengerReplySize says that an opcode has no reply handler. These opcodes
    // must open no box and send nothing, even with a full 64-byte message.
    for (int opcode : {3002, 3004, 3100, 3630, 3999, 0, 65535}) {
        Reply(Record(opcode, 64).U32(4, 1));
        EXPECT_EQ(TakeNotice(), u"") << opcode;
        EXPECT_TRUE(m_sink.sent.empty()) << opcode;
        EXPECT_EQ(MessengerReplySize(opcode), 0) << opcode;
    }
}

TEST_F(MessengerReplyDispatch, NoMessageOrAnEmptyOneDoesNothing) {
    // The dispatcher is called directly because Reply takes both pointer and length from one
    // vector. The two empty cases are a null pointer with a length and a real pointer with length
    // 0.
    ReplyContext ctx{*m_data, m_sink};
    DispatchMessengerReply(ctx, 3154, nullptr, 2);
    const uint8_t one[2] = {0x82, 0x0C};
    DispatchMessengerReply(ctx, 3154, one, 0);
    EXPECT_EQ(TakeNotice(), u"");
    // The same opcode with both bytes present does show its notice, so the silence above came from
    // the missing message and not from the opcode.
    DispatchMessengerReply(ctx, 3154, one, 2);
    EXPECT_EQ(TakeNotice(), T(1051057));
}

TEST_F(MessengerReplyDispatch, QuestionBoxesUseTheirKind) {
    Reply(Record(3402, 2));
    EXPECT_EQ(TakeNotice(), T(1061080));
    // Readable after TakeNotice because that call keeps the kind when it resets the box.
    EXPECT_EQ(NoticeKind(), 37594);
    Reply(Record(3131, 28).U32(4, 5));
    EXPECT_EQ(TakeNotice(), T(1051084));
    EXPECT_EQ(NoticeKind(), 37637);
}

}  // namespace

namespace {

// Every reply with hostile bytes at the lengths that matter: lists stay within their bounds.
TEST_F(MessengerReplyDispatch, HostileRecordsOfAnyLengthKeepEveryListInItsBounds) {
    // Some of these replies write chat lines; with a window in place their formatting runs too.
    CChatWindowHolder chat;
    // A fixed start value makes the random bytes the same on each run, so a failure can be
    // repeated.
    uint32_t seed = 12345;
    for (int opcode = 3000; opcode < 4000; ++opcode) {
        const int size = MessengerReplySize(opcode);
        if (size == 0 || opcode == 3000) continue;
        // Pass 0 uses random bytes and pass 1 fills with 0xFF, which turns counts and lengths into
        // -1 or their largest value. The lengths run from the bare opcode to 9 bytes beyond the
        // record.
        for (int fill = 0; fill < 2; ++fill)
            for (int length : {2, 3, size / 2, size - 1, size, size + 9}) {
                // Small records give lengths too short for an opcode: size 3 halves to 1.
                if (length < 2) continue;
                std::vector<uint8_t> bytes(static_cast<size_t>(length));
                for (uint8_t& b : bytes) {
                    // The multiplication wraps around, which is defined for unsigned values. The
                    // byte is taken from bit 16 up because the low bits of such a generator repeat
                    // quickly.
                    seed = seed * 214013u + 2531011u;
                    b = fill ? 0xFF : static_cast<uint8_t>(seed >> 16);
                }
                // Put back after the fill, low byte first, because Reply reads the opcode from the
                // message: 3601 is 0x0E11, so 0x11 and then 0x0E.
                bytes[0] = static_cast<uint8_t>(opcode);
                bytes[1] = static_cast<uint8_t>(opcode >> 8);
                Reply(bytes);
                TakeNotice();
            }
    }
    // The bounds are checked once, on the state left after the whole run, so a failure here does
    // not name the opcode that caused it.
    EXPECT_GE(m_data->m_nGuildDirectoryCount, 0);
    EXPECT_LE(m_data->m_nGuildDirectoryCount, kGuildDirEntries);
    EXPECT_GE(m_data->m_nAllianceDirectoryCount, 0);
    EXPECT_LE(m_data->m_nAllianceDirectoryCount, kAllianceEntries);
    EXPECT_LE(g_CommunityValues.nFriendCount, kFriendEntries);
    const std::pair<int, int> lists[] = {{14714, 14099}, {14714, 14101}, {71300, 71312}, {71300, 71483},
                                         {71300, 71349}, {71542, 71503}, {71300, 71416}, {71300, 71423}};
    // Each cap belongs to the list at the same index above, for example 500 rows for the room list
    // 71483. A new pair needs its cap at the same place.
    const size_t caps[] = {60, 40, 50, 500, 40, 10, 10, 10};
    for (size_t i = 0; i < 8; ++i) EXPECT_LE(Rows(lists[i].first, lists[i].second).size(), caps[i]) << i;
}

}  // namespace
