// The local field server's side of the elder's appearance window and exchange, through the real
// field connection: a look change the bag's coupon pays for is worn and answered, in the order a
// server gives it (the coupon's page, the worn list but for a skin, the player's look, then the
// answer); a
// trade her tokens pay for brings its goods onto the consumables page and takes the tokens. Any
// other change is answered with code 0 and changes nothing; any other trade gets no answer.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "protocol/FieldMessageTable.h"
#include "support/FieldSessionTest.h"
#include "support/MyInfoStateReset.h"
#include "support/PumpMessages.h"
#include "support/SampleElderTrades.h"
#include "support/SampleInventory.h"
#include "support/SampleItemUse.h"
#include "support/SampleWorld.h"

namespace {

using Bytes = std::vector<uint8_t>;

std::vector<Bytes> g_arrivedElderTrades;

void RecordElderTrades(int id, const uint8_t* packet, int received) {
    g_arrivedElderTrades.push_back(Bytes(packet, packet + received));
    if (id == 20) HandleFieldPacket(id, packet, received);
}

int IdElderTrades(const Bytes& p) { return p.size() >= 4 ? (p[2] | p[3] << 8) : -1; }

template <class T>
T AtElderTrades(const Bytes& b, size_t at) {
    T v{};
    if (b.size() >= at + sizeof v) std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

constexpr int32_t kAmberEyes = 9110002, kGreyEyes = 9110003, kSilverHair = 9010002, kFairSkin = 9000002,
                  kWornEyes = 9150941;
constexpr int32_t kBody = 8110011, kIndex = 1;

class SampleElderTradesTest : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        fixture::ResetMyInfoState();
        m_savedHooks = g_FieldServerHooks;
        g_FieldServerHooks.dispatch = RecordElderTrades;
        g_arrivedElderTrades.clear();
        m_look.eye = kWornEyes;
        m_look.hair = 9050321;
        m_server = std::make_unique<fixture::SampleElderTradesServer>(m_pages, m_consumables, m_pages.FirstPage(), kIndex,
                                                                      m_look, kBody);
        Start();
    }
    void TearDown() override {
        FieldSessionTest::TearDown();
        g_FieldServerHooks = m_savedHooks;
        g_arrivedElderTrades.clear();
        fixture::ResetMyInfoState();
    }
    void SendLook(int32_t lead, int32_t id, int32_t kind) {
        PKT_950 r;
        r.Init();
        r.Set<int32_t>(12, lead);
        r.Set<int32_t>(16, id);
        r.Set<int32_t>(20, kind);
        g_FieldServer.Send(r.Data(), PKT_950::kSize);
    }
    void SendTrade(int32_t npc, int32_t item, int32_t price) {
        PKT_NPC_EXCHANGE_REQ r;
        r.Init();
        r.Set<int32_t>(12, npc);
        r.Set<int32_t>(16, item);
        r.Set<int32_t>(20, price);
        g_FieldServer.Send(r.Data(), PKT_NPC_EXCHANGE_REQ::kSize);
    }
    // Serves until the server has logged `lines` lines in all and, when an id is given, `count`
    // messages of it have come to the client.
    bool ServeUntil(size_t lines, int id = 0, size_t count = 0) {
        return fixture::PumpMessagesUntil(
            [&] {
                for (std::string& line : m_server->Serve(peer)) m_lines.push_back(std::move(line));
                return m_lines.size() >= lines && Of(id).size() >= count;
            },
            5000);
    }
    static std::vector<Bytes> Of(int id) {
        std::vector<Bytes> out;
        for (const Bytes& p : g_arrivedElderTrades)
            if (IdElderTrades(p) == id) out.push_back(p);
        return out;
    }
    static std::vector<int> IdsArrived() {
        std::vector<int> ids;
        for (const Bytes& p : g_arrivedElderTrades)
            if (IdElderTrades(p) != 20) ids.push_back(IdElderTrades(p));
        return ids;
    }

    FieldServerHooks m_savedHooks;
    fixture::SampleItemUseServer m_pages;
    fixture::SampleInventoryServer m_consumables{m_pages.Page3(), &m_pages.AmmoSlot()};
    fixture::WornSet m_look;
    std::unique_ptr<fixture::SampleElderTradesServer> m_server;
    std::vector<std::string> m_lines;
};

