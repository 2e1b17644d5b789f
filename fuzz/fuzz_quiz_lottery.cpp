// The key battle quiz, lottery and divination messages on arbitrary bytes: 826, 828, 830, 831,
// 913, 916 and 2060 through the field message table into their handlers, with the quiz made,
// the lottery opened or not and the player in the quiz hall or not; then a quiz step and a
// lottery drawing on what they kept.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/MapNumbers.h"
#include "features/CDivination.h"
#include "features/CKBQuiz.h"
#include "features/CLottery.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "protocol/FieldMessageTable.h"

namespace {

constexpr uint16_t kIds[] = {826, 828, 830, 831, 913, 916, 2060};

struct Scene {
    Scene() {
        RegisterFieldServerHooks();
        RecreateKBQuiz();
    }
};
Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    TheScene();
    const uint8_t pick = data[0];
    const uint16_t id = kIds[pick % 7];
    if ((pick & 0x40) && !g_Lottery.m_bWindowsBuilt) g_Lottery.Open();
    g_nTheme = 100, g_nStage = (pick & 0x80) ? 43 : 42;
    std::vector<uint8_t> body(data + 1, data + size);
    if (body.size() > 0xFFFF) body.resize(0xFFFF);
    if (body.size() >= 12) WriteGameHeader(body.data(), kGameMagic, id, static_cast<uint16_t>(body.size()), 0);
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(1);
    HandleFieldPacket(id, body.empty() ? nullptr : body.data(), static_cast<int>(body.size()));
    // What the handlers kept stays in range.
    if (g_Lottery.m_nSelectedCount < 0 || g_Lottery.m_nSelectedCount > CLottery::kPicks) std::abort();
    for (uint8_t m : g_Lottery.m_abyMarks)
        if (m > 2) std::abort();
    for (int i = 0; i < 3; ++i) g_pKBQuiz->Update();
    g_Lottery.Render();
    if (CDivination::IsOpen()) g_Divination.Update();
    g_FieldServer.ResetForTest();
    g_PacketSeq = 1;
    g_PacketSeqStep = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    for (int k = 0; k < 7; ++k) {
        const uint16_t id = kIds[k];
        std::vector<uint8_t> msg(RecordSize(id), 0);
        WriteGameHeader(msg.data(), kGameMagic, id, static_cast<uint16_t>(msg.size()), 0);
        if (id == 913) {
            const uint8_t numbers[] = {1, 2, 3, 4, 5, 6};
            std::memcpy(msg.data() + 24, numbers, 5);
            std::memcpy(msg.data() + 74, numbers, 6);
        } else if (id == 828) {
            std::memcpy(msg.data() + 16, "question", 8);
        } else if (id == 826) {
            msg[12] = 4;
        } else if (id == 2060) {
            msg[16] = 100;
            msg[20] = 203;
        }
        msg.insert(msg.begin(), static_cast<uint8_t>(k | 0xC0));
        out->push_back(msg);
    }
}
