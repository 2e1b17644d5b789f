// The hall games on arbitrary bytes, one section picked by the first byte: the OX quiz (493,
// 495-497) and the arena duel (669, 673, 674, 676) through the field message table, in the quiz
// hall or not; the party pet game's messages 320-328, then its steps and frames; the yut board's
// answers and prizes (699, 953), then its steps and frames; and the boss HP bar set from the
// input's numbers, drained and drawn.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzBytes.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/SceneState.h"
#include "features/boss/CBossHpBar.h"
#include "features/duel/CDuelMatch.h"
#include "features/minigame/CMiniGame.h"
#include "features/oxquiz/COXQuiz.h"
#include "features/yut/CYutNori.h"
#include "game/MyInfoState.h"
#include "media/device/jSprite.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/PartyTable.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "ui/GameDialogs.h"

namespace {

constexpr uint16_t kOxIds[] = {493, 495, 496, 497};
constexpr uint16_t kDuelIds[] = {669, 673, 674, 676};

struct HallWorld {
    fixture::TestDisplay display{640, 480};
    HallWorld() {
        RegisterFieldServerHooks();
        RecreateOXQuiz();
        g_nMyPlayerIndex = 7;
    }
};

HallWorld& TheHallWorld() {
    static HallWorld* w = new HallWorld;
    return *w;
}

// The message of the id from the bytes after the picks, framed as the connection hands it on.
void DeliverFramedMessage(uint16_t id, const uint8_t* data, size_t size) {
    std::vector<uint8_t> body(data, data + size);
    if (body.size() > 0xFFFF) body.resize(0xFFFF);
    if (body.size() >= 12) WriteGameHeader(body.data(), kGameMagic, id, static_cast<uint16_t>(body.size()), 0);
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(1);
    HandleFieldPacket(id, body.empty() ? nullptr : body.data(), static_cast<int>(body.size()));
}

// A message of that id made of the input's next bytes (at most the record's length, or its
// whole length with the rest zero), through the field table as the connection hands it on.
void DeliverRecordMessage(uint16_t id, vdfuzz::Bytes& in, bool whole) {
    const uint32_t length = RecordSize(id) ? RecordSize(id) : 48;
    std::vector<uint8_t> packet(12, 0);
    const size_t body = in.Byte() % (length + 8);
    for (size_t i = 0; i < body; ++i) packet.push_back(in.Byte());
    if (whole && packet.size() < length) packet.resize(length, 0);
    WriteGameHeader(packet.data(), kGameMagic, id, static_cast<uint16_t>(packet.size()), 0);
    HandleFieldPacket(id, packet.data(), static_cast<int>(packet.size()));
}

void FuzzOxQuiz(uint8_t pick, const uint8_t* data, size_t size) {
    g_nTheme = 100, g_nStage = (pick & 0x80) ? 40 : 41;
    DeliverFramedMessage(kOxIds[pick % 4], data, size);
    COXQuiz& q = *g_pOXQuiz;
    if (q.m_nBannerAlpha < 0 || q.m_nBannerAlpha > 255) std::abort();
    for (int i = 0; i < 8; ++i) q.Update();
    q.CheckWinnerListTimeout();
    if (q.m_nCountdown < 0 || q.m_nCountdown > COXQuiz::kCountdownSteps) std::abort();
}

void FuzzDuel(uint8_t pick, const uint8_t* data, size_t size) {
    g_nTheme = (pick & 0x80) ? 10 : 1, g_nStage = 63;
    DeliverFramedMessage(kDuelIds[pick % 4], data, size);
    // The count is held to a day of steps, so it never runs past what a step can count.
    if (g_DuelMatch.m_nTotal < 0 || g_DuelMatch.m_nTotal > 86400 * CDuelMatch::kSteps) std::abort();
    for (int i = 0; i < 8; ++i) g_DuelMatch.UpdateStep();
    if (pick & 0x40) g_DuelMatch.Reset();
}

void FuzzMiniGame(vdfuzz::Bytes& in) {
    constexpr uint16_t kIds[] = {320, 321, 324, 326, 328};
    const uint8_t maps = in.Byte();
    g_nTheme = maps & 1 ? 100 : 1, g_nStage = 10 + maps % 24;
    g_nNextTheme = maps & 2 ? 100 : 3, g_nNextStage = 10 + (maps >> 2) % 24;
    // The party record's members from the input.
    for (int k = 0; k < CMiniGame::kEntries; ++k) {
        const int32_t id = static_cast<int8_t>(in.Byte());
        std::memcpy(g_PartyTable.m_List.Data() + kPartyListEntryOffset + k * kPartyListEntryBytes, &id, 4);
    }
    const int messages = 1 + in.Byte() % 6;
    for (int m = 0; m < messages; ++m) {
        const uint8_t pick = in.Byte();
        DeliverRecordMessage(kIds[pick % 5], in, (pick & 0x80) != 0);
    }
    // Phases and counters from the input, then steps and frames on what the messages left.
    if (in.Byte() & 1) g_MiniGame.m_nCountdown = static_cast<int16_t>(in.Byte() | in.Byte() << 8);
    if (in.Byte() & 1) g_MiniGame.m_nElapsed = static_cast<int16_t>(in.Byte() | in.Byte() << 8);
    const int steps = in.Byte() % 64;
    for (int i = 0; i < steps; ++i) {
        if (g_MiniGame.IsActive()) g_MiniGame.Update();
        if (g_MiniGame.IsActive()) g_MiniGame.Render();
    }
    for (const MiniGameEntry& e : g_MiniGame.m_aEntries)
        if (e.szName[MiniGameEntry::kNameChars - 1] != 0) std::abort();  // a name always ends in its field
}

void FuzzYut(vdfuzz::Bytes& in) {
    g_MyInfoState.m_aInven[3][0].nItemID = 8980254;
    g_MyInfoState.m_aInven[3][0].sCount = static_cast<int16_t>(in.Byte() % 3);
    const int messages = 1 + in.Byte() % 4;
    for (int m = 0; m < messages; ++m) {
        const uint8_t pick = in.Byte();
        DeliverRecordMessage(pick & 1 ? 953 : 699, in, (pick & 0x80) != 0);
        const int steps = in.Byte() % 200;
        for (int i = 0; i < steps; ++i) {
            g_YutNori.Update();
            if (in.Byte() & 1) g_YutNori.Draw();
        }
        if (pick & 0x40) g_YutNori.StartGauge();
        if (pick & 0x20) g_YutNori.StopGauge();
    }
    for (int32_t cell : g_YutNori.m_anItemShownCell) {
        int frame = 0;
        const int p = CYutNori::CellPosition(cell, &frame);
        if (p < 0 || p >= CYutNori::kPositions) std::abort();
    }
}

float HallFloat(vdfuzz::Bytes& in) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = bits << 8 | in.Byte();
    float f = 0.0f;
    std::memcpy(&f, &bits, 4);
    return f;
}

