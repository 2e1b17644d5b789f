// The server texts, the error box and the short notices end to end: the loopback field server
// sends each message (plain and wrapped); the client shows the text where its display mode
// says, keeps the values and answers the position request byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "HelperTipProbe.h"
#include "PlayerStateFixture.h"
#include "SystemLines.h"
#include "core/MapNumbers.h"
#include "features/CDailyMission.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "net/CUdpClient.h"
#include "net/GameHeader.h"
#include "net/PacketSeq.h"
#include "platform/Clock.h"
#include "protocol/NoticeResults.h"
#include "protocol/ServerTexts.h"
#include "protocol/ShortMessages.h"
#include "stage/MyStage.h"
#include "support/MessageBoxProbe.h"
#include "support/PetRecords.h"
#include "support/ScopedTextTables.h"
#include "support/MonsterDictionaryTable.h"

namespace {

using namespace statefix;
using namespace sysline;

// The texts and their display modes (the string table's IsShow byte).
const std::vector<std::pair<int32_t, std::string>> kTexts = {
    {500001, "plain %d"},       {500002, "second %d"},       {500003, "notice %s"},  {500004, "box %d"},
    {500005, "banner %d"},      {500006, "said %s"},          {500007, "odd %s"},     {1051143, "guarded %d"},
    {1051144, "guarded2 %d"},   {1150002, "closed (%d)"},     {1150001, "one %d"},    {1010138, "busy"},
    {1150065, "refused"},       {100032, "unknown error"},   {500008, "%s"},         {1131001, "pair %d/%d"},
    {1010206, "reward yes"},    {1010210, "reward no"},       {1021024, "job changed"}, {1022027, "first job"},
    {1071003, "money marker"},  {1071004, "money marker"},    {1065130, "selection gone"}, {1052010, "helper yes"},
    {1052013, "helper no"},     {1150029, "twenty-nine %d"},
};
// A text left out here, such as 500001, is shown as mode 0 would show it: a white line in the main
// list.
const std::map<int32_t, int> kModes = {{500002, 3}, {500003, 4}, {500004, 2}, {500005, 2}, {500006, 0},
                                       {1051143, 3}, {1051144, 3}, {500008, 0}};

// Builds the body of message 2000. Offsets count from the start of the packet, whose header takes
// 12 bytes, so the 12 fixed body bytes cover offsets 12 to 23 and the text begins at 24. Bytes 17
// to 19 belong to no field given here.
Bytes Text2000(int32_t id, uint8_t kind, int32_t value, const std::string& text = {}) {
    Bytes b = Body(12, {{12, 4, id}, {16, 1, kind}, {20, 4, value}});
    b.insert(b.end(), text.begin(), text.end());
    // The terminator goes on even when there is no text, so the shortest body built here is 13
    // bytes.
    b.push_back(0);
    return b;
}


// Each test sends a message through the base fixture's Send and then reads the globals it should
// have changed: the two line lists, the message box, the stage notice, the banner and the kept
// values. These globals outlive a test, so Clear runs before and after each one, and most tables
// of cases run it again before every row.
class ServerTextMessages : public PlayerStateTest {
protected:
    void SetUp() override {
        PlayerStateTest::SetUp();
        strings.emplace(kTexts, std::vector<fixture::ChatBuffRow>{}, kModes);
        ASSERT_TRUE(strings->Loaded());
        Clear();
    }
    void TearDown() override {
        Clear();
        // The daily mission test moves the player to other maps, and Clear leaves the map numbers
        // alone.
        g_nTheme = g_nStage = 0;
        helpertip::Disarm();
        fixture::ResetMonsterDictionary();
        fixture::LoadPetRows({});
        // Dropped by hand because a member would otherwise live until the fixture's destructor,
        // after the base class has been torn down.
        strings.reset();
        PlayerStateTest::TearDown();
    }
    void Clear() {
        g_SystemMsg = CSystemMsg();
        g_SystemMsg2 = CSystemMsg();
        fixture::ResetMessageBox();
        g_MyStage.m_szStageNoticeText.clear();
        g_MyStage.m_nStageNoticeKind = g_MyStage.m_nStageNoticeTime = g_MyStage.m_nStageNoticeLength = 0;
        g_strServerBannerText.clear();
        g_nBoxTimer = 0;
        std::memset(g_abBoxTimerFlags, 0, sizeof g_abBoxTimerFlags);
        g_bClosePending = 0;
        g_nCloseCode = 0;
        g_StageNameList.clear();
        // No text has the id -1, so the first guarded text after a Clear counts as a new one and
        // is shown.
        g_nLastGuardedTextId = -1;
        g_dwLastGuardedTextTime = 0;
        g_DailyMission.Clear();
        g_bDailyMissionLatch = 0;
        g_MyInfoState.m_byLevel = 0;
        g_UdpClient.ClearPeerValues();
        std::memset(g_anSixValues, 0, sizeof g_anSixValues);
        g_nSelectionValue = -1;
    }
    // Optional so that SetUp can load the tables after the base fixture is up and TearDown can
    // release them before it goes down.
    std::optional<fixture::ScopedTextTables> strings;
};

// The mode of the text picks the place, and within mode 2 the kind byte picks again: 500004 opens
// box 31118 for kind 8 but box 31102 for kind 1. A box of -1 in a row means that no box may be
// shown.
TEST_F(ServerTextMessages, TheDisplayModeOfTheTextChoosesWhereItIsShown) {
    struct Case {
        const char* name;
        int32_t id;
        uint8_t kind;
        bool flag;
        std::vector<Line> main, second;
        int box;
        std::u16string boxText, notice, banner;
        int timer;
    } const cases[] = {
        {"mode 0: a white line", 500001, 1, false, {{u"plain 7", 255, 255, 255, 1000}}, {}, -1, u"", u"", u"", 0},
        {"mode 3: the second list", 500002, 1, false, {}, {{u"second 7", 255, 255, 255, 1800}}, -1, u"", u"", u"", 0},
        {"mode 4: a stage notice of kind 2", 500003, 5, false, {}, {}, -1, u"", u"notice hi", u"", 0},
        {"mode 2 kind 8: box 31118", 500004, 8, false, {}, {}, 31118, u"box 7", u"", u"", 0},
        {"mode 2 kind 1: a notice", 500004, 1, false, {}, {}, 31102, u"box 7", u"", u"", 0},
        {"mode 2 kind 1 with a window flag", 500004, 1, true, {}, {}, 31102, u"box 7", u"", u"", 200},
        {"mode 2 kind 6: the banner", 500005, 6, true, {}, {}, -1, u"", u"", u"banner 7", 0},
    };
    // Flipped before each send, so the first row goes wrapped, the second plain and so on; both
    // forms must end in the same display.
    bool wrapped = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        // Set after Clear, which zeroes the flags. With the flag the kind 1 notice starts the box
        // timer at 200, while the banner row has the flag too and must leave the timer at 0.
        g_abBoxTimerFlags[2] = c.flag ? 1 : 0;
        // Every row carries both the value 7 and the text "hi"; the kind decides which one fills
        // the format. Kind 5 turns "notice %s" into "notice hi", and kind 1 turns "plain %d" into
        // "plain 7".
        ASSERT_TRUE(Send(2000, Text2000(c.id, c.kind, 7, "hi"), wrapped = !wrapped));
        EXPECT_EQ(LinesOf(g_SystemMsg), c.main);
        EXPECT_EQ(LinesOf(g_SystemMsg2), c.second);
        if (c.box < 0) {
            EXPECT_FALSE(fixture::MessageBoxShown());
        } else {
            EXPECT_TRUE(fixture::MessageBoxShows(c.box));
            EXPECT_EQ(fixture::MessageBoxText(), c.boxText);
        }
        EXPECT_EQ(g_MyStage.m_szStageNoticeText, c.notice);
        // Clear has set the kind and time to 0, so they are compared only in the row that expects
        // a notice.
        if (!c.notice.empty()) {
            EXPECT_EQ(g_MyStage.m_nStageNoticeKind, 2);
            EXPECT_EQ(g_MyStage.m_nStageNoticeTime, 400);
        }
        EXPECT_EQ(g_strServerBannerText, c.banner);
        EXPECT_EQ(g_nBoxTimer, c.timer);
    }
}

