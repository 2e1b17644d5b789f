/*
 * Plays the quiz on a timer: Serve is meant to be called repeatedly, waits for the hall's warp
 * line, then sends five messages as they fall due, keeping its place in m_nStep between calls.
 */
#include "support/SampleOxQuiz.h"

#include <cstdint>
#include <cstring>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/SampleWorld.h"

namespace fixture {
namespace {

// The size counts 12 bytes that are not part of the body, so it must be at least 12; 16 leaves a
// zeroed body of 4.
std::vector<uint8_t> OxBody(size_t recordSize) { return std::vector<uint8_t>(recordSize - 12, 0); }

}  // namespace

std::vector<std::string> SampleOxQuiz::Serve(LoopbackFieldPeer& peer, const std::vector<std::string>& roadLog) {
    std::vector<std::string> log;
    const std::string hall =
        "warp to " + std::to_string(kSampleQuizHallTheme) + "/" + std::to_string(kSampleQuizHallStage) + " ";
    // The road's log is read only while waiting, so a later warp does not restart the quiz.
    if (m_nStep < 0) {
        for (const std::string& line : roadLog)
            if (line.rfind(hall, 0) == 0) m_nStep = 0, m_start = Clock::now();
        if (m_nStep < 0) return log;
    }
    // Seconds after the entry: the opening and the question at once, the answer after the 31
    // seconds of answer time, the survivors and the winners after the judgement.
    static constexpr int kAt[] = {0, 0, 33, 40, 46};
    // A late call sends every step already due, in order. The bound is tested first because kAt
    // has just five entries.
    while (m_nStep < 5 && Clock::now() - m_start >= std::chrono::seconds(kAt[m_nStep])) {
        std::vector<uint8_t> b;
        uint16_t id = 493;
        switch (m_nStep) {
        case 0:
            b = OxBody(16), b[0] = 1;
            break;
        case 1: {
            id = 495;
            b = OxBody(416);
            const char question[] = "Is the sea salty?";
            std::memcpy(b.data(), question, sizeof question - 1);
            b[400] = 1;
            break;
        }
        case 2:
            id = 496;
            b = OxBody(16), b[0] = 1, b[1] = 1, b[2] = 1;
            break;
        case 3:
            b = OxBody(16), b[0] = 6;
            break;
        default: {
            id = 497;
            b = OxBody(96);
            // At most 19 bytes are copied, so a zero byte follows even a long name.
            std::memcpy(b.data(), m_winner.data(), m_winner.size() < 19 ? m_winner.size() : 19);
            const int32_t count = 1;
            std::memcpy(b.data() + 80, &count, 4);
            break;
        }
        }
        peer.SendMessage(GamePacket(id, b), true);
        log.push_back("OX quiz message " + std::to_string(id) + " sent");
        ++m_nStep;
    }
    return log;
}

}  // namespace fixture
