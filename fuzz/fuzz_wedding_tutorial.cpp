// The wedding's messages 649-667 and the tutorial's entry messages 30 and 68 on arbitrary
// bytes through the field message table (the packet at its own length or at the record's),
// then a click on one of the wedding dialogs' controls, update steps and a frame of the
// wedding on what the messages left.
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/CWedding.h"
#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/FieldMessageTable.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr uint16_t kIds[] = {649, 651, 653, 657, 659, 663, 667, 30, 68};
constexpr int kIdCount = sizeof kIds / sizeof kIds[0];
// The controls of the wedding's dialogs a click may reach, and one that none has.
constexpr int kControls[] = {1, 29536, 29537, 29543, 29544, 29547, 29578, 29580, 29583, 4};
constexpr int kControlCount = sizeof kControls / sizeof kControls[0];
constexpr int32_t kFuzzMe = 7;

uint32_t MessageLength(uint16_t id) {
    if (id == 68) return 16 + 64 * 41;
    return RecordSize(id) ? RecordSize(id) : 160;
}

struct World {
    jProject project;
    jObject_MyPlayer me;
    World() {
        RegisterFieldServerHooks();
        project.m_pMap = new jMap;
        project.m_pMap->SetBounds(RECT{0, 0, 2000, 1000});
        g_pProject = &project;
        g_nMyPlayerIndex = kFuzzMe;
        me.m_bActive = true;
        me.m_nServerId = kFuzzMe;
        g_pMyPlayer = &me;
        g_MyStage.m_pMyPlayer = &me;
        g_MyInfoState.m_bLoaded = true;
        RecreateWedding();
    }
};

