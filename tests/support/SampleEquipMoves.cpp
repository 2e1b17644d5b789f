#include "support/SampleEquipMoves.h"

#include <cstring>
#include <utility>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/SampleLookItems.h"
#include "support/SampleWornItems.h"

namespace fixture {

SampleEquipMoves::SampleEquipMoves(const EquipmentValues& worn, const std::vector<PropertyItem>& page1) : m_worn(worn) {
    for (int s = 0; s < 72; ++s) m_page1[s].slot = s;
    for (const PropertyItem& it : page1)
        if (it.slot >= 0 && it.slot < 72) m_page1[it.slot] = it;
}

std::vector<uint8_t> SampleEquipMoves::Page1Packet() const {
    std::vector<PropertyItem> items;
    for (const PropertyItem& it : m_page1)
        if (it.itemId > 0) items.push_back(it);
    std::vector<uint8_t> body = PropertyItemsPageBody(items);
    if (m_extras) m_extras(body);
    return GamePacket(102, body);
}

int SampleEquipMoves::Add(int32_t itemId) {
    // The page as it is sent, extras and all: a cell an extra fills is not empty. A bag without
    // extensions opens four rows of six.
    const std::vector<uint8_t> sent = Page1Packet();
    for (int s = 0; s < 24; ++s) {
        int32_t held = 0;
        std::memcpy(&held, sent.data() + 12 + 4 * s, 4);
        if (m_page1[s].itemId <= 0 && held <= 0) {
            m_page1[s] = {s, itemId, 0, 0};
            return s;
        }
    }
    return -1;
}

std::vector<PropertyItem> SampleFirstPageItems() { return {{0, 8010001, 1, 3}, {1, 8110001, 4, 7}, {7, 8410005, 0, 0}}; }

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
        std::swap(m_page1[page1].itemId, m_worn.items[worn]);
        m_page1[page1].kind = m_page1[page1].level = 0;
        if (peer.SendMessage(GamePacket(101, EquipmentListBody(m_worn)), true) && peer.SendMessage(Page1Packet(), true))
            ++answered;
    }
    return answered;
}

}  // namespace fixture
