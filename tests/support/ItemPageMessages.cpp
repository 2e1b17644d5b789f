#include "support/ItemPageMessages.h"

#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/PlayerStateMessages.h"
#include "support/SampleFamilyItems.h"
#include "support/SampleLookItems.h"

namespace fixture {

size_t ItemPageSize(uint16_t id) {
    switch (id) {
        case 100: return 23088;
        case 102: return 6636;
        case 103: return 6348;
        case 104: return 1528;
        case 105: return 1236;
        case 106: return 5052;
        default: return 12;
    }
}

RecordBodyWriter ItemPageMessage(uint16_t id) { return RecordBodyWriter(ItemPageSize(id)); }

std::vector<uint8_t> SampleItemPagesBody(int64_t money) {
    RecordBodyWriter m = ItemPageMessage(100);
    // The equipment of the sample character's equipment list.
    const EquipmentValues e = SampleEquipment();
    for (int a = 0; a < 25; ++a) m.Put<int32_t>(12 + 4 * a, e.items[a]);
    m.Put<int32_t>(10852 + 4 * 0, 8820001);         // page 3 slot 0: potions
    m.Put<int16_t>(11140 + 2 * 0, 20);
    m.Put<int32_t>(10852 + 4 * 1, 8810001);         // page 3 slot 1
    m.Put<int16_t>(11140 + 2 * 1, 5);
    m.Put<int64_t>(17764, money);                   // money
    m.Put<int8_t>(17772, -1);                       // no ammunition chosen
    m.Put<int32_t>(13012 + 4 * kSamplePetCollarSlot, kSamplePetCollar);  // page 5: a pet's collar
    m.Put<int16_t>(16396 + 2 * kSamplePetCollarSlot, 1);
    std::vector<uint8_t> body = m.Bytes();
    PutSampleFamilyItems(body);                     // a card, potion, lamp, holder, pet, package
    PutSampleLaterLookItems(body);                  // faces, belts, rings, stones, a scroll
    return body;
}

bool SendSampleItemPages(LoopbackFieldPeer& peer, int64_t money) {
    return peer.SendMessage(GamePacket(100, SampleItemPagesBody(money)), true);
}

std::vector<uint8_t> PropertyItemsPageBody(const std::vector<PropertyItem>& items) {
    // The item ids at 12, each slot's 20 state bytes from 1740 (bytes 15-34 of the item
    // record): the property kind and level are the record's bytes 30 and 31.
    RecordBodyWriter m = ItemPageMessage(102);
    for (const PropertyItem& it : items) {
        m.Put<int32_t>(12 + 4 * static_cast<size_t>(it.slot), it.itemId);
        m.Put<uint8_t>(1740 + 20 * static_cast<size_t>(it.slot) + 15, it.kind);
        m.Put<uint8_t>(1740 + 20 * static_cast<size_t>(it.slot) + 16, it.level);
    }
    return m.Bytes();
}

}  // namespace fixture
