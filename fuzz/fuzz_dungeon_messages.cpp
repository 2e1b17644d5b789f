// The endless dungeon's and the raid ranking's messages on arbitrary bytes: 818, 819, 821, 822,
// 845, 1844 and 1845 through the field message table into their handlers, with the dungeon's
// windows and the raid window built or not, the older ranking lists built or not, the player
// dead or alive and on a dungeon floor or not; then HUD steps and a frame on what they kept.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/MapNumbers.h"
#include "features/CADRaidRanking.h"
#include "features/CInfinityDungeon.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/FieldMessageTable.h"

namespace {

constexpr uint16_t kIds[] = {818, 819, 821, 822, 845, 1844, 1845};
constexpr int kIdCount = sizeof kIds / sizeof kIds[0];

struct Scene {
    Scene() {
        RegisterFieldServerHooks();
        g_InfinityDungeon.BuildDialogs();
        raidBuilt.m_Window.AddListControl(71976, 90, 205, 526, 332, 10, nullptr, 0, 0);
        raidBuilt.m_Window.AddListBoxMCol(71977, 90, 95, 50, 60, 101);
        for (int id : {71974, 71975, 71982, 71983}) raidBuilt.m_Window.AddStatic(id, 0, 0, nullptr, 0, true);
    }
    // A raid window with its lists and statics, and one without any control.
    CADRaidRanking raidBuilt, raidBare;
    jObject_MyPlayer me;
};
Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Scene& scene = TheScene();
    const uint8_t pick = data[0];
    const uint16_t id = kIds[(pick & 0x07) % kIdCount];
    g_nTheme = (pick & 0x08) ? 2001 : 1, g_nStage = 1;
    g_pADRaidRanking = (pick & 0x10) ? &scene.raidBuilt : ((pick & 0x20) ? &scene.raidBare : nullptr);
    if ((pick & 0x40) && g_InfinityDungeonRankLists.m_RankPageWindow.GetControlCount() == 0)
        g_InfinityDungeonRankLists.BuildRankListDialogs();
    scene.me.m_bDead = (pick & 0x80) ? 1 : 0;
    g_pMyPlayer = &scene.me;
    std::vector<uint8_t> body(data + 1, data + size);
    if (body.size() > 0xFFFF) body.resize(0xFFFF);
    if (body.size() >= 12) WriteGameHeader(body.data(), kGameMagic, id, static_cast<uint16_t>(body.size()), 0);
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(1);
    HandleFieldPacket(id, body.empty() ? nullptr : body.data(), static_cast<int>(body.size()));
    // What the handlers kept stays in range.
    for (const CADRaidRanking* r : {&scene.raidBuilt, &scene.raidBare})
        if (r->GetHealthPercent() < 0 || r->GetHealthPercent() > 100) std::abort();
    for (int i = 0; i < 3; ++i) g_InfinityDungeon.Update();
    g_InfinityDungeon.Render();
    g_InfinityDungeonRankLists.DrawRankHighlight();
    g_pMyPlayer = nullptr;
    g_pADRaidRanking = nullptr;
    g_FieldServer.ResetForTest();
    g_PacketSeq = 1;
    g_PacketSeqStep = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    for (int k = 0; k < kIdCount; ++k) {
        const uint16_t id = kIds[k];
        std::vector<uint8_t> msg(RecordSize(id), 0);
        WriteGameHeader(msg.data(), kGameMagic, id, static_cast<uint16_t>(msg.size()), 0);
        const auto put = [&](size_t at, int32_t v) {
            if (at + 4 <= msg.size()) std::memcpy(msg.data() + at, &v, 4);
        };
        if (id == 818) {
            put(12, 4);
            put(16, 7);
        } else if (id == 819) {
            put(12, 123), put(20, 3725), put(24, 95), put(28, 1);
        } else if (id == 821 || id == 822) {
            for (int i = 0; i < 7; ++i) put(12 + 136 * static_cast<size_t>(i), 10 + i);
            std::memset(msg.data() + 16, 'n', 20);
            put(964, 3);
        } else if (id == 845) {
            put(16, 1), put(16 + 24, 5), put(16 + 28, 600);
            for (int i = 0; i < 3; ++i) put(80 + 32 * static_cast<size_t>(i), i + 1);
            std::memcpy(msg.data() + 84, "Runner", 6);
        } else if (id == 1844) {
            put(12, 17), put(16, 1), put(4860, 37);
            std::memcpy(msg.data() + 416, "Alder", 5);
            std::memset(msg.data() + 436, 'b', 20);
        } else if (id == 1845) {
            put(12, 3), put(540, 150);
            std::memcpy(msg.data() + 56, "Alder", 5);
        }
        // The windows built, the lists built, on a floor and dead.
        msg.insert(msg.begin(), static_cast<uint8_t>(k | 0xD8));
        out->push_back(msg);
    }
}
