#include "support/SampleTrade.h"

#include <algorithm>
#include <cstring>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/SampleInventory.h"
#include "support/WorldEntryScript.h"

namespace fixture {

namespace {

constexpr int kPlayerLook = 566, kPlayerMenuRecord = 567, kTradeAsk = 146, kTradeAnswer = 147, kTradeReady = 148,
              kTradeConfirm = 149, kTradeCancel = 150, kTradeDone = 152, kTradeOffer = 153, kTradeContents = 154;
constexpr size_t kPlayerMenuRecordBytes = 2236, kTradeContentsBytes = 2812, kTradeOfferBytes = 20;
// The table's two sides: their money and their twelve entries of 116 bytes, each the item id at
// 0 and its count at 6.
constexpr size_t kTradeMoneyA = 20, kTradeMoneyB = 24, kTradeSideA = 28, kTradeSideB = 1420, kTradeEntryBytes = 116;
constexpr size_t kTradeEntries = 12;
// The trade answer's results: the trade opens, the OK button shows.
constexpr int32_t kTradeOpens = 1, kTradeAgreed = 2;
// The page the server keeps for trades, and the page and cell that mark a money offer.
constexpr int16_t kTradePage = 3, kMoneyMark = 100;

int32_t TradeInt(const PeerBytes& p, size_t at) {
    int32_t v = 0;
    if (p.size() >= at + 4) std::memcpy(&v, p.data() + at, 4);
    return v;
}

int16_t TradeShort(const PeerBytes& p, size_t at) {
    int16_t v = 0;
    if (p.size() >= at + 2) std::memcpy(&v, p.data() + at, 2);
    return v;
}

void PutTradeInt(PeerBytes& body, size_t at, int32_t v) { std::memcpy(body.data() + at - 12, &v, 4); }

void PutTradeEntry(PeerBytes& body, size_t side, size_t entry, int32_t id, int16_t count) {
    const size_t at = side + kTradeEntryBytes * entry;
    PutTradeInt(body, at, id);
    std::memcpy(body.data() + at + 6 - 12, &count, 2);
}

PeerBytes TradeAnswer(int32_t result, int32_t partner) {
    PeerBytes body(20 - 12, 0);
    PutTradeInt(body, 12, result);
    PutTradeInt(body, 16, partner);
    return GamePacket(kTradeAnswer, body);
}

}  // namespace

PeerBytes SampleTradeServer::Contents() const {
    PeerBytes body(kTradeContentsBytes - 12, 0);
    PutTradeInt(body, 12, m_player);
    PutTradeInt(body, 16, m_partner);
    PutTradeInt(body, kTradeMoneyA, m_money);
    PutTradeInt(body, kTradeMoneyB, 0);
    for (size_t i = 0; i < m_offered.size(); ++i)
        PutTradeEntry(body, kTradeSideA, i, m_offered[i].id, m_offered[i].count);
    PutTradeEntry(body, kTradeSideB, 0, kSampleTradeOfferItem, kSampleTradeOfferCount);
    return GamePacket(kTradeContents, body);
}

std::string SampleTradeServer::TakeOffer(LoopbackFieldPeer& field, const PeerBytes& r) {
    if (m_ready) return "an offer after the player is ready is ignored";
    const int16_t page = TradeShort(r, 12), slot = TradeShort(r, 14);
    const int32_t count = TradeInt(r, 16);
    if (page == kMoneyMark && slot == kMoneyMark) {
        if (!m_purse || count < 0 || count > *m_purse) return "an offer of money the player does not have is refused";
        m_money = count;
        field.SendMessage(Contents());
        return "the player offers " + std::to_string(count) + " in money";
    }
    const SampleItemCell held = page == kTradePage ? m_inventory.Page3Cell(slot) : SampleItemCell{};
    if (held.id <= 0 || count < 1 || count > held.count)
        return "an offer of an item the player does not have is refused: page " + std::to_string(page) + ", cell " +
               std::to_string(slot) + ", count " + std::to_string(count);
    const bool onTable = std::any_of(m_offered.begin(), m_offered.end(), [&](const Offered& o) { return o.slot == slot; });
    if (onTable || m_offered.size() >= kTradeEntries) return "an offer of a cell already on the table is refused";
    m_offered.push_back({slot, held.id, static_cast<int16_t>(count)});
    field.SendMessage(Contents());
    return "the player offers " + std::to_string(count) + " of item " + std::to_string(held.id) + " from page 3, cell " +
           std::to_string(slot);
}

void SampleTradeServer::Complete(LoopbackFieldPeer& field, std::vector<std::string>& lines) {
    m_open = m_ready = false;
    field.SendMessage(GamePacket(kTradeConfirm, {}));
    field.SendMessage(GamePacket(kTradeDone, {}));
    for (const Offered& o : m_offered) m_inventory.TakeFromPage3(o.slot, o.count);
    if (!m_offered.empty()) lines.push_back("the player's offer has left page 3");
    // The partner's potions come onto the page, which goes out with both changes.
    m_inventory.GiveOnPage3(field, kSampleTradeOfferItem, kSampleTradeOfferCount);
    if (m_money > 0 && m_purse) {
        *m_purse -= m_money;
        field.SendMessage(MoneyPacket(*m_purse), true);
        lines.push_back("the player's money has left the purse");
    }
    m_offered.clear();
    m_money = 0;
    lines.push_back("the trade is done, the partner's potions on page 3");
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
            m_offered.clear();
            m_money = 0;
            field.SendMessage(TradeAnswer(kTradeOpens, m_partner));
            field.SendMessage(Contents());
            lines.push_back("trade asked of player " + std::to_string(asked) + ": accepted, its offer on the table");
        } else if (id == kTradeOffer && r.size() == kTradeOfferBytes && m_open) {
            lines.push_back(TakeOffer(field, r));
        } else if (id == kTradeReady && m_open && !m_ready) {
            m_ready = true;
            field.SendMessage(GamePacket(kTradeReady, {}));
            field.SendMessage(TradeAnswer(kTradeAgreed, m_partner));
            lines.push_back("the player is ready, so is the partner");
        } else if (id == kTradeConfirm && m_open && m_ready) {
            Complete(field, lines);
        } else if (id == kTradeCancel && m_open) {
            m_open = m_ready = false;
            m_offered.clear();
            m_money = 0;
            lines.push_back("the player called the trade off");
        }
    }
    return lines;
}

}  // namespace fixture
