// The records the field handlers hand to the game lists, from arbitrary bytes: unterminated
// texts, extreme prices and counts. Every list takes them, is drawn, pressed, double-clicked,
// hovered, wheeled and sorted, and is read back at indexes in and out of range.
#include <cstdint>
#include <cstring>
#include <vector>

#include "FuzzBytes.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxPShop.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/handlers/npc/NpcStoreState.h"

namespace {
using vdfuzz::Bytes;

// Sends eight mouse messages chosen by the input, then draws once, so the drawing sees whatever
// scroll and selection they left. A template serves the three list classes through the member
// names they share.
template <class L>
void Poke(L* l, Bytes& in) {
    static constexpr uint32_t kMsgs[] = {0x0200, 0x0201, 0x0202, 0x0203, 0x020A};
    for (int k = 0; k < 8; ++k) {
        // Offsets run from 20 pixels before the box's edge to 745 past it, so points fall on both
        // sides of the edges.
        const int x = l->m_rcBoundingBox.left - 20 + in.Byte() * 3;
        const int y = l->m_rcBoundingBox.top - 20 + in.Byte() * 3;
        // The wheel message carries its signed delta in the high word. Multiplying by 257 repeats
        // the byte in both halves: 0x01 gives 257, 0x88 gives 0x8888, which is -30584 as a signed
        // word.
        const uintptr_t wp = static_cast<uintptr_t>(static_cast<uint16_t>(in.Byte() * 257)) << 16;
        l->HandleMouse(kMsgs[in.Byte() % 5], x, y, wp, 0);
    }
    l->Render();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes in{data, size};
    g_bShopView = false;
    CGUIDialog d(40500);
    d.SetVisible(true);
    static constexpr int kIds[] = {27004, 27008, 70703, 70720, 70786, 71632, 71633, 71634,
                                   71679, 71682, 73936, 73937, 71977, 71978, 71980, 14701};
    CGUIListBoxMCol* m = nullptr;
    if (!d.AddListBoxMCol(kIds[in.Byte() % 16], 4, 91, 152, 1 + in.Byte() % 100, 1 + in.Byte() % 10, &m)) return 0;
    m->m_nSBWidth = 16;
    m->m_nBorder = 1;
    // Bytes from 0x80 up become negative insets: 200 gives -56.
    m->m_cRowInset = static_cast<int8_t>(in.Byte());
    m->UpdateRects();
    // At most four records go in, and rounds stop early once the input is used up. A round whose
    // record cannot be taken adds nothing.
    for (int round = 0; round < 4 && in.n; ++round) {
        switch (in.Byte() % 12) {
        // One record is offered at every index from -1 to 12, so the index check is met as well as
        // the rows.
        case 0: { StoreItemsRecord r; if (in.Take(r)) for (int i = -1; i <= 12; ++i) m->AddItemFromRecord(i, r); break; }
        case 1: { AuctionSaleEntry r; if (in.Take(r)) m->AddList2Item(0, r); break; }
        case 2: { AuctionSearchEntry r; if (in.Take(r)) m->AddList3Item(0, r); break; }
        // The record is filled from raw input, so its pointer would hold an arbitrary address; it
        // is cleared before the list can follow it.
        case 3: { RankRewardEntry r; if (in.Take(r)) { r.pText = nullptr; m->AddList4Item(0, r); } break; }
        case 4: { RankEntry r; if (in.Take(r)) m->AddList5Item(0, r); break; }
        case 5: { RankEntryShort r; if (in.Take(r)) m->AddList6Item(0, r); break; }
        case 6: { CalendarDayEntry r; if (in.Take(r)) m->AddList7Item(0, r); break; }
        case 7: { LevelRewardEntry r; if (in.Take(r)) { m->AddList8Item(0, r); m->AddList9Item(0, r); } break; }
        case 8: { RaidRankEntry r; if (in.Take(r)) m->AddList10Item(0, r); break; }
        case 9: { RewardItemEntry r; if (in.Take(r)) m->AddList11Item(0, r); break; }
        case 10: { int64_t price = 0; int32_t id = 0; if (in.Take(id) && in.Take(price)) m->AddItemPair(id, price); break; }
        // The last unit is forced to zero because the text is passed as a plain pointer and needs
        // an end.
        default: { char16_t t[40]; if (in.Take(t)) { t[39] = 0; m->AddName(in.Byte(), t, t); m->IsNameFree(t); } break; }
        }
    }
    m->SortList2(in.Byte() % 6);
    m->SortList3(in.Byte() % 6);
    Poke(m, in);
    // The lists may hold fewer rows than these indexes reach, and -1 is below any row. The
    // lookups' results are dropped: only the access itself is exercised.
    for (int i = -1; i <= 3; ++i) {
        m->GetItem(i), m->GetList2Item(i), m->GetList3Item(i), m->GetList4Item(i), m->GetList7Item(i);
        m->ClearItemHalf(i, in.Byte() % 3);
    }

    CGUIListBoxPShop* p = nullptr;
    if (d.AddListBoxPShop(15003 + in.Byte() % 2, 10, 10, 170, 40, 8, true, &p)) {
        p->m_nSBWidth = 16;
        p->UpdateRects();
        PShopItemInfo rec;
        // Three records at most go into slots 0 to 3, so a later one can land on a slot already
        // filled.
        for (int row = 0; row < 3 && in.Take(rec); ++row) p->InsertShopItem(in.Byte() % 4, rec);
        Poke(p, in);
    }
    CGUIListBoxSCol* s = nullptr;
    static constexpr int kSColIds[] = {12012, 70001, 70101, 70141, 100102};
    if (d.AddListBoxSCol(kSColIds[in.Byte() % 5], 10, 10, 247, 81, 3, &s)) {
        s->m_nSBWidth = 16;
        s->UpdateRects();
        char16_t text[80];
        int32_t v[4];
        // There is no row limit here: each row uses 176 bytes, 16 of numbers and 160 of text, and
        // the loop ends when the input cannot supply them.
        while (in.Take(v) && in.Take(text)) {
            text[79] = 0;  // longer than the row keeps
            // The four numbers are reused for all ten numeric arguments; the cast keeps the low 16
            // bits of v[3], so 0x12345 goes in as 0x2345.
            s->AddItem(v[0], text, v[1], v[2], static_cast<int16_t>(v[3]), v[3], v[2], v[1], v[0], v[1], v[2]);
        }
        Poke(s, in);
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    std::vector<uint8_t> seed(64, 0);
    seed[0] = 0;  // the store list
    seed[5] = 0;  // a store record follows
    StoreItemsRecord r;
    r.anItemID[0] = 8800001, r.asCount[0] = 3, r.anPrice[0] = INT64_MAX;
    // Filling the whole field leaves the name without a terminator, so a reader has to stop at the
    // field's size.
    std::memset(r.aszName, 'n', sizeof r.aszName);
    const auto* b = reinterpret_cast<const uint8_t*>(&r);
    seed.insert(seed.begin() + 6, b, b + sizeof r);
    out->push_back(seed);
    std::vector<uint8_t> auction(8, 2);
    AuctionSaleEntry a;
    std::memset(a.szItemName, 'x', sizeof a.szItemName);
    a.an10[5] = -1, a.an10[6] = 0x7FFFFFFF, a.sCount = -5;
    const auto* ab = reinterpret_cast<const uint8_t*>(&a);
    auction.insert(auction.end(), ab, ab + sizeof a);
    auction.resize(auction.size() + 64, 0x7F);
    out->push_back(auction);
}
