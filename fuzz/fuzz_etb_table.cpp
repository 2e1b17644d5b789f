// The .etb reader on arbitrary bytes: both forms, every getter on the result (helpsay.etb among
// the seeds).
#include <cstdint>
#include <vector>

#include "data/CEtbTable.h"
#include "support/EtbWriter.h"
#include "support/HelpSayWriter.h"

// Parses the input as a table and, only when loading succeeds, reads cells inside and just outside
// its bounds, so a getter that mishandles an index can crash here. The seed function supplies
// writer-built tables as starting points.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CEtbTable t;
    if (t.LoadFromMemory(data, size)) {
        const int rows = t.GetRowCount() < 64 ? t.GetRowCount() : 64;
        // With 3 rows, r runs from -1 to 3; the cap of 64 bounds the work on large tables.
        for (int r = -1; r <= rows; ++r) {
            for (int l = -1; l <= t.GetLinesPerRow() && l < 12; ++l) {
                for (const char16_t* c : {u"A", u"B", u"C", u"P", u"Q", u"ZZ"}) {
                    volatile int32_t i = t.GetInt(r, l, c);
                    volatile float f = t.GetFloat(r, l, c);
                    // Even an out-of-range cell must yield a non-null, zero-terminated string,
                    // because the loop below dereferences it unconditionally.
                    const char16_t* s = t.GetString(r, l, c);
                    while (*s) ++s;
                    (void)i;
                    (void)f;
                }
            }
        }
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    fixture::EtbWriter w({{u"A", 0}, {u"B", 2}, {u"C", 1}, {u"D", 5}}, 2);
    w.AddRow({fixture::EtbValue{int32_t{1}}, fixture::EtbValue{std::u16string(u"text")}, fixture::EtbValue{2.5f}});
    // Gives one value for four declared columns.
    w.AddRow({fixture::EtbValue{int32_t{-7}}});
    out->push_back(w.Plain());
    out->push_back(w.Packed());
    // helpsay.etb: tip records of columns A-P and the text Q.
    fixture::HelpTip tip = fixture::Tip(3, u"Press the pick-up key");
    tip.v[2] = 10;
    out->push_back(fixture::WriteHelpSay({tip, fixture::Tip(4)}));
}
