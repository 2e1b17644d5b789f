// The property buffs of the local player's attacks: the property word, the timed buff and its
// icon, the end told to a loopback UDP peer and to the server's UDP socket, and the players'
// property flags of messages 501 and 502 through the field dispatcher.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "data/CItemManager.h"
#include "features/CItemProperty.h"
#include "net/CUdpClient.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/FieldMessageTable.h"
#include "support/BuffBarHolder.h"
#include "support/ItemFileWriter.h"
#include "support/UdpPeers.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int kMe = 7;
constexpr int kOther = 42;

// Copies the bytes out, so the offset needs no alignment. A read that would pass the end gives a
// zero value instead of failing, so check the datagram's size first wherever zero is the expected
// value.
template <typename T>
T At(const std::vector<uint8_t>& d, size_t o) {
    T v{};
    if (o + sizeof v <= d.size()) std::memcpy(&v, d.data() + o, sizeof v);
    return v;
}

// Builds a whole message, header included, so the offsets in both lists count from its first byte.
// The fourth header word is the 16-bit sum of the other three: for id 501 and length 20 it is
// 0x0105 + 501 + 20 = 0x030E. Nothing checks the offsets, so the length must cover each one, with
// four bytes for an int.
std::vector<uint8_t> Message(uint16_t id, uint16_t length, const std::vector<std::pair<size_t, int32_t>>& ints,
                             const std::vector<std::pair<size_t, uint8_t>>& bytes) {
    std::vector<uint8_t> p(length, 0);
    const uint16_t head[4] = {0x0105, id, length, static_cast<uint16_t>(0x0105 + id + length)};
    std::memcpy(p.data(), head, sizeof head);
    for (auto [at, v] : ints) std::memcpy(p.data() + at, &v, 4);
    for (auto [at, v] : bytes) p[at] = v;
    return p;
}

// Sets up what the buffs reach through globals: item data, a project with a map, the local player
// and the buff bar. The buff item ids are 8872001 + 10 x kind; records exist for kinds 1, 2 and 5,
// and the buff test relies on kind 3 having none.
class ItemPropertyBuffs : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::ItemFileWriter w;
        for (auto [id, seconds] : {std::pair{8872011, 1.0f}, {8872021, 2.5f}, {8872051, 0.5f}}) {
            ItemRec8800000 r = fixture::MakeItem<ItemRec8800000>(id);
            // The record keeps the seconds as a float's raw bytes in d2, so they are copied rather
            // than assigned.
            std::memcpy(&r.d2, &seconds, sizeof seconds);
            w.items.cat11.Append(r);
        }
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        project = std::make_unique<jProject>();
        map.SetBounds(RECT{0, 0, 800, 600});
        project->m_pMap = &map;
        g_pProject = project.get();
        g_nMyPlayerIndex = kMe;
        g_pMyPlayer = &me;
        bar.Show({});
    }
    void TearDown() override {
        fixture::CloseUdpSession();
        g_pMyPlayer = nullptr;
        // The map member is declared after the project and so is destroyed before it; clearing the
        // pointer keeps the project from holding a dead map.
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        // Loading an item file without records replaces the buff items, because g_ItemManager
        // outlives the test.
        const auto bytes = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
    }

    CItemProperty property;
    jObject_MyPlayer me;
    std::unique_ptr<jProject> project;
    jMap map;
    fixture::BuffBarHolder bar;
};

}  // namespace

// In these cases bits 0 to 2 hold the kind less five for kinds 6 to 10, the bits from 3 up hold
// the level, and bit 8 is set when kind and level are both above zero. Kind 8 at level 3 gives 3 |
// 3 << 3 | 0x100 = 0x011B.
TEST(ItemPropertyWord, KindLevelAndActiveBit) {
    struct Case {
        int kind, level;
        uint16_t word;
    } cases[] = {{8, 3, 0x011B}, {0, 0, 0}, {10, 10, 0x0155}, {6, 1, 0x0109},
                 {3, 2, 0x0110},  // a weapon roll: no kind in the word
                 {6, 0, 0x0001}, {-2, 4, 0x0020}, {7, 11, 0x0102}};
    // The last three cases leave the ranges: level 0 keeps the kind but loses bit 8, kind -2
    // leaves just 4 << 3 = 0x20, and level 11 drops out of the word while bit 8 stays set.
    for (const Case& c : cases) {
        CItemProperty p;
        p.m_nActiveKind = c.kind, p.m_nActiveLevel = c.level;
        EXPECT_EQ(p.EncodePropertyWord(), c.word) << c.kind << " " << c.level;
    }
}

