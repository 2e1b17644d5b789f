// Enter in the chat line 20001: lines typed into the box and sent with Enter through the queue,
// the records read at the connections byte for byte, the notices read in the chat log 20002
// and the system-message lists, and the flood control on the virtual clock.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "media/misc/CSystemMsg.h"
#include "EditBoxFixture.h"
#include "core/FrameCounter.h"
#include "core/MapNumbers.h"
#include "core/LocalePath.h"
#include "core/TextUtil.h"
#include "data/CEmoticonWordTable.h"
#include "tables/StringTextFormats.h"
#include "gui/CGUIListBox.h"
#include "gui/ChatFlood.h"
#include "ui/ChatLine.h"
#include "support/ChatTextProbe.h"
#include "game/EmoticonKeyTable.h"
#include "net/CUdpClient.h"
#include "objects/jObject_MyPlayer.h"
#include "net/CUserData.h"
#include "net/PeerTable.h"
#include "net/PacketSeq.h"
#include "platform/Clock.h"
#include "support/RecordImage.h"
#include "support/ScopedCodePage.h"
#include "support/ScopedTextTables.h"
#include "support/ScrambledFileWriter.h"
#include "support/UdpPeers.h"

using EditBoxHarness = fixture::GameEditBoxHarness;
using fixture::RecordImage;

namespace {

using Bytes = std::vector<uint8_t>;
// SetUp seeds the packet sequence with this value and Chat23 expects it in each record, so several
// lines sent in one test match only because sending chat leaves the number where it is.
constexpr uint32_t kSeq = 0x11223344u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kYellow = 0xFFFFFF00u;

// The code page is a parameter because one chat record can mix two: the text is compared as UTF-8
// and the whisper name as code page 949. The result ends at the first terminator in the 256-byte
// buffer.
std::string Narrow(const char16_t* wide, int codePage) {
    char out[256];
    WideToAnsi(out, wide, codePage, sizeof out);
    return out;
}
std::string Utf8(const char16_t* wide) { return Narrow(wide, kCodePageUtf8); }

// Text and colour are compared together, so a notice with the right words in the wrong colour
// fails a test.
struct LogLine {
    std::u16string text;
    uint32_t colour;
    bool operator==(const LogLine& o) const { return text == o.text && colour == o.colour; }
};
// GoogleTest finds this overload by argument-dependent lookup, which is why it stands in the same
// namespace as LogLine. Failed log comparisons then print readable text and a hexadecimal colour.
void PrintTo(const LogLine& l, std::ostream* os) { *os << Utf8(l.text.c_str()) << " / " << std::hex << l.colour; }

// Fixture that puts a chat dialog with its log and input line on top of the edit box harness. Most
// of the state under test is global, so it is reset both before and after each test.
class ChatLine : public EditBoxHarness {
protected:
    void SetUp() override {
        EditBoxHarness::SetUp();
        ResetChatState();
        g_nMyPlayerIndex = 7;
        std::memset(g_UserData[7].m_wszName, 0, sizeof g_UserData[7].m_wszName);
        // Twelve bytes are the six UTF-16 units of the name without a terminator; the memset
        // before it supplies the terminating zero.
        std::memcpy(g_UserData[7].m_wszName, u"Tester", 12);
        g_PacketSeq = kSeq;
        g_pMyPlayer = &m_me;
        m_chat = MakeDialog(20000, 0, 500, 400, 200);
        // An ASSERT failing here ends SetUp and GoogleTest skips the test body, so the tests can
        // use m_log and m_line without a null check.
        ASSERT_TRUE(m_chat->AddListBox(20002, 10, 10, 380, 100, nullptr, 0, &m_log));
        m_line = AddBox(m_chat, 20001, nullptr, 100, 360, 10, 120, 380);
    }
    void TearDown() override {
        ResetChatState();
        g_PacketSeq = 1;
        // The pointer refers to a member of the fixture, which is destroyed after TearDown; left
        // set, it would dangle into the next test.
        g_pMyPlayer = nullptr;
        std::memset(g_UserData[7].m_wszName, 0, sizeof g_UserData[7].m_wszName);
        EditBoxHarness::TearDown();
    }
    // The frame counter goes back to 0 together with the emoticon cooldown, since the pause
    // between emoticons is measured in frames and a leftover from one test would hold back the
    // next one's broadcast.
    static void ResetChatState() {
        g_ChatBan = ChatBanState{};
        g_ChatFlood = ChatFloodState{};
        g_nChatMode = 0;
        g_szWhisperTarget.clear();
        g_nEmoticonCooldown = 0;
        g_bEffectHide = g_bWeaponPropertySuccess = g_bArmorPropertySuccess = false;
        g_bPropertySuccessAll = g_bPacketDataSave = g_bSkillUseSend = false;
        g_bUdpOverTcp = false;
        g_nNation = 0;
        g_nFrameCount = 0;
        g_SystemMsg = CSystemMsg();
        g_SystemMsg2 = CSystemMsg();
    }

