// One message family at a time into its handlers: the first input byte picks the family and,
// within it, the id; the rest is the packet as received (its header rewritten to that id and
// the input's length, so that every input reaches the decoder and, when it passes, the
// handler).
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/AccountGrade.h"
#include "core/AccountId.h"
#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "protocol/FieldMessageTable.h"
#include "support/FieldMessages.h"

namespace {
// The handled ids of each family, one family a message group: the connection start first,
// then the small messages of the local player state.
struct Family {
    const uint16_t* ids;
    size_t count;
};
constexpr uint16_t kConnection[] = {20};
constexpr uint16_t kLocalState[] = {107, 110, 641, 685, 730, 741, 814, 968, 971, 979, 982};
constexpr Family kFamilies[] = {{kConnection, 1}, {kLocalState, sizeof kLocalState / sizeof kLocalState[0]}};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static bool once = [] {
        RegisterFieldServerHooks();
        return true;
    }();
    (void)once;
    const Family& family = kFamilies[data[0] % (sizeof kFamilies / sizeof kFamilies[0])];
    const uint16_t id = family.ids[(data[0] / 2) % family.count];
    std::vector<uint8_t> packet(data + 1, data + size);
    if (packet.size() > 0xFFFF) packet.resize(0xFFFF);
    if (packet.size() >= 12)
        WriteGameHeader(packet.data(), kGameMagic, id, static_cast<uint16_t>(packet.size()), 0);
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(1);
    g_nAccountGrade = data[0] & 3;
    // The state's handlers act only on a loaded state; half the inputs reach them.
    g_MyInfoState.m_bLoaded = (data[0] & 0x80) != 0;
    HandleFieldPacket(id, packet.empty() ? nullptr : packet.data(), static_cast<int>(packet.size()));
    g_FieldServer.ResetForTest();
    g_PacketSeq = 1;
    g_PacketSeqStep = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    fixture::FieldWelcome w;
    std::vector<uint8_t> seed = {0};
    const auto p = fixture::FieldWelcomePacket(w);
    seed.insert(seed.end(), p.begin(), p.end());
    out->push_back(seed);
    w.version = -1;
    std::vector<uint8_t> other = {4};
    const auto q = fixture::FieldWelcomePacket(w);
    other.insert(other.end(), q.begin(), q.begin() + 30);
    out->push_back(other);
    // One well-formed message of each id of the local player state's family.
    const Family& state = kFamilies[1];
    for (size_t k = 0; k < state.count; ++k) {
        const uint16_t id = state.ids[k];
        const size_t size = RecordSize(id);
        std::vector<uint8_t> msg = {static_cast<uint8_t>(0x80 | (2 * k) | 1)};
        std::vector<uint8_t> body(size, 0);
        WriteGameHeader(body.data(), kGameMagic, id, static_cast<uint16_t>(size), 0);
        if (size > 13) body[13] = 5;
        msg.insert(msg.end(), body.begin(), body.end());
        out->push_back(msg);
    }
}