TEST(ItemPropertyLookups, EffectKindsAndValuesByKindAndLevel) {
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(CItemProperty::GetAuraEffectKind(k), 2539 + k);
        EXPECT_EQ(CItemProperty::GetHitEffectKind(k), 2549 + k);
    }
    // Outside kinds 1 to 5 each lookup has its own fallback: the aura a fixed effect, the hit
    // none, and the skill lookup the effect passed as its second argument. Line by line below, a
    // third argument of 4 falls back the same way.
    for (int k : {0, 6, -1}) {
        EXPECT_EQ(CItemProperty::GetAuraEffectKind(k), 2031);
        EXPECT_EQ(CItemProperty::GetHitEffectKind(k), 0);
        EXPECT_EQ(CItemProperty::GetSkillEffectKind(k, 100, 1), 100);
    }
    EXPECT_EQ(CItemProperty::GetSkillEffectKind(1, 100, 1), 1600);
    EXPECT_EQ(CItemProperty::GetSkillEffectKind(5, 100, 1), 1612);
    EXPECT_EQ(CItemProperty::GetSkillEffectKind(2, 100, 2), 1617);
    EXPECT_EQ(CItemProperty::GetSkillEffectKind(5, 100, 2), 1623);
    EXPECT_EQ(CItemProperty::GetSkillEffectKind(1, 100, 3), 1526);
    EXPECT_EQ(CItemProperty::GetSkillEffectKind(5, 100, 3), 1530);
    EXPECT_EQ(CItemProperty::GetSkillEffectKind(3, 100, 4), 100);
    EXPECT_EQ(CItemProperty::GetPropertyValue(1, 1), 3);
    EXPECT_EQ(CItemProperty::GetPropertyValue(10, 1), 100);
    EXPECT_EQ(CItemProperty::GetPropertyValue(7, 2), 210);
    EXPECT_EQ(CItemProperty::GetPropertyValue(0, 1), 0);
    EXPECT_EQ(CItemProperty::GetPropertyValue(11, 2), 0);
    EXPECT_EQ(CItemProperty::GetPropertyValue(5, 3), 0);
}

TEST_F(ItemPropertyBuffs, ABuffRunsFortyStepsASecondWithItsIconAndKindFourHasNone) {
    property.ApplyBuff(4, false);
    for (int t : property.m_anBuffTimer) EXPECT_EQ(t, 0);
    EXPECT_EQ(property.m_nBuffItem, 0);
    EXPECT_FALSE(bar.Shows(8872021));

    property.ApplyBuff(2, false);
    EXPECT_EQ(property.m_nBuffItem, 8872021);
    // The timers are indexed by kind less one and count update steps: 2.5 s x 40 steps = 100.
    EXPECT_EQ(property.m_anBuffTimer[1], 100) << "2.5 s";
    EXPECT_TRUE(bar.Shows(8872021));
    property.ApplyBuff(2, false);
    EXPECT_EQ(bar.Dialog().GetControlCount(), 1) << "one icon per buff";

    // A buff item without item data starts nothing.
    property.ApplyBuff(3, false);
    EXPECT_EQ(property.m_anBuffTimer[2], 0);
    EXPECT_FALSE(bar.Shows(8872031));

    // With true as the second argument the call ends the buff at once, timer and icon together,
    // without waiting for an update.
    property.ApplyBuff(2, true);
    EXPECT_EQ(property.m_anBuffTimer[1], 0);
    EXPECT_FALSE(bar.Shows(8872021));
}