    // Opens the line, types the text (ASCII through the queue, anything else put in place) and
    // presses Enter; one second passes first so that no line counts as fast unless asked.
    void Say(const char16_t* text, uint32_t after = 1000) {
        // The clock moves before Enter, so "after" is the distance between this line's Enter and
        // the previous one's. Flood tests pass small values such as 599 to make a line fast.
        plat::clock::AdvanceVirtual(after);
        if (!Open()) CGUIDialog::ClearFocus();  // a closed line keeps the focus mark; the game opens it afresh
        Focus(m_line);
        // An empty text stays "ascii", so no character is queued and the box sees Enter alone.
        bool ascii = true;
        for (const char16_t* p = text; *p; ++p) ascii &= *p < 0x80;
        if (ascii) {
            for (const char16_t* p = text; *p; ++p) Char(*p);
        } else {
            m_line->SetText(text);
        }
        KeyDown(13);
    }
    // Both halves are needed: the flag says that chat input is active, the target says that the
    // input method writes into this very box and not another one.
    bool Open() const { return g_nChatInputActive == 1 && g_IMEInput.m_pTarget == &m_line->m_Buffer; }

    // Returns copies, so a result stays valid for comparison after the list box has been changed
    // or emptied.
    std::vector<LogLine> Log() const {
        std::vector<LogLine> out;
        for (int i = 0; i < m_log->GetSize(); ++i) out.push_back({m_log->GetItem(i)->strText, m_log->GetItem(i)->dwColor});
        return out;
    }
    static bool Shows(const CSystemMsg& list, const std::u16string& text, int r, int g, int b, int life) {
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (list.m_abUsed[i] && text == list.m_aszText[i] && list.m_anRed[i] == r && list.m_anGreen[i] == g &&
                list.m_anBlue[i] == b && list.m_anLife[i] <= life && list.m_anLife[i] > life - 5)
                return true;
        return false;
    }
    static std::vector<uint16_t> FieldIds() {
        std::vector<uint16_t> ids;
        // The field record id is little-endian at offset 2. Id 16 arrives as the bytes 0x10, 0x00,
        // and the shift binds tighter than the "or", giving 16 | 0.
        for (const Bytes& b : g_FieldServer.m_Sent) ids.push_back(static_cast<uint16_t>(b[2] | b[3] << 8));
        return ids;
    }
    static std::vector<uint16_t> MessengerIds() {
        std::vector<uint16_t> ids;
        for (const Bytes& b : fixture::MessengerRecords()) ids.push_back(static_cast<uint16_t>(b[0] | b[1] << 8));
        return ids;
    }
    // The text of the one field packet 16 sent, and its header checked.
    static std::string GmCommandText(size_t index = 0) {
        if (index >= g_FieldServer.m_Sent.size()) return "<none>";
        const Bytes& b = g_FieldServer.m_Sent[index];
        EXPECT_EQ(b.size(), 72u);
        EXPECT_EQ(RecordImage(12).GameHeader(16, 72, b[8] | b[9] << 8 | b[10] << 16 | b[11] << 24).bytes,
                  Bytes(b.begin(), b.begin() + 12));
        EXPECT_EQ(b[71], 0);
        return reinterpret_cast<const char*>(b.data() + 12);
    }
    static Bytes Chat23(int32_t mode, const char16_t* text) {
        // Expected image of field packet 23: the 12-byte header, player index 7 at offset 12, the
        // mode or chat-buff id at 16 and the text from 40 to the end, 200 bytes. The cast keeps a
        // negative mode's bits, so -3 is written as 0xFFFFFFFD.
        return RecordImage(240).GameHeader(23, 240, kSeq).U32(12, 7).U32(16, static_cast<uint32_t>(mode)).Text(40, Utf8(text)).bytes;
    }

