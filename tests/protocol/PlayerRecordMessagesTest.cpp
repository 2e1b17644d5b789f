// The player records end to end: a loopback field server sends the players-in-sight list, the
// player information and the equipment change through the real sockets, framing, server
// wrapper and LZF; the client's table decodes them, the stage fills its player pool, and the
// characters it made are drawn into the back buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/SceneState.h"
#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/WarpAnswer.h"
#include "stage/MyStage.h"
#include "support/QuestHelperDialogs.h"
#include "ui/InterfaceHiding.h"
#include "support/AvatarPacks.h"
#include "support/FieldDelivery.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/PlayerRecordWriter.h"
#include "support/PumpMessages.h"
#include "support/TestDisplay.h"
#include "support/TitleNicknameTable.h"
#include "world/jMap.h"
#include "media/device/jD3DDevice.h"
#include "world/jProject.h"

namespace {

using Bytes = std::vector<uint8_t>;
// Two bodies of different colour let a test tell from a single pixel which of them was drawn.
constexpr int32_t kBody = 9000001, kBody2 = 9000002;
// Opaque red and blue (A1R5G5B5) in the packs, as the R5G6B5 back buffer shows them.
constexpr uint16_t kBodyPx = 0xFC00, kBody2Px = 0x801F;
// The back buffer has no alpha bit and one more bit of green. Red therefore moves up one place,
// from 0xFC00 to 0xF800, and blue keeps its low five bits, from 0x801F to 0x001F.
constexpr uint16_t kBodyShown = 0xF800, kBody2Shown = 0x001F;

// Gives each test a running field session and an empty project whose player pool the delivered
// records fill. A test builds records with the writers, hands them to Deliver and then looks at
// the result through InPool, InUse or the stage's local player. The stage and the map numbers are
// globals, so SetUp points them at this fixture's members and TearDown clears them again.
class PlayerRecordMessages : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(packs.Ready());
        g_nCodePage = 1252;
        // Large enough for each place Entry can give: x goes up to 40 + 19 * 190 = 3650 and y up
        // to 100 + 9 * 180 = 1720.
        map.SetBounds(RECT{0, 0, 4000, 2000});
        project.m_pMap = &map;
        g_pProject = &project;
        g_MyStage.m_pMyPlayer = nullptr;
        g_nTheme = 1, g_nStage = 1;
        g_nNextTheme = g_nNextStage = 0;
        g_MyInfoState.m_bLoaded = true;
        // Comes last, so that the project, map and map numbers are in place before a message can
        // arrive.
        Start();
    }
    // The map and project are members of the fixture and die with it, so the global pointers to
    // them must be cleared here or they would dangle into the next test.
    void TearDown() override {
        FieldSessionTest::TearDown();
        g_MyStage.m_pMyPlayer = nullptr;
        project.m_pMap = nullptr;
        g_pProject = nullptr;
        g_nTheme = g_nStage = 0;
        g_nNextTheme = g_nNextStage = -1;
        g_nFieldTheme = g_nFieldStage = 0;
        g_nMyPlayerIndex = -1;
        g_MyInfoState.m_bLoaded = false;
        g_MyInfoState.m_i64Money = 0;
    }
    // Sends the messages in one write, then a money message, and pumps until the money has
    // arrived: the messages before it have been handled by then.
    void Deliver(std::vector<Bytes> packets, bool wrapped) {
        // A failed assertion leaves only Deliver, not the test that called it. The test goes on,
        // so a pointer it looks up afterwards still needs its own check.
        ASSERT_TRUE(fixture::DeliverInOrder(peer, std::move(packets), wrapped));
    }
    // Spreads ids over a grid of 20 columns and 10 rows, so 200 ids in a row get 200 different
    // places. Id 1021 has column 1 and row 1 and stands at 230, 280. Odd ids get gender 1 and even
    // ones 0, which the tests read back as kinds 1001 and 1002.
    static fixture::PlayerSightWriter Entry(int32_t id) {
        fixture::PlayerSightWriter w;
        const std::string name = "P" + std::to_string(id);
        w.Id(id).Name(name).Pos(static_cast<int16_t>(40 + (id % 20) * 190), static_cast<int16_t>(100 + (id / 20 % 10) * 180))
            .Gender(static_cast<uint8_t>(id % 2)).Body(kBody).ShowAll();
        return w;
    }
    // Gives null for an id that is not in sight. A player held twice would not show here, which is
    // why tests also count the slots with InUse.
    jObject_Player* InPool(int id) { return g_MyStage.FindPlayerInSight(id); }
    int InUse() {
        int n = 0;
        for (jObject_Player& p : project.m_Players) n += p.m_bActive ? 1 : 0;
        return n;
    }

    // The device comes first: the packs' pictures are read into textures as they are installed.
    fixture::TestDisplay display{640, 480};
    fixture::ScopedAvatarPacks packs{{{kBody, 65, kBodyPx, 8, 8}, {kBody2, 65, kBody2Px, 8, 8}}};
    jMap map;
    jProject project;
};

}  // namespace

