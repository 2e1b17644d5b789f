// The requests the item values send, end to end: a loopback field server takes them through the
// real sockets, framing, cipher and compression and records each byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "media/misc/CSystemMsg.h"
#include "net/PacketRecords.h"
#include "protocol/FieldSenders.h"
#include "support/FieldSessionTest.h"
#include "support/ItemFileWriter.h"
#include "support/ScopedTextTables.h"

namespace {

using Bytes = std::vector<uint8_t>;

uint16_t IdOf(const Bytes& packet) {
    uint16_t id = 0;
    if (packet.size() >= 4) std::memcpy(&id, packet.data() + 2, 2);
    return id;
}

// The system message lines of this text in the refill's green.
int GreenLines(const std::u16string& text) {
    int n = 0;
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (g_SystemMsg.m_abUsed[i] && g_SystemMsg.GetText(i) == text && g_SystemMsg.m_anRed[i] == 50 &&
            g_SystemMsg.m_anGreen[i] == 250 && g_SystemMsg.m_anBlue[i] == 50 && g_SystemMsg.GetLife(i) == 1000)
            ++n;
    return n;
}

// The body of a request from offset 12.
Bytes Body(const Bytes& packet) { return packet.size() > 12 ? Bytes(packet.begin() + 12, packet.end()) : Bytes{}; }

class ItemRequests : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        Start();
        s = std::make_unique<MyInfoState>();
        s->m_bLoaded = true;
        s->m_cJob1 = 1;
    }
    void TearDown() override {
        const auto empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        FieldSessionTest::TearDown();
    }
    // The requests since the last call, up to a marker (item use of page 9, slot 9) sent now:
    // once the marker has arrived, everything sent before it has.
    std::vector<fixture::ClientRequest> RequestsBeforeMarker() {
        SendItemUse(9, 9);
        for (size_t want = m_seen + 1; peer.WaitRequests(want, 3000); ++want) {
            const auto all = peer.Requests();
            if (IdOf(all[want - 1].packet) == 111 && Body(all[want - 1].packet)[0] == 9) {
                std::vector<fixture::ClientRequest> out(all.begin() + static_cast<long>(m_seen), all.begin() + static_cast<long>(want - 1));
                m_seen = want;
                return out;
            }
        }
        ADD_FAILURE() << "the marker never arrived";
        return {};
    }
    size_t m_seen = 0;
    std::unique_ptr<MyInfoState> s;
};

TEST_F(ItemRequests, UnlimitedAmmunitionIsUsedThroughRequest111) {
    s->m_aInven[2][4].nItemID = 8880231;
    s->m_aInven[2][30].nItemID = 8880201;  // beyond the 24 usable slots
    EXPECT_EQ(s->UseAmmunition(1, 1), 50);
    const auto sent = RequestsBeforeMarker();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(peer.StreamBroken());
    EXPECT_EQ(IdOf(sent[0].packet), 111);
    EXPECT_EQ(Body(sent[0].packet), (Bytes{3, 4, 0, 0}));
}

TEST_F(ItemRequests, ASelectedStackIsSpentAndReported) {
    s->m_cAmmoSlot = 2;
    s->m_aInven[2][2].nItemID = 8880091;
    s->m_aInven[2][2].sCount = 8;
    EXPECT_EQ(s->UseAmmunition(5, 0), 1109);
    EXPECT_EQ(s->m_aInven[2][2].sCount, 3);
    // Three left, five asked: the weapon's own kind, nothing spent or sent.
    s->m_aEquip[0].nItemID = 8040001;
    EXPECT_EQ(s->UseAmmunition(5, 0), 1101);
    EXPECT_EQ(s->m_aInven[2][2].sCount, 3);
    // The last three exactly: the selection stays.
    EXPECT_EQ(s->UseAmmunition(3, 0), 1109);
    EXPECT_EQ(s->m_aInven[2][2].sCount, 0);
    EXPECT_EQ(s->m_cAmmoSlot, 2);
    const auto sent = RequestsBeforeMarker();
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& r : sent) {
        EXPECT_EQ(IdOf(r.packet), 111);
        EXPECT_EQ(Body(r.packet), (Bytes{3, 2, 0, 0}));
    }
}

TEST_F(ItemRequests, RefillMovesTheFirstPage2ItemBelowFullIntoSlot5) {
    fixture::ScopedTextTables texts{{{1074187, "refilled"}, {1074349, "nothing to refill"}}, {}};
    fixture::ItemFileWriter w;
    for (int32_t id : {8510001, 8510002, 8510003, 8510004}) {
        auto r = fixture::MakeItem<ItemRec8510000>(id);
        r.d1[0] = 200;  // the capacity
        w.items.cat15.Append(r);
    }
    auto hollow = fixture::MakeItem<ItemRec8510000>(8510005);  // capacity 0
    w.items.cat15.Append(hollow);
    const auto bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    auto refill = [&] {
        s->RefillEquipSlot5();
        return RequestsBeforeMarker();
    };
    s->m_aEquip[5] = {};
    s->m_aEquip[5].nItemID = 8510001;
    s->m_aEquip[5].sPercent = 200;  // 100 percent used
    auto put = [&](int slot, int32_t id, int16_t percent) {
        s->m_aInven[1][slot].nItemID = id;
        s->m_aInven[1][slot].sPercent = percent;
    };
    put(1, 8510002, 200);  // full: passed over
    put(3, 8510005, 0);    // no capacity: passed over
    put(6, 8510003, 100);  // 50 percent: taken
    put(9, 8510004, 20);   // emptier, but later
    g_SystemMsg = CSystemMsg();
    EXPECT_TRUE(refill().empty()) << "without item 8950601 nothing happens";
    s->m_aInven[3][0].nItemID = 8950601;
    auto sent = refill();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(IdOf(sent[0].packet), 108);
    EXPECT_EQ(Body(sent[0].packet), (Bytes{2, 6, 0, 5, 0, 0, 0, 0}));
    EXPECT_EQ(GreenLines(u"refilled"), 1);
    s->m_aEquip[5].sPercent = 198;  // 99 percent
    EXPECT_TRUE(refill().empty());
    s->m_aEquip[5].nItemID = 8510005;  // a worn item without capacity is skipped
    EXPECT_TRUE(refill().empty());
    s->m_aEquip[5].nItemID = 8510001;
    s->m_aEquip[5].sPercent = 200;
    put(6, 0, 0);
    put(9, 8510002, 300);
    EXPECT_TRUE(refill().empty());
    EXPECT_EQ(GreenLines(u"nothing to refill"), 1);
    EXPECT_EQ(GreenLines(u"refilled"), 1);
    // A negative charge is none used, not a full one: the worn item stays, a page-2 item is taken.
    s->m_aEquip[5].sPercent = -40;
    EXPECT_TRUE(refill().empty());
    EXPECT_EQ(GreenLines(u"nothing to refill"), 1);
    s->m_aEquip[5].sPercent = 200;
    put(6, 8510003, -40);
    sent = refill();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Body(sent[0].packet), (Bytes{2, 6, 0, 5, 0, 0, 0, 0}));
    g_SystemMsg = CSystemMsg();
}

}  // namespace