    CGUIDialog* m_chat = nullptr;
    CGUIListBox* m_log = nullptr;
    CGUIIMEEditBox* m_line = nullptr;
    jObject_MyPlayer m_me;  // the chat line reads a line only while the local player exists
};

TEST_F(ChatLine, EnterOnAnEmptyLineClosesTheInputAndSendsNothing) {
    Say(u"");
    EXPECT_FALSE(Open());
    EXPECT_EQ(g_nChatInputActive, 0);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_TRUE(fixture::MessengerRecords().empty());
}

TEST_F(ChatLine, EveryChatModeSendsItsRecord) {
    const Bytes name = [] {
        Bytes b(20, 0);
        std::memcpy(b.data(), "Tester", 6);
        return b;
    }();
    // Modes 1 and 4 share one 228-byte messenger layout and differ only in the id at offset 0:
    // player index at 4, sender name at 8, text at 28.
    auto named = [&](uint16_t id) {
        RecordImage r(228);
        r.U16(0, id).U32(4, 7).Text(8, "Tester").Text(28, "hi there");
        return r.bytes;
    };
    const Bytes whisper = RecordImage(222).U16(0, 3632).Text(2, "Abc").Text(22, "hi there").bytes;
    const Bytes master = RecordImage(226).U16(0, 3932).U32(2, 7).Text(6, "Tester").Text(26, "hi there").bytes;
    // "field" names the connection on which the record must appear; the other one has to stay
    // silent for that mode.
    struct Case {
        int8_t mode;
        bool field;
        Bytes record;
    } cases[] = {
        {0, true, Chat23(0, u"hi there")},  {1, false, named(3634)}, {2, true, Chat23(2, u"hi there")},
        {3, false, whisper},                {4, false, named(3636)}, {5, false, master},
        {6, true, Chat23(6, u"hi there")},  {9, true, Chat23(9, u"hi there")},
        {-3, true, Chat23(-3, u"hi there")},
    };
    // Only the whisper of mode 3 puts this name in its record. It is set once, before the loop,
    // and no case changes it.
    g_szWhisperTarget = u"Abc";
    for (const Case& c : cases) {
        // Both connections are emptied for each case, so that the size check of 1 counts this
        // mode's record alone.
        g_FieldServer.m_Sent.clear();
        fixture::MessengerRecords().clear();
        g_nChatMode = c.mode;
        Say(u"hi there");
        const auto& sent = c.field ? g_FieldServer.m_Sent : fixture::MessengerRecords();
        ASSERT_EQ(sent.size(), 1u) << int(c.mode);
        EXPECT_EQ(sent[0], c.record) << int(c.mode);
        // A record sent on both connections would pass the checks above, so the opposite
        // connection is tested for silence.
        EXPECT_TRUE((c.field ? fixture::MessengerRecords() : g_FieldServer.m_Sent).empty()) << int(c.mode);
        EXPECT_FALSE(Open()) << int(c.mode);
    }
}

TEST_F(ChatLine, TheTextIsUtf8AndTheWhisperNameIsInTheClientCodePage) {
    g_nChatMode = 3;
    g_szWhisperTarget = u"친구";
    Say(u"안녕 하세요");
    ASSERT_EQ(fixture::MessengerRecords().size(), 1u);
    const Bytes expected =
        RecordImage(222).U16(0, 3632).Text(2, Narrow(u"친구", 949)).Text(22, Utf8(u"안녕 하세요")).bytes;
    EXPECT_EQ(fixture::MessengerRecords()[0], expected);
    EXPECT_EQ(Narrow(u"친구", 949).size(), 4u);  // two double-byte characters, not UTF-8's six bytes
}

TEST_F(ChatLine, ALineAsLongAsTheBoxAllowsKeepsItsTerminator) {
    const std::u16string text(100, u'가');  // 300 bytes of UTF-8
    Say(text.c_str());
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u);
    const Bytes& b = g_FieldServer.m_Sent[0];
    // The text field runs from offset 40 to 239. With one byte kept for the terminator 199 remain,
    // and 199 / 3 gives 66 whole characters, or 198 bytes. A length of 199 would mean that a
    // character had been cut in the middle.
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(b.data() + 40)), 198u);  // 66 whole characters
    EXPECT_EQ(b[239], 0);
}

