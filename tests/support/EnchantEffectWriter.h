#pragma once
// Writes the enchant-effect table (tb_Enchanteffect.tbl) from rows of our own: each row picks
// its template particle by type and level range, the rest of the record fixed.
#include <cstdint>
#include <vector>

namespace fixture {

struct EnchantEffectSpec {
    uint16_t id, kind, type, minLevel, maxLevel;
    uint8_t randVx = 0;
    float vxBase1 = 0, vxRange1 = 0;
    uint16_t effectId = 150;  // the particle's effect sprite and motion
};

// The 114-byte record of a row: action 0, life 30, and the given selectors.
std::vector<uint8_t> EnchantEffectRecord(const EnchantEffectSpec& s);
// The table file of these rows.
std::vector<uint8_t> EnchantEffectTable(const std::vector<EnchantEffectSpec>& rows);

}  // namespace fixture
