#include "support/SampleEquipMoves.h"

#include <cstring>
#include <utility>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/SampleLookItems.h"
#include "support/SampleWornItems.h"

namespace fixture {

namespace {

// The item id of a slot of a page-1 body (message offsets less the 12-byte header).
int32_t IdEquipMoves(const std::vector<uint8_t>& body, int slot) {
    int32_t id = 0;
    std::memcpy(&id, body.data() + 4 * static_cast<size_t>(slot), 4);
    return id;
}
void SetIdEquipMoves(std::vector<uint8_t>& body, int slot, int32_t id) {
    std::memcpy(body.data() + 4 * static_cast<size_t>(slot), &id, 4);
}

}  // namespace

SampleEquipMoves::SampleEquipMoves(const EquipmentValues& worn, const std::vector<PropertyItem>& page1)
    : m_worn(worn) {
    std::vector<PropertyItem> items;
    for (const PropertyItem& it : page1)
        if (it.slot >= 0 && it.slot < 72 && it.itemId > 0) items.push_back(it);
    m_body = PropertyItemsPageBody(items);
}

void SampleEquipMoves::SetPageExtras(void (*extras)(std::vector<uint8_t>& body)) {
    // Put in once: from then on they are items of the page like the others, so one that leaves
    // the page (stored, worn) does not come back with the next page sent.
    if (extras) extras(m_body);
}

std::vector<uint8_t> SampleEquipMoves::Page1Packet() const { return GamePacket(102, m_body); }

std::vector<uint8_t> SampleEquipMoves::WornListPacket() const { return GamePacket(101, EquipmentListBody(m_worn)); }

int SampleEquipMoves::Add(int32_t itemId) {
    // A bag without extensions opens four rows of six.
    for (int s = 0; s < 24; ++s) {
        if (IdEquipMoves(m_body, s) <= 0) {
            SetIdEquipMoves(m_body, s, itemId);
            return s;
        }
    }
    return -1;
}

std::vector<PropertyItem> SampleFirstPageItems() { return {{0, 8010001, 1, 3}, {1, 8110021, 4, 7}, {7, 8410005, 0, 0}}; }

void PutSampleFirstPageExtras(std::vector<uint8_t>& body) {
    PutSampleWornItems(body);
    PutSampleLookItems(body);
}

int SampleEquipMoves::AnswerMoves(LoopbackFieldPeer& peer) {
    const std::vector<ClientRequest> all = peer.Requests();
    int answered = 0;
    for (; m_seen < all.size(); ++m_seen) {
        const std::vector<uint8_t>& r = all[m_seen].packet;
        if (r.size() < 20 || r[2] != 108 || r[3] != 0) continue;
        int page1 = -1, worn = -1;
        if (r[12] == 1 && r[14] == 0) page1 = r[13], worn = r[15];
        else if (r[12] == 0 && r[14] == 1) worn = r[13], page1 = r[15];
        if (page1 < 0 || page1 >= 72 || worn < 0 || worn >= 25) continue;
        const int32_t was = IdEquipMoves(m_body, page1);
        SetIdEquipMoves(m_body, page1, m_worn.items[worn]);
        m_worn.items[worn] = was;
        // The worn list keeps no element property: the item that comes to the page has none.
        m_body[1740 - 12 + 20 * static_cast<size_t>(page1) + 15] = 0;
        m_body[1740 - 12 + 20 * static_cast<size_t>(page1) + 16] = 0;
        if (peer.SendMessage(GamePacket(101, EquipmentListBody(m_worn)), true) && peer.SendMessage(Page1Packet(), true))
            ++answered;
    }
    return answered;
}

}  // namespace fixture
