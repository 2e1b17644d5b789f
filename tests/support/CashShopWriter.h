#pragma once
// Writers of the cash shop's messages from readable values: the list packets (rows at their
// defaults unless given), the cash storage, the gift list, the balance and the mileage; and the
// small catalogue of our own item ids that the local field server sends.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

struct CashRowSpec {
    int32_t id = 0, count = 1, price = 0, period = -1, listPrice = 0, amount = 0;
    uint8_t sale = 0;
    int16_t mark = 0;
    int8_t seanceBonus = 0;
    uint8_t seanceEvent = 0;
};
struct CashPackageSpec {
    uint16_t count = 0;
    std::vector<int32_t> items;  // at most five
};

// The lists a list packet carries (284: four, 286: six, 291: one ...; 290 none).
int CashListsIn(uint16_t id);
// A list packet: its lists in order (missing lists and rows at the defaults); a package list
// packet (292-296) takes the packages of its rows.
std::vector<uint8_t> CashListPacket(uint16_t id, const std::vector<std::vector<CashRowSpec>>& lists,
                                    const std::vector<CashPackageSpec>& packages = {});

struct CashStorageSlot {
    int slot;
    int32_t id;
    uint16_t count = 1;
    int8_t record[10] = {};
};
std::vector<uint8_t> CashStoragePacket(const std::vector<CashStorageSlot>& slots, uint8_t inUse);
// The sample player's cash storage as the field server first sends it.
const std::vector<CashStorageSlot>& SampleCashStorage();
// The storage's number of slots.
constexpr int kCashStorageSlots = 80;

struct CashGiftEntry {
    int entry;
    int32_t id;
    uint16_t count = 1;
    uint8_t mark = 0;
};
std::vector<uint8_t> CashGiftListPacket(const std::vector<CashGiftEntry>& entries);
std::vector<uint8_t> CashBalancePacket(int32_t cash, int32_t second);
std::vector<uint8_t> CashMileagePacket(int32_t mileage);

// The local field server's catalogue: a few lists of the sample's item ids and one package
// list, then a storage and a gift list.
std::vector<std::vector<uint8_t>> SampleCashShopPackets();
// The price of an item in that catalogue, as the shop's price lookup finds it; -1 when it is
// not sold there.
int32_t SampleCashPrice(int32_t item);
// Every list of that catalogue (the first lists, the set list, the last category's), in order.
std::vector<std::vector<CashRowSpec>> SampleCashCatalogue();
// The helpful items beside the enchantment (weapon ward, armour ward, lucky charm), sold in
// the last category's third list, and the price line their panel shows for each.
constexpr int32_t kSampleHelpfulCashItems[] = {8844028, 8844029, 8844101};
std::string SampleCashPriceText(int32_t item);

}  // namespace fixture