TEST_F(PlayerRecordMessages, ASightListOf200FillsThePool) {
    std::vector<fixture::PlayerSightWriter> entries;
    // 200 entries is the longest list tried that is accepted; a count of 300 is dropped in the
    // next test.
    for (int32_t id = 1000; id < 1200; ++id) entries.push_back(Entry(id));
    Deliver({fixture::GamePacket(68, fixture::PlayerListBody(entries))}, true);
    EXPECT_EQ(InUse(), 200);
    for (int32_t id = 1000; id < 1200; ++id) {
        jObject_Player* p = InPool(id);
        ASSERT_NE(p, nullptr) << id;
        const std::string digits = std::to_string(id);
        EXPECT_EQ(std::u16string(p->m_szName.c_str()), u"P" + std::u16string(digits.begin(), digits.end()));
        EXPECT_EQ(p->m_nKind, id % 2 == 1 ? 1001 : 1002) << id;
        EXPECT_EQ(p->GetX(), 40 + (id % 20) * 190) << id;
    }
    // The same list again creates nobody.
    Deliver({fixture::GamePacket(68, fixture::PlayerListBody(entries))}, false);
    // A known id must reuse its slot. If the second list took new slots, the count would rise
    // above 200 while each lookup by id still succeeded.
    EXPECT_EQ(InUse(), 200);
}

TEST_F(PlayerRecordMessages, AListTakesOnlyTheEntriesThatArrived) {
    // Count 5 with three entries, then count 300 with two (above 200: dropped), then a negative
    // count (dropped too).
    std::vector<fixture::PlayerSightWriter> three = {Entry(1), Entry(2), Entry(3)};
    // The second argument of PlayerListBody replaces the count written in front, so the count and
    // the number of entries can disagree.
    std::vector<fixture::PlayerSightWriter> two = {Entry(4), Entry(5)};
    // The entry itself is whole, so only the negative count can be the reason for dropping it.
    Bytes none = fixture::PlayerListBody({Entry(6)}, -3);
    Deliver({fixture::GamePacket(68, fixture::PlayerListBody(three, 5)), fixture::GamePacket(68, fixture::PlayerListBody(two, 300)),
             fixture::GamePacket(68, none)},
            true);
    // The first list gives its three entries despite a count of 5; the other two lists add nobody.
    EXPECT_EQ(InUse(), 3);
    EXPECT_EQ(InPool(4), nullptr);
    EXPECT_EQ(InPool(6), nullptr);
    // A half entry at the end does not count.
    Bytes cut = fixture::PlayerListBody({Entry(7), Entry(8)});
    // Cuts into the second entry while the count still says 2. The whole entry before it must be
    // kept.
    cut.resize(cut.size() - 10);
    Deliver({fixture::GamePacket(68, cut)}, false);
    EXPECT_NE(InPool(7), nullptr);
    EXPECT_EQ(InPool(8), nullptr);
}

