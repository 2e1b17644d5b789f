#pragma once
// Writers of the field server's messages of the local player's values and equipment, from
// readable values: the character record (80), HP and MP (81), the recomputed statistics (96)
// and the equipment list (101), each as the body behind the frame header; and the sample
// character the local servers send on entry.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

class LoopbackFieldPeer;

struct CharacterValues {
    std::string name = "Alder";  // client code page
    int8_t sex = 1, job1 = 1, job2 = 0, faction = 0;
    uint8_t level = 12;
    int32_t maxHP = 1200, hp = 1100, maxMP = 800, mp = 700;
    int64_t expMax = 5000, exp = 1234;
    int32_t fame = 40;
    int16_t gaugeMax = 100, gauge = 20;
    uint8_t moveLevel = 0;  // the walking level cell at 108 (1 walks at 4.2 pixels a step; 0 at 1.0)
    int16_t stats[4] = {14, 12, 9, 7};
    int32_t attackMax = 60, attackMin = 45;
    uint16_t statPoints = 3, skillPoints = 2;
    uint16_t field58 = 0;  // the value at 176 of 80 and 84 of 96
    int32_t pvpPoint = 0, pvpLeaguePoint = 1000;
    int32_t rowId = 0;  // the id of the title whose row the title window selects (212)
};

struct EquipmentValues {
    int32_t items[25] = {};
    int32_t dates[25] = {};  // written at the slot's date place where the message has one
    int16_t percent[25] = {};
    int32_t stone[25] = {}, stoneValue[25] = {};  // entries 0 and 1 of the socket values
    std::string petName = "Pip", pet2Name = "Pod";
    uint8_t petLevel = 3, pet2Level = 2;
    int32_t petPlace = -1;  // the page-5 slot of the pet's item
    int32_t petPlain[3] = {};
};

// The body of each message (the packet without its 12-byte header).
std::vector<uint8_t> CharacterInfoBody(const CharacterValues& c);
std::vector<uint8_t> HpMpBody(int32_t hp, int32_t mp, uint16_t gauge, uint16_t gaugeMax);
std::vector<uint8_t> StatisticsBody(const CharacterValues& c);
std::vector<uint8_t> EquipmentListBody(const EquipmentValues& e);
// The packet offsets of the dates of slots 0-24 in message 101; 0 for a slot without one.
int EquipmentDateOffset(int slot);

// The sample character and its equipment.
CharacterValues SampleCharacter();
EquipmentValues SampleEquipment();
// Sends 80, 81, 96, 101 and the skill list 115 of the sample character, each in a server wrapper.
bool SendSampleEntry(LoopbackFieldPeer& peer, uint8_t moveLevel = 0);

}  // namespace fixture
