#pragma once
// The three-text table's records as a test wants them (the client itself never fills it): an
// id and texts A, B and C per record; none empties it (count -1, as at start-up).
#include <cstdint>
#include <initializer_list>
#include <string>

#include "data/StartupDataSets.h"

namespace fixture {

struct TripleTextRow {
    int32_t id = 0;
    std::u16string a, b, c;
};

inline void SetTripleTextRows(std::initializer_list<TripleTextRow> rows) {
    g_TripleTextTable.Clear();
    auto copy = [](char16_t* to, const std::u16string& s) { s.copy(to, 255), to[s.size() < 255 ? s.size() : 255] = 0; };
    for (const TripleTextRow& r : rows) {
        TripleTextRec rec;
        rec.id = r.id;
        copy(rec.textA, r.a), copy(rec.textB, r.b), copy(rec.textC, r.c);
        g_TripleTextTable.Append(rec);
    }
    g_nTripleTextCount = rows.size() ? static_cast<int32_t>(rows.size()) : -1;
}

}  // namespace fixture
