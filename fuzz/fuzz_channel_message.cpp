// Server messages of the channel connection and the server list through the bounded reader.
#include <cstdint>
#include <cstring>
#include <vector>

#include "net/CPacket.h"

namespace {
// Parses the bytes into a fresh M and drops the result: a refused message is as good as an
// accepted one, and only a crash or a sanitizer report counts. The size is cut to 100000 before
// the cast, so the int never turns negative.
template <typename M>
void Read(const uint8_t* data, size_t size) {
    M m;
    m.ReadFrom(data, static_cast<int>(size > 100000 ? 100000 : size));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Read<CPacketLoginAck>(data, size);
    Read<CPacketServerAck>(data, size);
    Read<CPacketSubPasswordAck>(data, size);
    Read<CPacketAgentServerListAck>(data, size);
    Read<CPacketAuthKestrunAck>(data, size);
    Read<CPacketLogin>(data, size);
    CPacketServerListAck list;
    // Only an accepted list is walked. An address of 19 characters passes and one of 20 traps,
    // whichever group or channel holds it.
    if (list.ReadFrom(data, static_cast<int>(size > 100000 ? 100000 : size))) {
        for (const auto& g : list.m_Groups.Items())
            for (const auto& c : g.second->Channels.Items())
                if (std::strlen(c.second->szAddress) > 19) __builtin_trap();
    }
    return 0;
}

// No byte selects a message type, so each seed goes through all seven parsers, whichever message
// it was written for.
extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    CPacketBuffer b;
    b.WriteU8('3');
    for (int i = 0; i < 13; ++i) b.WriteU8(0);
    b.WriteU32(1);
    b.WriteU16(7);
    b.WriteU32(1);
    b.WriteU16(0);
    b.WriteU16(1);
    b.WriteString("127.0.0.1");
    for (int i = 0; i < 5; ++i) b.WriteU32(static_cast<uint32_t>(i));
    b.WriteU8(1);
    b.WriteU32(9);
    out->emplace_back(b.GetData(), b.GetData() + b.GetSize());
    CPacketLoginAck ack;
    ack.m_str1 = "x";
    CPacketBuffer& a = ack.Serialize();
    out->emplace_back(a.GetData(), a.GetData() + a.GetSize());
    CPacketAgentServerListAck agent;
    agent.m_strCharSelIP = "127.0.0.1";
    CPacketBuffer& g = agent.Serialize();
    out->emplace_back(g.GetData(), g.GetData() + g.GetSize());
}