TEST_F(ChatLine, InModeZeroALineOfTheChatBuffTableCarriesItsId) {
    // Each row is an id, an enabled flag and a phrase. The id takes the place of mode 0 at offset
    // 16 of the record, and only when the whole line equals the phrase: "cheer up!" does not match
    // "cheer up".
    fixture::ScopedTextTables tables({}, {{41, true, "cheer up"}, {42, false, "go team"}});
    ASSERT_TRUE(tables.Loaded());
    Say(u"cheer up");
    Say(u"go team");  // a disabled row gives no id
    Say(u"cheer up!");
    g_nChatMode = 2;
    Say(u"cheer up");  // record A carries the mode
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 4u);
    EXPECT_EQ(g_FieldServer.m_Sent[0], Chat23(41, u"cheer up"));
    EXPECT_EQ(g_FieldServer.m_Sent[1], Chat23(0, u"go team"));
    EXPECT_EQ(g_FieldServer.m_Sent[2], Chat23(0, u"cheer up!"));
    EXPECT_EQ(g_FieldServer.m_Sent[3], Chat23(2, u"cheer up"));
}

TEST_F(ChatLine, TheWhisperFormSendsToTheNameOrNamesWhatIsMissingAndStaysOpen) {
    fixture::ScopedTextTables tables({{1044055, "no name"}, {1044056, "no message"}}, {});
    // After the opening quote the name runs to the first blank and further quotes inside it are
    // dropped, so "A"bc" gives Abc. What follows that blank is the message, its inner and trailing
    // blanks kept. An empty name is reported before an empty message, as the lone quote shows.
    struct Case {
        const char16_t* line;
        const char* name;  // null: nothing sent
        const char* message;
        const char16_t* notice;
    } cases[] = {
        {u"\"Abc x y", "Abc", "x y", nullptr},
        {u"\"A\"bc\" hello there ", "Abc", "hello there ", nullptr},
        {u"\"Abc", nullptr, nullptr, u"no message"},
        {u"\"Abc ", nullptr, nullptr, u"no message"},
        {u"\" hello", nullptr, nullptr, u"no name"},
        {u"\"", nullptr, nullptr, u"no name"},
    };
    for (const Case& c : cases) {
        fixture::MessengerRecords().clear();
        // The log is not emptied between cases, so each case is measured by its growth: one line
        // for a refusal, none for a whisper that was sent.
        const size_t logBefore = Log().size();
        Say(c.line);
        EXPECT_TRUE(Open()) << Utf8(c.line);
        EXPECT_EQ(Text(m_line), u"") << Utf8(c.line);
        EXPECT_TRUE(g_FieldServer.m_Sent.empty());
        if (c.name) {
            ASSERT_EQ(fixture::MessengerRecords().size(), 1u) << Utf8(c.line);
            EXPECT_EQ(fixture::MessengerRecords()[0], RecordImage(222).U16(0, 3632).Text(2, c.name).Text(22, c.message).bytes);
            EXPECT_EQ(Log().size(), logBefore);
        } else {
            EXPECT_TRUE(fixture::MessengerRecords().empty()) << Utf8(c.line);
            ASSERT_EQ(Log().size(), logBefore + 1) << Utf8(c.line);
            EXPECT_EQ(Log().back(), (LogLine{c.notice, kRed}));
        }
        // The whisper form leaves the input open; closing it here lets every case start from a
        // closed line.
        CloseChatInput();
    }
}