TEST_F(PlayerRecordMessages, EntriesWithANegativeIdAndListsToTheSkippedMapsApplyNothing) {
    // The bad entry stands first, so finding player 10 in the pool shows that it is stepped over
    // and does not end the list.
    fixture::PlayerSightWriter bad = Entry(9);
    bad.Id(-1);
    Deliver({fixture::GamePacket(68, fixture::PlayerListBody({bad, Entry(10)}))}, true);
    EXPECT_EQ(InUse(), 1);
    g_nFieldTheme = 77;
    Deliver({fixture::GamePacket(68, fixture::PlayerListBody({Entry(11)}))}, true);
    // Theme 77 was skipped at stage 0, whereas theme 1 is skipped here at stage 90. Each list
    // carries an id not used before, so an applied one would raise the count.
    g_nFieldTheme = 1, g_nFieldStage = 90;
    Deliver({fixture::GamePacket(68, fixture::PlayerListBody({Entry(12)}))}, true);
    EXPECT_EQ(InUse(), 1);
}

TEST_F(PlayerRecordMessages, PlayerInformationMakesTheLocalAndAnotherPlayer) {
    fixture::PlayerInfoWriter mine;
    // A record with the local player's own index makes the local player; any other id goes to the
    // pool.
    mine.Id(g_nMyPlayerIndex).Name("Selwyn").Pos(700, 400).Gender(1).Body(kBody);
    fixture::PlayerInfoWriter other;
    other.Id(2000).Name("Ysolde").Guild("Heron").Pos(299, 300).Gender(2).Body(kBody2);
    Deliver({fixture::GamePacket(30, mine.Bytes()), fixture::GamePacket(30, other.Bytes())}, true);
    ASSERT_NE(g_MyStage.m_pMyPlayer, nullptr);
    EXPECT_EQ(std::u16string(g_MyStage.m_pMyPlayer->m_szName.c_str()), u"Selwyn");
    jObject_Player* p = InPool(2000);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::u16string(p->m_szGuildName.c_str()), u"Heron");
    EXPECT_EQ(p->m_nKind, 1002);
    EXPECT_EQ(p->GetDirection(), 1);
    // Two records arrived but only one slot is in use, since the local player is not kept among
    // the pool's players.
    EXPECT_EQ(InUse(), 1);
    // A record shorter than the whole information is refused.
    const int before = FieldDecodeRefusals();
    fixture::PlayerInfoWriter third;
    third.Id(2001).Body(kBody);
    Bytes cut = third.Bytes();
    // Unlike a sight list, which keeps the entries that are whole, this record is refused
    // altogether when it is cut short.
    cut.resize(399);
    Deliver({fixture::GamePacket(30, cut)}, false);
    EXPECT_EQ(FieldDecodeRefusals(), before + 1);
    EXPECT_EQ(InPool(2001), nullptr);
}

TEST_F(PlayerRecordMessages, TheRecordsTitleIsWornByTheLocalPlayerAndShownOverAnother) {
    // The title window's rows: Pathfinder (12) row 0, Hero (30) row 1.
    const fixture::ScopedTitleNicknameTable titles({{12, 1, "Pathfinder"}, {20, 0, "Unlisted"}, {30, 1, "Hero"}});
    ASSERT_TRUE(titles.Loaded());
    const struct {
        int32_t mine, other;
        std::u16string myTitle, otherTitle;
    } cases[] = {{30, 12, u"Hero", u"Pathfinder"}, {-1, 20, u"", u""}, {12, 99, u"Pathfinder", u""}};
    int32_t id = 2100;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mine << "/" << c.other);
        fixture::PlayerInfoWriter mine;
        mine.Id(g_nMyPlayerIndex).Name("Selwyn").Pos(700, 400).Gender(1).Body(kBody).Title(c.mine);
        fixture::PlayerInfoWriter other;
        // A new id for each case makes a new player, 2101 to 2103, so a title left from an earlier
        // case cannot be mistaken for this one's. The local player stays the same throughout.
        other.Id(++id).Name("Ysolde").Pos(299, 300).Gender(2).Body(kBody2).Title(c.other);
        Deliver({fixture::GamePacket(30, mine.Bytes()), fixture::GamePacket(30, other.Bytes())}, true);
        ASSERT_NE(g_MyStage.m_pMyPlayer, nullptr);
        EXPECT_EQ(std::u16string(g_MyStage.m_pMyPlayer->m_szTitle), c.myTitle) << "after the job in the status window";
        jObject_Player* p = InPool(id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(std::u16string(p->m_szTitle.c_str()), c.otherTitle) << "over the player's name";
    }
}

