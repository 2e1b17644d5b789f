#pragma once
// The local field server's answer to moves between the first inventory page and the worn
// equipment (request 108 from page 1 to page 0 or back): it keeps both, swaps the two places
// and sends the equipment list (101) and the page (102) again.
#include <cstdint>
#include <vector>

#include "support/ItemPageMessages.h"
#include "support/PlayerStateMessages.h"

namespace fixture {

class LoopbackFieldPeer;

class SampleEquipMoves {
public:
    // The worn items and the first page's items (with their element properties) it starts from.
    SampleEquipMoves(const EquipmentValues& worn, const std::vector<PropertyItem>& page1);
    // Message 102 of the page as it is now.
    std::vector<uint8_t> Page1Packet() const;
    // Puts extras (raw bytes of more items) into the page's empty cells, once.
    void SetPageExtras(void (*extras)(std::vector<uint8_t>& body));
    // The page's message body (message offsets less the 12-byte header), for the storage side
    // of the same server to take items from and put them into.
    std::vector<uint8_t>& Page1Body() { return m_body; }
    const std::vector<uint8_t>& Page1Body() const { return m_body; }
    // Answers the moves among the peer's requests not seen yet; the number answered. A place
    // outside the page or the equipment is refused.
    int AnswerMoves(LoopbackFieldPeer& peer);
    const EquipmentValues& Worn() const { return m_worn; }
    // A worn place changed by the server itself (a look bought), and message 101 of the list.
    void Wear(int slot, int32_t itemId) { m_worn.items[slot] = itemId; }
    std::vector<uint8_t> WornListPacket() const;
    // Puts an item into the first empty cell of the page's four open rows; the cell, or -1 when
    // there is none.
    int Add(int32_t itemId);

private:
    EquipmentValues m_worn;
    std::vector<uint8_t> m_body;
    size_t m_seen = 0;
};

// The local field server's first page: the weapon with kind 1 at level 3, the dress with kind 4
// at level 7, the ring in slot 7 that fits the ring place of the character window.
std::vector<PropertyItem> SampleFirstPageItems();
// The extras it sends with it: the worn families' items and the look items of the first page.
void PutSampleFirstPageExtras(std::vector<uint8_t>& page102Body);

}  // namespace fixture