TEST_F(SampleElderTradesTest, ALookTheCouponPaysForIsWornThenAnswered) {
    // Eyes, then hair, then a skin, each paid with the one coupon the bag holds (given again for
    // the next). The skin is the player's body: no place of the worn list holds it, so its
    // answer has no worn list.
    const struct {
        int32_t id, kind;
        size_t lookAt;  // its place in the player's look (92)
        int wornPlace;  // and in the worn list (101), -1 none
    } cases[] = {{kAmberEyes, 1, 32, 8}, {kSilverHair, 2, 16, 7}, {kFairSkin, 3, 68, -1}};
    size_t n = 0;
    for (const auto& c : cases) {
        m_pages.Page4()[fixture::kSampleLookCouponSlot] = {fixture::kSampleLookCoupon, fixture::kSampleLookCoupons};
        const size_t from = g_arrivedElderTrades.size();
        SendLook(0, c.id, c.kind);
        ++n;
        ASSERT_TRUE(ServeUntil(n, 951, n)) << (m_lines.empty() ? "" : m_lines.back());
        std::vector<Bytes> answer(g_arrivedElderTrades.begin() + static_cast<std::ptrdiff_t>(from), g_arrivedElderTrades.end());
        std::vector<int> ids;
        for (const Bytes& p : answer) ids.push_back(IdElderTrades(p));
        const bool worn = c.wornPlace >= 0;
        ASSERT_EQ(ids, (worn ? std::vector<int>{105, 101, 92, 951} : std::vector<int>{105, 92, 951})) << c.id;
        const Bytes& look = answer[worn ? 2 : 1];
        EXPECT_EQ(AtElderTrades<int32_t>(answer.back(), 12), 1) << c.id;
        EXPECT_EQ(AtElderTrades<int32_t>(answer[0], 12 + 4 * fixture::kSampleLookCouponSlot), 0) << "the coupon is spent";
        EXPECT_EQ(AtElderTrades<int32_t>(answer[0], 12 + 4 * fixture::kSampleElderTokenSlot), fixture::kSampleElderToken);
        EXPECT_EQ(AtElderTrades<int32_t>(look, 12), kIndex);
        EXPECT_EQ(AtElderTrades<int32_t>(look, c.lookAt), c.id);
        EXPECT_EQ(AtElderTrades<int32_t>(look, 68), c.kind == 3 ? kFairSkin : kBody) << "the body";
        if (!worn) continue;
        EXPECT_EQ(AtElderTrades<int32_t>(answer[1], 12 + 4 * static_cast<size_t>(c.wornPlace)), c.id) << "the worn list";
        EXPECT_EQ(m_pages.FirstPage().Worn().items[c.wornPlace], c.id);
    }
    // All stay worn in the last look.
    EXPECT_EQ(AtElderTrades<int32_t>(Of(92).back(), 32), kAmberEyes);
    EXPECT_EQ(AtElderTrades<int32_t>(Of(92).back(), 16), kSilverHair);

    // With the coupon gone the next eyes are refused, and nothing else is sent.
    SendLook(0, kGreyEyes, 1);
    ++n;
    ASSERT_TRUE(ServeUntil(n, 951, n));
    EXPECT_EQ(AtElderTrades<int32_t>(Of(951).back(), 12), 0);
    EXPECT_NE(m_lines.back().find("coupons are short"), std::string::npos) << m_lines.back();
    EXPECT_EQ(Of(92).size(), 3u);
}

TEST_F(SampleElderTradesTest, AnyOtherLookChangeIsAnsweredWithCodeZeroAndKeepsTheCoupon) {
    const struct {
        int32_t lead, id, kind;
        const char* why;
    } cases[] = {
        {1, kAmberEyes, 1, "first field is not 0"},
        {0, 9110099, 1, "not offered"},
        {0, kAmberEyes, 2, "kind is not the look's"},
        {0, kWornEyes, 1, "not offered"},
    };
    size_t n = 0;
    for (const auto& c : cases) {
        SendLook(c.lead, c.id, c.kind);
        ++n;
        ASSERT_TRUE(ServeUntil(n, 951, n)) << c.why;
        EXPECT_EQ(AtElderTrades<int32_t>(Of(951).back(), 12), 0) << c.why;
        EXPECT_NE(m_lines.back().find(c.why), std::string::npos) << m_lines.back();
    }
    EXPECT_EQ(IdsArrived(), std::vector<int>(n, 951)) << "only the answers";
    EXPECT_EQ(m_pages.Page4()[fixture::kSampleLookCouponSlot].count, fixture::kSampleLookCoupons);
}

