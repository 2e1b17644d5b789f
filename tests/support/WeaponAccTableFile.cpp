/*
 * Writes weapon-accessory rows and weapon records in file form and feeds them to the game's own
 * loaders, which fill g_pWeaponAccTbl and g_ItemManager. The accessory rows pass through a fixture
 * folder, while the weapon records are loaded straight from memory. Both loads change global state
 * that nothing here restores, so the data stays until the next load.
 */
#include "support/WeaponAccTableFile.h"

#include <string>

#include "data/CItemManager.h"
#include "data/StartupDataSets.h"
#include "support/FixtureCharts.h"
#include "support/FixtureDir.h"
#include "support/ItemFileWriter.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace fixture {

namespace {

// Key, text, then the twelve class flags: the record's 20 bytes.
TblWriter WeaponAccWriterWeaponAccTableFile() {
    std::vector<TblColumn> columns = {{5, "nID"}, {7, "szText"}};
    for (int i = 0; i < 12; ++i) columns.push_back({1, "byClass" + std::to_string(i + 1)});
    return TblWriter(columns);
}

void BuildFromWeaponAccTableFile(const FixtureDir& dir) {
    LoadFromFixtureFolder(dir.Path(), [] {
        // The old table is dropped first, so rows of an earlier load cannot survive into the new
        // list.
        delete g_pWeaponAccTbl;
        g_pWeaponAccTbl = new WeaponAccTbl;
        LoadWeaponAccList();
    });
}

}  // namespace

void LoadWeaponAccRows(std::initializer_list<WeaponAccTableRow> rows) {
    TblWriter w = WeaponAccWriterWeaponAccTableFile();
    for (const WeaponAccTableRow& r : rows) {
        std::vector<TblCell> cells(14, TblCell{int64_t{0}});
        cells[0] = int64_t{r.accessoryId};
        cells[1] = std::string("accessory");
        // Class 1 sets cell 2 and class 12 sets cell 13, behind key and text; numbers outside 1-12
        // are skipped.
        for (int c : r.classes)
            if (c >= 1 && c <= 12) cells[1 + c] = int64_t{1};
        w.Row(cells);
    }
    FixtureDir dir("weaponacc");
    dir.Write("zKorea/Chart/tb_WeaponAcc.tbl", w.Bytes());
    BuildFromWeaponAccTableFile(dir);
}

void ClearWeaponAccRows() { LoadWeaponAccRows({}); }

void LoadWeaponClassRecords(std::initializer_list<WeaponClassRecord> weapons) {
    ItemFileWriter w;
    for (const WeaponClassRecord& r : weapons) {
        ItemRec8010000 rec = MakeItem<ItemRec8010000>(r.weaponId);
        rec.b7 = static_cast<uint8_t>(r.weaponClass);
        w.items.cat1.Append(rec);
    }
    const std::vector<uint8_t> bytes = w.Plain();
    g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
}

}  // namespace fixture
