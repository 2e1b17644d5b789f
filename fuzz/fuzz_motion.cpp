// Motion records, plain and extended, from arbitrary bytes; every action and frame is walked.
#include <cstdint>
#include <vector>

#include "platform/ByteReader.h"
#include "media/jMotion.h"
#include "support/MotionWriter.h"

// Parses the same bytes twice, with a fresh reader and motion for each format, so neither pass
// starts from the other's position or state. Summing the durations forces a read of each frame the
// parsed counts promise, which exposes a count larger than its storage.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (bool extended : {false, true}) {
        vd::ByteReader r(data, size);
        jMotion m;
        if (extended) m.ReadExtended(r);
        else m.Read(r);
        int sum = 0;
        for (int a = 0; a < m.m_nActionCount; ++a)
            for (int f = 0; f < m.GetFrameCount(a); ++f) sum += m.GetAction(a)->GetFrame(f)->sDuration;
        (void)sum;
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    using fixture::Frame;
    out->push_back(fixture::SimpleMotion({Frame(2, 0), Frame(3, 1, 4, -4, 1)}));
    fixture::MotionRecord rec;
    rec.name = "seed";
    rec.actions.push_back({1, "a", {Frame(1, 0)}, -1});
    // An action without frames: its inner loop runs zero times.
    rec.actions.push_back({2, "b", {}, -1});
    rec.extra = 5;
    out->push_back(fixture::WriteMotion(rec, true));
}