TEST_F(PlayerRecordMessages, TheLocalPlayersRecordOffTheCombatMapsBringsTheMainHudPanelBack) {
    struct Case {
        int16_t fromTheme, fromStage, toTheme, toStage;
        // The panel comes back only on the step from a combat map to a map that is none. 10/21 to
        // 15/22 stays among them, and 1/1 to 2/1 never was on one, so neither brings it back. The
        // stage counts as well as the theme: 15/26 to 10/27 does leave them.
        bool shown;
    } const cases[] = {{10, 21, 1, 1, true},       {15, 26, 10, 27, true}, {10, 21, 15, 22, false},
                       {1941, 2, 1, 1, true},      {1941, 2, 1941, 3, false}, {1, 1, 2, 1, false}};
    fixture::ScopedQuestHelper helper;
    helper.Add();
    for (const Case& c : cases) {
        // Hidden again for each case, as the one before may have brought it back.
        helper.Show(false);
        // These globals are the map being left; the map in the record is the one arrived at.
        g_nTheme = c.fromTheme, g_nStage = c.fromStage;
        fixture::PlayerInfoWriter mine;
        mine.Id(g_nMyPlayerIndex).Name("Selwyn").Map(c.toTheme, c.toStage).Pos(700, 400).Gender(1).Body(kBody);
        Deliver({fixture::GamePacket(30, mine.Bytes())}, true);
        EXPECT_EQ(g_MyStage.IsHudPanelShown(), c.shown) << c.fromTheme << "/" << c.fromStage << " to " << c.toTheme
                                                        << "/" << c.toStage;
    }
    // This flag is a global that TearDown does not reset, so it is put back here.
    g_bInterfaceHidden = false;
}

// The running skill states a record carries reach the state handlers as the messages the field
// server would send: the local player is there first, so the stage takes them.
TEST_F(PlayerRecordMessages, TheRunningSkillStatesOfARecordReachThePlayer) {
    fixture::PlayerInfoWriter mine;
    mine.Id(g_nMyPlayerIndex).Name("Selwyn").Pos(700, 400).Gender(1).Body(kBody);
    fixture::PlayerInfoWriter other;
    other.Id(2100).Name("Ysolde").Pos(900, 300).Gender(2).Body(kBody2);
    other.Put<int8_t>(75, 90);             // state byte A: 702 of skill 33203
    other.Put<int8_t>(253, 6);             // toggle F: 958
    other.Put<int8_t>(259, 8);             // toggle H: 835 of skill 33506
    other.Put<int8_t>(349, 2);             // charge 2: 701 of kind 102
    other.Put<int32_t>(352, 4000);         // its value
    other.Put<int8_t>(356, 25);            // level byte: 702 of skill 14310 at 5
    other.Put<int8_t>(358, 1);             // aura: 842
    other.Put<int8_t>(359, 1);             // guard aura: 959
    fixture::PlayerSightWriter seen = Entry(2101);
    // A sight entry carries the same two states as the information record but at other offsets: 43
    // instead of 75, and 249 instead of 253.
    seen.Put<int8_t>(43, 81).Put<int8_t>(249, 3);  // state byte A and toggle F of the sight entry
    // The local player's record must come first, or the states of the two others would arrive
    // before the stage takes them.
    Deliver({fixture::GamePacket(30, mine.Bytes()), fixture::GamePacket(30, other.Bytes()),
             fixture::GamePacket(68, fixture::PlayerListBody({seen}))},
            true);
    ASSERT_NE(g_MyStage.m_pMyPlayer, nullptr);
    jObject_Player* p = InPool(2100);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_nSkill33203State, 90);
    EXPECT_EQ(p->m_Server.nGuard, 6);
    EXPECT_EQ(p->m_nMarkValue, 8);
    EXPECT_EQ(p->m_bAura2626, 1);
    EXPECT_FLOAT_EQ(p->m_Server.fStateValue2, 4000.0f);
    // The level byte of 25 is split in two: gauge level 5 here and skill 14310 in the next check.
    EXPECT_EQ(p->m_Server.byGauge1, 5);
    EXPECT_EQ(p->m_Server.nGaugeSkill, 14310);
    EXPECT_EQ(p->m_Server.abAura[1], 1);
    EXPECT_EQ(p->m_Server.abAura[2], 1);
    jObject_Player* q = InPool(2101);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->m_nSkill33203State, 81);
    EXPECT_EQ(q->m_Server.nGuard, 3);
}

