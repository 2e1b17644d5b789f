#include "support/SampleTitles.h"

#include <cstring>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/PlayerRecordWriter.h"
#include "support/TitleNicknameTable.h"

namespace fixture {

namespace {

constexpr int kSlotsSampleTitles = 200, kStatusAtSampleTitles = 12, kCountAtSampleTitles = 212, kTotalAtSampleTitles = 1012;

int32_t IntSampleTitles(const std::vector<uint8_t>& r, size_t at) {
    int32_t v = 0;
    std::memcpy(&v, r.data() + at, 4);
    return v;
}

const SampleTitleState* StateOfSampleTitles(int32_t id) {
    for (const SampleTitleState& s : SampleTitleStates())
        if (s.id == id) return &s;
    return nullptr;
}

}  // namespace

const std::vector<SampleTitleState>& SampleTitleStates() {
    // The newcomer's and the wanderer's titles held; the monster hunter's counted towards.
    static const std::vector<SampleTitleState> states = {
        {1, true, 1}, {2, true, 1}, {3, false, 0}, {4, false, 3}, {5, false, 0}};
    return states;
}

std::vector<uint8_t> SampleTitleListPacket() {
    RecordBodyWriter w(1016);
    // One slot a record of the title table, in its order.
    const std::vector<TitleNicknameRow> rows = SampleTitleRows();
    int32_t held = 0;
    for (size_t slot = 0; slot < rows.size() && slot < kSlotsSampleTitles; ++slot) {
        const SampleTitleState* s = StateOfSampleTitles(rows[slot].id);
        if (!s) continue;
        w.Put<uint8_t>(kStatusAtSampleTitles + slot, s->held ? 1 : 0);
        w.Put<int32_t>(kCountAtSampleTitles + 4 * slot, s->count);
        held += s->held ? 1 : 0;
    }
    w.Put<int32_t>(kTotalAtSampleTitles, held);
    return GamePacket(928, w.Bytes());
}

std::vector<std::string> SampleTitleServer::Serve(LoopbackFieldPeer& field) {
    std::vector<std::string> lines;
    const std::vector<ClientRequest> all = field.Requests();
    for (; m_nSeen < all.size(); ++m_nSeen) {
        const std::vector<uint8_t>& r = all[m_nSeen].packet;
        if (r.size() != 16 || (r[2] | r[3] << 8) != 929) continue;
        const int32_t id = IntSampleTitles(r, 12);
        const SampleTitleState* s = StateOfSampleTitles(id);
        if (id != -1 && (!s || !s->held)) {
            lines.push_back("title " + std::to_string(id) + " refused: not held");
            continue;
        }
        m_nWorn = id;
        RecordBodyWriter mark(20);
        mark.Put<int32_t>(12, m_nPlayer).Put<int32_t>(16, id);
        field.SendMessage(GamePacket(930, mark.Bytes()));
        lines.push_back(id == -1 ? std::string("title taken off") : "title " + std::to_string(id) + " worn");
    }
    return lines;
}

}  // namespace fixture
