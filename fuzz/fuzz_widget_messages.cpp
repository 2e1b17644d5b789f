// The stage widgets' field messages on arbitrary bytes, through the field connection's message
// table (217, 372-375, 396, 397, 453-456, 510, 512, 592) on each raid map; the gauges take the
// messages' values as the monster results feed them, and every widget then steps and draws a
// few frames into a real back buffer. Targets stay within their gauges, the chain count within
// 0-10 and the second raid's phase count within 0-4.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "protocol/CBossClock.h"
#include "protocol/CBossGauge.h"
#include "protocol/CChainCounter.h"
#include "protocol/CRaidDisplay.h"
#include "protocol/FieldMessageTable.h"
#include "stage/MyStage.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

// The first input byte picks the message, the second holds flags, and the rest is the packet. The
// flags choose the map, whether the raid widgets are set up around the message, and how many
// frames run. After dispatch, a number taken from the packet is fed to the gauges, the widgets
// step and draw, and the limits are checked last, so they cover the animation as well as the
// handler. The widgets are globals, so ResetWidgets runs on both sides of an input.
constexpr uint16_t kIds[] = {217, 372, 373, 374, 375, 396, 397, 453, 454, 455, 456, 510, 512, 592};
// Theme and stage pairs, picked by flags % 6. The modulo uses the whole byte, so the setup and
// frame bits also move the choice: 0x28 is 40 and gives row 4, {23, 15}.
constexpr int kMaps[][2] = {{23, 16}, {23, 17}, {35, 2}, {35, 3}, {23, 15}, {2, 5}};

std::vector<fixture::SolidFrame> GaugeFrames() {
    std::vector<fixture::SolidFrame> f = {{80, 24, 0x0000FF}};
    // The shade stays within one colour byte, from 30 to 240, so the eight small frames all
    // differ.
    for (int k = 1; k <= 8; ++k) f.push_back({50, 6, static_cast<uint32_t>(k * 30) << 16});
    f.push_back({80, 24, 0xFF00FF});
    return f;
}

// Built once on first use and kept for the whole process. The members are ready before the
// constructor body runs, so the sprite files are written into a scratch folder that already
// exists.
struct Scene {
    Scene() {
        RegisterFieldServerHooks();
        for (const char* name : {"BossGauge.spr", "bossgauge.spr", "BossGauge_small.spr"})
            cwd.Dir().Write(name, fixture::SolidSpriteFile(GaugeFrames()));
        std::vector<fixture::SolidFrame> digits;
        for (int i = 0; i <= 20; ++i) digits.push_back({8, 8, static_cast<uint32_t>(i * 12) << 8});
        cwd.Dir().Write("BossTime.spr", fixture::SolidSpriteFile(digits));
        cwd.Dir().Write("BossResult.spr", fixture::SolidSpriteFile({{40, 20, 0x00FF00}, {40, 20, 0xFF0000}}));
        // The fuzzer names its corpus and artifacts relative to the folder it started in.
        std::filesystem::current_path(home);
    }
    // Must stay declared before cwd: members are initialised in declaration order, and this one
    // has to record the starting folder before the scratch folder takes over.
    std::filesystem::path home = std::filesystem::current_path();
    fixture::ScopedCwd cwd{"fuzzwidgets"};
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
};

Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

// The working folder is the scratch one while an input runs, and only then.
struct InFolder {
    explicit InFolder(Scene& s) : scene(s) { std::filesystem::current_path(s.cwd.Path()); }
    ~InFolder() { std::filesystem::current_path(scene.home); }
    Scene& scene;
};

void CheckGauge(const CBossGauge& g) {
    // A gauge whose maximum is zero or less has no room at all, so its target must be exactly 0.
    const float top = g.GetMax() > 0.0f ? g.GetMax() : 0.0f;
    if (g.GetTarget() < 0.0f || g.GetTarget() > top) std::abort();
}

