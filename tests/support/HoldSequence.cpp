/*
 * Turns a count of calls into the two packets of a hold, with empty results between them.
 */
#include "support/HoldSequence.h"

#include "support/GameFraming.h"
#include "support/PlayerRecordWriter.h"

namespace fixture {

std::vector<uint8_t> HoldSequence::Step(int* state) {
    if (m_nSteps < 0 || ++m_nSteps % kStepsApart != 0) return {};
    const uint8_t s = m_nSteps == kStepsApart ? 1 : 2;
    if (state) *state = s;
    RecordBodyWriter hold(28);
    hold.Put<int32_t>(12, m_nPlayer).Put<int32_t>(16, 0).Put<int32_t>(20, -1).Put<uint8_t>(24, s);
    // Negative ends the count: later calls return before the increment, and Done() holds.
    if (s == 2) m_nSteps = -1;
    return GamePacket(691, hold.Bytes());
}

}  // namespace fixture
