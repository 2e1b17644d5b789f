// The player value messages end to end: the loopback field server sends each, plain and in its
// wrapper, through the real sockets and framing; the client's table decodes it and its handler
// shows its lines and changes the player state.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CGUIListBox.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "net/CUdpClient.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/PlayerValueMessages.h"
#include "stage/MyStage.h"
#include "support/FakeQuestScripts.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/ItemFileWriter.h"
#include "support/LocalPlayerWorld.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"
#include "support/UdpPeers.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The type of v decides how many bytes are written, which is why callers spell out int32_t{...} or
// int16_t{...}. memcpy keeps unaligned offsets legal, and nothing checks the range: b must already
// hold at + sizeof v bytes.
template <typename T>
void Put(Bytes& b, size_t at, T v) {
    std::memcpy(&b[at], &v, sizeof v);
}

// Each text number gets a short format of its own, so a line shows which text was picked. The
// experience and pet losses have no sign in the text, since the negative number brings it (exp
// -150), while the points loss has a minus there and takes the magnitude.
const std::vector<std::pair<int32_t, std::string>> kTexts = {
    {1074009, "exp +%d"},         {1074011, "bonus map exp +%d"}, {1074012, "exp %d"},
    {1074010, "event7 +%d (%d)"}, {1015525, "event8 +%d (%d)"},   {1074614, "event9 +%d (%d)"},
    {1074625, "event10 +%d (%d)"}, {1113023, "pet +%d"},          {1113024, "pet %d"},
    {1113128, "pet2 +%d"},        {1113129, "pet2 %d"},           {1065025, "points +%d"},
    {1065026, "points -%d"},      {1071003, "spent %I64d"},       {1071004, "got %I64d"},
    {1050976, " and %d more"},    {1071006, "left: %s"},
};

struct Line {
    std::u16string text;
    int red, green, blue, life;
    bool operator==(const Line&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Line& l) {
    return o << std::string(l.text.begin(), l.text.end()) << " (" << l.red << "," << l.green << "," << l.blue << ","
             << l.life << ")";
}

// The system message lines in the order they were added.
std::vector<Line> Lines() {
    std::vector<Line> out;
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (g_SystemMsg.m_abUsed[i])
            out.push_back({g_SystemMsg.GetText(i), g_SystemMsg.m_anRed[i], g_SystemMsg.m_anGreen[i],
                           g_SystemMsg.m_anBlue[i], g_SystemMsg.GetLife(i)});
    return out;
}

// The messages change process-wide state, so TearDown resets the globals these tests share. A new
// test that changes another global has to reset it too, or later tests see the change.
class PlayerValueMessages : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        Start();
        m_strings.emplace(kTexts, std::vector<fixture::ChatBuffRow>{});
        ASSERT_TRUE(m_strings->Loaded());
        g_MyInfoState.m_bLoaded = true;
        g_SystemMsg = CSystemMsg();
    }
    void TearDown() override {
        m_strings.reset();
        MyInfoState& s = g_MyInfoState;
        s.m_bLoaded = false;
        s.m_i64Exp = 0;
        s.m_byLevel = 0;
        s.m_i64Money = 0;
        s.m_nFame = 0;
        s.m_nMaxMP = s.m_nMP = s.m_nHP = 0;
        s.m_nMsg904Value = 0;
        s.m_PetInfo.m_nPetValue2 = s.m_PetInfo.m_nPetValue3 = 0;
        s.m_PetInfo2.m_nPet2Value2 = s.m_PetInfo2.m_nPet2Value3 = 0;
        for (auto& e : s.m_aEquip) e.Clear();
        for (auto& page : s.m_aInven)
            for (auto& slot : page) slot.Clear();
        s.m_QuestData.clear();
        g_MyStage.m_bChangingStage = 0;
        g_MyStage.m_nCountdownTheme = -1;
        g_MyStage.m_bCountdownStarted = g_MyStage.m_bCountdownTold = 0;
        g_nCurrentEventKind = 0;
        g_bPremiumSwitch = 0;
        g_i64LastExpGain = 0;
        g_pVLKeeper = nullptr;
        g_pMyPlayer = nullptr;
        g_nAccountGrade = 0;
        g_bDevMsg.Set(false);
        g_nTheme = 0;
        g_SystemMsg = CSystemMsg();
        FieldSessionTest::TearDown();
    }
    // Sends the message (wrapped or plain), then message 904 with a value of its own, and pumps
    // until that has been applied: the first has been handled by then.
    void Deliver(uint16_t id, const Bytes& body, bool wrapped = true) {
        // Runs through 1 to 250 and back to 1 (0 gives 1, 249 gives 250, 250 gives 1). It is never
        // 0, the value TearDown leaves in m_nMsg904Value, and differs from the one before, so the
        // wait below cannot end on an old value.
        m_marker = static_cast<uint8_t>(m_marker % 250 + 1);
        Bytes value(4, 0);
        value[0] = m_marker;
        // The assertions here return from Deliver only; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(peer.SendMerged({fixture::GamePacket(id, body), fixture::GamePacket(904, value)}, wrapped));
        const int want = m_marker;
        ASSERT_TRUE(fixture::PumpMessagesUntil([want] { return g_MyInfoState.m_nMsg904Value == want; }, 3000));
    }
    // Body offsets: level at 0, experience at 4, the two pets' experience at 12 and 16, the bonus
    // at 24; the rest stays zero. The default level 9 is what the experience test expects in
    // m_byLevel.
    static Bytes Experience(uint64_t exp, int32_t pet1 = 0, int32_t pet2 = 0, int32_t bonus = 0, uint8_t level = 9) {
        Bytes b(28, 0);
        b[0] = level;
        Put(b, 4, exp);
        Put(b, 12, pet1);
        Put(b, 16, pet2);
        Put(b, 24, bonus);
        return b;
    }
    static Bytes Money(int64_t money, int64_t bonus = 0) {
        Bytes b(16, 0);
        Put(b, 0, money);
        Put(b, 8, bonus);
        return b;
    }

    std::optional<fixture::ScopedTextTables> m_strings;
    uint8_t m_marker = 0;
};

