/*
 * Writes the players' datagrams field by field at fixed offsets. Each message writer starts from
 * PeerDatagram, which looks up the size by id, zeroes the buffer and fills in the header and
 * sender index, then puts its own fields from byte 16 on. Bytes that no field covers stay zero.
 * Put checks no bounds, so the id passed in must have a listed size that covers the writer's last
 * field.
 */
#include "support/PeerDatagrams.h"

#include "net/GameHeader.h"

namespace fixture {

uint16_t PeerSize(uint16_t id) {
    for (const PeerLayout& l : kPeerLayouts)
        if (l.id == id) return l.size;
    // Zero marks an id that is not in the table; PeerDatagram relies on it.
    return 0;
}

PeerBytes PeerDatagram(uint16_t id, int32_t index) {
    const uint16_t size = PeerSize(id);
    // An unlisted id still gets 16 bytes, just enough for the 12-byte header and the 4-byte index.
    PeerBytes d(size ? size : 16, 0);
    WriteGameHeader(d.data(), kGameMagic, id, static_cast<uint16_t>(d.size()), 0);
    Put(d, 12, index);
    return d;
}

PeerBytes PlayerMove(uint16_t id, int32_t index, const MoveFields& m) {
    PeerBytes d = PeerDatagram(id, index);
    Put(d, 16, m.x);
    Put(d, 20, m.y);
    Put(d, 24, m.speed);
    Put(d, 28, m.facing);
    d[29] = m.decoration;
    Put(d, 32, m.guild);
    Put(d, 36, m.team);
    Put(d, 40, m.plate);
    d[44] = m.follow;
    return d;
}

// The position starts at 20 here, not at 16 as in PlayerMove; bytes 16 to 19 stay zero.
PeerBytes PlayerMoveTo(int32_t index, float x, float y, float speed, int8_t facing) {
    PeerBytes d = PeerDatagram(40, index);
    Put(d, 20, x);
    Put(d, 24, y);
    Put(d, 28, speed);
    Put(d, 32, facing);
    return d;
}

// The last field ends at byte 42, which fits the 44 bytes listed for 41 and 384. Bytes 24 to 31
// stay zero.
PeerBytes PlayerSpeed(uint16_t id, int32_t index, int8_t facing, float speed, uint8_t decoration, int32_t guild,
                      int16_t team) {
    PeerBytes d = PeerDatagram(id, index);
    Put(d, 16, facing);
    Put(d, 20, speed);
    d[32] = decoration;
    Put(d, 36, guild);
    Put(d, 40, team);
    return d;
}

PeerBytes PlayerJump(uint16_t id, int32_t index, int8_t kind, float x, float y, float speed, float rise,
                     uint8_t decoration, uint8_t follow) {
    PeerBytes d = PeerDatagram(id, index);
    Put(d, 16, kind);
    Put(d, 20, x);
    Put(d, 24, y);
    Put(d, 28, speed);
    Put(d, 32, rise);
    d[36] = decoration;
    d[37] = follow;
    return d;
}

PeerBytes SPlayerWarp(int32_t index, float x, float y, uint8_t mode) {
    PeerBytes d = PeerDatagram(390, index);
    Put(d, 16, x);
    Put(d, 20, y);
    d[24] = mode;
    return d;
}

PeerBytes PlayerPose(int32_t index, float x, float y, int8_t facing, float speed, int8_t action) {
    PeerBytes d = PeerDatagram(744, index);
    Put(d, 16, x);
    Put(d, 20, y);
    Put(d, 24, facing);
    Put(d, 28, speed);
    Put(d, 32, action);
    return d;
}

PeerBytes PlayerAttack(uint16_t id, int32_t index, const AttackFields& a) {
    PeerBytes d = PeerDatagram(id, index);
    d[16] = a.kind;
    // One byte wide, so that the first target's 16-bit value falls at 18.
    Put(d, 17, a.step);
    Put(d, 18, a.first);
    Put(d, 20, a.second);
    Put(d, 22, a.effect);
    Put(d, 24, a.effect2);
    Put(d, 28, a.damage);
    d[32] = a.reach;
    d[33] = a.count;
    d[52] = a.attrA;
    d[53] = a.attrB;
    return d;
}

PeerBytes PlayerSkill(uint16_t id, int32_t index, const SkillFields& s) {
    PeerBytes d = PeerDatagram(id, index);
    Put(d, 16, s.x);
    Put(d, 18, s.y);
    Put(d, 20, s.skill);
    d[24] = s.type;
    Put(d, 25, s.step);
    d[26] = s.targetMode;
    // Six 16-bit values fill bytes 28 to 39, right up to the effect at 40.
    for (int i = 0; i < 6; ++i) Put(d, 28 + 2 * static_cast<size_t>(i), s.targets[i]);
    Put(d, 40, s.effect);
    Put(d, 42, s.effect2);
    Put(d, 44, s.damage);
    d[48] = s.reach;
    d[49] = s.count;
    Put(d, 52, s.param);
    d[56] = s.level;
    d[57] = s.attrA;
    d[58] = s.attrB;
    d[59] = s.seance;
    Put(d, 60, s.seanceLevel);
    d[64] = s.seanceOption;
    Put(d, 68, s.seanceValue);
    // One byte each, 72 to 81; bytes 82 and 83 stay zero before the value at 84.
    for (int i = 0; i < 10; ++i) Put(d, 72 + static_cast<size_t>(i), s.monsters[i]);
    Put(d, 84, s.extra);
    return d;
}

PeerBytes PlayerSpell(uint16_t id, int32_t index, const SpellFields& s) {
    PeerBytes d = PeerDatagram(id, index);
    Put(d, 16, s.x);
    Put(d, 18, s.y);
    Put(d, 20, s.first);
    Put(d, 22, s.second);
    Put(d, 24, s.effect);
    Put(d, 26, s.effect2);
    Put(d, 28, s.damage);
    // The step is 16 bits wide here, unlike the single byte in PlayerAttack and PlayerSkill, so
    // the reach follows at 34.
    Put(d, 32, s.step);
    d[34] = s.reach;
    Put(d, 36, s.skill);
    Put(d, 40, s.param);
    d[44] = s.level;
    d[45] = s.attrA;
    d[46] = s.attrB;
    d[47] = s.targetMode;
    // The targets fill bytes 48 to 59, so value1 starts at 60.
    for (int i = 0; i < 6; ++i) Put(d, 48 + 2 * static_cast<size_t>(i), s.targets[i]);
    Put(d, 60, s.value1);
    Put(d, 64, s.value2);
    return d;
}

}  // namespace fixture
