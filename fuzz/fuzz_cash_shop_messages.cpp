// The cash shop's messages through their rows into the shop: the first input byte picks the id
// (the storage, mileage, balance, every list packet, the gift list, the player balloon) and
// whether the packet keeps its own length or takes the message's; the rest is the packet. Then
// the lists are loaded, a tab and page chosen from the input, and the lookups asked.
#include <cstdint>
#include <cstring>
#include <vector>

#include "features/CashShop.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "protocol/CashShopMessages.h"
#include "protocol/FieldMessageTable.h"
#include "stage/MyStage.h"
#include "support/CashShopWriter.h"
#include "support/GameFraming.h"

namespace {
constexpr uint16_t kCashIds[] = {230, 242, 243, 284, 285, 286, 287, 288, 289, 291,
                                 292, 293, 294, 295, 296, 297, 298, 299, 460, 544};

uint32_t MessageLength(uint16_t id) {
    if (const uint32_t n = CashCatalogueBytes(id)) return n;
    return RecordSize(id);
}

int32_t IntAt(const uint8_t* data, size_t size, size_t at) {
    int32_t v = 0;
    if (at + 4 <= size) std::memcpy(&v, data + at, 4);
    return v;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static bool once = [] {
        RegisterFieldServerHooks();
        return true;
    }();
    (void)once;
    CashShop* shop = GetCashShop();
    const uint16_t id = kCashIds[(data[0] & 0x1F) % (sizeof kCashIds / sizeof kCashIds[0])];
    std::vector<uint8_t> packet(data + 1, data + size);
    // Half the inputs take the message's own length, so that most reach the shop.
    if (data[0] & 0x80) packet.resize(MessageLength(id), 0);
    if (packet.size() > 0xFFFF) packet.resize(0xFFFF);
    if (packet.size() >= 12) WriteGameHeader(packet.data(), kGameMagic, id, static_cast<uint16_t>(packet.size()), 0);
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(1);
    HandleFieldPacket(id, packet.empty() ? nullptr : packet.data(), static_cast<int>(packet.size()));
    g_FieldServer.ResetForTest();

    shop->LoadLists(&g_CashShopIncoming);
    const int32_t category = 1100 + (data[0] & 0x0F);
    shop->SelectTab(category);
    if (size > 2) {
        shop->SelectSubTab(1100 + data[1] % 90);
        shop->m_nPage = static_cast<int8_t>(data[2]);
        shop->FillPage();
    }
    for (size_t at = 13; at + 4 <= size && at < 13 + 4 * 8; at += 4) {
        const int32_t v = IntAt(data, size, at);
        // Prices come from the packets, so their sum is taken wide: only the lookups are explored.
        volatile int64_t price = int64_t{shop->GetPrice(v)} + shop->GetListPrice(v) + shop->GetStorageScore(v % 100) +
                                 CashShop::GetItemKind(v) + CashShop::FindCouponFor(v);
        (void)price;
        shop->DropPackagePreview(CashShop::GetItemKind(v));
        shop->SetSelected(1152 + (v & 3), v % 400);
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    const auto add = [out](uint8_t selector, std::vector<uint8_t> packet) {
        packet.insert(packet.begin(), selector);
        out->push_back(std::move(packet));
    };
    const auto selectorOf = [](uint16_t id) {
        for (uint8_t i = 0; i < sizeof kCashIds / sizeof kCashIds[0]; ++i)
            if (kCashIds[i] == id) return i;
        return uint8_t{0};
    };
    for (const std::vector<uint8_t>& p : fixture::SampleCashShopPackets()) {
        const uint16_t id = ReadGameHeader(p.data()).wId;
        add(selectorOf(id), p);
    }
    add(selectorOf(291), fixture::CashListPacket(291, {{{8110001, 1, 300}, {8110002, 2, 400, -1, 500, 0, 1}}}));
    add(selectorOf(296), fixture::CashListPacket(296, {{{9000002, 1, 900}}}, {{5, {8610001, 9010001, 8710001, 9110001, 8410001}}}));
    add(selectorOf(288), fixture::CashListPacket(288, {{{9210001, 1, 50}}, {{9220021, 1, 60}}}));
    // A short storage: dropped by its row.
    std::vector<uint8_t> shortStorage = fixture::CashStoragePacket({{0, 8110001}}, 1);
    shortStorage.resize(100);
    add(selectorOf(230), shortStorage);
}
