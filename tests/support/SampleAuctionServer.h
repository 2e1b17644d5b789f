#pragma once
// The field server's side of the sample auction and cash purchases: an auction search (802)
// is answered with a list of two sample rows (803), each with the time its sale ends; a cash purchase (231) of a catalogue item
// is paid from the sample balance and answered with its result (232) alone; one bought
// outside the shop (its last byte 0) comes into the bag's page 3 (104), one bought in the shop's
// own window (last byte 1) into the first free slot of the cash storage, which is sent whole
// (230) before the result. A balance request
// (587) is answered with the balance (243). One log line each, and each purchase request
// logged whole: "cash purchase request 231: XX XX ..." (the sequence word zeroed).
#include <cstdint>
#include <string>
#include <vector>

#include "support/CashShopWriter.h"

namespace fixture {

class LoopbackFieldPeer;
class SampleInventoryServer;

class SampleAuctionServer {
public:
    // The balance the sample cash shop starts with (its balance message says the same).
    static constexpr int32_t kStartBalance = 5000;
    // The search list of the sample rows, as answered at `now` (seconds since 1970): each sale
    // ends a whole number of hours later, on the hour (the sword first, then the dress).
    static std::vector<uint8_t> SearchListPacket(int64_t now);
    static constexpr int kSwordSaleHours = 20, kDressSaleHours = 48;
    static int32_t SaleEnd(int64_t now, int hours) { return static_cast<int32_t>((now / 3600 + hours) * 3600); }
    SampleAuctionServer() = default;
    // The bag that purchases made outside the shop come into.
    explicit SampleAuctionServer(SampleInventoryServer& bag) : m_bag(&bag) {}
    std::vector<std::string> Serve(LoopbackFieldPeer& peer);
    int32_t Balance() const { return m_balance; }
    // Pays a catalogue item from the balance; false for an item not sold or beyond the balance.
    bool Pay(int32_t item);

private:
    // A paid purchase of the shop's own window into the first free storage slot; false when the
    // storage is full.
    bool PutIntoStorage(int32_t item, int* slot);

    SampleInventoryServer* m_bag = nullptr;
    std::vector<CashStorageSlot> m_storage = SampleCashStorage();
    int32_t m_balance = kStartBalance;
    size_t m_seen = 0;
};

}  // namespace fixture
