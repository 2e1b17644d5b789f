#include "support/SampleItemUse.h"

#include <cstring>
#include <utility>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/ItemPageMessages.h"
#include "support/SampleElderTrades.h"
#include "support/SampleFamilyItems.h"
#include "support/SampleLookItems.h"

namespace fixture {

namespace {

constexpr uint16_t kPageMessage[5] = {102, 103, 104, 105, 106};

// The columns of the first two pages' messages: a column's message offset and the bytes of each
// slot in it. An item that leaves a cell takes its bytes of every column with it.
struct ColumnItemUse {
    size_t at, size;
};
constexpr ColumnItemUse kPage1Columns[] = {{12, 4},   {300, 1},  {372, 10},  {1092, 2}, {1236, 1}, {1308, 4},
                                           {1596, 2}, {1740, 20}, {3180, 4}, {3468, 4}, {3756, 4}, {4044, 4},
                                           {4332, 4}, {4620, 20}, {6060, 4}, {6348, 4}};
constexpr ColumnItemUse kPage2Columns[] = {{12, 4},   {300, 1},   {372, 10},  {1092, 2}, {1236, 1},
                                           {1308, 2}, {1452, 20}, {2892, 4},  {3180, 4}, {3468, 4},
                                           {3756, 4}, {4044, 4},  {4332, 4},  {4620, 20}, {6060, 4}};
// Where message 100 holds the second page's columns, in the order of kPage2Columns.
constexpr size_t kPage2Of100[] = {6244, 6532, 6604, 7324, 7468, 7540, 7684, 9124,
                                  18552, 18840, 20292, 20580, 20868, 9412, 21544};
static_assert(sizeof kPage2Of100 / sizeof kPage2Of100[0] == sizeof kPage2Columns / sizeof kPage2Columns[0]);
// The fifth page's columns in its message (106): ids, names, level bytes, three values, dates,
// counts, charges, flags, pet values, the state word, the three page values and the last state.
constexpr ColumnItemUse kPage5Columns[] = {{12, 4},    {300, 20},   {1740, 1},   {1812, 4},  {2100, 4},  {2388, 4},
                                           {2676, 4},  {2964, 2},   {3108, 4},   {3396, 1},  {3468, 4},  {3756, 2},
                                           {3900, 4},  {4188, 4},   {4476, 4},   {4764, 4}};
// Where message 100 holds them, in the same order.
constexpr size_t kPage5Of100[] = {13012, 13300, 14740, 14812, 15100, 15388, 15676, 16396,
                                  16540, 16828, 15964, 16252, 16900, 17188, 17476, 22408};
static_assert(sizeof kPage5Of100 / sizeof kPage5Of100[0] == sizeof kPage5Columns / sizeof kPage5Columns[0]);
// Where the fifth page's count column lies in its message body.
constexpr size_t kPage5CountAt = 2964 - 12;

// Copies a page's columns from message 100's body into the page message's body.
template <size_t N>
void CopyColumnsItemUse(std::vector<uint8_t>& page, const ColumnItemUse (&columns)[N], const size_t (&of100)[N],
                        const std::vector<uint8_t>& entry) {
    for (size_t c = 0; c < N; ++c) {
        const size_t from = of100[c] - 12, to = columns[c].at - 12, n = columns[c].size * 72;
        if (from + n <= entry.size() && to + n <= page.size()) std::memcpy(page.data() + to, entry.data() + from, n);
    }
}

template <size_t N>
std::vector<uint8_t> TakeFieldsItemUse(std::vector<uint8_t>& body, const ColumnItemUse (&columns)[N], int slot) {
    std::vector<uint8_t> fields;
    for (const ColumnItemUse& c : columns) {
        const size_t at = c.at - 12 + c.size * static_cast<size_t>(slot);
        for (size_t i = 0; i < c.size; ++i) {
            fields.push_back(at + i < body.size() ? body[at + i] : 0);
            if (at + i < body.size()) body[at + i] = 0;
        }
    }
    return fields;
}

template <size_t N>
void PutFieldsItemUse(std::vector<uint8_t>& body, const ColumnItemUse (&columns)[N], int slot,
                      const std::vector<uint8_t>& fields) {
    size_t from = 0;
    for (const ColumnItemUse& c : columns) {
        const size_t at = c.at - 12 + c.size * static_cast<size_t>(slot);
        for (size_t i = 0; i < c.size; ++i, ++from)
            if (at + i < body.size() && from < fields.size()) body[at + i] = fields[from];
    }
}

int32_t BodyIdItemUse(const std::vector<uint8_t>& body, int slot) {
    int32_t id = 0;
    std::memcpy(&id, body.data() + 4 * static_cast<size_t>(slot), 4);
    return id;
}

uint16_t Word(const std::vector<uint8_t>& r, size_t at) { return static_cast<uint16_t>(r[at] | (r[at + 1] << 8)); }
int16_t Short(const std::vector<uint8_t>& r, size_t at) { return static_cast<int16_t>(Word(r, at)); }
// Whether a page's item is a stack that parts of can move: pages 3 and 4, and page 5 but for
// its pets, which are whole.
bool StacksItemUse(int page, int32_t id) {
    return page == 3 || page == 4 || (page == 5 && !(id >= 9210000 && id <= 9299999));
}

int32_t IntItemUse(const std::vector<uint8_t>& r, size_t at) {
    int32_t v = 0;
    std::memcpy(&v, r.data() + at, 4);
    return v;
}

}  // namespace

SampleItemUseServer::SampleItemUseServer() : m_first(SampleEquipment(), SampleFirstPageItems()) {
    // The first page the entry ends with, and the second as the entry's item pages hold it.
    m_first.SetPageExtras(PutSampleFirstPageExtras);
    // So is the fifth, the pet page.
    m_page2.assign(ItemPageSize(103) - 12, 0);
    m_page5.assign(ItemPageSize(106) - 12, 0);
    const std::vector<uint8_t> entry = SampleItemPagesBody();
    CopyColumnsItemUse(m_page2, kPage2Columns, kPage2Of100, entry);
    CopyColumnsItemUse(m_page5, kPage5Columns, kPage5Of100, entry);
    // Page 3 as the sample pages send it, with the small potions and the ammunition after.
    At(3, 0) = {8820001, 20};
    At(3, 1) = {8810001, 5};
    At(3, 2) = {8800001, 5};    // potions
    At(3, 3) = {8880011, 100};  // ammunition
    At(4, 0) = {8950602, 1};    // the storage item
    At(4, 1) = {8990163, 1};    // the dungeon's entry item and two of its tokens
    At(4, 2) = {8990164, 2};
    // The elder's look coupon and her exchange's tokens.
    At(4, kSampleLookCouponSlot) = {kSampleLookCoupon, kSampleLookCoupons};
    At(4, kSampleElderTokenSlot) = {kSampleElderToken, kSampleElderTokens};
    // The family samples the item pages hold on these two pages: the charged flask and the package.
    At(3, kSampleFamilySlot) = {kSampleFamilyFlask, 1, kSampleFamilyFlaskCharge};
    At(4, kSampleFamilySlot) = {kSampleFamilyPackage, 1};
    // And the look samples of these pages: the socket stone and the piece, the scroll.
    for (const SampleLookCell& c : SampleLookCells())
        if (c.page == 3 || c.page == 4) At(c.page, static_cast<int>(c.slot)) = {c.id, 1};
    m_storage[0][0] = {8010012, 1};
    m_stored[0][0].page = 1;
    // One item on each of the other pages, each in a cell of its own, so that each page shows
    // what is its own: a sword, then the two potions of the consumables page.
    m_storage[1][1] = {8010002, 1};
    m_stored[1][1].page = 1;
    m_storage[2][2] = {8820001, 5};
    m_storage[3][3] = {8800001, 3};
}

SampleItemCell SampleItemUseServer::Page(int page, int slot) const {
    if (page == 1 || page == 2) {
        const int32_t id = BodyIdItemUse(Body(page), slot);
        return id > 0 ? Cell{id, 1} : Cell();
    }
    if (page == 5) {
        const int32_t id = BodyIdItemUse(m_page5, slot);
        int16_t count = 0;
        std::memcpy(&count, m_page5.data() + kPage5CountAt + 2 * static_cast<size_t>(slot), 2);
        // The page's whole items (the pets) leave their count column empty.
        return id > 0 ? Cell{id, static_cast<int16_t>(count > 0 ? count : 1)} : Cell();
    }
    return m_pages.at(static_cast<size_t>(page - 1)).at(static_cast<size_t>(slot));
}

bool SampleItemUseServer::Take(int page, int slot, Cell* cell, Stored* stored) {
    *cell = Page(page, slot);
    if (cell->id <= 0) return false;
    stored->page = page;
    stored->fields.clear();
    if (page == 1) stored->fields = TakeFieldsItemUse(Body(1), kPage1Columns, slot);
    else if (page == 2) stored->fields = TakeFieldsItemUse(Body(2), kPage2Columns, slot);
    else if (page == 5) stored->fields = TakeFieldsItemUse(m_page5, kPage5Columns, slot);
    else At(page, slot) = Cell();
    return true;
}

void SampleItemUseServer::EmptyPetPageCell(int slot) {
    Cell cell;
    Stored stored;
    if (slot >= 0 && slot < 72) Take(5, slot, &cell, &stored);
}

void SampleItemUseServer::SetCount(int page, int slot, int16_t count) {
    if (page == 5) std::memcpy(m_page5.data() + kPage5CountAt + 2 * static_cast<size_t>(slot), &count, 2);
    else if (page == 3 || page == 4) At(page, slot).count = count;
}

bool SampleItemUseServer::Put(int page, int slot, const Cell& cell, const Stored& stored) {
    if (Page(page, slot).id != 0) return false;
    if (page == 1 || page == 2) {
        std::vector<uint8_t>& body = Body(page);
        // Its own fields when it comes back to the page it left; else the bare item.
        if (stored.page == page && !stored.fields.empty()) {
            if (page == 1) PutFieldsItemUse(body, kPage1Columns, slot, stored.fields);
            else PutFieldsItemUse(body, kPage2Columns, slot, stored.fields);
        } else {
            std::memcpy(body.data() + 4 * static_cast<size_t>(slot), &cell.id, 4);
        }
    } else if (page == 5) {
        if (stored.page == 5 && !stored.fields.empty()) {
            PutFieldsItemUse(m_page5, kPage5Columns, slot, stored.fields);
        } else {
            std::memcpy(m_page5.data() + 4 * static_cast<size_t>(slot), &cell.id, 4);
            std::memcpy(m_page5.data() + kPage5CountAt + 2 * static_cast<size_t>(slot), &cell.count, 2);
        }
    } else {
        At(page, slot) = cell;
    }
    return true;
}

bool SampleItemUseServer::SendPage(LoopbackFieldPeer& peer, int page) const {
    if (page == 1) return peer.SendMessage(m_first.Page1Packet(), true);
    if (page == 2) return peer.SendMessage(GamePacket(103, m_page2), true);
    if (page == 5) return peer.SendMessage(GamePacket(106, m_page5), true);
    RecordBodyWriter m = ItemPageMessage(kPageMessage[page - 1]);
    // Page messages keep the ids from 12; pages 3-5 their counts from 300 (pages 1 and 2 hold
    // whole items only).
    for (int s = 0; s < 72; ++s) {
        const Cell& c = m_pages[static_cast<size_t>(page - 1)][static_cast<size_t>(s)];
        m.Put<int32_t>(12 + 4 * s, c.id);
        if (page >= 3) m.Put<int16_t>(300 + 2 * s, c.count);
        if (page == 3) m.Put<int32_t>(444 + 4 * s, c.charge);  // the charges of page 3's charged items
    }
    // The ammunition place: page 3 and the cell, or none.
    if (page == 3) m.Put<int8_t>(1092, m_ammoSlot < 0 ? -1 : 3).Put<int8_t>(1093, m_ammoSlot);
    return peer.SendMessage(GamePacket(kPageMessage[page - 1], m.Bytes()), true);
}

bool SampleItemUseServer::SendStorage(LoopbackFieldPeer& peer, int tab) const {
    RecordBodyWriter m(7380);
    m.Put<int32_t>(12, tab);
    for (int s = 0; s < 40; ++s) {
        const Cell& c = m_storage[static_cast<size_t>(tab)][static_cast<size_t>(s)];
        // Forty 184-byte records: the id at 0 and the count at 40 of each.
        m.Put<int32_t>(16 + 184 * s, c.id).Put<int16_t>(16 + 184 * s + 40, c.count);
    }
    // The page's time: every page of the sample's warehouse is open without a time limit.
    m.Put<int32_t>(7376, kSampleStorageNoTimeLimit);
    return peer.SendMessage(GamePacket(170, m.Bytes()), true);
}

bool SampleItemUseServer::SendPages(LoopbackFieldPeer& peer) const {
    return SendPage(peer, 1) && SendPage(peer, 3) && SendPage(peer, 4) && SendStorage(peer, 0) && SendStorage(peer, 1) &&
           SendStorage(peer, 2) && SendStorage(peer, 3);
}

int SampleItemUseServer::AnswerRequests(LoopbackFieldPeer& peer) {
    const std::vector<ClientRequest> all = peer.Requests();
    int answered = 0;
    for (; m_seen < all.size(); ++m_seen) {
        const std::vector<uint8_t>& r = all[m_seen].packet;
        if (r.size() < 16) continue;
        const uint16_t id = Word(r, 2);
        if (id == 111 || id == 109) {
            const int page = r[12], slot = r[13];
            // Only the consumables page is used here; any other place is refused.
            if (page != 3 || slot >= 72) continue;
            Cell& c = At(3, slot);
            if (c.id <= 0) continue;
            if (id == 109) {
                m_ammoSlot = static_cast<int8_t>(slot);
            } else if (--c.count <= 0) {
                c = Cell();
            }
            answered += SendPage(peer, 3);
        } else if (id == 172 && r.size() >= 24) {
            const int page = Short(r, 12), slot = Short(r, 14), tab = Short(r, 16), target = Short(r, 18);
            const int32_t count = IntItemUse(r, 20);
            if (page < 1 || page > 5 || slot < 0 || slot >= 72 || tab < 0 || tab > 3 || target < 0 || target >= 40 ||
                count < 1)
                continue;
            Cell& to = m_storage[static_cast<size_t>(tab)][static_cast<size_t>(target)];
            Stored& kept = m_stored[static_cast<size_t>(tab)][static_cast<size_t>(target)];
            const Cell from = Page(page, slot);
            if (to.id != 0 || from.id <= 0) continue;
            if (StacksItemUse(page, from.id) && count < from.count) {
                // Part of a stack: the rest stays in its cell.
                SetCount(page, slot, static_cast<int16_t>(from.count - count));
                to = {from.id, static_cast<int16_t>(count), from.charge};
                kept = Stored{page, {}};
            } else if (!Take(page, slot, &to, &kept)) {
                continue;
            }
            answered += SendPage(peer, page) && SendStorage(peer, tab);
        } else if (id == 173 && r.size() >= 24) {
            const int tab = Short(r, 12), slot = Short(r, 14), target = Short(r, 16);
            const int32_t count = IntItemUse(r, 20);
            if (tab < 0 || tab > 3 || slot < 0 || slot >= 40 || target < 0 || target >= 72 || count < 1) continue;
            Cell& from = m_storage[static_cast<size_t>(tab)][static_cast<size_t>(slot)];
            Stored& kept = m_stored[static_cast<size_t>(tab)][static_cast<size_t>(slot)];
            if (from.id <= 0 || count > from.count) continue;
            // An item goes back to the page it was stored from (its kind's page); one the
            // sample stored itself: weapons to page 1, the rest to page 3.
            const int page = kept.page > 0 ? kept.page : from.id >= 8010000 && from.id <= 8099999 ? 1 : 3;
            const Cell there = Page(page, target);
            if (StacksItemUse(page, from.id) && there.id == from.id) {
                // Onto its own stack.
                SetCount(page, target, static_cast<int16_t>(there.count + count));
            } else if (count < from.count) {
                if (!StacksItemUse(page, from.id) ||
                    !Put(page, target, {from.id, static_cast<int16_t>(count), from.charge}, Stored()))
                    continue;
            } else if (!Put(page, target, from, kept)) {
                continue;
            }
            from.count = static_cast<int16_t>(from.count - count);
            if (from.count <= 0) {
                from = Cell();
                kept = Stored();
            }
            answered += SendPage(peer, page) && SendStorage(peer, tab);
        } else if (id == 176 && r.size() >= 20) {
            const int tab = r[12], from = r[13], to = r[15];
            if (tab > 3 || r[14] != tab || from >= 40 || to >= 40) continue;
            std::swap(m_storage[static_cast<size_t>(tab)][static_cast<size_t>(from)],
                      m_storage[static_cast<size_t>(tab)][static_cast<size_t>(to)]);
            std::swap(m_stored[static_cast<size_t>(tab)][static_cast<size_t>(from)],
                      m_stored[static_cast<size_t>(tab)][static_cast<size_t>(to)]);
            answered += SendStorage(peer, tab);
        }
    }
    return answered;
}

}  // namespace fixture
