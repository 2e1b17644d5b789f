#include "support/SampleAuctionServer.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "support/CashShopWriter.h"
#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/SampleInventory.h"
#include "ui/CGUIListBoxMColRecords.h"

namespace fixture {

namespace {

constexpr size_t kEntriesAt = 16, kEntryBytes = 252;

// The rows as the server lays them out: the row record up to its last text.
std::vector<uint8_t> Entry(int32_t key, const char* seller, const char* item, int32_t itemId, int64_t price,
                           int32_t end) {
    AuctionSaleEntry e;
    e.anKey[0] = key;
    e.anKey[1] = 0;
    std::strncpy(e.szName, seller, sizeof e.szName - 1);
    e.nTime = end;
    std::strncpy(e.szItemName, item, sizeof e.szItemName - 1);
    e.nItemID = itemId;
    e.nLevel = 10;
    e.an10[5] = static_cast<int32_t>(price);
    e.an10[6] = static_cast<int32_t>(price >> 32);
    std::vector<uint8_t> out(kEntryBytes, 0);
    std::memcpy(out.data(), &e, offsetof(AuctionSaleEntry, byFlag));
    return out;
}

}  // namespace

bool SampleAuctionServer::PutIntoStorage(int32_t item, int* slot) {
    for (int s = 0; s < kCashStorageSlots; ++s) {
        bool taken = false;
        for (const CashStorageSlot& held : m_storage) taken = taken || (held.slot == s && held.id > 0);
        if (taken) continue;
        m_storage.push_back({s, item, 1});
        *slot = s;
        return true;
    }
    return false;
}

bool SampleAuctionServer::Pay(int32_t item) {
    const int32_t price = SampleCashPrice(item);
    if (price < 0 || price > m_balance) return false;
    m_balance -= price;
    return true;
}

std::vector<uint8_t> SampleAuctionServer::SearchListPacket(int64_t now) {
    std::vector<uint8_t> body(kEntriesAt - 12, 0);
    const int32_t count = 2;
    std::memcpy(body.data(), &count, 4);
    for (const auto& e : {Entry(7001, "Marta", "Sample sword", 8010001, 800, SaleEnd(now, kSwordSaleHours)),
                          Entry(7002, "Oren", "Sample dress", 8110001, 1100, SaleEnd(now, kDressSaleHours))})
        body.insert(body.end(), e.begin(), e.end());
    return GamePacket(803, body);
}

std::vector<std::string> SampleAuctionServer::Serve(LoopbackFieldPeer& field) {
    std::vector<std::string> lines;
    // The sequence word (header bytes 8-11) counts the connection's requests; it is logged zeroed.
    for (const PeerBytes& p : field.TakeNewPackets(m_seen)) {
        const int id = FieldPacketId(p);
        if (id == 802 && p.size() == 76) {
            field.SendMessage(SearchListPacket(static_cast<int64_t>(std::time(nullptr))), true);
            lines.push_back("auction search answered with two rows");
        } else if (id == 231 && p.size() == 60) {
            std::string bytes = "cash purchase request 231:";
            for (uint8_t b : p) {
                char hex[4];
                std::snprintf(hex, sizeof hex, " %02x", b);
                bytes += hex;
            }
            lines.push_back(bytes);
            int32_t item = 0;
            std::memcpy(&item, &p[12], 4);
            const int32_t price = SampleCashPrice(item);
            bool paid = price >= 0 && price <= m_balance;
            // Bought outside the shop, the item comes straight into the bag (a full bag refuses);
            // bought in the shop's own window, into the cash storage, which goes out whole again
            // before the result (a full storage refuses).
            const bool intoBag = p[56] == 0;
            int slot = -1;
            if (paid && intoBag) paid = m_bag && m_bag->GiveOnPage3(field, item, 1);
            if (paid && !intoBag) paid = PutIntoStorage(item, &slot);
            if (paid && !intoBag) field.SendMessage(CashStoragePacket(m_storage, 1), true);
            if (paid) m_balance -= price;
            std::vector<uint8_t> result(4, 0);
            result[0] = paid ? 1 : 0;
            // The result alone: a paid purchase has the client ask for its balance (587).
            field.SendMessage(GamePacket(232, result), true);
            lines.push_back("cash purchase of " + std::to_string(item) + (paid ? " paid, " : " refused, ") +
                            std::to_string(m_balance) + " left" +
                            (!paid ? "" : intoBag ? ", into the bag" : ", into storage slot " + std::to_string(slot)));
        } else if (id == 587) {
            field.SendMessage(CashBalancePacket(m_balance, 0), true);
        }
    }
    return lines;
}

}  // namespace fixture
