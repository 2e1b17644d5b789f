#pragma once
// The fields of one enchant-effect record that the glow emission reads.
#include <cstddef>
#include <cstdint>

struct EnchantEffectRow {
    uint16_t id, kind, type, minLevel, maxLevel;
    float scale;
    uint16_t effectId, action;
    float angle;
    int8_t direction;
    float x, y, vx, vy, mass;
    uint16_t red, green, blue;
    uint8_t animate, loop;
    uint16_t life;
    float alphaStep, scaleStep, timeStep, gravity, drag;
    uint8_t randVx;
    float vxBase1, vxRange1, vxBase2, vxRange2;
    uint8_t randVy;
    float vyBase, vyRange;
    uint8_t randR;
    uint16_t rBase, rRange;
    uint8_t randG;
    uint16_t gBase, gRange;
    uint8_t randB;
    uint16_t bBase, bRange;
};

constexpr size_t kEnchantEffectRecordBytes = 114;
// Decodes a 114-byte record; false when fewer bytes are given.
bool DecodeEnchantEffectRow(const uint8_t* bytes, size_t size, EnchantEffectRow& out);
