// Table file loader on arbitrary bytes: the parse for a few record sizes, then the keys
// through a map and a multimap index as the table template inserts them.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "support/SampleTables.h"
#include "support/TblCatalogue.h"
#include "tables/CTblChart.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (size_t recordSize : {3u, 8u, 13u, 25u, 64u, 150u}) {
        TblImage img;
        TblParseResult r = TblParse(data, size, recordSize, img);
        if (r.err != TblParseError::None) continue;
        std::multimap<int, const uint8_t*> index;
        for (size_t i = 0; i < img.vecKey.size(); ++i) index.emplace(img.vecKey[i], img.pData.get() + i * recordSize);
        volatile uint8_t sink = 0;
        for (const auto& e : index) sink = sink ^ e.second[recordSize - 1];
        (void)sink;
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    out->push_back(fixture::StringTblFile({{1, "one"}, {2, "two \xEC\x95\x88"}, {3, ""}}));
    out->push_back(fixture::ResourcePathFile({{"btn_ok.spr", "Button"}}));
    for (const auto& c : fixture::TblClassCases())
        if (c.spec.recordSize == 8 || c.spec.recordSize == 25 || c.spec.recordSize == 3)
            out->push_back(fixture::TblSpecFile(c.spec, 3, "s"));
}
