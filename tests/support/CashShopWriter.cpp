/*
 * Lays out the cash shop's packets as byte bodies of fixed size, writes values at fixed offsets
 * and hands each body to GamePacket with its message id. List packets take their shape from one
 * table of ids. The sample catalogue lives in three static sets of lists, which the price lookup,
 * the full catalogue and the sample packets share, so that a price asked for here is the one the
 * packets carry.
 */
#include "support/CashShopWriter.h"

#include <cstring>

#include "support/GameFraming.h"

namespace fixture {

namespace {

// A package is 4 leading bytes, of which the count fills two, and five rows: 4 + 5 * 32 = 164.
constexpr size_t kCashRowBytes = 32, kCashRows = 300, kCashPackageBytes = 164;

struct CashPacketShape {
    uint16_t id;
    int lists;
    size_t extraRows;  // 287's list of 200 rows
    bool packages;
};
// Only the ids in this table can be built: for others, such as 290, CashListsIn gives 0 and
// CashListPacket an empty vector.
constexpr CashPacketShape kCashShapes[] = {
    {284, 4, 0, false}, {285, 4, 0, false}, {286, 6, 0, false}, {287, 6, 200, false}, {288, 4, 0, false},
    {289, 4, 0, false}, {291, 1, 0, false}, {292, 1, 0, true},  {293, 1, 0, true},    {294, 1, 0, true},
    {295, 1, 0, true},  {296, 1, 0, true},  {297, 3, 0, false}, {298, 6, 0, false},   {299, 3, 0, false},
};

const CashPacketShape* CashShape(uint16_t id) {
    for (const CashPacketShape& s : kCashShapes)
        if (s.id == id) return &s;
    return nullptr;
}

// Copies the value in the machine's own byte order, at any alignment; the caller must make sure
// that at + sizeof v stays inside the body.
template <typename T>
void PutAt(std::vector<uint8_t>& b, size_t at, T v) {
    std::memcpy(b.data() + at, &v, sizeof v);
}

// Byte 24 and the last two bytes of the 32 are not written and keep the body's zero.
void WriteCashRow(std::vector<uint8_t>& b, size_t at, const CashRowSpec& r) {
    PutAt<int32_t>(b, at, r.id);
    PutAt<int32_t>(b, at + 4, r.count);
    PutAt<int32_t>(b, at + 8, r.price);
    PutAt<int32_t>(b, at + 12, r.period);
    PutAt<int32_t>(b, at + 16, r.listPrice);
    PutAt<int32_t>(b, at + 20, r.amount);
    b[at + 25] = r.sale;
    PutAt<int16_t>(b, at + 26, r.mark);
    PutAt<int8_t>(b, at + 28, r.seanceBonus);
    b[at + 29] = r.seanceEvent;
}

}  // namespace

int CashListsIn(uint16_t id) {
    const CashPacketShape* s = CashShape(id);
    return s ? s->lists : 0;
}

std::vector<uint8_t> CashListPacket(uint16_t id, const std::vector<std::vector<CashRowSpec>>& lists,
                                    const std::vector<CashPackageSpec>& packages) {
    const CashPacketShape* s = CashShape(id);
    if (!s) return {};
    // For 287 this is 6 * 300 + 200 = 2000 rows, a body of 64000 bytes.
    const size_t rows = s->lists * kCashRows + s->extraRows;
    std::vector<uint8_t> body(rows * kCashRowBytes + (s->packages ? kCashRows * kCashPackageBytes : 0), 0);
    for (size_t i = 0; i < rows; ++i) {
        const size_t list = i / kCashRows, row = i % kCashRows;
        // Row 1805 of 287 falls in list 6, past its six lists, so the extra rows take the defaults
        // even if the caller passes a seventh list.
        const bool given = list < lists.size() && row < lists[list].size() && static_cast<int>(list) < s->lists;
        // A default row is not all zeros: its count is 1 and its period -1, so it has to be
        // written too.
        WriteCashRow(body, i * kCashRowBytes, given ? lists[list][row] : CashRowSpec{});
    }
    if (s->packages) {
        // Packages follow the one list's 300 rows: the first starts at 9600, the second at 9764.
        const size_t first = kCashRows * kCashRowBytes;
        for (size_t p = 0; p < kCashRows; ++p) {
            const size_t at = first + p * kCashPackageBytes;
            const CashPackageSpec spec = p < packages.size() ? packages[p] : CashPackageSpec{};
            // The count is written as given, not taken from the number of items; items past the
            // fifth are left out.
            PutAt<uint16_t>(body, at, spec.count);
            for (size_t k = 0; k < 5; ++k) {
                CashRowSpec item;
                if (k < spec.items.size()) item.id = spec.items[k];
                WriteCashRow(body, at + 4 + k * kCashRowBytes, item);
            }
        }
    }
    return GamePacket(id, body);
}

std::vector<uint8_t> CashStoragePacket(const std::vector<CashStorageSlot>& slots, uint8_t inUse) {
    std::vector<uint8_t> body(5056 - 12, 0);
    for (const CashStorageSlot& s : slots) {
        // Slots outside 0 to 79 are skipped, which keeps the writes within their arrays: slot 3
        // has its id at 12, its record at 430 and its count at 1526.
        if (s.slot < 0 || s.slot >= kCashStorageSlots) continue;
        PutAt<int32_t>(body, 4 * s.slot, s.id);
        std::memcpy(body.data() + 400 + 10 * s.slot, s.record, 10);
        PutAt<uint16_t>(body, 1520 + 2 * s.slot, s.count);
    }
    body[3452 - 12] = inUse;
    return GamePacket(230, body);
}

std::vector<uint8_t> CashGiftListPacket(const std::vector<CashGiftEntry>& entries) {
    std::vector<uint8_t> body(372 - 12, 0);
    // These ten numbers start as -1 rather than zero and stay so whatever the entries say.
    for (int i = 0; i < 10; ++i) PutAt<int32_t>(body, 60 + 4 * i, -1);
    for (const CashGiftEntry& e : entries) {
        if (e.entry < 0 || e.entry >= 10) continue;
        PutAt<int32_t>(body, 4 * e.entry, e.id);
        PutAt<uint16_t>(body, 40 + 2 * e.entry, e.count);
        body[140 + e.entry] = e.mark;
    }
    return GamePacket(460, body);
}

std::vector<uint8_t> CashBalancePacket(int32_t cash, int32_t second) {
    std::vector<uint8_t> body(8, 0);
    PutAt<int32_t>(body, 0, cash);
    PutAt<int32_t>(body, 4, second);
    return GamePacket(243, body);
}

std::vector<uint8_t> CashMileagePacket(int32_t mileage) {
    std::vector<uint8_t> body(4, 0);
    PutAt<int32_t>(body, 0, mileage);
    return GamePacket(242, body);
}

namespace {

// A row sold at its list price: the shop strikes a former price through wherever the row's list
// price differs from its price, so a row that is not on sale carries its price as both.
CashRowSpec AtListPrice(int32_t id, int32_t count, int32_t price, int32_t period = -1) {
    CashRowSpec r;
    r.id = id, r.count = count, r.price = price, r.period = period, r.listPrice = price;
    return r;
}

// The sample catalogue's lists, as its packets carry them.
const std::vector<std::vector<CashRowSpec>>& SampleFirstLists() {
    // Weapons and dresses of the sample data in the first lists, one on sale: the iron guard.
    static const std::vector<std::vector<CashRowSpec>> lists = {
        {AtListPrice(8010001, 1, 1200, 2592000), AtListPrice(8010002, 1, 900)},
        {{8110021, 1, 1500, -1, 2000, 0, 1}},
        {},
        {AtListPrice(8610001, 1, 700)}};
    return lists;
}
// The first set list: a package of the sample weapon and dress.
const std::vector<std::vector<CashRowSpec>>& SampleSetLists() {
    static const std::vector<std::vector<CashRowSpec>> lists = {{AtListPrice(9000001, 1, 2500)}};
    return lists;
}
// The last category, which the shop opens on; its third list the enchantment's helpful items.
// Its lists show Buy only for what the player's job may use, so they hold items of no job, which
// a newcomer may buy: the warden's coat and the training sword.
const std::vector<std::vector<CashRowSpec>>& SampleLastLists() {
    static const std::vector<std::vector<CashRowSpec>> lists = {
        {AtListPrice(8111003, 1, 1500), AtListPrice(8010001, 1, 1200)},
        {AtListPrice(8820001, 10, 100)},
        {AtListPrice(8844028, 1, 300), AtListPrice(8844029, 1, 300), AtListPrice(8844101, 1, 200)}};
    return lists;
}

}  // namespace

// The first match in list order wins; 8010001 is listed twice, at 1200 both times.
int32_t SampleCashPrice(int32_t item) {
    for (const auto* lists : {&SampleFirstLists(), &SampleSetLists(), &SampleLastLists()})
        for (const std::vector<CashRowSpec>& list : *lists)
            for (const CashRowSpec& row : list)
                if (row.id == item) return row.price;
    return -1;
}

std::vector<std::vector<CashRowSpec>> SampleCashCatalogue() {
    std::vector<std::vector<CashRowSpec>> all;
    // Empty lists are kept, so that positions hold: 4 + 1 + 3 gives eight lists.
    for (const auto* lists : {&SampleFirstLists(), &SampleSetLists(), &SampleLastLists()})
        all.insert(all.end(), lists->begin(), lists->end());
    return all;
}

// An item that is not sold gives "-1 cash".
std::string SampleCashPriceText(int32_t item) { return std::to_string(SampleCashPrice(item)) + " cash"; }

const std::vector<CashStorageSlot>& SampleCashStorage() {
    static const std::vector<CashStorageSlot> storage = {{0, 8010002, 1}, {1, 8820001, 5}};
    return storage;
}

std::vector<std::vector<uint8_t>> SampleCashShopPackets() {
    std::vector<std::vector<uint8_t>> out;
    out.push_back(CashListPacket(284, SampleFirstLists()));
    // Packages pair with rows by position, so this one belongs to item 9000001.
    out.push_back(CashListPacket(292, SampleSetLists(), {{2, {8010001, 8110001}}}));
    out.push_back(CashListPacket(299, SampleLastLists()));
    out.push_back(CashStoragePacket(SampleCashStorage(), 1));
    out.push_back(CashGiftListPacket({{0, 8610001, 1, 1}}));
    out.push_back(CashBalancePacket(5000, 0));
    out.push_back(CashMileagePacket(120));
    return out;
}

}  // namespace fixture
