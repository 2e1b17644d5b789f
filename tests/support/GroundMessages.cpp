/*
 * Builds the bodies of ground-item and monster messages and sends a sample of two of them through
 * a loopback peer. Offsets and sizes count from the start of the whole record, so the first field
 * stands at 12, right after the frame header. The list messages hold one fixed-length array per
 * field, not one block per entry, so entry i is spread over the record at the same index in each
 * array. GamePacket adds the header when a sample is sent.
 */
#include "support/GroundMessages.h"

#include <algorithm>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"

namespace fixture {

namespace {

// Any count other than kCountOfEntries is written as given, so a test can announce a number that
// differs from the entries: three items with a count of 500 send 500.
int32_t CountOf(size_t n, int32_t count) { return count == kCountOfEntries ? static_cast<int32_t>(n) : count; }

}  // namespace

RecordBody GroundItemListBody(const std::vector<GroundItemEntry>& items, int32_t count) {
    RecordBodyWriter w(5016);
    w.Put<int32_t>(12, CountOf(items.size(), count));
    // The arrays have room for 200 entries and later ones are dropped, but the count above isn't
    // capped: 250 items announce 250 unless a count is given.
    const size_t n = std::min<size_t>(items.size(), 200);
    for (size_t i = 0; i < n; ++i) {
        const GroundItemEntry& e = items[i];
        // Four-byte fields take 800 bytes for 200 entries, so the keys fill 16 to 815 and the item
        // ids start at 816. The x of entry 2 is at 1616 + 4 = 1620.
        w.Put<int32_t>(16 + 4 * i, e.key);
        w.Put<int32_t>(816 + 4 * i, e.itemId);
        w.Put<int16_t>(1616 + 2 * i, e.x);
        w.Put<int16_t>(2016 + 2 * i, e.y);
        w.Put<int32_t>(2416 + 4 * i, e.extra);
        w.Put<float>(3216 + 4 * i, e.moveSpeed);
        w.Put<int8_t>(4016 + i, e.direction);
        w.Put<float>(4216 + 4 * i, e.travelSpeed);
    }
    return w.Bytes();
}

RecordBody ItemDropBody(const std::vector<DropEntry>& entries, int32_t owner) {
    RecordBodyWriter w(144);
    // There are seven places and no count field; entries after the seventh are dropped.
    const size_t n = std::min<size_t>(entries.size(), 7);
    for (size_t i = 0; i < n; ++i) {
        const DropEntry& e = entries[i];
        w.Put<int32_t>(12 + 4 * i, e.key);
        w.Put<int32_t>(40 + 4 * i, e.itemId);
        w.Put<int16_t>(68 + 2 * i, e.x);
        w.Put<int16_t>(82 + 2 * i, e.y);
        w.Put<int32_t>(100 + 4 * i, e.extra);
    }
    // One owner serves the whole drop, and its field lies between the y array, which ends at 95,
    // and the extra array, which starts at 100.
    w.Put<int32_t>(96, owner);
    return w.Bytes();
}

RecordBody ItemAppearBody(const DropEntry& item) {
    RecordBodyWriter w(28);
    w.Put<int32_t>(12, item.key).Put<int32_t>(16, item.itemId).Put<int16_t>(20, item.x).Put<int16_t>(22, item.y);
    w.Put<int32_t>(24, item.extra);
    return w.Bytes();
}

RecordBody ItemTakenBody(int32_t key, int32_t itemId) {
    RecordBodyWriter w(20);
    w.Put<int32_t>(12, key).Put<int32_t>(16, itemId);
    return w.Bytes();
}

RecordBody ItemPickupBody(const PickupResult& r) {
    RecordBodyWriter w(40);
    w.Put<int32_t>(12, r.picker).Put<int32_t>(16, r.key).Put<int32_t>(20, r.itemId);
    // The two one-byte flags at 24 and 25 leave the two-byte count on an even offset.
    w.Put<uint8_t>(24, r.byPet).Put<uint8_t>(25, r.quiet).Put<int16_t>(26, r.count).Put<uint8_t>(28, r.slot);
    return w.Bytes();
}

RecordBody MonsterAllCreateBody(const std::vector<MonsterEntry>& monsters, int32_t count) {
    RecordBodyWriter w(2568);
    w.Put<int32_t>(12, CountOf(monsters.size(), count));
    // Room for 50 monsters; as with the ground items, the count is not capped to it.
    const size_t n = std::min<size_t>(monsters.size(), 50);
    for (size_t i = 0; i < n; ++i) {
        const MonsterEntry& m = monsters[i];
        // The step between arrays follows the field's width: 50 bytes for one-byte fields, 100 for
        // two and 200 for four. The kind of entry 3 is at 1516 + 12 = 1528. A new field must keep
        // both its offset and its stride in step.
        w.Put<uint8_t>(16 + i, m.action);
        w.Put<uint8_t>(66 + i, m.level);
        w.Put<uint8_t>(116 + i, m.behaviourA);
        w.Put<int8_t>(166 + i, m.direction);
        w.Put<uint8_t>(216 + i, m.moveType);
        w.Put<uint8_t>(266 + i, m.behaviourB);
        w.Put<int16_t>(316 + 2 * i, m.id);
        w.Put<int16_t>(416 + 2 * i, m.x);
        w.Put<int16_t>(516 + 2 * i, m.y);
        w.Put<int16_t>(616 + 2 * i, m.targetX);
        w.Put<int16_t>(716 + 2 * i, m.targetY);
        w.Put<int16_t>(816 + 2 * i, m.moveX);
        w.Put<int16_t>(916 + 2 * i, m.moveY);
        w.Put<int16_t>(1016 + 2 * i, m.behaviourC);
        w.Put<int16_t>(1116 + 2 * i, m.behaviourD);
        w.Put<int16_t>(1216 + 2 * i, m.behaviourE);
        w.Put<int32_t>(1316 + 4 * i, m.behaviourF);
        w.Put<int32_t>(1516 + 4 * i, m.kind);
        w.Put<float>(1716 + 4 * i, m.travelSpeed);
        w.Put<uint16_t>(1916 + 2 * i, m.serial);
        w.Put<int32_t>(2016 + 4 * i, m.hp);
        w.Put<int32_t>(2216 + 4 * i, m.maxHp);
        w.Put<uint8_t>(2416 + i, m.behaviourG);
        w.Put<uint8_t>(2466 + i, m.reportAction);
        w.Put<uint8_t>(2516 + i, m.state);
    }
    return w.Bytes();
}

// Carries a single monster in a layout of its own. The entry's action, target position, travel
// speed, maximum hp and report action have no place here, so setting them changes nothing.
RecordBody MonsterRegenBody(const MonsterEntry& m) {
    RecordBodyWriter w(52);
    w.Put<int32_t>(12, m.kind).Put<uint8_t>(16, m.level).Put<uint8_t>(17, m.behaviourA);
    w.Put<int8_t>(18, m.direction).Put<uint8_t>(19, m.moveType).Put<int16_t>(20, m.x).Put<int16_t>(22, m.y);
    // The cast keeps the bits: a move of -1 goes out as 0xFFFF, the same bytes as in the list
    // message.
    w.Put<uint16_t>(24, static_cast<uint16_t>(m.moveX)).Put<uint16_t>(26, static_cast<uint16_t>(m.moveY));
    w.Put<int32_t>(28, m.hp).Put<int16_t>(32, m.id).Put<int16_t>(34, m.behaviourC).Put<int16_t>(36, m.behaviourD);
    w.Put<int16_t>(38, m.behaviourE).Put<int32_t>(40, m.behaviourF).Put<uint8_t>(44, m.behaviourB);
    // The serial starts at 46, not 45, which leaves one byte unset after behaviourB.
    w.Put<uint16_t>(46, m.serial).Put<uint8_t>(48, m.behaviourG).Put<uint8_t>(49, m.state);
    return w.Bytes();
}

RecordBody MonsterHpDownBody(int32_t id, int32_t damage) {
    RecordBodyWriter w(20);
    // The monster id takes four bytes here but two in the list and regen messages.
    w.Put<int32_t>(12, id).Put<int32_t>(16, damage);
    return w.Bytes();
}

MonsterEntry SampleMonster() {
    MonsterEntry m;
    m.kind = 1000101;  // the sample map's monster, on its ground at 640
    m.id = 1;
    // West of the NPC, off the way from where the player enters to the portal at the east end:
    // a monster knocks back the player who touches it.
    m.x = 250;
    m.y = 640;
    m.level = 3;
    // A field monster belongs to no team: its state byte names none (1-5 would be teams 0-4,
    // each drawn as a mark over the monster).
    m.state = 0;
    return m;
}

// Fields not set here keep the defaults of GroundItemEntry.
GroundItemEntry SampleGroundItem() {
    GroundItemEntry e;
    e.key = 1;
    e.itemId = 8820001;
    e.x = 960;
    e.y = 630;
    return e;
}

// Sends one monster as message 66; the result is the peer's own answer to the send.
bool SendSampleMonsters(LoopbackFieldPeer& peer) {
    return peer.SendMessage(GamePacket(66, MonsterAllCreateBody({SampleMonster()})), true);
}

// Sends one item as message 79, with the result passed on in the same way.
bool SendSampleGroundItems(LoopbackFieldPeer& peer) {
    return peer.SendMessage(GamePacket(79, GroundItemListBody({SampleGroundItem()})), true);
}

}  // namespace fixture
