// The team match's, the TraGr event's and the guild war board's inputs on arbitrary bytes: 351
// and 1831-1840 through the field message table into their handlers, on the event's maps or
// not, with the event object present or not; then the guild war board's queue and score calls
// with values from the input, and update steps and a frame of both on what they kept.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzBytes.h"
#include "core/MapNumbers.h"
#include "features/CGuildWarBoard.h"
#include "features/CTeamMatch.h"
#include "features/CTraGrEvent.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "protocol/FieldMessageTable.h"

namespace {

constexpr uint16_t kIds[] = {351, 1831, 1833, 1835, 1836, 1837, 1838, 1839, 1840};
constexpr int kIdCount = sizeof kIds / sizeof kIds[0];

CTraGrEvent& TheEvent() {
    static CTraGrEvent* e = [] {
        RegisterFieldServerHooks();
        return new CTraGrEvent;
    }();
    return *e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    CTraGrEvent& event = TheEvent();
    const uint8_t pick = data[0], board = data[1];
    const uint16_t id = kIds[(pick & 0x0F) % kIdCount];
    g_nTheme = (pick & 0x10) ? 106 : ((pick & 0x20) ? 10 : 1);
    g_nStage = (pick & 0x40) ? 3 : 21;
    g_pTraGrEvent = (pick & 0x80) ? &event : nullptr;
    std::vector<uint8_t> body(data + 2, data + size);
    if (body.size() > 0xFFFF) body.resize(0xFFFF);
    if (body.size() >= 12) WriteGameHeader(body.data(), kGameMagic, id, static_cast<uint16_t>(body.size()), 0);
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(1);
    HandleFieldPacket(id, body.empty() ? nullptr : body.data(), static_cast<int>(body.size()));

    // The guild war board's calls with values of the input.
    vdfuzz::Bytes in{body.data(), body.size()};
    char16_t a[24] = {}, b[24] = {};
    for (int i = 0; i < 23; ++i) a[i] = static_cast<char16_t>(in.U16()), b[i] = static_cast<char16_t>(in.U16());
    int32_t s1 = 0, s2 = 0;
    in.Take(s1), in.Take(s2);
    switch (board & 7) {
        case 0: g_GuildWarBoard.QueueWarStart(a, b); break;
        case 1: g_GuildWarBoard.QueueWarEnd(a, b); break;
        case 2: g_GuildWarBoard.QueueResultPair(a, b); break;
        case 3: g_GuildWarBoard.QueueResultSingle(a); break;
        case 4: g_GuildWarBoard.SetScores(s1, s2); break;
        case 5: g_GuildWarBoard.SetNames(a, b); break;
        case 6: g_GuildWarBoard.Show((board & 8) != 0); break;
        default: g_GuildWarBoard.Reset(); break;
    }
    if (g_GuildWarBoard.BannerCount() > 8) g_GuildWarBoard.Reset();
    const int steps = 1 + (board >> 4) * 16;
    for (int i = 0; i < steps; ++i) {
        g_GuildWarBoard.Update();
        g_TeamMatch.UpdateStep();
        event.Update();
    }
    g_GuildWarBoard.DrawBoard((board & 8) != 0);
    g_GuildWarBoard.DrawBanner();
    event.Render();
    // What was kept stays in range.
    if (g_GuildWarBoard.HasBanner() && g_GuildWarBoard.FrontBanner() && g_GuildWarBoard.FrontBanner()->nCounter < 0)
        std::abort();
    if (event.GetDamagePhaseLeft() < 0 || event.m_fCoolDown < 0.0f) std::abort();
    g_pTraGrEvent = nullptr;
    g_nTheme = g_nStage = 0;
    g_FieldServer.ResetForTest();
    g_PacketSeq = 1;
    g_PacketSeqStep = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    for (int k = 0; k < kIdCount; ++k) {
        const uint16_t id = kIds[k];
        std::vector<uint8_t> msg(RecordSize(id) ? RecordSize(id) : 16, 0);
        WriteGameHeader(msg.data(), kGameMagic, id, static_cast<uint16_t>(msg.size()), 0);
        const auto put = [&](size_t at, int32_t v) {
            if (at + 4 <= msg.size()) std::memcpy(msg.data() + at, &v, 4);
        };
        if (id == 351) put(12, 2), put(16, 23);
        if (id == 1831) put(12, 2);
        if (id == 1833) put(12, -1);
        if (id == 1835) put(12, 8871726);
        if (id == 1836) put(12, 300000);
        if (id == 1837) put(12, 7), put(16, 12);
        if (id == 1838)
            for (int i = 0; i < 8; ++i) put(12 + 4 * static_cast<size_t>(i), i % 3);
        if (id == 1839) put(12, 105);
        if (id == 1840) put(12, 1), put(16, 2), put(20, 3), put(24, 4);
        // On a play map with the event; the board gets a banner kind or a score call.
        msg.insert(msg.begin(), static_cast<uint8_t>(k & 0x0F));
        msg.insert(msg.begin(), static_cast<uint8_t>(k | 0xD0));
        msg[1] = static_cast<uint8_t>((k % 8) | 0x18);
        out->push_back(msg);
    }
}
