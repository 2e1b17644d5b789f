#pragma once
// The players' peer datagrams as their owners send them, byte for byte: one writer per
// message with its fields at their offsets (the 12-byte header first, the sender at 12).
#include <cstdint>
#include <cstring>
#include <vector>

namespace fixture {

using PeerBytes = std::vector<uint8_t>;

// The sizes of the players', shadows' and pets' messages by id.
struct PeerLayout {
    uint16_t id, size;
};
constexpr PeerLayout kPeerLayouts[] = {
    {39, 48},  {385, 48}, {40, 36},  {41, 44},  {384, 44}, {42, 40},  {386, 40},  {390, 28},
    {744, 36}, {43, 60},  {387, 60}, {49, 92},  {388, 92}, {46, 72},  {389, 72},  {44, 60},
    {727, 36}, {45, 76},  {267, 36}, {268, 36}, {269, 52}, {270, 56}, {272, 44},  {273, 44},
    {275, 24}, {277, 20}, {279, 28},
};
uint16_t PeerSize(uint16_t id);

// A zeroed datagram of the id's size with a valid header and the sender index.
PeerBytes PeerDatagram(uint16_t id, int32_t index);

template <typename T>
void Put(PeerBytes& d, size_t at, T v) {
    std::memcpy(&d[at], &v, sizeof v);
}
template <typename T>
T Get(const PeerBytes& d, size_t at) {
    T v;
    std::memcpy(&v, &d[at], sizeof v);
    return v;
}

struct MoveFields {
    float x = 0.0f, y = 0.0f, speed = 0.0f;
    int8_t facing = 1;
    uint8_t decoration = 0;
    int32_t guild = 0;  // guild id + 1
    int16_t team = 0;   // team id + 1 + 1000 * aura
    int32_t plate = 0;
    uint8_t follow = 0;
};
PeerBytes PlayerMove(uint16_t id, int32_t index, const MoveFields& m);  // 39 or 385
PeerBytes PlayerMoveTo(int32_t index, float x, float y, float speed, int8_t facing);
PeerBytes PlayerSpeed(uint16_t id, int32_t index, int8_t facing, float speed, uint8_t decoration, int32_t guild,
                      int16_t team);
PeerBytes PlayerJump(uint16_t id, int32_t index, int8_t kind, float x, float y, float speed, float rise,
                     uint8_t decoration, uint8_t follow);
PeerBytes SPlayerWarp(int32_t index, float x, float y, uint8_t mode);
PeerBytes PlayerPose(int32_t index, float x, float y, int8_t facing, float speed, int8_t action);

struct AttackFields {
    uint8_t kind = 0;
    int8_t step = 1;
    int16_t first = -1, second = -1;
    int16_t effect = 0, effect2 = 0;
    int32_t damage = 0;
    uint8_t reach = 0, count = 0;
    uint8_t attrA = 0, attrB = 0;
};
PeerBytes PlayerAttack(uint16_t id, int32_t index, const AttackFields& a);  // 43 or 387

struct SkillFields {
    int16_t x = 0, y = 0;
    int32_t skill = 0;
    uint8_t type = 1;
    int8_t step = 1;
    uint8_t targetMode = 0;
    int16_t targets[6] = {-1, -1, -1, -1, -1, -1};
    int16_t effect = 0, effect2 = 0;
    int32_t damage = 0;
    uint8_t reach = 0, count = 0;
    float param = 0.0f;
    uint8_t level = 1, attrA = 0, attrB = 0, seance = 0;
    int32_t seanceLevel = 0;
    uint8_t seanceOption = 0;
    int32_t seanceValue = 0;
    int8_t monsters[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t extra = 0;
};
PeerBytes PlayerSkill(uint16_t id, int32_t index, const SkillFields& s);  // 49 or 388

struct SpellFields {
    int16_t x = 0, y = 0;
    int16_t first = -1, second = -1;
    int16_t effect = 0, effect2 = 0;
    int32_t damage = 0;
    int16_t step = 1;
    uint8_t reach = 0;
    int32_t skill = 0;
    float param = 0.0f;
    uint8_t level = 1, attrA = 0, attrB = 0, targetMode = 0;
    int16_t targets[6] = {-1, -1, -1, -1, -1, -1};
    int32_t value1 = 0, value2 = 0;
};
PeerBytes PlayerSpell(uint16_t id, int32_t index, const SpellFields& s);  // 46 or 389

}  // namespace fixture