TEST_F(PlayerRecordMessages, AnEquipmentChangeReachesEverySlotOfThePlayer) {
    Deliver({fixture::GamePacket(68, fixture::PlayerListBody({Entry(300)}))}, true);
    jObject_Player* p = InPool(300);
    ASSERT_NE(p, nullptr);
    fixture::PlayerEquipWriter eq;
    eq.Id(300).Body(kBody2);
    Deliver({fixture::GamePacket(92, eq.Bytes())}, true);
    // The pointer was taken before the change, so this also shows that the player kept its slot.
    // The new body must reach both the worn list and the body field.
    EXPECT_EQ(p->m_anWorn[11], kBody2);
    EXPECT_EQ(p->m_nBody, kBody2);
}

TEST_F(PlayerRecordMessages, AStateListOf200ReachesThePlayersInSight) {
    std::vector<fixture::PlayerSightWriter> entries;
    for (int32_t id = 1000; id < 1200; ++id) entries.push_back(Entry(id));
    // 200 state entries: the title id and player value P of each player.
    Bytes states(4 + 200 * 156, 0);
    const int32_t count = 200;
    std::memcpy(states.data(), &count, 4);
    for (int i = 0; i < 200; ++i) {
        // Each entry is 156 bytes behind the 4-byte count, with the id at 0, value P at 124 and
        // the title in the last 4 bytes, at 152. Entry 2 thus starts at 4 + 2 * 156 = 316.
        uint8_t* e = states.data() + 4 + i * 156;
        const int32_t id = 1000 + i, title = 5000 + i, valueP = 70 + i;
        std::memcpy(e, &id, 4);
        std::memcpy(e + 124, &valueP, 4);
        std::memcpy(e + 152, &title, 4);
    }
    // The sight list goes first because the states are looked for on players that it puts into the
    // pool.
    Deliver({fixture::GamePacket(68, fixture::PlayerListBody(entries)), fixture::GamePacket(545, states)}, true);
    for (int i = 0; i < 200; ++i) {
        jObject_Player* p = InPool(1000 + i);
        ASSERT_NE(p, nullptr) << i;
        // Title and value differ from player to player, so an entry applied to the wrong one would
        // be noticed.
        EXPECT_EQ(p->m_nTitleIndex, 5000 + i) << i;
        EXPECT_EQ(p->m_nValueP, 70 + i) << i;
    }
    // A count above what arrived takes the entries that did.
    Bytes three(4 + 3 * 156, 0);
    const int32_t many = 150;
    std::memcpy(three.data(), &many, 4);
    for (int i = 0; i < 3; ++i) {
        const int32_t id = 1000 + i, title = 9;
        std::memcpy(three.data() + 4 + i * 156, &id, 4);
        std::memcpy(three.data() + 4 + i * 156 + 152, &title, 4);
    }
    Deliver({fixture::GamePacket(545, three)}, false);
    EXPECT_EQ(InPool(1002)->m_nTitleIndex, 9);
    // Player 1003 would be the fourth entry, which never arrived, so it keeps 5000 + 3 from the
    // first list.
    EXPECT_EQ(InPool(1003)->m_nTitleIndex, 5003);
}