World& TheWorld() {
    static World* w = new World;
    return *w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    World& w = TheWorld();
    const uint8_t pick = data[0], run = data[1], click = data[2];
    const uint16_t id = kIds[(pick & 0x0F) % kIdCount];
    // The couple, a guest or nobody; the hall (theme 101, stages 1-4) or another map.
    w.me.m_nWeddingRole = run % 4;
    g_nTheme = (run & 0x10) ? 101 : ((run & 0x20) ? 1 : 64);
    g_nStage = 1 + (run >> 6);
    g_nAccountGrade = (pick >> 5) & 3;
    std::vector<uint8_t> packet(data + 3, data + size);
    if (pick & 0x80) packet.resize(MessageLength(id), 0);
    if (packet.size() > 0xFFFF) packet.resize(0xFFFF);
    if (packet.size() >= 12) WriteGameHeader(packet.data(), kGameMagic, id, static_cast<uint16_t>(packet.size()), 0);
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(1);
    HandleFieldPacket(id, packet.empty() ? nullptr : packet.data(), static_cast<int>(packet.size()));
    // The handlers of 30 may take the local player's map away: the wedding steps on its own.
    if (!g_pProject) g_pProject = &w.project;

    if (CWedding* wedding = g_pWedding) {
        if (click & 0x80) wedding->m_CardDlg.SetVisible(true);
        if (click & 0x40) wedding->m_GetCardDlg.SetVisible(true);
        if (click & 0x20) {
            wedding->m_nLoverEndTimer = 1 + click % 8;
            wedding->m_nLoverEndAlpha = (click & 0x10) ? 255 : 200;
        }
        CWedding::OnGUIEvent(257, kControls[click % kControlCount], nullptr);
        for (int i = 0; i < 1 + (run & 0x0F); ++i) wedding->Update();
        wedding->Render();
        (void)wedding->GetMoneyTotal();
    }

    g_nTheme = g_nStage = 0;
    g_FieldServer.ResetForTest();
    g_PacketSeq = 1;
    g_PacketSeqStep = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    const auto add = [out](uint16_t id, uint8_t flags, uint8_t run, uint8_t click, std::vector<uint8_t> packet) {
        int k = 0;
        while (k < kIdCount && kIds[k] != id) ++k;
        packet.insert(packet.begin(), click);
        packet.insert(packet.begin(), run);
        packet.insert(packet.begin(), static_cast<uint8_t>(k | flags));
        out->push_back(std::move(packet));
    };
    const auto message = [](uint16_t id, size_t size) {
        std::vector<uint8_t> m(size, 0);
        WriteGameHeader(m.data(), kGameMagic, id, static_cast<uint16_t>(size), 0);
        return m;
    };
    const auto put32 = [](std::vector<uint8_t>& m, size_t at, int32_t v) {
        if (at + 4 <= m.size()) std::memcpy(m.data() + at, &v, 4);
    };
    const auto put64 = [](std::vector<uint8_t>& m, size_t at, int64_t v) {
        if (at + 8 <= m.size()) std::memcpy(m.data() + at, &v, 8);
    };
    const auto name = [](std::vector<uint8_t>& m, size_t at, const char* s) {
        const size_t n = std::strlen(s);
        if (at + n <= m.size()) std::memcpy(m.data() + at, s, n);
    };
    for (int32_t code : {0, 3, 9, 10}) {
        auto m = message(649, 16);
        put32(m, 12, code);
        add(649, 0, 1, 4, m);
    }
    add(651, 0x80, 1, 4, message(651, 16));
    {
        // A card for a guest outside the hall, with a second name that fills its 20 bytes.
        auto m = message(653, 56);
        put32(m, 12, 4711), name(m, 16, "Groom"), name(m, 36, "ABCDEFGHIJKLMNOPQRST");
        add(653, 0, 0x20, 0x40 | 3, m);
    }
    {
        // A full money list, amounts past 32 bits and equal ones, then the collect button.
        auto m = message(657, 2604);
        for (size_t i = 0; i < 54; ++i) {
            name(m, 12 + 48 * i, "Giver"), name(m, 32 + 48 * i, "Guest");
            put64(m, 52 + 48 * i, i % 3 == 0 ? 5000000000LL : static_cast<int64_t>(i) * 1000);
        }
        add(657, 0, 0x11, 5, m);
        auto s = m;
        s.resize(400);
        add(657, 0, 0x11, 6, s);
    }
    for (int32_t kind : {1, 2, 3, 4, 5, 6}) {
        auto m = message(659, 16);
        put32(m, 12, kind);
        add(659, 0x40, 2, 4, m);
    }
    for (int32_t kind : {1, 2, -1, -2}) {
        auto m = message(663, 20);
        put32(m, 12, kind), put32(m, 16, 1700000000);
        add(663, 0, 2, 4, m);
    }
    {
        auto m = message(667, 160);
        name(m, 13, "Groom"), name(m, 33, "BrideBrideBrideBride");
        for (int k = 0; k < 13; ++k) put32(m, 56 + 4 * k, 0), put32(m, 108 + 4 * k, 0);
        add(667, 0, 0x10 | 0x40, 0x20 | 4, m);
    }
    // The tutorial maps' entry (theme 1, stages 91-97; theme 64, stage 91) and the players in sight.
    const auto put16 = [](std::vector<uint8_t>& m, size_t at, int16_t v) {
        if (at + 2 <= m.size()) std::memcpy(m.data() + at, &v, 2);
    };
    const struct {
        int16_t theme, stage;
    } maps[] = {{1, 91}, {1, 96}, {1, 97}, {64, 91}, {101, 3}};
    for (const auto& where : maps) {
        auto m = message(30, MessageLength(30));
        put32(m, 12, kFuzzMe), name(m, 16, "Me");
        put16(m, 56, where.theme), put16(m, 58, where.stage), put16(m, 60, 300), put16(m, 62, 400);
        add(30, 0x80, 0x20, 4, m);
    }
    {
        auto m = message(68, MessageLength(68));
        put32(m, 12, 2);
        add(68, 0x80, 0x20, 4, m);
    }
}
