/*
 * Plays a scripted war as a repeating timeline. Step advances a counter, picks what is due at that
 * position of the loop and returns finished packets, built by the static functions, which keep no
 * state. Between calls only the counter and the running own score are kept, so the pace of the war
 * is set by how often the caller steps it.
 */
#include "support/SampleFateWar.h"

#include "support/GameFraming.h"
#include "support/PlayerRecordWriter.h"

namespace fixture {

std::vector<uint8_t> SampleFateWar::StatePacket(int32_t state, int32_t side) {
    RecordBodyWriter w(20);
    w.Put<int32_t>(12, state).Put<int32_t>(16, side);
    return GamePacket(1005, w.Bytes());
}

std::vector<uint8_t> SampleFateWar::ScorePacket(int32_t grow) {
    RecordBodyWriter w(172);
    // The areas' scores, side A then B of each area, then the bands' participant counts.
    static constexpr int32_t kAreas[8] = {120, 90, 80, 60, 40, 30, 10, 5};
    // Even places are side A and grow by 4, odd ones side B and grow by 3: with grow 2 the first
    // area goes from 120 and 90 to 128 and 96.
    for (int i = 0; i < 8; ++i) w.Put<int32_t>(12 + 4 * i, kAreas[i] + grow * (i % 2 ? 3 : 4));
    static constexpr int32_t kBands[8] = {12, 9, 8, 11, 6, 7, 3, 4};
    for (int i = 0; i < 8; ++i) w.Put<int32_t>(44 + 4 * i, kBands[i]);
    return GamePacket(1006, w.Bytes());
}

std::vector<uint8_t> SampleFateWar::RankingPacket(int32_t remainSeconds) {
    RecordBodyWriter w(136);
    const char* const names[5] = {"Alder", "Birch", "Cedar", "", "Rowan"};
    for (int i = 0; i < 5; ++i) {
        // The fourth name is empty on purpose of the loop's data, yet its place still carries a
        // score: the five are 90, 75, 60, 45 and 30.
        w.Text(12 + 20 * i, 20, names[i]);
        w.Put<int32_t>(112 + 4 * i, 90 - 15 * i);
    }
    w.Put<int32_t>(132, remainSeconds);
    return GamePacket(1014, w.Bytes());
}

std::vector<uint8_t> SampleFateWar::OwnScorePacket(int32_t gain, int32_t total) {
    RecordBodyWriter w(20);
    w.Put<int32_t>(12, gain).Put<int32_t>(16, total);
    return GamePacket(1015, w.Bytes());
}

std::vector<uint8_t> SampleFateWar::ResultPacket(int32_t winner) {
    RecordBodyWriter w(36);
    w.Put<int32_t>(16, winner).Put<int32_t>(24, 60).Put<int32_t>(28, 1500).Put<int32_t>(32, 300);
    return GamePacket(1007, w.Bytes());
}

std::vector<std::vector<uint8_t>> SampleFateWar::Step(std::string* line) {
    // Counts before it looks, so the first call is position 1 and the announcement comes on the
    // 200th.
    const int at = ++m_nSteps % kLength;
    std::vector<std::vector<uint8_t>> out;
    auto Say = [&](const char* what) {
        if (line) *line = what;
    };
    // Twenty steps make one second of the war's clock: (2920 - 520) / 20 = 120 seconds.
    constexpr int kWarSeconds = (kEndAt - kStartAt) / 20;
    if (at == kAnnounceAt) {
        // Each round starts its own score afresh; without this the total would carry over from the
        // last war.
        m_nTotal = 0;
        out = {ScorePacket(0), StatePacket(3)};
        Say("FateWar announced (1006 scores, 1005 state 3)");
    } else if (at == kAnnounceAt + 80 || at == kAnnounceAt + 160 || at == kAnnounceAt + 240) {
        const int32_t state = at == kAnnounceAt + 80 ? 11 : at == kAnnounceAt + 160 ? 13 : 15;
        out = {StatePacket(state)};
        Say(state == 11 ? "FateWar join countdown 1 (state 11)" : state == 13 ? "FateWar join countdown 3 (state 13)"
                                                                               : "FateWar join countdown 5 (state 15)");
    } else if (at == kStartAt) {
        out = {StatePacket(1), RankingPacket(kWarSeconds), OwnScorePacket(5, m_nTotal += 5)};
        Say("FateWar started (state 1, ranking, own score)");
    } else if (at > kStartAt && at < kEndAt) {
        const int in = at - kStartAt;
        // The three intervals are tested separately, so one step can send several packets. At 1200
        // steps in, all go out: scores with grow 20, a gain of 3 + 12 = 15, and a ranking with 120
        // - 60 = 60 seconds left. The line is left untouched here.
        if (in % 60 == 0) out.push_back(ScorePacket(in / 60));
        if (in % 100 == 0) {
            const int32_t gain = 3 + (in / 100) % 20;
            out.push_back(OwnScorePacket(gain, m_nTotal += gain));
        }
        if (in % 400 == 0) out.push_back(RankingPacket(kWarSeconds - in / 20));
    } else if (at == kEndAt) {
        out = {StatePacket(9)};
        Say("FateWar over (state 9)");
    } else if (at == kEndAt + 240) {
        // After the end banner: the winner's banner off the war maps, the result window on them.
        out = {ResultPacket(0)};
        Say("FateWar result: side A wins (1007)");
    } else if (at == kQuietAt) {
        out = {StatePacket(0)};
        Say("FateWar quiet (state 0)");
    }
    return out;
}

}  // namespace fixture