TEST_F(PlayerValueMessages, ExperienceShowsItsChangeByBonusAndEvent) {
    constexpr int64_t kBig = 5'000'000'000;
    // announcedTheme is the value expected in m_nCountdownTheme before the experience arrives, -1
    // for none. A gain with a bonus takes the text of event kind 7, 8, 9 or 10; with kind 6 it
    // shows no line, and on a loss the bonus does not change the text.
    struct Case {
        const char* what;
        int64_t before, after;
        int32_t bonus;
        int eventKind, announcedTheme;
        std::vector<Line> lines;
    } cases[] = {
        {"a gain", 100, 250, 0, 0, -1, {{u"exp +150", 50, 255, 50, 1600}}},
        {"a gain on the announced bonus map", 100, 250, 0, 0, 3, {{u"bonus map exp +150", 50, 255, 50, 1600}}},
        {"a loss", 250, 100, 0, 0, -1, {{u"exp -150", 255, 50, 50, 1600}}},
        {"a loss with a bonus", 250, 100, 40, 7, -1, {{u"exp -150", 255, 50, 50, 1600}}},
        {"no change", 250, 250, 0, 0, -1, {}},
        {"event 7", 100, 250, 40, 7, -1, {{u"event7 +150 (40)", 50, 255, 50, 1600}}},
        {"event 8", 100, 250, 40, 8, -1, {{u"event8 +150 (40)", 50, 255, 50, 1600}}},
        {"event 9", 100, 250, 40, 9, -1, {{u"event9 +150 (40)", 50, 255, 50, 1600}}},
        {"event 10", 100, 250, 40, 10, -1, {{u"event10 +150 (40)", 50, 255, 50, 1600}}},
        {"a bonus outside the events", 100, 250, 40, 6, -1, {}},
        {"past 32 bits", kBig, kBig + 123, 0, 0, -1, {{u"exp +123", 50, 255, 50, 1600}}},
        {"a gain past 32 bits", 0, kBig, 0, 0, -1, {{u"exp +5000000000", 50, 255, 50, 1600}}},
        // The difference of the far ends wraps as unsigned arithmetic does, without overflow.
        {"from the lowest to the highest", std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), 0, 0,
         -1, {{u"exp -1", 255, 50, 50, 1600}}},
    };
    // The player's theme equals announcedTheme in the bonus map case alone, so only that case
    // sends a countdown of 5 and the others send 0.
    g_nTheme = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_MyInfoState.m_i64Exp = c.before;
        g_nCurrentEventKind = c.eventKind;
        // A countdown notice on this theme announces it as the bonus map; a value of 0 ends it.
        Bytes countdown(4, 0);
        Put(countdown, 0, int32_t{c.announcedTheme == g_nTheme ? 5 : 0});
        Deliver(541, countdown);
        ASSERT_EQ(g_MyStage.m_nCountdownTheme, c.announcedTheme);
        g_SystemMsg = CSystemMsg();
        Deliver(91, Experience(static_cast<uint64_t>(c.after), 0, 0, c.bonus));
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(g_MyInfoState.m_i64Exp, c.after);
        EXPECT_EQ(g_MyInfoState.m_byLevel, 9);
        // The stored gain is set even where no line is shown: the case with event kind 6 expects
        // 250 - 100 = 150 here. From lowest to highest the difference is 2^64 - 1, which reads as
        // -1 when signed.
        EXPECT_EQ(g_i64LastExpGain, Difference64(c.after, c.before));
    }
}

