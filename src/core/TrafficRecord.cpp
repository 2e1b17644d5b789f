/*
 * Turns running byte counters into a time series: other code adds to the atomics, and
 * SampleTraffic, called once per update step, moves them into the next slot of each sample array
 * while a recording runs. ResetTrafficRecord drops the series and zeroes the counters.
 */
#include "core/TrafficRecord.h"

#include <memory>

#include "core/FrameCounter.h"

std::atomic<int32_t> g_aTrafficBytes[kTrafficCounters];

namespace {

struct Recording {
    bool on = false;
    std::unique_ptr<int32_t[]> samples[kTrafficCounters];
    int index = 0;
    std::u16string label;
};
Recording g_rec;

}  // namespace

void StartTrafficRecord(const char16_t* label) {
    if (g_rec.on) return;
    for (auto& s : g_rec.samples) s = std::make_unique<int32_t[]>(kTrafficSamples);  // zeroed
    g_rec.on = true;
    g_rec.index = 0;
    g_rec.label = label ? label : u"";
}

void SampleTraffic() {
    if (!g_rec.on || g_rec.index >= kTrafficSamples || g_nFrameCount % kTrafficSampleFrames != 0) return;
    for (const auto& s : g_rec.samples)
        if (!s) return;
    // The exchange reads and zeroes in one atomic step, so bytes added meanwhile by another thread
    // land in this sample or the next.
    for (int c = 0; c < kTrafficCounters; ++c) g_rec.samples[c][g_rec.index] = g_aTrafficBytes[c].exchange(0);
    ++g_rec.index;
}

bool IsTrafficRecording() { return g_rec.on; }
int TrafficSampleCount() { return g_rec.index; }

int32_t TrafficSample(TrafficCounter counter, int index) {
    if (counter < 0 || counter >= kTrafficCounters || index < 0 || index >= g_rec.index || !g_rec.samples[counter])
        return 0;
    return g_rec.samples[counter][index];
}

const std::u16string& TrafficLabel() { return g_rec.label; }

void ResetTrafficRecord() {
    g_rec = Recording{};
    for (auto& c : g_aTrafficBytes) c.store(0);
}
