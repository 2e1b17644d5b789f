#pragma once
// The elder's two paid services in the sample world: the look coupons and her tokens the player
// holds on page 4, the goods her exchange offers, and the local field server's side of both. A
// look change (950) of an offered eye, hair or skin look that the coupons pay for is worn (the
// worn list, 101, for eyes and hair; the player's look, 92, with the skin as its body) and the
// coupons are spent (page 4, 105) before the answer (951, code 1); any other change is answered
// with code 0 and changes nothing. A trade
// (376) with her, of one of her goods at its price, that her tokens pay for puts the goods on
// the consumables page (104) and takes the tokens (105); any other trade is left unanswered, as
// the request has no answer of its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/PlayerRecordWriter.h"

namespace fixture {

class LoopbackFieldPeer;
class SampleEquipMoves;
class SampleInventoryServer;
class SampleItemUseServer;

// The coupon the appearance window counts on page 4, and the token of her exchange.
constexpr int32_t kSampleLookCoupon = 8990168, kSampleElderToken = 8990109;
// What the player holds of them on entry, and where: one coupon (one look) and four tokens.
constexpr int16_t kSampleLookCoupons = 1, kSampleElderTokens = 4;
constexpr int kSampleLookCouponSlot = 4, kSampleElderTokenSlot = 5;
// The tonic only her exchange hands out.
constexpr int32_t kSampleElderTonic = 8800031;

struct SampleExchangeGood {
    int32_t item;
    int16_t price;  // in her tokens
};
// Her goods, in the order her "getExchange" lists them.
const std::vector<SampleExchangeGood>& SampleElderExchangeGoods();

class SampleElderTradesServer {
public:
    // The pages and the worn list are the other servers' (they outlive this one); `look` and
    // `body` are what the player entered the world wearing.
    SampleElderTradesServer(SampleItemUseServer& pages, SampleInventoryServer& consumables, SampleEquipMoves& worn,
                            int32_t playerIndex, const WornSet& look, int32_t body);
    // Answers the requests not seen yet; one log line each.
    std::vector<std::string> Serve(LoopbackFieldPeer& field);

private:
    std::string ChangeLook(LoopbackFieldPeer& field, const std::vector<uint8_t>& request);
    std::string Trade(LoopbackFieldPeer& field, const std::vector<uint8_t>& request);
    // Takes `count` of an item from page 4, first cells first; false (and nothing taken) when
    // the page holds fewer.
    bool Spend(int32_t item, int count);

    SampleItemUseServer& m_pages;
    SampleInventoryServer& m_consumables;
    SampleEquipMoves& m_worn;
    int32_t m_index;
    WornSet m_look;
    int32_t m_body;
    size_t m_seen = 0;
};

}  // namespace fixture