// Each pet record keeps its packed stat word before its experience (the equipment list's order):
// the message's experience goes to the experience and leaves the word.
TEST_F(PlayerValueMessages, ThePetsExperienceIsComparedOnlyForCarriedPets) {
    MyInfoState& s = g_MyInfoState;
    // Equal to the experience sent below, so the player's own change is 0 and adds no line among
    // the pets' lines.
    s.m_i64Exp = 10;
    s.m_PetInfo.m_nPetValue2 = 7;
    s.m_PetInfo.m_nPetValue3 = 100;
    s.m_PetInfo2.m_nPet2Value2 = 9;
    s.m_PetInfo2.m_nPet2Value3 = 500;
    // Neither pet carried: nothing shown or stored.
    Deliver(91, Experience(10, 150, 400));
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(s.m_PetInfo.m_nPetValue3, 100);
    // Equipment slot 10 carries the first pet and slot 15 the second. With both filled, 150
    // against the stored 100 gives +50 and 400 against 500 gives -100.
    s.m_aEquip[10].nItemID = 9210001;
    s.m_aEquip[15].nItemID = 7841001;
    Deliver(91, Experience(10, 150, 400), false);
    EXPECT_EQ(Lines(), (std::vector<Line>{{u"pet +50", 50, 255, 50, 1600}, {u"pet2 -100", 255, 50, 50, 1600}}));
    EXPECT_EQ(s.m_PetInfo.m_nPetValue3, 150);
    EXPECT_EQ(s.m_PetInfo2.m_nPet2Value3, 400);
    EXPECT_EQ(s.m_PetInfo.m_nPetValue2, 7) << "the first pet's stat word";
    EXPECT_EQ(s.m_PetInfo2.m_nPet2Value2, 9) << "the second pet's stat word";
    // A zero in the message leaves the stored value.
    g_SystemMsg = CSystemMsg();
    Deliver(91, Experience(10, 0, 400));
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(s.m_PetInfo.m_nPetValue3, 150);
}

TEST_F(PlayerValueMessages, PointsChangesAreShownAndAddedUnlessTheStageIsChanging) {
    // fame is the total expected from a start of 10: 10 + 5 = 15 and 10 - 3 = 7. A change of 0
    // takes the loss text and reads points -0; while the stage is changing, the message neither
    // shows nor adds.
    struct Case {
        int32_t change;
        bool changing;
        std::vector<Line> lines;
        int32_t fame;
    } cases[] = {
        {5, false, {{u"points +5", 255, 255, 255, 1600}}, 15},
        {-3, false, {{u"points -3", 255, 255, 255, 1600}}, 7},
        {0, false, {{u"points -0", 255, 255, 255, 1600}}, 10},
        {5, true, {}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.change << (c.changing ? " while changing" : ""));
        g_SystemMsg = CSystemMsg();
        g_MyInfoState.m_nFame = 10;
        g_MyStage.m_bChangingStage = c.changing ? 1 : 0;
        Bytes body(4, 0);
        Put(body, 0, c.change);
        Deliver(94, body);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(g_MyInfoState.m_nFame, c.fame);
    }
}

