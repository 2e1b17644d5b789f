/*
 * Turns pet rows and pet speech groups into etb tables, writes each to a scratch folder and loads
 * it into g_ItemManager through the real loader. The result is the loader's own. Both tables have
 * ten lines per row, used as levels for pets and as two bands of five for speech.
 */
#include "support/PetRecords.h"

#include "data/CItemManager.h"
#include "support/EtbWriter.h"
#include "support/FixtureDir.h"

namespace fixture {

// Sets one column to the same value on all ten levels and returns the row for chaining. M to U
// share one array by distance from M, so 'N' is index 1; other letters change nothing.
PetRow& PetRow::AllLevels(char column, int32_t value) {
    for (int lv = 0; lv < 10; ++lv) {
        if (column == 'J')
            j[lv] = value;
        else if (column == 'K')
            k[lv] = value;
        else if (column == 'L')
            l[lv] = value;
        else if (column >= 'M' && column <= 'U')
            mu[lv][column - 'M'] = value;
    }
    return *this;
}

bool LoadPetRows(const std::vector<PetRow>& rows) {
    auto cols = EtbLetterColumns(26, 0);
    // Column B is the one that holds text here, so its type differs from the numeric columns.
    cols[1].type = 2;
    EtbWriter w(cols, 10);
    for (const PetRow& r : rows) {
        w.AddNamedRow({{u"A", r.id}, {u"B", std::u16string(u"pet")}, {u"D", r.d}, {u"E", r.e}, {u"F", r.f},
                       {u"G", r.g}, {u"H", r.h}});
        const int row = w.RowCount() - 1;
        for (int lv = 0; lv < 10; ++lv) {
            w.Set(row, lv, u"J", r.j[lv]);
            w.Set(row, lv, u"K", r.k[lv]);
            w.Set(row, lv, u"L", r.l[lv]);
            for (int c = 0; c < 9; ++c) w.Set(row, lv, std::u16string(1, static_cast<char16_t>(u'M' + c)), r.mu[lv][c]);
        }
    }
    // The folder object must outlive the load, which reads the file by path.
    FixtureDir dir("pets");
    return g_ItemManager.LoadPets(dir.Write("Pet.etb", w.Plain()).u16string().c_str());
}

bool LoadPetSayGroups(const std::vector<PetSayGroup>& groups) {
    // Column B the group; C..M the occasions 0..10, lines 0-4 of a row band 0 and 5-9 band 1.
    auto cols = EtbLetterColumns(13, 2);
    // The reverse of the pet table: B holds the group number among text columns.
    cols[1].type = 0;
    EtbWriter w(cols, 10);
    for (const PetSayGroup& g : groups) {
        w.AddNamedRow({{u"B", g.group}});
        const int row = w.RowCount() - 1;
        for (int o = 0; o < 11; ++o)
            for (int band = 0; band < 2; ++band)
                for (int n = 0; n < g.lines[o][band] && n < 5; ++n) {
                    std::string t = "g" + std::to_string(g.group) + " o" + std::to_string(o) + " b" +
                                    std::to_string(band) + " " + std::to_string(n);
                    w.Set(row, band * 5 + n, std::u16string(1, static_cast<char16_t>(u'C' + o)),
                          std::u16string(t.begin(), t.end()));
                }
    }
    FixtureDir dir("petsay");
    return g_ItemManager.LoadPetSay(dir.Write("PetSay.etb", w.Plain()).u16string().c_str());
}

}  // namespace fixture