TEST_F(ChatLine, LinesThatCloseTheInputUnsent) {
    // "tragr" selects the event theme for the case and "player" whether the local player exists.
    // All of these lines end alike: input closed, nothing sent, no command run and nothing logged.
    struct Case {
        const char16_t* line;
        bool tragr;
        bool player;
    } cases[] = {
        {u"   ", false, true},       // blanks only
        {u"hello", true, true},      // a TraGr event map takes only "//" lines
        {u"/dance", true, true},
        {u"hello", false, false},    // no local player: the line counts as empty
        {u"**ㄱㄹㅈㄷ", false, true},  // swallowed
        {u"**ㅎㅅㄷ", false, true},
    };
    // "/dance" is a command word that shows the chat information text, so a line that reached
    // the player commands would count one.
    fixture::ScopedTextTables tables({{1015918, "/dance"}, {100300, "how to chat"}}, {});
    fixture::ChatTextProbe info(100300);
    // ResetChatState does not touch the theme, so it is saved here and put back after the loop.
    // The loop uses only EXPECT, which does not return early, so the restore is reached even when
    // a case fails.
    const int theme = g_nTheme;
    for (const Case& c : cases) {
        g_nTheme = c.tragr ? 106 : 0;  // the TraGr event's maps
        g_pMyPlayer = c.player ? &m_me : nullptr;
        const int before = info.Count();
        Say(c.line);
        EXPECT_FALSE(Open()) << Utf8(c.line);
        EXPECT_TRUE(g_FieldServer.m_Sent.empty()) << Utf8(c.line);
        EXPECT_EQ(info.Count(), before) << Utf8(c.line);
        EXPECT_TRUE(Log().empty()) << Utf8(c.line);
    }
    g_nTheme = theme;
    g_pMyPlayer = &m_me;
}

TEST_F(ChatLine, ALineWhoseFirstByteIs0x80ClosesUnsent) {
    // The result depends on the client code page: under 1252 the euro sign is the single byte
    // 0x80, whereas its UTF-8 form begins with 0xE2.
    fixture::ScopedCodePage cp(1252);
    Say(u"€100");  // the euro sign is byte 0x80 of code page 1252
    EXPECT_FALSE(Open());
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    // The same byte at the end of the line does no harm; only the first byte decides.
    Say(u"100€");
    EXPECT_EQ(g_FieldServer.m_Sent.size(), 1u);
}

TEST_F(ChatLine, SlashLinesGoToThePlayerCommandsAndDoubleSlashesOnlyForGameMastersToTheTable) {
    // Grades 1 and 2 turn a "//" line into field packet 16. Grades 0 and 3 have it handled as a
    // player command, and so "//gogo" is also loaded as a command word below. A single slash goes
    // to the player commands even for grade 1.
    struct Case {
        int grade;
        const char16_t* line;
        bool slash;
        bool field16;
    } cases[] = {
        {0, u"/dance", true, false}, {0, u"//gogo 1 2", true, false}, {3, u"//gogo 1 2", true, false},
        {1, u"//gogo 1 2", false, true}, {2, u"//gogo 1 2", false, true}, {1, u"/dance", true, false},
    };
    // Both command words show the chat information text: a line that reaches the player
    // commands counts one.
    fixture::ScopedTextTables tables({{1015918, "/dance"}, {1015919, "//gogo"}, {100300, "how to chat"}}, {});
    fixture::ChatTextProbe info(100300);
    for (const Case& c : cases) {
        g_FieldServer.m_Sent.clear();
        SetGrade(c.grade);
        const int before = info.Count();
        Say(c.line);
        EXPECT_FALSE(Open());
        EXPECT_EQ(info.Count() - before, c.slash ? 1 : 0) << c.grade << " " << Utf8(c.line);
        // Comparing the whole id list also catches a second packet or one of another kind.
        EXPECT_EQ(FieldIds(), c.field16 ? std::vector<uint16_t>{16} : std::vector<uint16_t>{}) << c.grade;
    }
}

