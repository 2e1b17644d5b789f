// The TaeHwa skill table on any .etb bytes, read from a file as the stage reset reads it, then
// every lookup over what it kept.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/TaeHwaTable.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "support/EtbWriter.h"
#include "support/MemoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fixture::MemoryFile file;
    static const std::u16string path = plat::fs::PathFromUtf8(file.Path());
    file.Write(data, size);
    TaeHwaTable t;
    t.ReadFile(path.c_str());
    // A refused file shows its box; the boxes are not what is explored.
    plat::dialog::ClearRecords();
    for (const TaeHwaRow& r : t.Rows()) {
        // Both texts stay inside their fields.
        if (r.szC[31] != 0 || r.szE[31] != 0) std::abort();
        (void)t.IsJobSkillKey(1, r.nKey);
        (void)t.GetColumnA(r.nKey);
        (void)t.GetColumnF(r.nKey);
        (void)t.HasSkill(r.nSkillID);
    }
    for (int i = -1; i <= 3; ++i) {
        const char16_t* s = t.GetText(i);
        while (*s) ++s;
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    using fixture::EtbValue;
    fixture::EtbWriter w({{u"A", 0}, {u"B", 0}, {u"C", 2}, {u"D", 0}, {u"E", 2}, {u"F", 0}});
    w.AddRow({EtbValue{int32_t{1}}, EtbValue{int32_t{13101}}, EtbValue{std::u16string(u"text")},
              EtbValue{int32_t{5}}, EtbValue{std::u16string(40, u'x')}, EtbValue{int32_t{9}}});
    w.AddRow({EtbValue{int32_t{-1}}, EtbValue{int32_t{13612}}});
    out->push_back(w.Plain());
    out->push_back(w.Packed());
}