TEST_F(PlayerValueMessages, DevelopersSeeTheHitAndSpellPointsLine) {
    // The line needs both the switch and a fitting grade: 1 and 3 show it, while 0 and 4 leave it
    // out even with the switch on.
    struct Case {
        int grade;
        bool devMsg, shown;
    } cases[] = {{1, true, true}, {3, true, true}, {4, true, false}, {0, true, false}, {1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grade " << c.grade << " switch " << c.devMsg);
        g_SystemMsg = CSystemMsg();
        g_nAccountGrade = c.grade;
        g_bDevMsg.Set(c.devMsg);
        g_MyInfoState.m_nMaxMP = 0;  // no automatic item
        Bytes body(12, 0);
        Put(body, 0, int32_t{120});
        Put(body, 4, int32_t{30});
        Deliver(81, body);
        EXPECT_EQ(g_MyInfoState.m_nHP, 120);
        EXPECT_EQ(g_MyInfoState.m_nMP, 30);
        const std::vector<Line> want = c.shown ? std::vector<Line>{{u"MyHP -> 120 / MySP -> 30 ", 50, 100, 50, 1600}}
                                               : std::vector<Line>{};
        EXPECT_EQ(Lines(), want);
    }
}

TEST_F(PlayerValueMessages, LowSpellPointsUseTheFirstUnlockedAutomaticItemOfPage3) {
    MyInfoState& s = g_MyInfoState;
    // With a maximum of 1000 the cases meet at half: 501 leaves the item alone, 500 uses it, and
    // so does 0.
    s.m_nMaxMP = 1000;
    s.m_aInven[2][1].nItemID = 8843019;
    s.m_aInven[2][1].byFlag = 1;  // locked: passed over
    // Unlocked but not one of the automatic items, so slot 4 is passed over as well. Slot 6 is
    // then the first match, and slot 9 shows that a later one is not taken instead.
    s.m_aInven[2][4].nItemID = 8800200;
    s.m_aInven[2][6].nItemID = 8843029;
    s.m_aInven[2][9].nItemID = 8843011;
    struct Case {
        int32_t mp;
        bool used;
    } cases[] = {{501, false}, {500, true}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mp);
        // Requests add up over the loop, so each case counts from here: one more for the marker
        // alone, two when the item request comes before it.
        const size_t before = peer.Requests().size();
        Bytes body(12, 0);
        Put(body, 0, int32_t{800});
        Put(body, 4, c.mp);
        Deliver(81, body);
        // A request the test sends itself marks where the client's requests end.
        PKT_CS_458 marker;
        marker.Init();
        marker.Set<int32_t>(12, 0x4D4D0000 + c.mp);
        g_FieldServer.SendReq458(marker.Data());
        const size_t want = before + (c.used ? 2 : 1);
        ASSERT_TRUE(peer.WaitRequests(want, 3000));
        const auto all = peer.Requests();
        // Waiting proves only that enough requests came. The exact count catches an item request
        // that should not have been sent, since it would stand before the marker.
        ASSERT_EQ(all.size(), want);
        if (c.used) {
            const Bytes& use = all[before].packet;
            ASSERT_EQ(use.size(), 16u);
            uint16_t id = 0;
            // The message id lies at byte 2 and the body starts at byte 12, with the page counted
            // from 1 (m_aInven[2] is 3) and the slot from 0.
            std::memcpy(&id, use.data() + 2, 2);
            EXPECT_EQ(id, 111);
            EXPECT_EQ(use[12], 3);
            EXPECT_EQ(use[13], 6);
        }
    }
    s.m_nMaxMP = s.m_nMP = s.m_nHP = 0;
}