void FuzzBossBar(vdfuzz::Bytes& in) {
    if (!g_BossHpBar.m_pSprite) {
        std::vector<fixture::SolidFrame> frames = {{220, 26, 0x202020}};
        for (int i = 1; i <= 8; ++i) frames.push_back({100, 10, static_cast<uint32_t>(i * 0x1F1F1F)});
        g_BossHpBar.m_pSprite = fixture::MakeSolidSprite(frames).release();
    }
    const float maxHp = HallFloat(in), hp = HallFloat(in), damage = HallFloat(in);
    const int level = static_cast<int>(in.Byte() | in.Byte() << 8) - 1000;
    const uint8_t flags = in.Byte();
    g_BossHpBar.Show(maxHp, hp, damage, level, flags & 1, 1 + in.Byte(), (flags & 2) != 0);
    const int steps = in.Byte() % 32;
    for (int i = 0; i < steps; ++i) {
        g_BossHpBar.Update();
        g_BossHpBar.Draw(305, 3);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    TheHallWorld();
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(1);
    vdfuzz::Bytes in{data + 1, size - 1};
    switch (data[0] % 5) {
        case 0: FuzzOxQuiz(data[1], data + 2, size - 2); break;
        case 1: FuzzDuel(data[1], data + 2, size - 2); break;
        case 2: FuzzMiniGame(in); break;
        case 3: FuzzYut(in); break;
        default: FuzzBossBar(in); break;
    }
    g_MiniGame.Reset();
    g_YutNori.Reset();
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(0);
    g_PacketSeq = 1;
    g_PacketSeqStep = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    const struct {
        uint8_t section;
        const uint16_t* ids;
        uint16_t sizes[4];
    } sections[] = {{0, kOxIds, {16, 416, 16, 96}}, {1, kDuelIds, {28, 6156, 68, 64}}};
    for (const auto& s : sections)
        for (uint8_t k = 0; k < 4; ++k) {
            std::vector<uint8_t> msg(s.sizes[k], 0);
            WriteGameHeader(msg.data(), kGameMagic, s.ids[k], static_cast<uint16_t>(msg.size()), 0);
            if (msg.size() > 16) msg[12] = 1, msg[16] = 10;
            else msg[12] = 4;
            msg.insert(msg.begin(), {s.section, static_cast<uint8_t>(k | 0x80)});
            out->push_back(msg);
        }
    // The pet game: a start, a countdown, the running phase, a member leaving and the results.
    out->push_back({2, 3, 7, 30, 31, 0xFF, 0xFF, 0xFF, 5, 0x80, 8, 1, 0, 0, 0, 0, 0, 0, 0, 0x80, 8, 0xFF, 0xFF, 0xFF,
                    0xFF, 50, 0, 0, 0, 0x80, 8, 2, 0, 0, 0, 0, 0, 0, 0, 0x83, 4, 2, 0, 0, 0, 0x84, 24, 1, 0, 0, 0, 2,
                    0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0x10, 0x01, 0, 40});
    // The yut board: an entry answer, a new run, a throw answer with cells, a prize.
    out->push_back({3, 2, 4, 0x80, 36, 2, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                    0, 0, 0, 0, 0, 0, 0, 10, 0x80, 36, 1, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 4, 0, 0, 0, 105, 0, 0, 0,
                    120, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 199, 1, 0x81, 8, 3, 0, 0, 0, 1, 0, 0, 0, 20});
    // The boss bar: 10000 of 2500 with four layers, a negative HP, a maximum below the layers.
    const auto bar = [](float maxHp, float hp, float damage, int level, uint8_t flags) {
        std::vector<uint8_t> b = {4};
        for (float f : {maxHp, hp, damage}) {
            uint32_t bits = 0;
            std::memcpy(&bits, &f, 4);
            for (int i = 3; i >= 0; --i) b.push_back(static_cast<uint8_t>(bits >> (8 * i)));
        }
        const int stored = level + 1000;
        b.push_back(static_cast<uint8_t>(stored & 0xFF));
        b.push_back(static_cast<uint8_t>(stored >> 8));
        b.push_back(flags);
        b.push_back(200);
        b.push_back(12);
        return b;
    };
    out->push_back(bar(10000.0f, 2500.0f, 0.0f, 150, 0));
    out->push_back(bar(10000.0f, -300.0f, 1300.0f, 60, 0));
    out->push_back(bar(3.0f, 2.0f, 0.0f, 1, 2));
    out->push_back(bar(50000.0f, 900.0f, 300.0f, 120, 1));
}
