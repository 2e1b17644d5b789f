// The gt event's, the PvP league's and the faction ranking's messages on arbitrary bytes: 931,
// 933-935, 937, 938, 940 and 1817-1821 through the field message table into their handlers,
// 464 into the ranking's search result, on an arena, a wait map or elsewhere, on the event's
// channel or not, with the ranking window built or not; then update steps, a frame and the
// mouse on what they kept.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "features/CFactionRank.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "gui/CGUIDialog.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/FieldMessageTable.h"
#include "scenes/MyCharSelect.h"
#include "support/ScopedGameDialog.h"

namespace {

// An input's first byte, modulo 13, indexes this table, so reordering it changes what stored
// inputs mean; 13 picks 931 again.
constexpr uint16_t kIds[] = {931, 933, 934, 935, 937, 938, 940, 1817, 1818, 1819, 1820, 1821, 464};
constexpr int kIdCount = sizeof kIds / sizeof kIds[0];

uint32_t g_clock = 0;
uint32_t FuzzClock() { return g_clock; }

struct Scene {
    Scene() : ranking(CGtEvent::kRankingDialog, 0, 0) {
        RegisterFieldServerHooks();
        ranking->AddListControl(CGtEvent::kRankingList, 0, 0, 400, 300, 6, nullptr, 0, 0);
        g_GtEvent.SetClock(FuzzClock);
    }
    fixture::ScopedGameDialog ranking;
    jObject_MyPlayer me;
};
Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    Scene& scene = TheScene();
    const uint8_t pick = data[0], how = data[1];
    const uint16_t id = kIds[pick % kIdCount];
    // Values 0 and 3 both give map 0, so theme 105, stage 12 has two of the four bit patterns and
    // the other maps one each.
    const int map = (how & 0x03) % 3;
    g_nTheme = map == 2 ? 3 : 105, g_nStage = map == 0 ? 12 : (map == 1 ? 2 : 1);
    g_MyCharSelect.SetChannelIndex((how & 0x04) ? 4 : 5);
    scene.ranking->SetVisible(false);
    g_pMyPlayer = (how & 0x08) ? &scene.me : nullptr;
    g_clock += static_cast<uint32_t>(how >> 4) * 1500u;
    std::vector<uint8_t> body(data + 2, data + size);
    // The header's size field is given 16 bits, so a longer body would have its size cut by the
    // cast below.
    if (body.size() > 0xFFFF) body.resize(0xFFFF);
    // Gives the body a header that matches its id and size, so the input need not guess one; under
    // 12 bytes the body goes in as it is.
    if (body.size() >= 12) WriteGameHeader(body.data(), kGameMagic, id, static_cast<uint16_t>(body.size()), 0);
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(1);
    // The search result bypasses the field message table. An empty body is passed as null with
    // size 0.
    if (id == 464) g_FactionRank.SetSearchResult(body.empty() ? nullptr : body.data(), static_cast<int>(body.size()));
    else HandleFieldPacket(id, body.empty() ? nullptr : body.data(), static_cast<int>(body.size()));
    // What the handlers kept stays in range.
    if (g_GtEvent.GetScoreDigit(10000, 0) < 0 || g_GtEvent.GetScoreDigit(10000, 1) > 9) std::abort();
    // The reference to the whole array keeps its bound, so the last element, index kNameChars, can
    // be checked for the terminator.
    for (const char16_t (&name)[CGtEvent::kNameChars + 1] : g_GtEvent.m_aszNames)
        if (name[CGtEvent::kNameChars] != 0) std::abort();
    for (int i = 0; i < 3; ++i) g_GtEvent.Update();
    g_GtEvent.Render();
    g_nMouseX = g_nMouseY = 100;
    g_GtEvent.HandleMouse(512);
    g_GtEvent.HandleMouse(513);
    g_PvpLeague.HandleMouse(513);
    g_pMyPlayer = nullptr;
    g_FieldServer.ResetForTest();
    // Fixed values again, so the numbering one input used does not carry into the next.
    g_PacketSeq = 1;
    g_PacketSeqStep = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    for (int k = 0; k < kIdCount; ++k) {
        const uint16_t id = kIds[k];
        std::vector<uint8_t> msg(id == 464 ? CFactionRank::kSearchRecordBytes : RecordSize(id), 0);
        WriteGameHeader(msg.data(), kGameMagic, id, static_cast<uint16_t>(msg.size()), 0);
        // Offsets count from the start of the message, header included. A value that would not fit
        // whole is dropped: offset 28 needs at least 32 bytes.
        const auto put = [&](size_t at, int32_t v) {
            if (at + 4 <= msg.size()) std::memcpy(msg.data() + at, &v, 4);
        };
        if (id == 931) put(12, 4);
        else if (id == 933) msg[12] = 0xFF;
        else if (id == 934) std::memset(msg.data() + 13, 'n', 80);
        else if (id == 935) msg[12] = 3;
        else if (id == 937) {
            put(12 + 172, 5);
            std::memset(msg.data() + 21, 't', 140);
            // 140 bytes from 21 end at 161 and 23 more end at 184, where the integer at 12 + 172
            // begins, so no zero separates the two texts.
            std::memset(msg.data() + 161, 'u', 23);
        } else if (id == 938) put(12, 1), put(16, 2), put(20, 1234567), put(24, -5), put(28, 0);
        else if (id == 940) put(12, 300);
        else if (id == 1817) put(12, 1);
        else if (id == 1818) put(12, 2);
        else if (id == 1819) put(12, 4);
        else if (id == 1820) {
            put(12, 4), put(16, 1), put(20, 90);
            std::memset(msg.data() + 128, 'm', 80);
        } else if (id == 1821) put(12, 0), put(16, 3);
        else if (id == 464) {
            put(16, 12);
            std::memset(msg.data() + 20, 'r', 20);
        }
        // On an arena, on the event's channel, with a player, the clock moved.
        msg.insert(msg.begin(), {static_cast<uint8_t>(k), static_cast<uint8_t>(0x5C)});
        // 0x5C is 0101 1100: low bits 00 give theme 105, stage 12, bit 2 channel index 4, bit 3
        // the player, and the high 5 moves the clock by 7500. The two leading bytes stand before
        // the header and are not counted in its size.
        out->push_back(msg);
    }
}