TEST_F(PlayerValueMessages, MoneyShowsItsChangeAndTheVLKeeperGamesLines) {
    struct GameLine {
        std::u16string text;
        uint32_t colour;
    };
    // A loss is shown as its magnitude: 1234667 to 1234567 is spent 100. The bonus joins the text
    // only with premium on, and the game's list gets its two lines only for a loss while the
    // window is visible, the second with the new total grouped in threes.
    struct Case {
        const char* what;
        int64_t before, after, bonus;
        bool premium, gameOpen;
        std::vector<Line> lines;
        std::vector<GameLine> gameLines;
    } cases[] = {
        {"a gain", 100, 350, 0, false, false, {{u"got 250", 255, 255, 50, 1600}}, {}},
        {"a gain with a bonus, no premium", 100, 350, 20, false, false, {{u"got 250", 255, 255, 50, 1600}}, {}},
        {"a gain with a bonus and premium", 100, 350, 20, true, false, {{u"got 250 and 20 more", 255, 255, 50, 1600}},
         {}},
        {"a loss, no game", 1234667, 1234567, 0, false, false, {{u"spent 100", 255, 255, 50, 1600}}, {}},
        {"a loss, the game open", 1234667, 1234567, 0, false, true, {{u"spent 100", 255, 255, 50, 1600}},
         {{u"spent 100", 0xFF7FFF7Fu}, {u"left: 1,234,567", 0xFFFF7F7Fu}}},
        {"a gain, the game open", 100, 350, 0, false, true, {{u"got 250", 255, 255, 50, 1600}}, {}},
        {"no change", 100, 100, 0, false, true, {}, {}},
        {"past 32 bits", 10'000'000'000, 5'000'000'000, 0, false, false, {{u"spent 5000000000", 255, 255, 50, 1600}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_SystemMsg = CSystemMsg();
        g_MyInfoState.m_i64Money = c.before;
        g_bPremiumSwitch = c.premium ? 1 : 0;
        // The single-player window with its message list, shown when the case has it open.
        CVLKeeper game;
        // The list exists in each case, even with the window hidden, so an empty list there shows
        // that visibility decides and not that the lines had nowhere to go.
        ASSERT_TRUE(game.m_SoloDialog.AddListBox(CVLKeeper::kSoloList, 0, 0, 208, 85, nullptr, 0));
        game.m_SoloDialog.SetVisible(c.gameOpen);
        CGUIListBox* list = static_cast<CGUIListBox*>(game.m_SoloDialog.GetControl(CVLKeeper::kSoloList, GUI_CONTROL_LISTBOX));
        g_pVLKeeper = &game;
        Deliver(107, Money(c.after, c.bonus));
        // game lives for one pass of the loop, so the global pointer is cleared before the
        // assertion below could leave the function.
        g_pVLKeeper = nullptr;
        EXPECT_EQ(Lines(), c.lines);
        ASSERT_EQ(static_cast<size_t>(list->GetSize()), c.gameLines.size());
        for (size_t i = 0; i < c.gameLines.size(); ++i) {
            EXPECT_EQ(std::u16string(list->GetItem(static_cast<int>(i))->strText), c.gameLines[i].text);
            EXPECT_EQ(list->GetItem(static_cast<int>(i))->dwColor, c.gameLines[i].colour);
        }
        EXPECT_EQ(g_MyInfoState.m_i64Money, c.after);
    }
}

TEST_F(PlayerValueMessages, TheEquipmentSendsOneSyncWithAPlayerAndTellsTheVLKeeperGame) {
    constexpr int kMe = 7, kTheme = 2, kStage = 3;
    fixture::UdpPeerMap peers(1, 20, kTheme, kStage);
    const UdpGameHooks savedHooks = g_UdpGame;
    // The UDP client broadcasts while the game says it has its own player.
    g_UdpGame.myPlayer = [](int* state) {
        if (state) *state = 0;
        return g_pMyPlayer != nullptr;
    };
    ASSERT_TRUE(fixture::OpenUdpSession(kMe, kTheme, kStage, peers));
    fixture::LocalPlayerWorld world(16, 12, fixture::FloorRow(16, 8, 10), {3, 2});
    g_pProject = world.project.get();
    const int savedIndex = g_nMyPlayerIndex;
    g_nMyPlayerIndex = kMe;
    g_nTheme = kTheme;
    g_nStage = kStage;
    jObject_MyPlayer me;
    me.m_nServerId = kMe;
    me.SetPos(200.0, 150.0);
    // The single-player window starts the soul suction on side A; else the two-player window
    // tells the state code of the local side (10 side A, 22 side B) to the opponent and server.
    struct Case {
        // suction is the kind expected on side A, 0 for none; sentState is the code the server
        // should receive, -1 for no message. The first case has both windows visible and expects
        // the suction without a state message, so the single-player window comes first.
        bool player;
        bool solo, duel;
        uint8_t sideA;
        int suction, sentState;
    } cases[] = {
        {true, true, true, 1, 200, -1}, {false, false, true, 1, 0, 10}, {false, false, true, 0, 0, 22},
        {true, false, false, 1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.player << " windows " << c.solo << c.duel << " side A "
                                        << int(c.sideA));
        g_pMyPlayer = c.player ? &me : nullptr;
        CVLKeeper game;
        game.m_SoloDialog.SetVisible(c.solo);
        game.m_DuelDialog.SetVisible(c.duel);
        game.m_bSideA = c.sideA;
        g_pVLKeeper = &game;
        Deliver(101, Bytes(2344 - 12, 0));
        g_pVLKeeper = nullptr;
        int sent = -1;
        for (const auto& d : peers.Server().All(c.sentState >= 0 ? 300 : 50)) {
            uint16_t id = 0;
            std::memcpy(&id, d.data() + 2, 2);
            if (id == 560 && d.size() == 20) sent = d[16];
        }
        EXPECT_EQ(sent, c.sentState);
        const auto got = peers.Peer(0).All(c.player ? 300 : 50);
        // Has to stop the test on a wrong count, because got[0] is read next. One datagram is due
        // with a player and none without.
        ASSERT_EQ(got.size(), c.player ? 1u : 0u);
        if (c.player) {
            uint16_t id = 0;
            int32_t index = 0;
            std::memcpy(&id, got[0].data() + 2, 2);
            std::memcpy(&index, got[0].data() + 12, 4);
            EXPECT_EQ(id, 38);
            EXPECT_EQ(index, kMe);
            EXPECT_EQ(got[0].size(), 124u);
        }
        EXPECT_EQ(game.m_SideA.nSuctionTimer, c.suction ? 80 : 0);
        EXPECT_EQ(game.m_SideA.nSuctionKind, c.suction);
    }
    g_pVLKeeper = nullptr;
    // me is a local object and world holds the project, so both globals are cleared before these
    // go out of scope.
    g_pMyPlayer = nullptr;
    g_pProject = nullptr;
    g_nMyPlayerIndex = savedIndex;
    g_nStage = 0;
    fixture::CloseUdpSession();
    g_UdpGame = savedHooks;
}

TEST_F(PlayerValueMessages, OnlyItemsOfKind17PlayAnEffect) {
    fixture::ItemFileWriter w;
    struct Item {
        int32_t id;
        uint32_t kind;
        int32_t subKind;
        uint8_t sex;  // the record's first byte, the sex requirement: never the kind
    } items[] = {{8800700, 17, 5, 0}, {8800701, 16, 5, 0}, {8800702, 17, 4, 0}, {8800703, 0, 5, 17}};
    for (const Item& i : items) {
        auto r = fixture::MakeItem<ItemRec8800000>(i.id);
        r.sexLimit = i.sex;
        // The handler's kind comes from d1 and its sub-kind from baseValue. The last item has
        // sub-kind 5 as well, so only its kind of 0 keeps the effect from playing.
        r.d1 = i.kind;
        r.baseValue = i.subKind;
        w.items.cat11.Append(r);
    }
    const auto bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    fixture::LocalPlayerWorld world(16, 12, fixture::FloorRow(16, 8, 10), {3, 2});
    g_pProject = world.project.get();
    // Slot 3 holds the player whose server index is 42, so the message's user must be matched by
    // m_nServerId and not used as a slot.
    jObject_Player& other = *g_pProject->GetPlayer(3);
    other.m_bActive = true;
    other.m_nServerId = 42;
    struct Case {
        int32_t user, item;
        int timer;
    } cases[] = {
        {42, 8800700, 200},  // kind 17, sub-kind 5: the user's firework timer
        {42, 8800701, 0},    // kind 16
        {42, 8800703, 0},    // kind 0 whose sex byte reads 17
        {42, 8800702, 0},    // a sub-kind without an effect
        {42, 8800999, 0},    // unknown to the item data
        {43, 8800700, 0},    // nobody of that index
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.user << " " << c.item);
        // Otherwise the 200 set by the first case would still stand in the cases that expect 0.
        other.m_nFireworkTimer = 0;
        Bytes body(16, 0);
        Put(body, 0, c.user);
        Put(body, 4, int16_t{100});
        Put(body, 6, int16_t{200});
        Put(body, 8, c.item);
        Deliver(113, body);
        EXPECT_EQ(other.m_nFireworkTimer, c.timer);
    }
    other.m_bActive = false;
    g_pProject = nullptr;
    const auto empty = fixture::ItemFileWriter().Plain();
    g_ItemManager.LoadItemBytes(empty.data(), empty.size());
}

TEST_F(PlayerValueMessages, TheCollectQuestLineCountsTheItemsTabAgainstTheScriptsGoal) {
    fixture::ItemFileWriter w;
    w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8800500, u"Herb"));
    const auto bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    fixture::FakeQuestScripts scripts;
    scripts.Install(OpenScriptState());
    scripts.texts[{"getName", 5}] = u"Herbs";
    // SetInt takes the result third, after the function name and quest number, and further
    // arguments of the script call behind it: goal 1 of quest 5 is 3 pieces of item 8800500.
    scripts.SetInt("getGoalItemKind", 5, 1);
    scripts.SetInt("getGoalItem", 5, 8800500, 1);
    scripts.SetInt("getGoalItemCount", 5, 3, 1);
    g_MyInfoState.m_QuestData[5].state = 1;
    g_MyInfoState.m_QuestData[6].state = 2;  // done: never asked
    scripts.SetInt("getGoalItemKind", 6, 1);
    scripts.SetInt("getGoalItem", 6, 8800500, 1);
    scripts.SetInt("getGoalItemCount", 6, 1, 1);
    // Tabs count from 1 and m_aInven from 0, hence tab - 1 below; the assertion keeps a tab of 0
    // or less from becoming a negative index.
    const int tab = g_ItemManager.GetInvenTab(8800500, -1);
    ASSERT_GE(tab, 1);
    struct Case {
        int count;
        const char16_t* line;
    } cases[] = {{2, u"Herbs - (Herb)  2 / 3\n"}, {3, u"Herbs - (Herb)  3 / 3\n"}, {4, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        g_SystemMsg = CSystemMsg();
        g_MyInfoState.m_aInven[tab - 1][0].nItemID = 8800500;
        // The count is split over slots 0 and 9, so the whole tab has to be added up: 2 is 1 + 1,
        // 3 is 2 + 1, 4 is 3 + 1. Progress is shown up to and including the goal of 3; at 4 there
        // is no line.
        g_MyInfoState.m_aInven[tab - 1][0].sCount = static_cast<int16_t>(c.count - 1);
        g_MyInfoState.m_aInven[tab - 1][9].nItemID = 8800500;
        g_MyInfoState.m_aInven[tab - 1][9].sCount = 1;
        ReportCollectQuestProgress(8800500);
        const std::vector<Line> want = c.line ? std::vector<Line>{{c.line, 255, 255, 50, 1600}} : std::vector<Line>{};
        EXPECT_EQ(Lines(), want);
    }
    // Another item names no goal.
    g_SystemMsg = CSystemMsg();
    ReportCollectQuestProgress(8800501);
    EXPECT_TRUE(Lines().empty());
    // One call for each of the four reports, the three cases and the other item, all for quest 5.
    // Asking the finished quest 6 as well would make it 8.
    EXPECT_EQ(scripts.callsOf["getGoalItemKind"], 4);
    CloseScriptState();
    const auto empty = fixture::ItemFileWriter().Plain();
    g_ItemManager.LoadItemBytes(empty.data(), empty.size());
}