TEST_F(ChatLine, AChatBanInTheMutedNationsShowsItsEndWithTheInputOpen) {
    fixture::ScopedTextTables tables(
        {{1044028, "banned"}, {1074013, "%d-%d-%d %d"}, {1015912, "/w"}, {1015913, "/r"}, {1015918, "/dance"},
         {100300, "how to chat"}},
        {});
    fixture::ChatTextProbe info(100300);
    g_ChatBan.byStatus = 1;
    g_ChatBan.nEndTime = 1700000000;
    // The expected date comes from the client's own formatter, called after its format text
    // 1074013 is loaded. The test thus checks how the notice is put together and not the date
    // arithmetic.
    char16_t date[64];
    FormatDateHour(1700000000, date);
    const std::u16string notice = std::u16string(date) + u" banned";

    // With a ban set, nations 0, 3, 4 and 5 refuse chat with the notice, while nation 1 sends it.
    // Mode 0 is refused without a notice, in nation 2 as well. "/dance" still runs, but the
    // whisper words "/w" and "/r" are refused like chat, whatever their case.
    struct Case {
        int nation;
        int8_t mode;
        const char16_t* line;
        bool open;
        bool notice;
        bool slash;
        bool sent;
    } cases[] = {
        {0, 2, u"hello", true, true, false, false},  {3, 2, u"hello", true, true, false, false},
        {4, 1, u"hello", true, true, false, false},  {5, 6, u"hello", true, true, false, false},
        {0, 0, u"hello", true, false, false, false},  // mode 0: cleared silently
        {0, 2, u"/dance", false, false, true, false}, {0, 2, u"/W Abc hi", true, true, false, false},
        {0, 2, u"/r hi", true, true, false, false},   {1, 2, u"hello", false, false, false, true},
        {2, 0, u"hello", true, false, false, false},  // any ban in mode 0 keeps the line back
    };
    for (const Case& c : cases) {
        g_nNation = c.nation;
        g_nChatMode = c.mode;
        m_log->RemoveAllItems();
        g_FieldServer.m_Sent.clear();
        fixture::MessengerRecords().clear();
        const int before = info.Count();
        Say(c.line);
        const std::string label = std::to_string(c.nation) + " " + std::to_string(c.mode) + " " + Utf8(c.line);
        EXPECT_EQ(Open(), c.open) << label;
        EXPECT_EQ(Text(m_line), u"") << label;
        EXPECT_EQ(Log(), (c.notice ? std::vector<LogLine>{{notice, kRed}} : std::vector<LogLine>{})) << label;
        EXPECT_EQ(info.Count() - before, c.slash ? 1 : 0) << label;
        // The two connections are added up because the modes in the table use different ones: mode
        // 1 goes to the messenger, modes 2 and 6 to the field server.
        EXPECT_EQ(g_FieldServer.m_Sent.size() + fixture::MessengerRecords().size(), c.sent ? 1u : 0u) << label;
        CloseChatInput();
    }
}

// Adds the two flood notices to the chat fixture, so that the log tells a warning from a mute.
class ChatFlood : public ChatLine {
protected:
    void SetUp() override {
        ChatLine::SetUp();
        // The tables are loaded after the base SetUp and released before the base TearDown.
        // Holding them by pointer makes that order possible, as a plain member would live as long
        // as the fixture.
        m_tables = std::make_unique<fixture::ScopedTextTables>(
            std::vector<std::pair<int32_t, std::string>>{{1043010, "muted"}, {1043037, "too fast"}},
            std::vector<fixture::ChatBuffRow>{});
    }
    void TearDown() override {
        m_tables.reset();
        ChatLine::TearDown();
    }
    std::unique_ptr<fixture::ScopedTextTables> m_tables;
};

TEST_F(ChatFlood, TheFifthFastLineMutesForAMinute) {
    const LogLine fast{u"too fast", kYellow}, muted{u"muted", kRed};
    Say(u"line 1", 5000);
    for (int i = 2; i <= 5; ++i) Say(u"line", 599);
    EXPECT_EQ(g_FieldServer.m_Sent.size(), 5u);
    EXPECT_EQ(Log(), (std::vector<LogLine>{fast, fast, fast, fast}));
    // The fifth fast line starts the mute: it is logged with both notices, is not sent, and closes
    // the input.
    Say(u"line 6", 100);
    EXPECT_EQ(g_FieldServer.m_Sent.size(), 5u);
    EXPECT_EQ(Log(), (std::vector<LogLine>{fast, fast, fast, fast, fast, muted}));
    EXPECT_FALSE(Open());

    // Every line of the next 60,000 ms is refused, the slow ones too.
    m_log->RemoveAllItems();
    Say(u"slow", 30000);
    Say(u"last", 30000);  // exactly 60,000 ms after the mute began
    EXPECT_EQ(g_FieldServer.m_Sent.size(), 5u);
    EXPECT_EQ(Log(), (std::vector<LogLine>{muted, muted}));

    // The first line after the mute resets the count and is judged again.
    m_log->RemoveAllItems();
    // One millisecond later, 60,001 ms after the mute began, the line is let through. The last
    // send lies far back by then, so it is not fast and the count stays at 0.
    Say(u"free", 1);
    EXPECT_EQ(g_FieldServer.m_Sent.size(), 6u);
    EXPECT_EQ(g_ChatFlood.nFastLines, 0);
    EXPECT_TRUE(Log().empty());
}

