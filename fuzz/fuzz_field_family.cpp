// One message family at a time into its handlers: the first input byte picks the family's id,
// the rest is the packet as received (its header rewritten to that id and the input's length,
// so that every input reaches the decoder and, when it passes, the handler).
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/AccountGrade.h"
#include "core/AccountId.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketSeq.h"
#include "protocol/FieldMessageTable.h"
#include "support/FieldMessages.h"

namespace {
// The handled ids of each family, one family a message group: the connection start first.
const uint16_t kFamilies[][1] = {{20}};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static bool once = [] {
        RegisterFieldServerHooks();
        return true;
    }();
    (void)once;
    const size_t family = data[0] % (sizeof kFamilies / sizeof kFamilies[0]);
    const uint16_t id = kFamilies[family][0];
    std::vector<uint8_t> packet(data + 1, data + size);
    if (packet.size() > 0xFFFF) packet.resize(0xFFFF);
    if (packet.size() >= 12)
        WriteGameHeader(packet.data(), kGameMagic, id, static_cast<uint16_t>(packet.size()), 0);
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(1);
    g_nAccountGrade = data[0] & 3;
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
}
