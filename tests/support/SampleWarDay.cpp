/*
 * Builds the war's messages at fixed byte offsets and hands them to the field peer. Serve is meant
 * to be called repeatedly: it does nothing until the player has entered, sends the opening once
 * per object, then works through requests it has not yet seen.
 */
#include "support/SampleWarDay.h"

#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/PlayerRecordWriter.h"

namespace fixture {

std::vector<std::vector<uint8_t>> SampleWarDay::OpeningPackets() {
    RecordBodyWriter state(16);
    state.Put<int32_t>(12, 1);
    // Applicants by level bracket; the application is open.
    RecordBodyWriter counts(32);
    counts.Put<int32_t>(12, 12).Put<int32_t>(16, 7).Put<int32_t>(20, 30).Put<int32_t>(24, 3).Put<uint8_t>(28, 1);
    return {GamePacket(771, state.Bytes()), GamePacket(776, counts.Bytes())};
}

std::vector<uint8_t> SampleWarDay::BoardPacket() {
    RecordBodyWriter board(152);
    board.Put<int32_t>(12, 15 * 60).Put<int32_t>(16, 120).Put<int32_t>(20, 95).Put<int32_t>(24, 4).Put<int32_t>(28, 18);
    const char* const names[5] = {"Alder", "Birch", "", "Cedar", "Rowan"};
    // Names fill bytes 32 to 131 and numbers 132 to 151, exactly the body's 152; the empty third
    // name still gets 40.
    for (int i = 0; i < 5; ++i) {
        board.Text(32 + 20 * i, 20, names[i]);
        board.Put<int32_t>(132 + 4 * i, 60 - 10 * i);
    }
    return GamePacket(772, board.Bytes());
}

std::vector<std::string> SampleWarDay::Serve(LoopbackFieldPeer& field, bool entered) {
    std::vector<std::string> lines;
    if (!entered) return lines;
    if (!m_bOpened) {
        for (const std::vector<uint8_t>& p : OpeningPackets()) field.SendMessage(p, true);
        m_bOpened = true;
        lines.push_back("Vaded Ezo war day opened (771 state 1, 776 counts)");
    }
    const std::vector<ClientRequest> requests = field.Requests();
    // The index survives between calls, so a join is answered once; one sent before entry waits,
    // since the early return leaves the index alone.
    for (; m_nSeen < requests.size(); ++m_nSeen) {
        const std::vector<uint8_t>& p = requests[m_nSeen].packet;
        if (p.size() < 12 || (p[2] | p[3] << 8) != 774) continue;
        field.SendMessage(BoardPacket(), true);
        lines.push_back("Vaded Ezo join received, the war board sent (772)");
    }
    return lines;
}

}  // namespace fixture
