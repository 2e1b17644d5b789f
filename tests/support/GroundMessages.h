#pragma once
// Writers of the field server's ground-item and monster messages, laid out column by column as
// the server sends them: the ground item list (79), a monster's drop (74), one dropped item
// (78), an item being taken (75), a pick-up result (77), the monsters of a map (66), one spawn
// (63) and a damage number (67). Each returns the body after the 12-byte header.
#include <cstdint>
#include <vector>

#include "support/PlayerRecordWriter.h"

namespace fixture {

class LoopbackFieldPeer;

// One entry of the ground item list.
struct GroundItemEntry {
    int32_t key = 1;
    int32_t itemId = 0;
    int16_t x = 0, y = 0;
    int32_t extra = 0;
    float moveSpeed = 0.0f;
    int8_t direction = 1;
    float travelSpeed = 0.0f;
};
// Packet 79 (5,016 bytes): the count (the number of entries unless given), then the columns
// of 200 entries.
RecordBody GroundItemListBody(const std::vector<GroundItemEntry>& items, int32_t count = kCountOfEntries);

// One of the seven entries of packet 74.
struct DropEntry {
    int32_t key = 0, itemId = 0;
    int16_t x = 0, y = 0;
    int32_t extra = 0;
};
// Packet 74 (144 bytes): up to seven entries (the rest empty) and the owner's player index.
RecordBody ItemDropBody(const std::vector<DropEntry>& entries, int32_t owner);
// Packet 78 (28 bytes).
RecordBody ItemAppearBody(const DropEntry& item);
// Packet 75 (20 bytes).
RecordBody ItemTakenBody(int32_t key, int32_t itemId);
// Packet 77 (40 bytes).
struct PickupResult {
    int32_t picker = -1, key = 0, itemId = 0;
    uint8_t byPet = 0, quiet = 0;
    int16_t count = 1;
    uint8_t slot = 0;
};
RecordBody ItemPickupBody(const PickupResult& r);

// One entry of the monster list.
struct MonsterEntry {
    uint8_t action = 0, level = 1, behaviourA = 0;
    int8_t direction = -1;
    uint8_t moveType = 0, behaviourB = 0;
    int16_t id = 1, x = 0, y = 0, targetX = 0, targetY = 0, moveX = 0, moveY = 0;
    int16_t behaviourC = 0, behaviourD = 0, behaviourE = 0;
    int32_t behaviourF = 0, kind = 0;
    float travelSpeed = 0.0f;
    uint16_t serial = 0;
    int32_t hp = 100, maxHp = 100;
    uint8_t behaviourG = 0, reportAction = 0, state = 0;
};
// Packet 66 (2,568 bytes): the count (the number of entries unless given), then the columns
// of 50 entries.
RecordBody MonsterAllCreateBody(const std::vector<MonsterEntry>& monsters, int32_t count = kCountOfEntries);
// Packet 63 (52 bytes) from one entry (its hit points are the maximum too).
RecordBody MonsterRegenBody(const MonsterEntry& m);
// Packet 67 (20 bytes).
RecordBody MonsterHpDownBody(int32_t id, int32_t damage);

// The sample world's monster and item: one of the sample map's monster kind standing on its
// ground, and one item of the sample item pack beside it.
MonsterEntry SampleMonster();
GroundItemEntry SampleGroundItem();
// Sends 66 with the sample monster and 79 with the sample item.
bool SendSampleMonsters(LoopbackFieldPeer& peer);
bool SendSampleGroundItems(LoopbackFieldPeer& peer);

}  // namespace fixture