TEST_F(SampleElderTradesTest, TheEyesOrSkinWornAlreadyAreRefused) {
    const struct {
        int32_t id, kind;
    } cases[] = {{kAmberEyes, 1}, {kFairSkin, 3}};
    size_t n = 0;
    for (const auto& c : cases) {
        m_pages.Page4()[fixture::kSampleLookCouponSlot] = {fixture::kSampleLookCoupon, 1};
        SendLook(0, c.id, c.kind);
        ++n;
        ASSERT_TRUE(ServeUntil(n, 951, n)) << c.id;
        EXPECT_EQ(AtElderTrades<int32_t>(Of(951).back(), 12), 1) << c.id;
        // A second coupon, so that only the worn look stands in the way.
        m_pages.Page4()[fixture::kSampleLookCouponSlot] = {fixture::kSampleLookCoupon, 1};
        SendLook(0, c.id, c.kind);
        ++n;
        ASSERT_TRUE(ServeUntil(n, 951, n)) << c.id;
        EXPECT_EQ(AtElderTrades<int32_t>(Of(951).back(), 12), 0) << c.id;
        EXPECT_NE(m_lines.back().find("worn already"), std::string::npos) << m_lines.back();
    }
}

TEST_F(SampleElderTradesTest, ATradeHerTokensPayForBringsTheGoodsOntoTheConsumablesPage) {
    const fixture::SampleExchangeGood tonic = fixture::SampleElderExchangeGoods().front();
    ASSERT_EQ(tonic.item, fixture::kSampleElderTonic);
    int freeCell = -1;
    for (int s = 0; s < 72 && freeCell < 0; ++s)
        if (m_pages.Page(3, s).id == 0) freeCell = s;
    ASSERT_GE(freeCell, 0);
    // Refused, unanswered: another NPC, goods she does not offer, another price, more tokens
    // than the bag holds (the blue tonic's five); then her tonic, which is answered.
    const fixture::SampleExchangeGood blue = fixture::SampleElderExchangeGoods().back();
    const struct {
        int32_t npc, item, price;
        const char* why;
    } refused[] = {
        {fixture::kSampleNpcKind + 1, tonic.item, tonic.price, "not the elder's"},
        {fixture::kSampleNpcKind, 8100001, 3, "does not offer"},
        {fixture::kSampleNpcKind, tonic.item, 1, "price is not hers"},
        {fixture::kSampleNpcKind, blue.item, blue.price, "tokens are short"},
    };
    size_t n = 0;
    for (const auto& r : refused) {
        SendTrade(r.npc, r.item, r.price);
        ASSERT_TRUE(ServeUntil(++n)) << r.why;
        EXPECT_NE(m_lines.back().find(r.why), std::string::npos) << m_lines.back();
    }
    SendTrade(fixture::kSampleNpcKind, tonic.item, tonic.price);
    ASSERT_TRUE(ServeUntil(n + 1, 105, 1)) << m_lines.back();
    EXPECT_EQ(IdsArrived(), (std::vector<int>{104, 105})) << "the refusals sent nothing";
    const Bytes page3 = Of(104).front(), page4 = Of(105).front();
    EXPECT_EQ(AtElderTrades<int32_t>(page3, 12 + 4 * static_cast<size_t>(freeCell)), tonic.item);
    EXPECT_EQ(AtElderTrades<int16_t>(page3, 300 + 2 * static_cast<size_t>(freeCell)), 1);
    EXPECT_EQ(AtElderTrades<int16_t>(page4, 300 + 2 * fixture::kSampleElderTokenSlot),
              fixture::kSampleElderTokens - tonic.price);

    // One token left: the tonic again is short.
    SendTrade(fixture::kSampleNpcKind, tonic.item, tonic.price);
    ASSERT_TRUE(ServeUntil(n + 2));
    EXPECT_NE(m_lines.back().find("tokens are short"), std::string::npos) << m_lines.back();
}

}  // namespace