TEST_F(ChatFlood, FastLinesFarApartStillAddUp) {
    for (int i = 0; i < 4; ++i) {
        // A slow line neither resets nor lowers the count. Each round adds one fast line, so four
        // rounds leave a count of 4 with all eight lines sent.
        Say(u"hour", 15 * 60 * 1000);
        Say(u"quick", 300);
    }
    EXPECT_EQ(g_ChatFlood.nFastLines, 4);
    EXPECT_EQ(g_FieldServer.m_Sent.size(), 8u);
    Say(u"fifth", 300);
    EXPECT_EQ(g_FieldServer.m_Sent.size(), 8u);
    EXPECT_TRUE(g_ChatFlood.bMuted);
}

TEST_F(ChatFlood, OnlyASentLineMovesTheLastSendTime) {
    Say(u"one", 5000);
    const uint32_t sent = g_ChatFlood.dwLastSend;
    Say(u"/dance", 100);  // a slash command is not chat
    // The whisper form bypasses the flood control as well, although it does send a record to the
    // messenger.
    Say(u"\"Abc hi", 100);
    EXPECT_EQ(g_ChatFlood.dwLastSend, sent);
    Say(u"two", 100);  // 300 ms after the last send: fast
    // A count of 1 shows that neither "/dance" nor the whisper was judged, since both came within
    // 200 ms of the last send.
    EXPECT_EQ(g_ChatFlood.nFastLines, 1);
}

// The players of the map, as loopback UDP peers, with the UDP client open and a local player.
struct EmoticonAudience {
    EmoticonAudience() {
        // The hooks are global and replaced below; the destructor restores this copy.
        saved = g_UdpGame;
        g_UdpGame.myPlayer = [](int* state) {
            if (state) *state = 0;
            return true;
        };
        g_UdpGame.apply = nullptr;
        SetPeer(7, "127.0.0.1", "127.0.0.1", u"Tester", u"", 0, 1, 1);
        // A free port keeps the client from colliding with another socket on the machine; the
        // destructor goes back to the default first port.
        g_nUdpPort = fixture::FreeUdpPort();
        // GoogleTest's ASSERT macros cannot be used in a constructor, so the result is kept for
        // the test to assert.
        open = g_UdpClient.Open();
    }
    ~EmoticonAudience() {
        g_UdpClient.Close();
        g_nUdpPort = CUdpClient::kFirstPort;
        ResetPeer(7);
        // The fixture's player name is written again after the peer entry has been reset.
        std::memcpy(g_UserData[7].m_wszName, u"Tester", 12);
        g_UdpGame = saved;
    }
    // Returning everything received lets a test compare the full list, so a broadcast sent twice
    // would fail too.
    std::vector<Bytes> Heard(int ms = 300) { return map.Peer(0).All(ms); }
    fixture::UdpPeerMap map{1, 8, 1, 1};
    UdpGameHooks saved;
    bool open = false;
};

