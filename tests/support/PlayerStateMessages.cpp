/*
 * Builds the bodies of the local player's value and equipment messages from plain structs and
 * sends a sample set of them. Each builder makes a zeroed vector of the packet size less the
 * 12-byte header and fills it through At and Text, which take packet offsets. Places not written
 * stay 0. SendSampleEntry feeds one set of character values to three of the builders, so the
 * messages agree with each other.
 */
#include "support/PlayerStateMessages.h"

#include <cstring>

#include "scenes/CharSelectScreenRules.h"
#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/SampleGrowth.h"

namespace fixture {

namespace {

using Bytes = std::vector<uint8_t>;

// Writes v at a packet offset (the body starts at 12).
template <typename T>
void At(Bytes& body, size_t packetOffset, T v) {
    // The field must lie wholly inside the body and start at 12 or later, since operator[] checks
    // no range. Where no type is named, the struct field's type sets the width.
    std::memcpy(&body[packetOffset - 12], &v, sizeof v);
}
// Adds no NUL and clears nothing: the zeros behind a short text come from the fresh body.
void Text(Bytes& body, size_t packetOffset, const std::string& s, size_t field) {
    std::memcpy(&body[packetOffset - 12], s.data(), s.size() < field ? s.size() : field);
}

// 0 can mark a slot without a date because no body field lies before packet offset 12. Slot 22's
// 2340 is the last four bytes of the 2344-byte message.
constexpr int kDateOffsets[25] = {1576, 1616, 1604, 1608, 1588, 0,    1592, 0, 0, 0, 1532, 1584, 1596,
                                  0,    1612, 1572, 0,    0,    1600, 0,    2236, 1580, 2340, 0, 0};

}  // namespace

int EquipmentDateOffset(int slot) { return slot >= 0 && slot < 25 ? kDateOffsets[slot] : 0; }

Bytes CharacterInfoBody(const CharacterValues& c) {
    Bytes b(216 - 12, 0);
    Text(b, 12, c.name, 20);
    At<int8_t>(b, 52, c.sex);
    At<uint8_t>(b, 53, c.level);
    At<int8_t>(b, 54, c.job1);
    At<int8_t>(b, 55, c.job2);
    At<int8_t>(b, 58, c.faction);
    At(b, 68, c.maxHP);
    At(b, 72, c.hp);
    At(b, 76, c.maxMP);
    At(b, 80, c.mp);
    // Both experience values are 64 bits wide, so expMax fills 84 to 91 and exp 92 to 99, right up
    // to fame at 100.
    At(b, 84, c.expMax);
    At(b, 92, c.exp);
    At(b, 100, c.fame);
    At(b, 104, c.gaugeMax);
    At(b, 106, c.gauge);
    At(b, 108, c.moveLevel);
    for (int i = 0; i < 4; ++i) At(b, 110 + 2 * i, c.stats[i]);
    At(b, 120, c.attackMax);
    At(b, 124, c.attackMin);
    At(b, 160, c.statPoints);
    At(b, 162, c.skillPoints);
    At(b, 176, c.field58);
    At(b, 184, c.pvpPoint);
    At(b, 188, c.pvpLeaguePoint);
    At(b, 212, c.rowId);
    return b;
}

// The gauge comes before its maximum here, the reverse of CharacterInfoBody.
Bytes HpMpBody(int32_t hp, int32_t mp, uint16_t gauge, uint16_t gaugeMax) {
    Bytes b(24 - 12, 0);
    At(b, 12, hp);
    At(b, 16, mp);
    At(b, 20, gauge);
    At(b, 22, gaugeMax);
    return b;
}

Bytes StatisticsBody(const CharacterValues& c) {
    Bytes b(92 - 12, 0);
    At(b, 12, c.maxHP);
    At(b, 16, c.maxMP);
    for (int i = 0; i < 4; ++i) At(b, 20 + 2 * i, c.stats[i]);
    At(b, 28, c.attackMax);
    At(b, 32, c.attackMin);
    At(b, 68, c.statPoints);
    At(b, 70, c.skillPoints);
    At(b, 84, c.field58);
    return b;
}

Bytes EquipmentListBody(const EquipmentValues& e) {
    Bytes b(2344 - 12, 0);
    for (int a = 0; a < 25; ++a) {
        At(b, 12 + 4 * a, e.items[a]);
        At(b, 388 + 2 * a, e.percent[a]);
        At(b, 1620 + 4 * a, e.stone[a]);
        At(b, 1720 + 4 * a, e.stoneValue[a]);
        // The test is needed because offset 0 would index before the body.
        if (kDateOffsets[a]) At(b, kDateOffsets[a], e.dates[a]);
    }
    Text(b, 1488, e.petName, 20);
    At(b, 1508, e.petLevel);
    At(b, 1524, e.petPlace);
    Text(b, 1537, e.pet2Name, 20);
    At(b, 1557, e.pet2Level);
    for (int k = 0; k < 3; ++k) At(b, 2120 + 4 * k, e.petPlain[k]);
    return b;
}

CharacterValues SampleCharacter() { return CharacterValues{}; }

EquipmentValues SampleEquipment() {
    EquipmentValues e;
    // A weapon, a dress and a hat of the sample data's ranges.
    e.items[0] = 8010001;
    e.items[1] = 8110001;
    e.items[5] = 8210001;
    // The hair and eyes the first sample character was made with (its character list's looks),
    // worn in their own equipment slots as the looks window reads them.
    e.items[7] = HairItem(1, 0);
    e.items[8] = EyeItem(1, 0);
    return e;
}

// The && chain sends in this order and stops at the first failure, so a false return can leave the
// peer with part of the set. moveLevel travels in message 80 alone.
bool SendSampleEntry(LoopbackFieldPeer& peer, uint8_t moveLevel) {
    CharacterValues c = SampleCharacter();
    c.moveLevel = moveLevel;
    return peer.SendMessage(GamePacket(80, CharacterInfoBody(c)), true) &&
           peer.SendMessage(GamePacket(81, HpMpBody(c.hp, c.mp, static_cast<uint16_t>(c.gauge),
                                                    static_cast<uint16_t>(c.gaugeMax))),
                            true) &&
           peer.SendMessage(GamePacket(96, StatisticsBody(c)), true) &&
           peer.SendMessage(GamePacket(101, EquipmentListBody(SampleEquipment())), true) &&
           peer.SendMessage(GamePacket(115, SampleSkillListBody()), true);
}

}  // namespace fixture