TEST_F(ServerTextMessages, TheArgumentComesFromTheKind) {
    fixture::SetMonsterName(3301, u"Slime");
    StageNameEntry e{};
    // Ten bytes are the four letters and the terminator at two bytes each.
    std::memcpy(e.szName, u"Aria", 10);
    // A blank entry 0 and Aria at 1 make 2 the first index past the end, which the last kind 7 row
    // uses.
    g_StageNameList = {StageNameEntry{}, e};
    // An empty argument and an empty result differ: kind 5 without text still shows "said " from
    // "said %s", while the same argument in "%s" leaves nothing to show. An unlisted kind normally
    // passes the value on, but for 1150001 and 1150029 both the text and the number are replaced,
    // so the value 5 appears nowhere.
    struct Case {
        const char* name;
        int32_t id;
        uint8_t kind;
        int32_t value;
        std::string text;
        std::u16string shown;  // empty: nothing is shown
    } const cases[] = {
        {"kind 1 the value", 500001, 1, 42, "", u"plain 42"},
        {"kind 6 the value", 500001, 6, -3, "", u"plain -3"},
        {"kind 3 a monster name", 500006, 3, 3301, "", u"said Slime"},
        {"kind 4 a named record, of a list nothing fills", 500006, 4, 44, "", u"said "},
        {"kind 5 the text at 24", 500006, 5, 0, "a line", u"said a line"},
        {"kind 5 an empty text", 500006, 5, 0, "", u"said "},
        {"kind 7 an entry of the list", 500006, 7, 1, "", u"said Aria"},
        {"kind 7 -1 shows nothing", 500006, 7, -1, "", u""},
        {"kind 7 past the list shows nothing", 500006, 7, 2, "", u""},
        {"another kind: the value", 500001, 9, 5, "", u"plain 5"},
        {"another kind of 1150001: text 1150002 with 1001", 1150001, 9, 5, "", u"closed (1001)"},
        {"another kind of 1150029: text 1150002 with 1001", 1150029, 0, 5, "", u"closed (1001)"},
        {"a conversion the argument does not fit is shown raw", 500007, 1, 5, "", u"odd %s"},
        {"an empty result shows nothing", 500008, 5, 0, "", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        // Clear empties the list, so it is filled again for each row; without this the Aria row
        // would find no entry 1.
        g_StageNameList = {StageNameEntry{}, e};
        ASSERT_TRUE(Send(2000, Text2000(c.id, c.kind, c.value, c.text)));
        if (c.shown.empty()) {
            EXPECT_TRUE(LinesOf(g_SystemMsg).empty());
        } else {
            EXPECT_EQ(LinesOf(g_SystemMsg), (std::vector<Line>{{c.shown, 255, 255, 255, 1000}}));
        }
    }
}

// A guarded text is shown twice over, white in the second list and red in the main one, and a
// repeat must hold back both.
TEST_F(ServerTextMessages, AGuardedTextShowsOnceInHalfAnHourUnlessAnotherIdCameBetween) {
    const Line second{u"guarded 1", 255, 255, 255, 1800}, red{u"guarded 1", 255, 0, 0, 1600};
    ASSERT_TRUE(Send(2000, Text2000(1051143, 1, 1)));
    EXPECT_EQ(LinesOf(g_SystemMsg2), std::vector<Line>{second});
    EXPECT_EQ(LinesOf(g_SystemMsg), std::vector<Line>{red});
    Clear();
    // The guard is set by hand after Clear, which has just reset it, as if the text had been shown
    // this very moment.
    g_nLastGuardedTextId = 1051143;
    g_dwLastGuardedTextTime = plat::clock::Ms();
    ASSERT_TRUE(Send(2000, Text2000(1051143, 1, 1), true));
    EXPECT_TRUE(LinesOf(g_SystemMsg2).empty()) << "a repeat within the time shows nothing";
    EXPECT_TRUE(LinesOf(g_SystemMsg).empty());
    // Another text of the second list restarts the guard.
    ASSERT_TRUE(Send(2000, Text2000(500002, 1, 3)));
    ASSERT_TRUE(Send(2000, Text2000(1051143, 1, 1)));
    // 500002 has no red line of its own, so the second list gains two lines here and the main list
    // one.
    EXPECT_EQ(LinesOf(g_SystemMsg2), (std::vector<Line>{{u"second 3", 255, 255, 255, 1800}, second}));
    EXPECT_EQ(LinesOf(g_SystemMsg), std::vector<Line>{red});
    // Once the time has passed the same id shows again.
    Clear();
    g_nLastGuardedTextId = 1051143;
    // The start is moved back to one millisecond beyond the limit, which saves waiting the time
    // out.
    g_dwLastGuardedTextTime = plat::clock::Ms() - kGuardedTextMs - 1;
    ASSERT_TRUE(Send(2000, Text2000(1051143, 1, 1)));
    EXPECT_EQ(LinesOf(g_SystemMsg2), std::vector<Line>{second});
}

TEST_F(ServerTextMessages, AServerTextOfOnlyItsHeadIsDropped) {
    // Eight bytes end at offset 19, before the value at 20 and the text at 24. The id and kind are
    // good ones, so only the length can keep the line away.
    ASSERT_TRUE(Send(2000, Body(8, {{12, 4, 500001}, {16, 1, 1}})));
    EXPECT_TRUE(LinesOf(g_SystemMsg).empty());
}

// The closing codes show text 1150002 with the code less 1000, so -5 gives "closed (-1005)", and
// the code itself follows in brackets. Codes -4 and -1 have texts of their own and leave the
// connection open, as do 0 and 17, which share the unknown error.
TEST_F(ServerTextMessages, TheErrorCodeChoosesTheTextAndWhetherTheConnectionCloses) {
    struct Case {
        int32_t code;
        std::u16string text;
        bool closes;
    } const cases[] = {
        {-5, u"closed (-1005)[code:-5]", true}, {-4, u"busy[code:-4]", false},
        {-3, u"closed (-1004)[code:-3]", true}, {-2, u"closed (-1003)[code:-2]", true},
        {-1, u"refused[code:-1]", false},       {0, u"unknown error[code:0]", false},
        {17, u"unknown error[code:17]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Clear();
        // Even codes go wrapped and odd ones plain. The remainder of a negative odd number is -1
        // in C++, so comparing with 0 sorts the negative codes correctly too.
        ASSERT_TRUE(Send(2100, Body(4, {{12, 4, c.code}}), c.code % 2 == 0));
        EXPECT_TRUE(fixture::MessageBoxShows(31103));
        EXPECT_EQ(fixture::MessageBoxText(), c.text);
        EXPECT_EQ(g_bClosePending, c.closes ? 1 : 0);
        EXPECT_EQ(g_nCloseCode, c.closes ? c.code : 0);
    }
}

// The answer holds the player's place and then the pet's, each coordinate rounded to one decimal:
// 320.04 becomes 320.0 and 480.56 becomes 480.6. The pet is active in both cases, so it is the
// item in equipment slot 10 that decides whether its place or 0 is sent.
TEST_F(ServerTextMessages, ThePositionRequestIsAnsweredWithTheRoundedPlacesByteForByte) {
    struct Case {
        const char* name;
        bool petItem;
        float petX, petY;
    } const cases[] = {{"no pet item: the pet is 0", false, 0.0f, 0.0f}, {"the pet of the pet item", true, 355.0f, 402.0f}};
    fixture::PetRow row;
    ASSERT_TRUE(fixture::LoadPetRows({row}));
    jObject_PET* pet = project->GetPet(3);
    pet->m_bActive = true;
    pet->m_nOwnerId = kMe;
    pet->SetPos(355.0, 402.0);
    // Another player's pet is not the local player's.
    jObject_PET* other = project->GetPet(4);
    other->m_bActive = true;
    other->m_nOwnerId = kOther;
    other->SetPos(999.0, 999.0);
    me.SetPos(320.04, 480.56);
    size_t answers = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_MyInfoState.m_aEquip[10].nItemID = c.petItem ? row.id : 0;
        // Read before the request goes out, because the answer's header is expected to carry the
        // number that was current then.
        const uint32_t seq = g_PacketSeq;
        ASSERT_TRUE(Send(966, {}));
        // The peer keeps the answers of earlier cases, so the awaited count grows by one each time
        // and the newest answer is the last.
        ASSERT_TRUE(peer.WaitRequests(++answers, 3000));
        const auto sent = Received(967);
        ASSERT_EQ(sent.size(), answers);
        // The header takes 12 bytes and the four floats 16, which makes 28; the last 4 of the 32
        // bytes must stay zero.
        Bytes want(32, 0);
        WriteGameHeader(want.data(), kGameMagic, 967, 32, seq);
        const float place[4] = {320.0f, 480.6f, c.petX, c.petY};
        std::memcpy(want.data() + 12, place, sizeof place);
        EXPECT_EQ(sent.back(), want);
    }
}

TEST_F(ServerTextMessages, TheDailyMissionsAreKeptAboveLevel10AndAnnounceWhenNew) {
    // The first mission's number lies at 12, the three done flags at 36 to 38 and the bonus state
    // at 39, the last of the 28 body bytes.
    const auto record = [](int32_t value, uint8_t a, uint8_t b, uint8_t c, uint8_t mode) {
        return Body(28, {{12, 4, value}, {36, 1, a}, {37, 1, b}, {38, 1, c}, {39, 1, mode}});
    };
    // Level 10 is the last one that clears, and two maps clear at any level; 64/88 shows that
    // theme 64 as a whole is not barred. A stored record has state 0 when nothing is announced, 1
    // for the delayed banner and 4 for the bonus.
    struct Case {
        const char* name;
        uint8_t level;
        int theme, stage;
        Bytes body;
        bool copied;
        int state;
        uint32_t duration;
    } const cases[] = {
        {"level 10 clears them", 10, 2, 1, record(5, 0, 0, 0, 0), false, 0, 0},
        {"theme 64 stage 86 clears them", 11, 64, 86, record(5, 0, 0, 0, 0), false, 0, 0},
        {"theme 1 stage 91 clears them", 11, 1, 91, record(5, 0, 0, 0, 0), false, 0, 0},
        {"no first mission is only stored", 11, 2, 1, record(0, 0, 0, 0, 0), true, 0, 0},
        {"bonus state 2 is only stored", 11, 2, 1, record(5, 0, 0, 0, 2), true, 0, 0},
        {"new missions wait 7000 ms", 11, 2, 1, record(5, 0, 0, 0, 0), true, 1, 7000},
        {"a done mission without the latch waits", 11, 64, 88, record(5, 1, 0, 0, 0), true, 0, 0},
        {"bonus state 1 announces at once", 11, 2, 1, record(5, 1, 2, 3, 1), true, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        g_DailyMission.m_abRecord[12] = 9;  // a clear must wipe this
        g_MyInfoState.m_byLevel = c.level;
        g_nTheme = c.theme;
        g_nStage = c.stage;
        const uint32_t before = plat::clock::Ms();
        ASSERT_TRUE(Send(758, c.body));
        const CDailyMission& s = g_DailyMission;
        EXPECT_EQ(s.MissionId(0), c.copied ? *reinterpret_cast<const int32_t*>(c.body.data()) : 0);
        EXPECT_EQ(s.m_nNoticeState, c.state);
        EXPECT_EQ(s.m_dwStateDuration, c.duration);
        if (c.state) {
            // Both sides are unsigned distances from the moment before sending, so the check holds
            // even if the millisecond clock wraps in between, and a start earlier than that moment
            // becomes a huge number and fails.
            EXPECT_LE(s.m_dwStateStart - before, plat::clock::Ms() - before) << "started on arrival";
        }
        EXPECT_EQ(g_bDailyMissionLatch, 0);
        if (!c.copied) EXPECT_EQ(s.m_nBackFrame, -1) << "cleared";
    }
    // A mission done after a packet with none done finds the latch set: the banner starts.
    Clear();
    g_MyInfoState.m_byLevel = 11;
    // The same record left the state at 0 in the table above; the latch alone makes the
    // difference, and the message uses it up.
    g_bDailyMissionLatch = 1;
    ASSERT_TRUE(Send(758, record(5, 1, 0, 0, 0)));
    EXPECT_EQ(g_DailyMission.m_nNoticeState, 1);
    EXPECT_EQ(g_bDailyMissionLatch, 0);
    // Only the exact length is taken: a longer message is dropped whole.
    Clear();
    // Level 11 is needed so that the level cannot be what keeps the mission out; the map is still
    // 2/1 from the last row, which does not clear either.
    g_MyInfoState.m_byLevel = 11;
    Bytes longer = record(6, 0, 0, 0, 0);
    longer.resize(longer.size() + 4);
    ASSERT_TRUE(Send(758, longer));
    EXPECT_EQ(g_DailyMission.MissionId(0), 0);
}

TEST_F(ServerTextMessages, TheShortNoticesShowTheirTextsAndKeepTheirValues) {
    ASSERT_TRUE(Send(745, Body(5, {{12, 4, 77}, {16, 1, -3}})));
    // The value travels as the single byte 0xFD and must come back as -3, not 253.
    EXPECT_EQ(g_UdpClient.PeerValue(77, 99), -3);
    ASSERT_TRUE(Send(764, Body(8, {{12, 4, 3}, {16, 4, -9}}), true));
    EXPECT_EQ(LinesOf(g_SystemMsg), (std::vector<Line>{{u"pair 3/-9", 255, 255, 255, 1000}}));
    ASSERT_TRUE(Send(939, Body(24, {{12, 4, 1}, {16, 4, 2}, {20, 4, 3}, {24, 4, 4}, {28, 4, 5}, {32, 4, -6}})));
    EXPECT_EQ(std::vector<int32_t>(g_anSixValues, g_anSixValues + 6), (std::vector<int32_t>{1, 2, 3, 4, 5, -6}));
    for (const auto& [flag, text] : {std::pair{1, u"reward yes"}, std::pair{0, u"reward no"}}) {
        fixture::ResetMessageBox();
        ASSERT_TRUE(Send(984, Body(4, {{12, 1, flag}})));
        EXPECT_TRUE(fixture::MessageBoxShows(31102));
        EXPECT_EQ(fixture::MessageBoxText(), text);
    }
    // Any answer text left from the previous round would hide a missing one, so the box is reset
    // and the helper tip armed anew before each send.
    for (const auto& [value, text] : {std::pair{4, u"helper yes"}, std::pair{0, u"helper no"}}) {
        fixture::ResetMessageBox();
        helpertip::Arm();
        ASSERT_TRUE(Send(2040, Body(4, {{12, 4, value}})));
        EXPECT_EQ(fixture::MessageBoxText(), text);
        EXPECT_TRUE(helpertip::Shown());
    }
    // Starts from a real value, since Clear already leaves -1 and the reset would not show.
    g_nSelectionValue = 12;
    fixture::ResetMessageBox();
    ASSERT_TRUE(Send(2020, {}));
    EXPECT_EQ(g_nSelectionValue, -1);
    EXPECT_EQ(fixture::MessageBoxText(), u"selection gone");
}

// The labels and slots are filled first so that emptying them can be seen. The flag 1 also brings
// the usual box, so the window is emptied in addition to the notice.
TEST_F(ServerTextMessages, ARewardResultEmptiesTheRewardWindow) {
    CGUIDialog window(75041);
    for (int id : {75044, 75049}) {
        CGUIStatic* s = nullptr;
        ASSERT_TRUE(window.AddStatic(id, 0, 0, nullptr, 0, false, &s));
        s->SetText(u"a reward");
    }
    for (int id : {75042, 75045, 75046, 75047, 75048}) ASSERT_TRUE(window.AddSlot(id, 0, 0, 8800001, 24, 24, false));
    g_GUIManager.m_Dialogs.Add(&window);
    ASSERT_TRUE(Send(984, Body(4, {{12, 1, 1}})));
    // The list holds the address of a local, so the window is taken off it straight after the
    // message; the checks below read the window itself.
    g_GUIManager.m_Dialogs.Remove(g_GUIManager.m_Dialogs.IndexOf(&window));
    for (int id : {75044, 75049}) EXPECT_EQ(std::u16string(window.GetStatic(id)->GetText()), u"") << id;
    // Anything below 1 counts as an empty slot, whether 0 or -1 is stored.
    for (int id : {75042, 75045, 75046, 75047, 75048}) EXPECT_LT(window.GetSlot(id)->m_nShownId, 1) << id;
    EXPECT_EQ(fixture::MessageBoxText(), u"reward yes");
}

TEST_F(ServerTextMessages, AJobChangeAddsTheFirstJobLineOnlyBeforeTheFirstChange) {
    // A second job of -1 stands for a player who has not changed yet and gets the extra yellow
    // line; with 2 only the white line comes.
    for (const int8_t job : {int8_t{-1}, int8_t{2}}) {
        SCOPED_TRACE(job);
        Clear();
        g_MyInfoState.m_cJob2 = job;
        helpertip::Arm();
        ASSERT_TRUE(Send(2010, {}));
        std::vector<Line> want{{u"job changed", 255, 255, 255, 1000}};
        if (job == -1) want.push_back({u"first job", 255, 255, 0, 1600});
        EXPECT_EQ(LinesOf(g_SystemMsg), want);
        EXPECT_TRUE(helpertip::Shown());
    }
}

TEST_F(ServerTextMessages, TheCompanionValueGoesToThePlayerOfTheIndex) {
    ASSERT_TRUE(Send(1837, Body(8, {{12, 4, kMe}, {16, 4, 31}})));
    EXPECT_EQ(me.m_nCompanionValue, 31);
    EXPECT_EQ(Slot(2).m_nCompanionValue, 0);
    ASSERT_TRUE(Send(1837, Body(8, {{12, 4, kOther}, {16, 4, 8}}), true));
    EXPECT_EQ(Slot(2).m_nCompanionValue, 8);
    // Slots 2 and 5 both carry the other player's index, so the message must not stop at the first
    // match; slot 8 does not and keeps 0.
    EXPECT_EQ(Slot(5).m_nCompanionValue, 8) << "every slot of the index";
    EXPECT_EQ(Slot(8).m_nCompanionValue, 0);
    EXPECT_EQ(me.m_nCompanionValue, 31);
}

}  // namespace
