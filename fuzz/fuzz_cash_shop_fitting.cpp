// The shop's opening, presses and fitting on arbitrary input: entries written into the lists
// (sub-tab, index and item id from the input), the stage's sale records, then a sequence of
// presses at input positions and try-ons of input entries (indexes also outside the lists).
// The selections stay inside their lists, the scroll inside 0..14 and the buttons inside 100.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzBytes.h"
#include "core/MousePosition.h"
#include "features/CashShop.h"
#include "support/CashShopTables.h"
#include "support/LimitedSaleRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CashShop* shop = new CashShop;
    vdfuzz::Bytes in{data, size};
    fixture::GiveCashShopTables(*shop);
    shop->Open(nullptr, 0);
    const int entries = in.Byte() % 32;
    for (int i = 0; i < entries; ++i) {
        const int subTab = 1111 + in.Byte() % 75;
        const int index = in.U16() % CashShopItemLists::kRows;
        int32_t item = 0;
        in.Take(item);
        if (_CASHSHOP_ITEM* list = shop->m_Lists.List(subTab)) list[index].nItemID = item;
        if (_CASHSHOP_PACKAGE* packages = shop->m_Lists.Packages(subTab)) packages[index].wCount = in.U16();
    }
    const int sales = in.Byte() % 11;
    for (int i = 0; i < sales; ++i) {
        int32_t stock = 0, item = 0;
        in.Take(stock);
        in.Take(item);
        fixture::SetSaleRecord(i, stock, item, {{item, stock, 1}});
    }
    const int steps = in.Byte() % 24;
    for (int s = 0; s < steps; ++s) {
        const uint8_t kind = in.Byte();
        if (kind % 2 == 0) {
            g_nMouseX = in.U16() % 1100;
            g_nMouseY = in.U16() % 800;
            shop->m_nPage = static_cast<int16_t>(in.U16()) % 40;
            shop->OnLButtonDown(0, 513, 1, 0, g_nMouseX, g_nMouseY);
        } else {
            const int tab = 1101 + in.Byte() % 8;
            const int subTab = 1111 + in.Byte() % 75;
            const int index = static_cast<int16_t>(in.U16());
            shop->TryOnEntry(tab, subTab, index, kind & 4);
        }
    }
    for (int32_t sel : shop->m_anSelected)
        if (sel < -1 || sel >= CashShopItemLists::kRows) std::abort();
    if (shop->m_nStorageRow < 0 || shop->m_nStorageRow > 14 || shop->m_nButtonCount > CashShop::kButtons) std::abort();
    // The menu table is the same for every input: kept past the closing (which frees it), it is
    // not written to a scratch folder and read again each time, a seventh of each input.
    CashshopMenuTbl* const menu = shop->m_pMenuTbl;
    shop->m_pMenuTbl = nullptr;
    shop->Close();
    shop->m_pMenuTbl = menu;
    fixture::ClearSaleRecords();
    shop->m_Lists.Build();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Hair over a hat, the same cell twice, a press on the first cell and the scroll buttons.
    std::vector<uint8_t> a = {2, 6, 0, 0, 0x01, 0x62, 0x83, 0x00, 0, 0, 2, 0, 0, 0xE1, 0x7A, 0x89, 0x00, 0, 0, 0, 4,
                              1, 0, 6, 0, 0, 1, 0, 2, 0, 0, 1, 2, 0, 0, 0, 0xC7, 0, 0x6B, 0, 0, 0};
    out->push_back(a);
    std::vector<uint8_t> b = {0, 2, 3, 0, 0, 0, 0x97, 0x42, 0x93, 0x00, 0, 0, 0, 0, 0x98, 0x42, 0x93, 0x00, 3,
                              0, 0x10, 0x03, 0x68, 0x02, 0, 0, 1, 7, 0x2A, 0xFF, 0xFF, 5, 0, 0xFF, 0xFF, 0xFF};
    out->push_back(b);
    out->push_back({});
}