TEST_F(ChatLine, AnEmoticonIsBroadcastOnceAWhileAndTheLineIsStillSent) {
    EmoticonAudience audience;
    ASSERT_TRUE(audience.open);
    // The emoticon word list of the client data: "smile" is emoticon 6120001.
    struct Words {
        Words() {
            const std::vector<uint8_t> file = fixture::EmoticonWordFile(6120001, u"smile");
            loaded = g_EmoticonWordTable.LoadBytes(file.data(), file.size());
        }
        // The word table is global, so an empty list file is loaded over it to keep "smile" out of
        // later tests.
        ~Words() {
            const std::vector<EmoticonWord> none[CEmoticonWordTable::kLists];
            const std::vector<uint8_t> empty = fixture::EmoticonFile(none);
            g_EmoticonWordTable.LoadBytes(empty.data(), empty.size());
        }
        bool loaded = false;
    } words;
    ASSERT_TRUE(words.loaded);
    // The player's own shortcut "^^" for emoticon 3, in list 0 of the emoticon keys.
    struct Shortcut {
        Shortcut() { g_EmoticonKeyTable.AddEntry(0, EmoticonCheat(3, u"^^")); }
        ~Shortcut() { g_EmoticonKeyTable.ClearAll(); }
    } shortcut;
    // The emoticon record carries sequence 0 and not kSeq, then the player index at offset 12 and
    // the emoticon id at 16.
    const auto emoticon = [](int32_t id) { return RecordImage(20).GameHeader(204, 20, 0).U32(12, 7).U32(16, id).bytes; };

    // The word is found in the wide line whatever its case.
    Say(u"I SMILE");
    EXPECT_EQ(audience.Heard(), std::vector<Bytes>{emoticon(6120001)});
    EXPECT_EQ(g_FieldServer.m_Sent.size(), 1u);
    EXPECT_EQ(g_nEmoticonCooldown, 120);

    // 119 update steps later the pause still holds; at 120 it is over.
    g_nFrameCount = 119;
    // Only 100 ms pass here and before the next line, so the 3-second limit cannot end the pause;
    // the frame counter alone decides.
    Say(u"^^ again", 100);
    EXPECT_TRUE(audience.Heard(50).empty());
    EXPECT_EQ(g_FieldServer.m_Sent.size(), 2u);
    g_nFrameCount = 120;
    Say(u"^^ again", 100);
    EXPECT_EQ(audience.Heard(), std::vector<Bytes>{emoticon(3)});

    // A wrapped step counter cannot hold the pause beyond 3 s.
    g_nFrameCount = 125;
    // Only five frames have gone by since the broadcast at frame 120, so the frame count would
    // still hold the pause. The 3,000 ms on the clock end it.
    Say(u"smile", 3000);
    EXPECT_EQ(audience.Heard().size(), 1u);
    // Five seconds are past any pause, so the silence is due to the words and not to the cooldown.
    Say(u"plain words", 5000);
    EXPECT_TRUE(audience.Heard(50).empty());
}

TEST_F(ChatLine, AGameMasterLineGoesIntoTheInputHistory) {
    SetGrade(1);
    Say(u"hello");
    SetGrade(0);
    Say(u"player");
    // Only the line typed at grade 1 is kept; the one sent at grade 0 leaves the history
    // unchanged.
    EXPECT_EQ(g_IMEInput.m_History, (std::deque<std::u16string>{u"hello"}));
}

TEST_F(ChatLine, TheEventSideFormatsTheLine) {
    // Text 1111005 is the format for side 1: "go" is sent as "[Red] go", while "stop" from side 2
    // goes out as typed.
    fixture::ScopedTextTables tables({{1111005, "[Red] %s"}}, {});
    m_me.m_byEventState = 3;
    m_me.m_byEventSide = 1;
    Say(u"go");
    m_me.m_byEventSide = 2;
    Say(u"stop");
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 2u);
    EXPECT_EQ(g_FieldServer.m_Sent[0], Chat23(0, u"[Red] go"));
    EXPECT_EQ(g_FieldServer.m_Sent[1], Chat23(0, u"stop"));
}

TEST_F(ChatLine, AnEventFormatThatIsNotOneTextLeavesTheLineAlone) {
    // A format is applied only when a single %s is its one conversion. In printf terms "%s and %s"
    // would read an argument that is not there, "%d" would take the text pointer for a number and
    // "%n" would write through it. "%%" is a literal percent sign, so the last format is accepted
    // and gives "100% go".
    for (const char* fmt : {"%s and %s", "%d %s", "%n", "100%% %s"}) {
        fixture::ScopedTextTables tables({{1111005, fmt}}, {});
        m_me.m_byEventState = 3;
        m_me.m_byEventSide = 1;
        g_FieldServer.m_Sent.clear();
        Say(u"go");
        ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u) << fmt;
        EXPECT_EQ(g_FieldServer.m_Sent[0], Chat23(0, std::strcmp(fmt, "100%% %s") == 0 ? u"100% go" : u"go")) << fmt;
    }
}

}  // namespace
