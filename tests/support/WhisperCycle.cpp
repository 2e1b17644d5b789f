/*
 * Counts its calls and returns the event's open or end packet on the two steps that have one.
 */
#include "support/WhisperCycle.h"

#include "support/GameFraming.h"
#include "support/PlayerRecordWriter.h"

namespace fixture {

std::vector<uint8_t> WhisperCycle::Step(int* phase, int* sub) {
    // At the shortest length, 161, the end falls on step 81, right after the opening.
    const int at = ++m_nSteps % m_nLength, endAt = m_nLength - kEndGap;
    if (at != kOpenAt && at != endAt) return {};
    const uint8_t p = at == kOpenAt ? 1 : 4, s = at == kOpenAt ? 0 : 5;
    if (phase) *phase = p;
    if (sub) *sub = s;
    RecordBodyWriter state(20);
    state.Put<uint8_t>(12, p).Put<uint8_t>(16, s);
    return GamePacket(1016, state.Bytes());
}

}  // namespace fixture
