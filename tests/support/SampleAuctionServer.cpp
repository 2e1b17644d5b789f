#include "support/SampleAuctionServer.h"

#include <cstring>

#include "support/CashShopWriter.h"
#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "ui/CGUIListBoxMColRecords.h"

namespace fixture {

namespace {

constexpr size_t kEntriesAt = 16, kEntryBytes = 252;

// The rows as the server lays them out: the row record up to its last text.
std::vector<uint8_t> Entry(int32_t key, const char* seller, const char* item, int32_t itemId, int64_t price) {
    AuctionSaleEntry e;
    e.anKey[0] = key;
    e.anKey[1] = 0;
    std::strncpy(e.szName, seller, sizeof e.szName - 1);
    std::strncpy(e.szItemName, item, sizeof e.szItemName - 1);
    e.nItemID = itemId;
    e.nLevel = 10;
    e.an10[5] = static_cast<int32_t>(price);
    e.an10[6] = static_cast<int32_t>(price >> 32);
    std::vector<uint8_t> out(kEntryBytes, 0);
    std::memcpy(out.data(), &e, offsetof(AuctionSaleEntry, byFlag));
    return out;
}

// The sample catalogue's prices, as its lists give them.
int32_t CataloguePrice(int32_t item) {
    switch (item) {
    case 8010001: return 1200;
    case 8010002: return 900;
    case 8110001: return 1500;
    case 8610001: return 700;
    case 9000001: return 2500;
    case 8820001: return 100;
    default: return -1;
    }
}

}  // namespace

std::vector<uint8_t> SampleAuctionServer::SearchListPacket() {
    std::vector<uint8_t> body(kEntriesAt - 12, 0);
    const int32_t count = 2;
    std::memcpy(body.data(), &count, 4);
    for (const auto& e : {Entry(7001, "Marta", "Sample sword", 8010001, 800), Entry(7002, "Oren", "Sample dress", 8110001, 1100)})
        body.insert(body.end(), e.begin(), e.end());
    return GamePacket(803, body);
}

std::vector<std::string> SampleAuctionServer::Serve(LoopbackFieldPeer& field) {
    std::vector<std::string> lines;
    const std::vector<ClientRequest> requests = field.Requests();
    for (; m_seen < requests.size(); ++m_seen) {
        const std::vector<uint8_t>& p = requests[m_seen].packet;
        if (p.size() < 12) continue;
        const int id = p[2] | p[3] << 8;
        if (id == 802 && p.size() == 76) {
            field.SendMessage(SearchListPacket(), true);
            lines.push_back("auction search answered with two rows");
        } else if (id == 231 && p.size() == 60) {
            int32_t item = 0;
            std::memcpy(&item, &p[12], 4);
            const int32_t price = CataloguePrice(item);
            const bool paid = price >= 0 && price <= m_balance;
            if (paid) m_balance -= price;
            std::vector<uint8_t> result(4, 0);
            result[0] = paid ? 1 : 0;
            field.SendMessage(GamePacket(232, result), true);
            field.SendMessage(CashBalancePacket(m_balance, 0), true);
            lines.push_back("cash purchase of " + std::to_string(item) + (paid ? " paid, " : " refused, ") +
                            std::to_string(m_balance) + " left");
        } else if (id == 587) {
            field.SendMessage(CashBalancePacket(m_balance, 0), true);
        }
    }
    return lines;
}

}  // namespace fixture
