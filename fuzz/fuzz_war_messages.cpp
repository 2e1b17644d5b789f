// The war messages on arbitrary bytes through the field message table into their handlers: the
// Vaded Ezo's and the server war's states, boards, results, counts and points, their join
// replies, the attack proposal window's replies and the punishment marks, on either war's maps
// with a random pool of players in the world; then the wars' steps and drawing on what they kept.
// One row per message: later war messages add their rows to the table.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "core/MapNumbers.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CChaosWarAttackDialog.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketSeq.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/FieldMessageTable.h"
#include "support/GridFileWriter.h"
#include "support/MapWorld.h"
#include "world/jProject.h"

namespace {

struct WarRow {
    uint16_t id;
    uint16_t size;  // the size the server sends
};
constexpr WarRow kRows[] = {
    {771, 16}, {772, 152}, {773, 44}, {775, 16}, {776, 32}, {778, 16}, {783, 16}, {784, 160}, {785, 116},
    {787, 16}, {788, 56},  {789, 16}, {857, 16}, {859, 16}, {861, 812}, {1026, 20},
};
constexpr int kRowCount = static_cast<int>(sizeof kRows / sizeof kRows[0]);
// The maps a message may arrive on: elsewhere, a Vaded Ezo field, a server-war lobby and field.
constexpr int kMaps[][2] = {{2, 1}, {10, 42}, {15, 45}, {305, 0}, {307, 2}};

struct Scene {
    Scene() : world(20, 10, fixture::FloorRow(20, 9, 31)) {
        RegisterFieldServerHooks();
        g_pChaosWarAttackDialog = &window;
        window.Create();
        // The Vaded Ezo's mark object, so that its punished list takes ids.
        g_ChaosWar.m_pPunishObj = new jObject();
        g_ChaosWar.m_pPunishObj->m_bShow = true;
    }
    fixture::MapWorld world;
    CChaosWarAttackDialog window;
    jObject_MyPlayer me;
};
Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    Scene& scene = TheScene();
    const WarRow& row = kRows[data[0] % kRowCount];
    const int map = data[1] % 5;
    g_nTheme = kMaps[map][0], g_nStage = kMaps[map][1];
    // A random pool: up to eight players of small ids, some active.
    const uint8_t pool = data[2];
    for (int i = 0; i < 8; ++i) {
        jObject_Player* p = scene.world.project->GetPlayer(i);
        if (!p) continue;
        p->m_bActive = (pool >> i) & 1;
        p->m_nServerId = (data[3] >> (i % 4)) & 7;
    }
    g_pMyPlayer = (pool & 0x80) ? &scene.me : nullptr;
    scene.me.m_chWarSide = static_cast<int8_t>(data[3] % 3);
    scene.me.m_byLevel = data[3];
    std::vector<uint8_t> body(data + 4, data + size);
    if (body.size() > 0xFFFF) body.resize(0xFFFF);
    if (body.size() >= 12) WriteGameHeader(body.data(), kGameMagic, row.id, static_cast<uint16_t>(body.size()), 0);
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(1);
    HandleFieldPacket(row.id, body.empty() ? nullptr : body.data(), static_cast<int>(body.size()));
    // What the wars kept stays in range.
    for (int32_t n : g_ChaosWar.m_anBracketCount)
        if (n > 99999) std::abort();
    for (int32_t n : g_ChaosServerWar.m_anBracketCount)
        if (n > 99999) std::abort();
    for (const auto& name : g_ChaosWar.m_aszTopName)
        if (name[CChaosWar::kNameChars - 1] != 0) std::abort();
    if (g_ChaosWar.m_nBannerAlpha < 0 || g_ChaosWar.m_nBannerAlpha > 255) std::abort();
    for (int i = 0; i < 3; ++i) g_ChaosWar.Update(), g_ChaosServerWar.Update();
    g_ChaosWar.Render();
    g_ChaosWar.OnMouseMove(data[2], data[3]);
    g_FieldServer.ResetForTest();
    g_PacketSeq = 1;
    g_PacketSeqStep = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    for (int k = 0; k < kRowCount; ++k) {
        const WarRow& row = kRows[k];
        std::vector<uint8_t> msg(row.size, 0);
        WriteGameHeader(msg.data(), kGameMagic, row.id, row.size, 0);
        auto Int = [&](int at, int32_t v) { std::memcpy(msg.data() + at, &v, 4); };
        switch (row.id) {
        case 771: case 783: Int(12, 1); break;
        case 772: Int(12, 754), Int(16, 7), Int(20, 123456), Int(24, 3), std::memcpy(msg.data() + 32, "Alder", 5); break;
        case 776: Int(12, 123456), msg[28] = 1; break;
        case 778: case 789: Int(12, 5); break;
        case 788: Int(12, 50), msg[52] = 1; break;
        case 861: Int(12, 1), std::memcpy(msg.data() + 16, "Birch", 5), Int(52, 2); break;
        case 1026: Int(12, 3), msg[16] = 1; break;
        default: Int(12, -1); break;
        }
        // Row k on the map that suits it, with players 0-3 active, the local player on team 1.
        const uint8_t map = row.id >= 783 && row.id <= 789 ? 4 : 1;
        msg.insert(msg.begin(), {static_cast<uint8_t>(k), map, 0x8F, 0x31});
        out->push_back(msg);
    }
}
