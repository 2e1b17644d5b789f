/*
 * Plays the gt event from two counters: Step turns the count of steps into the packets due at that
 * place in the round, and Serve answers requests from m_nSeen on. The two do not consult each
 * other, so a request is answered whatever the event's state.
 */
#include "support/GtCycle.h"

#include <cstring>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/PlayerRecordWriter.h"

namespace fixture {

namespace {

std::vector<uint8_t> StatePacket(int state) {
    RecordBodyWriter b(16);
    b.Put<int32_t>(12, state);
    return GamePacket(931, b.Bytes());
}

}  // namespace

std::vector<std::vector<uint8_t>> GtCycle::Step(int* state) {
    // The count goes up before it is compared: an openAt of 1 starts m_nSteps at 599, so the first
    // call opens the sign-ups. After 15279 the remainder is 0 and a new round begins.
    const int at = ++m_nSteps % kLength;
    if (state) *state = -1;
    std::vector<std::vector<uint8_t>> out;
    auto Set = [&](int s) {
        out.push_back(StatePacket(s));
        if (state) *state = s;
    };
    if (at == kOpenAt) Set(1);
    else if (at == kRunAt) Set(2);
    else if (at == kMatchAt) {
        RecordBodyWriter up(100);
        up.Put<uint8_t>(12, 0).Text(13, 20, "Alder").Text(33, 20, "Bryn").Text(53, 20, "Cato").Text(73, 20, "Dara");
        out.push_back(GamePacket(934, up.Bytes()));
        Set(3);
    } else if (at == kStartAt) {
        Set(4);
        RecordBodyWriter score(32);
        score.Put<int32_t>(12, 1).Put<int32_t>(16, 2).Put<int32_t>(20, 12).Put<int32_t>(24, 7).Put<int32_t>(28, 0);
        out.push_back(GamePacket(938, score.Bytes()));
    } else if (at == kCloseAt) {
        Set(0);
    }
    return out;
}

std::vector<uint8_t> GtCycle::RankingPacket() {
    RecordBodyWriter r(10572);
    const char* names[3][2] = {{"Alder", "Bryn"}, {"Cato", "Dara"}, {"Eske", "Fenn"}};
    for (int row = 0; row < 3; ++row)
        for (int half = 0; half < 2; ++half) {
            // Two halves of 176 bytes make a row of 352: row 1, half 1 starts at 12 + 352 + 176 =
            // 540 and its number is 10 - 3 + 1 = 8.
            const int at = 12 + 352 * row + 176 * half;
            r.Text(at + 9, 140, "Local league").Text(at + 149, 23, names[row][half]).Put<int32_t>(at + 172, 10 - 3 * row + half);
        }
    return GamePacket(937, r.Bytes());
}

std::vector<std::string> GtCycle::Serve(LoopbackFieldPeer& field) {
    std::vector<std::string> lines;
    const std::vector<ClientRequest> requests = field.Requests();
    for (; m_nSeen < requests.size(); ++m_nSeen) {
        const std::vector<uint8_t>& p = requests[m_nSeen].packet;
        if (p.size() < 12) continue;
        // The id is little-endian at bytes 2 and 3: A4 03 gives 932.
        const int id = p[2] | p[3] << 8;
        if (id == 932 && p.size() >= 16) {
            RecordBodyWriter joined(16);
            joined.Put<int8_t>(12, p[12] == 1 ? 1 : 0);
            field.SendMessage(GamePacket(933, joined.Bytes()));
            lines.push_back(p[12] == 1 ? "gt sign-up answered" : "gt sign-up declined");
        } else if (id == 936) {
            field.SendMessage(RankingPacket(), true);
            lines.push_back("gt ranking sent");
        }
    }
    return lines;
}

}  // namespace fixture
