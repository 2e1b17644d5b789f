/*
 * Writes mission rows as a table file, loads it into g_pDailyMissionTbl through the game's own
 * loader, and builds the two sample packets that go with it. The global is shared, so two
 * ScopedDailyMissionTable objects should not overlap: either destructor deletes whatever table is
 * there.
 */
#include "support/DailyMissionTable.h"

#include <cstring>

#include "support/FixtureCharts.h"
#include "support/GameFraming.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace fixture {

std::vector<uint8_t> DailyMissionTableFile(const std::vector<DailyMissionRow>& rows) {
    TblWriter t({{5, "nID"}, {1, "kind"}, {5, "target"}, {5, "count"}});
    for (const DailyMissionRow& r : rows) t.Row({int64_t{r.id}, int64_t{r.kind}, int64_t{r.target}, int64_t{r.count}});
    return t.Bytes();
}

std::vector<DailyMissionRow> SampleDailyMissionRows() { return {{1, 1, 4314015, 3}, {2, 2, 0, 5}, {3, 5, 0, 2}}; }

std::vector<uint8_t> SampleDailyMissionsPacket() {
    // The body has 28 bytes: the three ids take the first 12 and the rest stays zero.
    std::vector<uint8_t> body(40 - 12, 0);
    const int32_t ids[3] = {1, 2, 3};
    std::memcpy(body.data(), ids, sizeof ids);
    return GamePacket(758, body);
}

std::vector<uint8_t> SampleGiftListPacket() {
    std::vector<uint8_t> body(372 - 12, 0);
    const int32_t gifts[2] = {8810042, 8820042};
    std::memcpy(body.data(), gifts, sizeof gifts);
    // Ten slots of -1 fill bytes 60 to 99 of the body; the bytes between the two gifts and these
    // slots stay zero.
    for (int i = 0; i < 10; ++i) {
        const int32_t none = -1;
        std::memcpy(body.data() + 60 + 4 * i, &none, 4);
    }
    return GamePacket(460, body);
}

ScopedDailyMissionTable::ScopedDailyMissionTable(const std::vector<DailyMissionRow>& rows) {
    // The file has to be on disk before the loader below runs.
    WriteAll(m_dir.Path() / "zKorea" / "Chart" / "tb_Daymission.tbl", DailyMissionTableFile(rows));
    LoadFromFixtureFolder(m_dir.Path(), [] {
        delete g_pDailyMissionTbl;
        g_pDailyMissionTbl = new DailyMissionTbl;
        g_pDailyMissionTbl->Load();
    });
}

ScopedDailyMissionTable::~ScopedDailyMissionTable() {
    delete g_pDailyMissionTbl;
    g_pDailyMissionTbl = nullptr;
}

bool ScopedDailyMissionTable::Loaded() const { return g_pDailyMissionTbl && g_pDailyMissionTbl->IsLoaded(); }

}  // namespace fixture