TEST_F(ItemPropertyBuffs, AClearedFlagEndsTheBuffOnTheNextStepAndThePeersAreTold) {
    fixture::UdpPeerMap peers{1, 10, 2, 1};
    ASSERT_TRUE(fixture::OpenUdpSession(kMe, 2, 1, peers));
    const int theme = g_nTheme, stage = g_nStage;
    g_nTheme = 2, g_nStage = 1;
    const UdpGameHooks saved = g_UdpGame;
    g_UdpGame.myPlayer = [](int* state) {
        if (state) *state = 0;
        return true;
    };
    property.ApplyBuff(2, false);
    // Kind 7 at level 4 encodes as 2 | 4 << 3 | 0x100 = 0x122, the word given to the player below,
    // so the state matches a running attack property before the buff ends.
    property.m_nActiveKind = 7, property.m_nActiveLevel = 4;
    property.m_byLastKind = 7, property.m_byLastLevel = 4;
    me.m_sHitAttrCode = 0x122;
    property.UpdateBuffs();
    EXPECT_EQ(property.m_anBuffTimer[1], 99);
    EXPECT_FALSE(peers.Peer(0).Next(50).has_value()) << "nothing while the buff runs";

    // The server clears the kind-2 flag of the local player.
    g_pItemProperty = &property;
    // Message 501 carries the player's id at offset 12 and one flag byte for each of kinds 1 to 4
    // from offset 16; the zero at 17 is kind 2.
    const auto m = Message(501, 20, {{12, kMe}}, {{16, 1}, {17, 0}, {18, 1}, {19, 1}});
    HandleFieldPacket(501, m.data(), static_cast<int>(m.size()));
    g_pItemProperty = nullptr;
    // The handler cuts the timer to 1 rather than 0. The next UpdateBuffs then runs the ordinary
    // expiry, which removes the icon, resets the property fields and tells the peers.
    EXPECT_EQ(property.m_anBuffTimer[1], 1);
    EXPECT_EQ(me.m_abyPropertyFlag[0], 1);
    EXPECT_EQ(me.m_abyPropertyFlag[1], 0);

    g_PacketSeq = 0x1234;
    property.UpdateBuffs();
    EXPECT_FALSE(bar.Shows(8872021));
    EXPECT_EQ(property.m_nActiveKind, 0);
    EXPECT_EQ(property.m_byLastKind, 255);
    EXPECT_EQ(property.m_byLastLevel, 255);
    EXPECT_EQ(me.m_sHitAttrCode, 0);
    const auto told = peers.Peer(0).Next(2000);
    ASSERT_TRUE(told.has_value());
    const auto& d = *told;
    ASSERT_EQ(d.size(), 76u);
    EXPECT_EQ(At<uint16_t>(d, 0), 0x0105);
    EXPECT_EQ(At<uint16_t>(d, 2), 45);
    EXPECT_EQ(At<uint16_t>(d, 4), 76);
    // The header sum again: 0x0105 + 45 + 76 = 0x017E.
    EXPECT_EQ(At<uint16_t>(d, 6), 0x017E);
    EXPECT_EQ(At<uint32_t>(d, 8), 0x1234u) << "the send counter";
    EXPECT_EQ(At<int32_t>(d, 12), kMe);
    EXPECT_EQ(At<int32_t>(d, 36), -1);
    EXPECT_EQ(d[40], 1);
    EXPECT_EQ(At<int32_t>(d, 44), 100);
    EXPECT_EQ(At<uint16_t>(d, 52), 0x0102);
    EXPECT_EQ(At<int32_t>(d, 56), -1);
    for (size_t o : {16, 24, 28, 48}) EXPECT_EQ(At<int32_t>(d, o), 0) << o;
    for (size_t o = 60; o < 76; ++o) EXPECT_EQ(d[o], 0) << o;
    const auto copy = peers.Server().Next(2000);
    ASSERT_TRUE(copy.has_value());
    ASSERT_EQ(copy->size(), 76u);
    EXPECT_EQ(At<int32_t>(*copy, 8), kMe) << "the server's copy carries the own id";
    // The two datagrams differ in bytes 8 to 11, where the peer gets the send counter and the
    // server the id; from byte 12 on they must agree.
    EXPECT_EQ(std::vector<uint8_t>(copy->begin() + 12, copy->end()), std::vector<uint8_t>(d.begin() + 12, d.end()));

    property.UpdateBuffs();
    EXPECT_FALSE(peers.Peer(0).Next(50).has_value()) << "the end is told once";
    g_UdpGame = saved;
    g_nTheme = theme, g_nStage = stage;
}

TEST_F(ItemPropertyBuffs, TheListCopiesEachPlayersFlagsAndKeepsItsCountToWhatArrived) {
    // The slots 3 and 9 differ from the server ids 42 and 43, so the flags arrive at the right
    // player only if the handler matches by server id.
    jObject_Player* a = project->GetPlayer(3);
    jObject_Player* b = project->GetPlayer(9);
    a->m_bActive = true, a->m_nServerId = kOther;
    b->m_bActive = true, b->m_nServerId = kOther + 1;
    g_pItemProperty = &property;
    property.m_anBuffTimer[0] = 50;
    // Three entries claimed, two arrived whole: the local player's and player a's.
    auto list = Message(502, 2416, {{12, 3}, {16, kMe}, {28, kOther}, {40, kOther + 1}},
                        {{20, 0}, {21, 1}, {22, 1}, {23, 1}, {24, 1}, {32, 1}, {36, 1}, {44, 1}});
    // An entry takes 12 bytes from offset 16: the id, then five flag bytes. The length passed here
    // is 40, so the third entry, which starts at 40, lies wholly outside although the count and
    // the header claim it.
    HandleFieldPacket(502, list.data(), 16 + 2 * 12);
    EXPECT_EQ(me.m_abyPropertyFlag[0], 0);
    EXPECT_EQ(me.m_abyPropertyFlag[4], 1);
    EXPECT_EQ(property.m_anBuffTimer[0], 50) << "the list never ends a buff";
    EXPECT_EQ(a->m_abyPropertyFlag[0], 1);
    EXPECT_EQ(a->m_abyPropertyFlag[4], 1);
    EXPECT_EQ(b->m_abyPropertyFlag[0], 0) << "its entry did not arrive";
    // A count of 0 or less changes nothing; one above the record's 200 entries drops the message.
    for (int32_t count : {0, -5, 201}) {
        // The full length is 16 + 200 x 12 = 2416 bytes, so here the count alone decides, not a
        // short message.
        list = Message(502, 2416, {{12, count}, {16, kOther + 1}}, {{20, 1}});
        HandleFieldPacket(502, list.data(), static_cast<int>(list.size()));
        EXPECT_EQ(b->m_abyPropertyFlag[0], 0) << count;
    }
    // Message 501 for another player: its four flags on the wire.
    const auto one = Message(501, 20, {{12, kOther + 1}}, {{16, 1}, {17, 1}, {18, 0}, {19, 1}});
    HandleFieldPacket(501, one.data(), static_cast<int>(one.size()));
    EXPECT_EQ(b->m_abyPropertyFlag[1], 1);
    EXPECT_EQ(b->m_abyPropertyFlag[2], 0);
    g_pItemProperty = nullptr;
}
