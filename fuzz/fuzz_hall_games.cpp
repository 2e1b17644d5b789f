// The hall events' messages on arbitrary bytes, one section per game picked by the first byte:
// the OX quiz (493, 495-497) and the arena duel (669, 673, 674, 676) through the field message
// table into their handlers, in the quiz hall or not; then steps of each game on what it kept.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/MapNumbers.h"
#include "features/duel/CDuelMatch.h"
#include "features/oxquiz/COXQuiz.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "protocol/FieldMessageTable.h"

namespace {

constexpr uint16_t kOxIds[] = {493, 495, 496, 497};
constexpr uint16_t kDuelIds[] = {669, 673, 674, 676};

struct HallGamesScene {
    HallGamesScene() {
        RegisterFieldServerHooks();
        RecreateOXQuiz();
    }
};
void TheHallGamesScene() { static HallGamesScene* s = new HallGamesScene; (void)s; }

// The message of the id from the bytes after the picks, framed as the connection hands it on.
void DeliverHallMessage(uint16_t id, const uint8_t* data, size_t size) {
    std::vector<uint8_t> body(data, data + size);
    if (body.size() > 0xFFFF) body.resize(0xFFFF);
    if (body.size() >= 12) WriteGameHeader(body.data(), kGameMagic, id, static_cast<uint16_t>(body.size()), 0);
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(1);
    HandleFieldPacket(id, body.empty() ? nullptr : body.data(), static_cast<int>(body.size()));
}

void FuzzOxQuiz(uint8_t pick, const uint8_t* data, size_t size) {
    g_nTheme = 100, g_nStage = (pick & 0x80) ? 40 : 41;
    DeliverHallMessage(kOxIds[pick % 4], data, size);
    COXQuiz& q = *g_pOXQuiz;
    if (q.m_nBannerAlpha < 0 || q.m_nBannerAlpha > 255) std::abort();
    for (int i = 0; i < 8; ++i) q.Update();
    q.CheckWinnerListTimeout();
    if (q.m_nCountdown < 0 || q.m_nCountdown > COXQuiz::kCountdownSteps) std::abort();
}

void FuzzDuel(uint8_t pick, const uint8_t* data, size_t size) {
    g_nTheme = (pick & 0x80) ? 10 : 1, g_nStage = 63;
    DeliverHallMessage(kDuelIds[pick % 4], data, size);
    // The count is held to a day of steps, so it never runs past what a step can count.
    if (g_DuelMatch.m_nTotal < 0 || g_DuelMatch.m_nTotal > 86400 * CDuelMatch::kSteps) std::abort();
    for (int i = 0; i < 8; ++i) g_DuelMatch.UpdateStep();
    if (pick & 0x40) g_DuelMatch.Reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    TheHallGamesScene();
    switch (data[0] % 2) {
    case 0: FuzzOxQuiz(data[1], data + 2, size - 2); break;
    case 1: FuzzDuel(data[1], data + 2, size - 2); break;
    default: break;
    }
    g_FieldServer.ResetForTest();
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
}
