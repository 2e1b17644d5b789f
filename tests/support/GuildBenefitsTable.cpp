/*
 * Writes guild benefit rows as a table file in a fixture folder and has the game's own loader read
 * it into g_pGuildbenefitsTbl. The holder keeps the former table and puts it back, so nested
 * holders have to end in reverse order.
 */
#include "support/GuildBenefitsTable.h"

#include "support/FixtureCharts.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace fixture {

std::vector<uint8_t> GuildBenefitsTable(const std::vector<GuildBenefitRow>& rows) {
    // 42 bytes: id, type, level, a byte, the name, the first value, the required guild level,
    // two bytes, the 64-bit cost, five bytes, two texts.
    std::vector<TblColumn> cols = {{5, "nID"}, {1, "type"}, {1, "level"}, {1, "b6"}, {7, "name"},
                                   {5, "first"}, {5, "required"}, {1, "b19"}, {1, "b20"}, {9, "cost"}};
    // The first number of a column is its kind, not its width: kinds 5, 1, 7 and 9 take 4, 1, 4
    // and 8 bytes. The columns above reach 29, these five 34 and the two texts 42.
    for (int i = 0; i < 5; ++i) cols.push_back({1, "pad"});
    cols.push_back({7, "text34"});
    cols.push_back({7, "text38"});
    TblWriter w(cols);
    for (const GuildBenefitRow& r : rows)
        w.Row({int64_t{r.id}, int64_t{r.type}, int64_t{r.level}, int64_t{0}, r.name,
               int64_t{r.firstValue}, int64_t{r.requiredLevel}, int64_t{0}, int64_t{0}, r.cost});
    return w.Bytes();
}

std::vector<GuildBenefitRow> FullGuildBenefitRows() {
    std::vector<GuildBenefitRow> rows;
    int32_t id = 1;
    // Ids run on across the types: type 3, level 2 gets id 12 and costs 1000 * 2 * 3 = 6000.
    for (auto [type, levels] : {std::pair{2, 10}, std::pair{3, 4}, std::pair{4, 4}, std::pair{5, 6}})
        for (int l = 1; l <= levels; ++l)
            rows.push_back({id++, type, l, l, l, int64_t{1000} * l * type});
    return rows;
}

ScopedGuildBenefits::ScopedGuildBenefits(const std::vector<GuildBenefitRow>& rows) {
    WriteAll(m_dir.Path() / "zKorea" / "Chart" / "tb_GuildBenefits.tbl", GuildBenefitsTable(rows));
    m_pPrevious = g_pGuildbenefitsTbl;
    // With the pointer null, Loaded is false until the new table is in place.
    g_pGuildbenefitsTbl = nullptr;
    LoadFromFixtureFolder(m_dir.Path(), [] {
        g_pGuildbenefitsTbl = new GuildbenefitsTbl;
        g_pGuildbenefitsTbl->Load();
    });
}

ScopedGuildBenefits::~ScopedGuildBenefits() {
    delete g_pGuildbenefitsTbl;
    g_pGuildbenefitsTbl = m_pPrevious;
}

bool ScopedGuildBenefits::Loaded() const { return g_pGuildbenefitsTbl && g_pGuildbenefitsTbl->IsLoaded(); }

}  // namespace fixture
