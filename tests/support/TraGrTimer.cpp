/*
 * Plays a repeating event timer by counting calls: each step yields the packets due at that point
 * of the round.
 */
#include "support/TraGrTimer.h"

#include "support/GameFraming.h"
#include "support/PlayerRecordWriter.h"

namespace fixture {

namespace {

std::vector<uint8_t> IntPacket(uint16_t id, int32_t value) {
    RecordBodyWriter b(16);
    b.Put<int32_t>(12, value);
    return GamePacket(id, b.Bytes());
}

}  // namespace

std::vector<std::vector<uint8_t>> TraGrTimer::Step(int64_t* remaining) {
    // Steps count from 1; a round is 200 + 305 * 20 + 100 = 6400 steps, and step 6400 wraps to 0.
    const int at = ++m_nSteps % kLength;
    if (remaining) *remaining = -1;
    std::vector<std::vector<uint8_t>> out;
    if (at == kRunAt) out.push_back(IntPacket(1831, 2));
    // Step 300 is 5 seconds in and sends 300000. The last time sent is 1000, at step 6280; step
    // 6300 sends the result instead of a zero.
    if (at >= kRunAt && at < kEndAt && (at - kRunAt) % kStepsPerSecond == 0) {
        const int seconds = (at - kRunAt) / kStepsPerSecond;
        const int32_t left = static_cast<int32_t>(kStartMs) - 1000 * seconds;
        out.push_back(IntPacket(1836, left));
        if (remaining) *remaining = left;
        if (seconds % 10 == 0) out.push_back(IntPacket(1839, seconds / 10));
    } else if (at == kEndAt) {
        RecordBodyWriter r(28);
        r.Put<int32_t>(12, 1).Put<int32_t>(16, 2).Put<int32_t>(20, 3).Put<int32_t>(24, 4);
        out.push_back(GamePacket(1840, r.Bytes()));
        out.push_back(IntPacket(1831, 5));
    } else if (at == kEndAt + 50) {
        out.push_back(IntPacket(1831, 0));
    }
    return out;
}

}  // namespace fixture