TEST_F(PlayerRecordMessages, PetAndDollValuesPassTheTableWithTheirWholeBody) {
    const int before = FieldDecodeRefusals();
    Deliver({fixture::GamePacket(263, fixture::CompanionValueBody(5, 2)),
             fixture::GamePacket(445, fixture::CompanionValueBody(5, 2))},
            true);
    EXPECT_EQ(FieldDecodeRefusals(), before);
    Bytes shortBody = fixture::CompanionValueBody(5, 2);
    shortBody.resize(7);
    Deliver({fixture::GamePacket(263, shortBody), fixture::GamePacket(445, shortBody)}, false);
    // Both messages are cut to 7 bytes and each adds one refusal.
    EXPECT_EQ(FieldDecodeRefusals(), before + 2);
}

TEST_F(PlayerRecordMessages, TheCharactersMadeAreDrawn) {
    ASSERT_TRUE(display.Ready());
    std::vector<fixture::PlayerSightWriter> entries;
    for (int32_t id : {20, 21, 22}) entries.push_back(Entry(id));
    fixture::PlayerInfoWriter other;
    other.Id(2000).Name("Ysolde").Pos(500, 300).Gender(2).Body(kBody2);
    Deliver({fixture::GamePacket(68, fixture::PlayerListBody(entries)), fixture::GamePacket(30, other.Bytes())}, true);
    // With the camera at the origin a map position is also a screen position, which the pixel
    // table relies on.
    map.SetCameraPos(0, 0);
    const RECT view = map.GetViewRect();
    // The back buffer must start at 0, since the check between the characters takes any other
    // value for something drawn.
    display.Device().Clear(0, 1.0f);
    for (jObject_Player& p : project.m_Players)
        if (p.m_bActive) p.DrawCharacter(view, 0xFFFFFFFF, 1.0f, 0);
    // The pixel table: each character's solid body at its place, nothing between them.
    struct Spot {
        int x, y;
        uint16_t px;
    };
    // Ids 20 to 22 fall in columns 0 to 2 of row 1 of Entry's grid, at x 40, 230 and 420 and y
    // 280. The last spot, x 135, lies midway between the first two, and its pixel of 0 marks a
    // place that must stay empty.
    const Spot spots[] = {
        {40 + 0 * 190, 100 + 1 * 180, kBodyShown},  // 20
        {40 + 1 * 190, 100 + 1 * 180, kBodyShown},  // 21
        {40 + 2 * 190, 100 + 1 * 180, kBodyShown},  // 22
        {500, 300, kBody2Shown},                    // 2000
        {40 + 1 * 190 - 95, 100 + 1 * 180, 0},   // between 20 and 21
    };
    for (const Spot& s : spots) {
        // The solid 8 x 8 frame covers its object's point or the pixels just above and left.
        bool found = false;
        // Looks up to 8 pixels to each side, the size of the frame, so the test does not depend on
        // where the picture is anchored. Neighbours are 190 pixels apart, so a search cannot reach
        // the next body.
        for (int dy = -8; dy <= 8 && !found; ++dy)
            for (int dx = -8; dx <= 8 && !found; ++dx) {
                uint16_t v = 0;
                if (display.Pixel(s.x + dx, s.y + dy, &v) && v == s.px && s.px != 0) found = true;
                // For the empty spot the meaning turns round: any pixel that is not 0 counts as
                // found, and the check below then expects nothing found.
                if (s.px == 0 && display.Pixel(s.x + dx, s.y + dy, &v) && v != 0) found = true;
            }
        EXPECT_EQ(found, s.px != 0) << s.x << "," << s.y;
    }
}
