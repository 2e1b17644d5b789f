#include "support/SampleTrade.h"

#include <cstring>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/SampleInventory.h"

namespace fixture {

namespace {

constexpr int kPlayerLook = 566, kPlayerMenuRecord = 567, kTradeAsk = 146, kTradeAnswer = 147, kTradeReady = 148,
              kTradeConfirm = 149, kTradeCancel = 150, kTradeDone = 152, kTradeOffer = 153, kTradeContents = 154;
constexpr size_t kPlayerMenuRecordBytes = 2236, kTradeContentsBytes = 2812, kTradeSideB = 1420;
// The trade answer's results: the trade opens, the OK button shows.
constexpr int32_t kTradeOpens = 1, kTradeAgreed = 2;

int32_t TradeInt(const PeerBytes& p, size_t at) {
    int32_t v = 0;
    if (p.size() >= at + 4) std::memcpy(&v, p.data() + at, 4);
    return v;
}

void PutTradeInt(PeerBytes& body, size_t at, int32_t v) { std::memcpy(body.data() + at - 12, &v, 4); }

PeerBytes TradeAnswer(int32_t result, int32_t partner) {
    PeerBytes body(20 - 12, 0);
    PutTradeInt(body, 12, result);
    PutTradeInt(body, 16, partner);
    return GamePacket(kTradeAnswer, body);
}

}  // namespace

PeerBytes SampleTradeContents(int32_t player, int32_t partner) {
    PeerBytes body(kTradeContentsBytes - 12, 0);
    PutTradeInt(body, 12, player);
    PutTradeInt(body, 16, partner);
    // The partner's first entry: the item and its count (the entry's short at 6).
    PutTradeInt(body, kTradeSideB, kSampleTradeOfferItem);
    std::memcpy(body.data() + kTradeSideB + 6 - 12, &kSampleTradeOfferCount, 2);
    return GamePacket(kTradeContents, body);
}

std::vector<std::string> SampleTradeServer::Serve(LoopbackFieldPeer& field) {
    std::vector<std::string> lines;
    for (const PeerBytes& r : field.TakeNewPackets(m_seen)) {
        const int id = FieldPacketId(r);
        if (id == kPlayerLook && r.size() == 16) {
            if (TradeInt(r, 12) != m_partner) continue;
            PeerBytes record(kPlayerMenuRecordBytes - 12, 0);
            field.SendMessage(GamePacket(kPlayerMenuRecord, record));
            lines.push_back("player " + std::to_string(m_partner) + " looked at, the player menu's record sent");
        } else if (id == kTradeAsk && r.size() == 16) {
            const int32_t asked = TradeInt(r, 12);
            if (asked != m_partner || m_open) {
                lines.push_back("trade asked of player " + std::to_string(asked) + ": nobody answers");
                continue;
            }
            m_open = true, m_ready = false;
            field.SendMessage(TradeAnswer(kTradeOpens, m_partner));
            field.SendMessage(SampleTradeContents(m_player, m_partner));
            lines.push_back("trade asked of player " + std::to_string(asked) + ": accepted, its offer on the table");
        } else if (id == kTradeOffer && m_open) {
            lines.push_back("an offer of the player's is not taken on");
        } else if (id == kTradeReady && m_open && !m_ready) {
            m_ready = true;
            field.SendMessage(GamePacket(kTradeReady, {}));
            field.SendMessage(TradeAnswer(kTradeAgreed, m_partner));
            lines.push_back("the player is ready, so is the partner");
        } else if (id == kTradeConfirm && m_open && m_ready) {
            m_open = m_ready = false;
            field.SendMessage(GamePacket(kTradeConfirm, {}));
            field.SendMessage(GamePacket(kTradeDone, {}));
            m_inventory.GiveOnPage3(field, kSampleTradeOfferItem, kSampleTradeOfferCount);
            lines.push_back("the trade is done, the partner's potions on page 3");
        } else if (id == kTradeCancel && m_open) {
            m_open = m_ready = false;
            lines.push_back("the player called the trade off");
        }
    }
    return lines;
}

}  // namespace fixture
