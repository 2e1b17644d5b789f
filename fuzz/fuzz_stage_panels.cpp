// The feature panels' messages on arbitrary bodies and lengths: the entry list (803), the
// history (792), the ranking (793), the tag gauge (867), the crafting selection (765), the
// grouped entries' refill (588) and the known-recipes message, through the message table or
// straight into the stage's fillers, on a stage with the windows they fill. The first byte
// chooses the message, the second the road and the length that arrived.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzBytes.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketSeq.h"
#include "protocol/FieldMessageTable.h"
#include "stage/MyStage.h"
#include "ui/CGUIListBoxMCol.h"

namespace {

constexpr uint16_t kIds[] = {803, 792, 793, 867, 765, 588, 0};
constexpr size_t kMessages = sizeof kIds / sizeof kIds[0];
constexpr size_t kLargest = 16 + 200 * 252;

struct Scene {
    Scene() {
        RegisterFieldServerHooks();
        entries.AddListBoxMCol(70703, 0, 0, 100, 20, 5);
        entries.AddStatic(70710, 0, 0, nullptr, 0, true);
        for (int id = 70981; id <= 71017; ++id) history.AddStatic(id, 0, 0, nullptr, 0, true);
        for (int id = 71021; id <= 71062; ++id) ranking.AddStatic(id, 0, 0, nullptr, 0, true);
        for (int id : {73938, 73942, 73943, 73946, 73949}) tag.AddStatic(id, 0, 0, nullptr, 0, true);
        crafting.AddListBox(70759, 0, 0, 200, 100, nullptr, 0);
        crafting.AddCheckBox(70760, 0, 0, nullptr, 0, true, false);
        for (int id = 70762; id <= 70770; ++id) crafting.AddSlot(id, 0, 0, 0, 32, 32, true);
        crafting.AddStatic(70761, 0, 0, nullptr, 0, true);
        for (CGUIDialog* d : {&entries, &history, &ranking, &tag, &crafting}) g_GUIManager.m_Dialogs.Add(d);
    }
    CGUIDialog entries{70692}, history{70980}, ranking{71020}, tag{73001}, crafting{70755};
};

Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

void Check(const MyStage& s) {
    const float r = s.m_fTagRatio;
    if (!(r >= 0.0f) || r > 65535.0f / 200.0f) std::abort();
    // Message 588 holds 70 entries: no group gathers more than those and its own.
    for (const GroupedListEntry& e : s.m_aGroupedEntries)
        if (e.vecA.size() > 70 || e.vecB.size() != e.vecA.size() || e.vecSub.size() > 71) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TheScene();
    vdfuzz::Bytes in{data, size};
    const uint16_t id = kIds[in.Byte() % kMessages];
    const uint8_t how = in.Byte();
    MyStage& stage = g_MyStage;
    // The body may be cut anywhere; the largest message is repeated from the input's bytes.
    const size_t body = (how & 8) ? (in.n < kLargest - 12 ? in.n : kLargest - 12) : (how >> 4) * 37u;
    std::vector<uint8_t> packet(12 + body, 0);
    WriteGameHeader(packet.data(), kGameMagic, id ? id : 999, static_cast<uint16_t>(packet.size() & 0xFFFF), 0);
    for (size_t k = 0; k < body && in.n > 0; ++k) packet[12 + k] = in.p[k % in.n];
    const int received = static_cast<int>(packet.size());
    if ((how & 1) && id != 0 && id != 588 && id != 765) {
        g_FieldServer.ResetForTest();
        g_FieldServer.SetConnected(1);
        HandleFieldPacket(id, packet.data(), received);
        g_FieldServer.ResetForTest();
        g_PacketSeq = 1;
        g_PacketSeqStep = 0;
    } else {
        switch (id) {
            case 803: stage.FillEntryList(packet.data(), received); break;
            case 792: stage.FillHistoryList(packet.data(), received); break;
            case 793: stage.FillRankingList(packet.data(), received); break;
            case 867: stage.ApplyTagState(packet.data(), received); break;
            case 765: stage.RefreshRecipeSelection(); break;
            case 588:
                if (received >= MyStage::kItemGroupRecordBytes) stage.ApplyItemGroupList(packet.data());
                break;
            default: stage.RefreshRecipeList(packet.data(), received); break;
        }
    }
    Check(stage);
    stage.UpdateTagIconScale();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Each message whole (the largest one's entries every 252 bytes set), and each cut short.
    const size_t sizes[] = {16 + 3 * 252, 168, 120, 20, 12, 64, 40};
    for (size_t i = 0; i < kMessages; ++i)
        for (uint8_t how : {uint8_t{0x08}, uint8_t{0x09}, uint8_t{0x31}}) {
            std::vector<uint8_t> seed{static_cast<uint8_t>(i), how};
            for (size_t k = 12; k < sizes[i]; ++k) seed.push_back(static_cast<uint8_t>(k % 4 == 0 ? 1 + k % 7 : '1'));
            out->push_back(seed);
        }
}