TEST(Int64Format, EveryIntegerConversionTakesAWholeArgument) {
    // Width, left alignment and zero padding apply to the 64-bit values, and %% takes no argument.
    // A format that wants more arguments than given, or that has %s, comes out unchanged as a
    // whole.
    struct Case {
        const char16_t* fmt;
        std::vector<int64_t> args;
        const char16_t* out;
    } cases[] = {
        {u"%d", {5'000'000'000}, u"5000000000"},
        {u"%I64d and %lld", {-7, 8}, u"-7 and 8"},
        {u"%5d|%-4d|%03d", {42, 7, -5}, u"   42|7   |-05"},
        {u"100%% of %d", {3}, u"100% of 3"},
        {u"%d %d", {1}, u"%d %d"},  // too few arguments: the text as it stands
        {u"%s", {1}, u"%s"},
        {u"plain", {}, u"plain"},
    };
    for (const Case& c : cases) {
        char16_t out[64];
        FormatWithInt64s(out, 64, c.fmt, c.args.data(), static_cast<int>(c.args.size()));
        EXPECT_EQ(std::u16string(out), c.out) << std::string(c.fmt, c.fmt + std::char_traits<char16_t>::length(c.fmt));
    }
    char16_t small[4];
    // The size counts the terminator: 4 leaves room for 3 characters, so 123456 is cut to 123. The
    // temporary vector lives until the call returns.
    FormatWithInt64s(small, 4, u"%d", std::vector<int64_t>{123456}.data(), 1);
    EXPECT_EQ(std::u16string(small), u"123");
}

}  // namespace