void ResetWidgets() {
    g_RaidDisplayA.Reset();
    g_RaidDisplayB.Reset();
    g_RaidGauge.Reset();
    g_BossGauge.Reset();
    g_BossClock.m_bActive = 0;
    g_nChainCount = 0;
    g_MyStage.m_ChainCounter.m_nWindowCounter = g_MyStage.m_ChainCounter.m_nWindowLength = 0;
    g_MyStage.m_nRaidMaximum = 0;
    g_MyStage.m_bBossGaugeShown = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    Scene& s = TheScene();
    const InFolder folder(s);
    const uint16_t id = kIds[data[0] % (sizeof kIds / sizeof kIds[0])];
    const uint8_t flags = data[1];
    const int* map = kMaps[flags % 6];
    g_nTheme = map[0], g_nStage = map[1];
    std::vector<uint8_t> body(data + 2, data + size);
    // The header's length field is 16 bits wide, so longer bodies are cut to 65535 to keep it
    // equal to the real size.
    if (body.size() > 0xFFFF) body.resize(0xFFFF);
    // A body under 12 bytes cannot hold a header and goes to the table as raw bytes.
    if (body.size() >= 12) WriteGameHeader(body.data(), kGameMagic, id, static_cast<uint16_t>(body.size()), 0);
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(1);
    ResetWidgets();
    // The maps' widgets as the stage change sets them up, with the messages' own maxima.
    if (flags & 0x08) {
        // The maximum is still 0 here, because ResetWidgets has just cleared it.
        EnterRaidMapA(g_MyStage.m_nRaidMaximum);
        EnterRaidMapB();
    }
    HandleFieldPacket(id, body.empty() ? nullptr : body.data(), static_cast<int>(body.size()));
    if (flags & 0x08) {
        // Entered a second time, now with whatever maximum the message left.
        EnterRaidMapA(g_MyStage.m_nRaidMaximum);
        g_RaidDisplayB.SetGaugeMaxima();
        g_RaidDisplayB.StartGauges();
        g_MyStage.StartBossGauge(g_MyStage.m_nRaidMaximum, (flags & 0x10) ? 8 : 1);
    }
    // The monster results feed each gauge with hit points minus its target.
    int32_t hp = 0;
    // The first field after the header serves as the hit points; a body under 16 bytes leaves them
    // at 0.
    if (body.size() >= 16) std::memcpy(&hp, body.data() + 12, 4);
    auto feed = [hp](CBossGauge& g) {
        // The subtraction is done in double because it can leave the int range: INT32_MIN minus a
        // target of 5000 does. It is clamped before the cast, since converting an out-of-range
        // double to int is undefined. Hit points 3000 against a target of 8000 give -5000.
        const double delta = static_cast<double>(hp) - static_cast<double>(static_cast<int64_t>(g.GetTarget()));
        g.AddValue(delta > INT32_MAX ? INT32_MAX : delta < INT32_MIN ? INT32_MIN : static_cast<int>(delta));
    };
    feed(g_RaidGauge);
    feed(g_BossGauge);
    for (CBossGauge& g : g_RaidDisplayB.m_aGauges) feed(g);
    // The top three flag bits give 1 to 43 frames: 0x28 runs 7, 0xE0 runs 43.
    const int frames = 1 + (flags >> 5) * 6;
    for (int f = 0; f < frames; ++f) {
        g_RaidDisplayA.Update();
        g_RaidGauge.Update();
        g_RaidDisplayB.Update();
        g_BossGauge.Update();
        g_MyStage.m_ChainCounter.UpdateWindow();
        g_MyStage.m_ChainCounter.Animate();
        g_RaidDisplayA.Render();
        g_RaidGauge.Render(300, 9);
        g_BossClock.Render(GetScreenWidth() - 197, 38);
        g_RaidDisplayB.Render();
        g_BossGauge.Render(305, 3);
    }
    CheckGauge(g_RaidGauge);
    CheckGauge(g_BossGauge);
    for (const CBossGauge& g : g_RaidDisplayB.m_aGauges) CheckGauge(g);
    if (g_nChainCount < 0 || g_nChainCount > CChainCounter::kMaxCount) std::abort();
    if (g_RaidDisplayB.m_nPhaseCounter < 0 || g_RaidDisplayB.m_nPhaseCounter > 4) std::abort();
    // Whatever text a message carried, the last character of both captions must still be the
    // terminator.
    for (const CRaidDisplayBase* d : {static_cast<const CRaidDisplayBase*>(&g_RaidDisplayA),
                                      static_cast<const CRaidDisplayBase*>(&g_RaidDisplayB)})
        if (d->m_szCaption[CRaidDisplayBase::kCaptionChars - 1] != 0) std::abort();
    ResetWidgets();
    g_FieldServer.ResetForTest();
    // The packet sequence is global too; putting it back makes each input start from the same
    // numbers.
    g_PacketSeq = 1;
    g_PacketSeqStep = 0;
    g_nTheme = g_nStage = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    struct Seed {
        uint16_t id;
        // 0xEB, for instance, is 235: row 1 of the maps, setup on, 0x10 clear so the boss gauge
        // starts with 1, and 43 frames.
        uint8_t flags;
        std::vector<int32_t> ints;
    } const seeds[] = {
        {217, 0x28, {0x0765, 0, 30}}, {372, 0x28, {8000}}, {374, 0x2C, {4800}}, {374, 0x24, {5000}},
        {375, 0x28, {4}}, {453, 0x2A, {0, 0, 1000, 2000, 3000, 4000}}, {455, 0x2A, {0, 0}}, {456, 0xEB, {0, 3}},
        {592, 0xE0, {0}}, {510, 0x20, {0, 3}}, {396, 0x20, {0}},
    };
    for (const Seed& s : seeds) {
        std::vector<uint8_t> msg(12, 0);
        // Values are appended low byte first, so 0x0765 becomes 65 07 00 00 and the first one
        // lands at offset 12.
        for (int32_t v : s.ints)
            for (int i = 0; i < 4; ++i) msg.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        WriteGameHeader(msg.data(), kGameMagic, s.id, static_cast<uint16_t>(msg.size()), 0);
        // The input stores the index in kIds, not the id: 217 becomes 0 and 592 becomes 13. The
        // search needs no bound because the seeds use only ids from that table; a new seed must do
        // the same.
        int pick = 0;
        while (kIds[pick] != s.id) ++pick;
        msg.insert(msg.begin(), {static_cast<uint8_t>(pick), s.flags});
        out->push_back(msg);
    }
}
