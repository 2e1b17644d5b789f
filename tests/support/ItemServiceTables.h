#pragma once
// The refining and growth tables of our own writer loaded into g_pEquipRefineTbl and
// g_pEquipGrowupTbl for the life of the object (the tables that were there come back).
#include <cstdint>
#include <vector>

#include "support/FixtureDir.h"

class EquipRefineTbl;
class EquipGrowupTbl;

namespace fixture {

// A refining row: its 16-bit key and its two materials (the first and second material slot's).
struct RefineRow {
    int16_t key;
    int32_t materialA, materialB;
};
// A growth row: its key, the equipment, the growth value and four (material, count) pairs.
struct GrowthTableRow {
    int32_t key, equip, value;
    int32_t material[4], count[4];
};

// The sample data's refining materials, growth materials and combination items.
constexpr int32_t kSampleRefineMaterialA = 8800501, kSampleRefineMaterialB = 8800502;
constexpr int32_t kSampleGrowthMaterials[2] = {8800601, 8800602};
constexpr int32_t kSampleCombinationItems[3] = {9510011, 8610011, 8410011};
constexpr int32_t kSampleCatalysts[3] = {8844016, 8844110, 8844117};

// The bytes of each table file, shared with the sample data.
std::vector<uint8_t> RefineTableBytes(const std::vector<RefineRow>& rows);
std::vector<uint8_t> GrowthTableBytes(const std::vector<GrowthTableRow>& rows);

class ScopedItemServiceTables {
public:
    ScopedItemServiceTables(const std::vector<RefineRow>& refine, const std::vector<GrowthTableRow>& growth);
    ~ScopedItemServiceTables();
    ScopedItemServiceTables(const ScopedItemServiceTables&) = delete;
    ScopedItemServiceTables& operator=(const ScopedItemServiceTables&) = delete;
    bool Loaded() const { return m_pRefine != nullptr && m_pGrowth != nullptr; }

private:
    FixtureDir m_dir{"itemservice"};
    EquipRefineTbl* m_pRefine = nullptr;
    EquipRefineTbl* m_pPreviousRefine = nullptr;
    EquipGrowupTbl* m_pGrowth = nullptr;
    EquipGrowupTbl* m_pPreviousGrowth = nullptr;
};

}  // namespace fixture
