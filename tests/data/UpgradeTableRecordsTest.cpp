// The upgrade and enchant tables' record tests, read from table files our writer makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/UpgradeTableRecords.h"
#include "tables/TblClasses.h"
#include "tables/TblTestEnv.h"

namespace {

// Columns of 32-bit values: the key, then the record's fields from byte 4 on.
std::vector<uint8_t> UpgradeTableRecordsFile(int fields, const std::vector<std::vector<int64_t>>& rows) {
    std::vector<fixture::TblColumn> cols = {{5, "nID"}};
    for (int i = 0; i < fields; ++i) cols.push_back({5, "v" + std::to_string(i)});
    fixture::TblWriter w(cols);
    for (const auto& r : rows) {
        std::vector<fixture::TblCell> cells;
        for (int64_t v : r) cells.emplace_back(v);
        w.Row(cells);
    }
    return w.Bytes();
}

class UpgradeTableRecords : public TblTest {
protected:
    void TearDown() override {
        delete g_pUpgradeEquipTbl;
        g_pUpgradeEquipTbl = nullptr;
        delete g_pEnchantAccTbl;
        g_pEnchantAccTbl = nullptr;
        TblTest::TearDown();
    }
};

TEST_F(UpgradeTableRecords, AnUpgradeRecordTakesItsEquipmentOrItsMaterialBesideThatEquipment) {
    EXPECT_FALSE(HasUpgradeEquipRecord(8311011, 0)) << "without the table nothing fits";
    // key, equipment (byte 4), -, material (byte 12), fee (byte 16), -
    Write("tb_UpgradeEquip.tbl", UpgradeTableRecordsFile(5, {{1, 8311011, 0, 8921021, 500, 0},
                                                              {2, 8211020, 0, 8921031, 900, 0}}));
    g_pUpgradeEquipTbl = new UpgradeEquipTbl;
    struct Case {
        int32_t id, inSlot;
        bool fits;
    } const cases[] = {
        {8311011, 0, true},         // an equipment of a record
        {8211020, 8311011, true},   // whatever the slot holds
        {8921021, 8311011, true},   // the material beside its record's equipment
        {8921021, 8211020, false},  // the material beside another record's equipment
        {8921021, 0, false},        // the material with the slot empty
        {8921031, 8211020, true},
        {8311012, 8311011, false},  // in no record
    };
    for (const Case& c : cases) EXPECT_EQ(HasUpgradeEquipRecord(c.id, c.inSlot), c.fits) << c.id << " beside " << c.inSlot;
}

TEST_F(UpgradeTableRecords, AnEnchantStoneNeedsARecordOfAccessoryKeyFive) {
    EXPECT_FALSE(HasEnchantAccRecord(8921021)) << "without the table nothing fits";
    // key, accessory key (byte 4), -, material (byte 12), fee (byte 16), the rest of the 124 bytes
    Write("tb_EnchantAcc.tbl", UpgradeTableRecordsFile(30, {{1, 5, 0, 8921021, 100}, {2, 6, 0, 8921031, 100},
                                                            {3, 5, 8921041, 0, 100}}));
    g_pEnchantAccTbl = new EnchantAccTbl;
    EXPECT_TRUE(HasEnchantAccRecord(8921021));
    EXPECT_FALSE(HasEnchantAccRecord(8921031)) << "a record of another key";
    EXPECT_FALSE(HasEnchantAccRecord(8921041)) << "the stone at byte 8, not as the material";
    EXPECT_FALSE(HasEnchantAccRecord(8921051)) << "in no record";
}

}  // namespace
