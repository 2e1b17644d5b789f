#include "support/SampleItemUse.h"

#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/ItemPageMessages.h"
#include "support/SampleFamilyItems.h"
#include "support/SampleLookItems.h"

namespace fixture {

namespace {

constexpr uint16_t kPageMessage[5] = {102, 103, 104, 105, 106};

uint16_t Word(const std::vector<uint8_t>& r, size_t at) { return static_cast<uint16_t>(r[at] | (r[at + 1] << 8)); }
int16_t Short(const std::vector<uint8_t>& r, size_t at) { return static_cast<int16_t>(Word(r, at)); }

}  // namespace

SampleItemUseServer::SampleItemUseServer() {
    At(1, 0) = {8010011, 1};    // a weapon to put into the storage
    // Page 3 as the sample pages send it, with the small potions and the ammunition after.
    At(3, 0) = {8820001, 20};
    At(3, 1) = {8810001, 5};
    At(3, 2) = {8800001, 5};    // potions
    At(3, 3) = {8880011, 100};  // ammunition
    At(4, 0) = {8950602, 1};    // the storage item
    At(4, 1) = {8990163, 1};    // the dungeon's entry item and two of its tokens
    At(4, 2) = {8990164, 2};
    // The family samples the item pages hold on these two pages: the charged flask and the package.
    At(3, kSampleFamilySlot) = {kSampleFamilyFlask, 1, kSampleFamilyFlaskCharge};
    At(4, kSampleFamilySlot) = {kSampleFamilyPackage, 1};
    // And the look samples of these pages: the socket stone and the piece, the scroll.
    for (const SampleLookCell& c : SampleLookCells())
        if (c.page == 3 || c.page == 4) At(c.page, static_cast<int>(c.slot)) = {c.id, 1};
    m_storage[0][0] = {8010012, 1};
}

bool SampleItemUseServer::SendPage(LoopbackFieldPeer& peer, int page) const {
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
    return peer.SendMessage(GamePacket(170, m.Bytes()), true);
}

bool SampleItemUseServer::SendPages(LoopbackFieldPeer& peer) const {
    return SendPage(peer, 1) && SendPage(peer, 3) && SendPage(peer, 4) && SendStorage(peer, 0);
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
            if (page < 1 || page > 5 || slot < 0 || slot >= 72 || tab < 0 || tab > 3 || target < 0 || target >= 40) continue;
            Cell& from = At(page, slot);
            Cell& to = m_storage[static_cast<size_t>(tab)][static_cast<size_t>(target)];
            if (from.id <= 0 || to.id != 0) continue;
            to = from;
            from = Cell();
            answered += SendPage(peer, page) && SendStorage(peer, tab);
        } else if (id == 173 && r.size() >= 24) {
            const int tab = Short(r, 12), slot = Short(r, 14), target = Short(r, 16);
            if (tab < 0 || tab > 3 || slot < 0 || slot >= 40 || target < 0 || target >= 72) continue;
            Cell& from = m_storage[static_cast<size_t>(tab)][static_cast<size_t>(slot)];
            // The sample keeps weapons only on page 1 and the rest on page 3.
            const int page = from.id >= 8010000 && from.id <= 8099999 ? 1 : 3;
            Cell& to = At(page, target);
            if (from.id <= 0 || to.id != 0) continue;
            to = from;
            from = Cell();
            answered += SendPage(peer, page) && SendStorage(peer, tab);
        } else if (id == 176 && r.size() >= 20) {
            const int tab = r[12], from = r[13], to = r[15];
            if (tab > 3 || r[14] != tab || from >= 40 || to >= 40) continue;
            std::swap(m_storage[static_cast<size_t>(tab)][static_cast<size_t>(from)],
                      m_storage[static_cast<size_t>(tab)][static_cast<size_t>(to)]);
            answered += SendStorage(peer, tab);
        }
    }
    return answered;
}

}  // namespace fixture
