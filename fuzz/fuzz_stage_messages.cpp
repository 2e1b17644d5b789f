// The field messages the stage applies itself, and the castle-war boards' 411 and 419, on
// arbitrary bodies and lengths: through the message table or straight into the stage's own
// entry, on a stage over a map with the windows the methods fill. The first byte chooses the
// message, the second the road and whether the local player and the board game are there.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzBytes.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/FieldMessageTable.h"
#include "stage/MyStage.h"
#include "stage/MyStageMethods.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr size_t kRows = sizeof kStageMessageRows / sizeof kStageMessageRows[0];

struct Scene {
    Scene() {
        RegisterFieldServerHooks();
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project.m_pMap = &map;
        g_pProject = &project;
        g_nTheme = 11, g_nStage = 35;
        g_nMyPlayerIndex = 77;
        me.m_szName = u"fuzz";
        guild.AddStatic(71478, 0, 0, nullptr, 0, true);
        guild.AddStatic(71479, 0, 0, nullptr, 0, true);
        guild.AddIMEEditBox(71345, u"title", 40, 0, 0, 0, 100, 20, true);
        guild.AddIMEEditBox(71346, u"text", 1024, 0, 0, 0, 100, 20, true);
        guild.AddButton(71477, 0, 0, nullptr, 0, true);
        number.AddStatic(71179, 0, 0, nullptr, 0, true);
        number.AddButton(71178, 0, 0, nullptr, 0, true);
        for (int id : {15349, 15350, 15351}) quests.AddButton(id, 0, 0, nullptr, 0, true);
        for (CGUIDialog* d : {&guild, &number, &quests, &castle}) g_GUIManager.m_Dialogs.Add(d);
    }
    jMap map;
    jProject project;
    jObject_MyPlayer me;
    CVLKeeper game;
    CGUIDialog guild{71300}, number{71151}, quests{15335}, castle{24317};
};

Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

void Check(const MyStage& s) {
    if (s.m_nQuestNpcStep < 0 || s.m_nQuestNpcStep > 4) std::abort();
    for (const auto& name : s.m_DoBuff.aszNames)
        if (std::char_traits<char16_t>::find(name, 128, u'\0') == nullptr) std::abort();
    for (const auto& name : s.m_CastleInfo.aszNames)
        if (std::char_traits<char16_t>::find(name, 20, u'\0') == nullptr) std::abort();
    for (const CEventBoard* b : {&s.m_EventBoardA, &s.m_EventBoardB})
        if (b->m_nFadeStep < 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scene& scene = TheScene();
    vdfuzz::Bytes in{data, size};
    const StageMessageRow& row = kStageMessageRows[in.Byte() % kRows];
    const uint8_t how = in.Byte();
    MyStage& stage = g_MyStage;
    stage.m_pMyPlayer = (how & 2) ? &scene.me : nullptr;
    g_pVLKeeper = (how & 4) ? &scene.game : nullptr;
    // The body may be cut anywhere or run past its record.
    std::vector<uint8_t> packet(12 + (in.n < 600 ? in.n : 600));
    WriteGameHeader(packet.data(), kGameMagic, row.id, static_cast<uint16_t>(packet.size()), 0);
    if (packet.size() > 12) std::memcpy(packet.data() + 12, in.p, packet.size() - 12);
    const int length = (how & 8) ? static_cast<int>(packet.size()) : static_cast<int>(12 + (how >> 4) * 4);
    const int received = length < static_cast<int>(packet.size()) ? length : static_cast<int>(packet.size());
    if (how & 1) {
        stage.ApplyFieldMessage(row.id, packet.data(), received);
    } else {
        g_FieldServer.ResetForTest();
        g_FieldServer.SetConnected(1);
        HandleFieldPacket(row.id, packet.data(), received);
        g_FieldServer.ResetForTest();
        g_PacketSeq = 1;
        g_PacketSeqStep = 0;
    }
    Check(stage);
    // What the methods armed runs down as the update would run it.
    for (int i = 0; i < 3; ++i) {
        stage.UpdateBigHitBanner();
        stage.m_EventBoardA.Update();
        stage.m_EventBoardB.Update();
    }
    stage.m_pMyPlayer = nullptr;
    g_pVLKeeper = nullptr;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    for (size_t i = 0; i < kRows; ++i) {
        const StageMessageRow& row = kStageMessageRows[i];
        for (uint8_t how : {uint8_t{0x0A}, uint8_t{0x0F}}) {
            std::vector<uint8_t> seed{static_cast<uint8_t>(i), how};
            std::vector<uint8_t> body(row.size - 12, 0);
            for (size_t k = 0; k < body.size(); ++k) body[k] = static_cast<uint8_t>(k % 4 == 0 ? 1 + k % 7 : 0);
            seed.insert(seed.end(), body.begin(), body.end());
            out->push_back(seed);
        }
    }
}
