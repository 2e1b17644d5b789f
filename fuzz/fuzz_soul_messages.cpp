// The soul, property and taehwa messages on arbitrary bytes: 501, 502, 613, 616, 618 and 1849
// through the field message table into their handlers with a map, the local player and other
// players in place, then the soul state's rules and a character record's link slots.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "core/PlayerIndex.h"
#include "features/CItemProperty.h"
#include "features/CTaehwaLinkBuff.h"
#include "features/CVLMSoulPanel.h"
#include "game/MyInfoState.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/FieldMessageTable.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// The position in this list is part of the input format: the first byte modulo 6 selects from it,
// and the seeds compute their first byte back from it.
constexpr uint16_t kIds[] = {501, 502, 613, 616, 618, 1849};

// The globals point at members of this object, so it is made once on the heap and stays for all
// runs.
struct Scene {
    Scene() {
        RegisterFieldServerHooks();
        map.SetBounds(RECT{0, 0, 800, 600});
        project.m_pMap = &map;
        g_pProject = &project;
        g_nMyPlayerIndex = 5;
        me.m_bVlm = 1;
        g_pMyPlayer = &me;
        for (int i = 0; i < 4; ++i) {
            // The four players get the server ids 6 to 9, next to the local player's 5, and m_bVlm
            // alternates, so handlers can meet both kinds.
            jObject_Player* p = project.GetPlayer(i);
            p->m_bActive = true;
            p->m_nServerId = 6 + i;
            p->m_bVlm = i % 2;
        }
        g_pItemProperty = &property;
        g_pTaehwaLinkBuff = &links;
        g_MyInfoState.m_byLevel = 120;
        g_VLMSoulPanel.Init();
    }
    jMap map;
    jProject project;
    jObject_MyPlayer me;
    CItemProperty property;
    CTaehwaLinkBuff links;
};

Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Scene& s = TheScene();
    const uint8_t pick = data[0];
    std::vector<uint8_t> body(data + 1, data + size);
    // Sixteen values go to the link slots. The 240 below them divide evenly, 40 for each of the
    // six messages.
    if (pick >= 0xF0) {
        // A character record's link slots.
        s.links.ComputeFromSlots(body.empty() ? nullptr : body.data(), static_cast<int>(body.size()));
        return 0;
    }
    const uint16_t id = kIds[pick % 6];
    // The header holds the size in 16 bits, so a longer body is cut before the size is written.
    if (body.size() > 0xFFFF) body.resize(0xFFFF);
    // A body too short for the 12-byte header goes on as it is, so the short lengths are tried
    // too.
    if (body.size() >= 12) WriteGameHeader(body.data(), kGameMagic, id, static_cast<uint16_t>(body.size()), 0);
    // Handlers run with and without a map, by the top bit of the first byte.
    s.project.m_pMap = (pick & 0x80) ? &s.map : nullptr;
    HandleFieldPacket(id, body.empty() ? nullptr : body.data(), static_cast<int>(body.size()));
    CVLMSoulPanel& soul = g_VLMSoulPanel;
    // These checks run before the rules below read the same state, so a message that leaves an
    // index out of range stops the run here.
    if (soul.m_nEquipped < -1 || soul.m_nEquipped >= CVLMSoulPanel::kSlots) std::abort();
    if (soul.m_nPickCount < 0 || soul.m_nPickCount > CVLMSoulPanel::kPickRows) std::abort();
    // The steps go from -1 to 8, and the volatile result keeps the calls from being dropped as
    // unused.
    for (int step = -1; step <= 8; ++step) {
        volatile int a = soul.GetStepMaxLevel(step) + soul.CheckSkillUse(true, step) + soul.CheckSkillUse(false, step);
        (void)a;
    }
    // The selection runs from -1 to 11: a first byte of 0x80 is 128, and 128 % 13 - 1 gives 10.
    soul.m_nSelected = pick % 13 - 1;
    soul.RebuildPickList();
    for (int i = 0; i < soul.m_nPickCount; ++i)
        if (soul.m_anPickList[i] < 0 || soul.m_anPickList[i] >= CVLMSoulPanel::kSlots) std::abort();
    s.property.UpdateBuffs();
    // The effects the messages queue stay bounded: one run per update.
    soul.Update();
    while (soul.m_apEffectQueue.size() > 8) soul.StopEffect();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    for (size_t k = 0; k < 6; ++k) {
        const uint16_t id = kIds[k];
        std::vector<uint8_t> msg(RecordSize(id), 0);
        WriteGameHeader(msg.data(), kGameMagic, id, static_cast<uint16_t>(msg.size()), 0);
        if (id == 613) {
            msg[12] = 1;
            // Players 5, 6 and 7 are the local player and the first two others of the scene.
            for (int i = 0; i < 3; ++i) {
                msg[14 + i] = static_cast<uint8_t>(5 + i);
                const int32_t soul = 8843801 + i;
                std::memcpy(msg.data() + 28 + 4 * i, &soul, 4);
            }
            msg[124] = 1;
        }
        if (id == 616) {
            const int32_t player = 5, soul = 8843802;
            std::memcpy(msg.data() + 12, &player, 4);
            std::memcpy(msg.data() + 16, &soul, 4);
            msg[20] = 1, msg[21] = 1;
        }
        if (id == 502) {
            const int32_t count = 3;
            std::memcpy(msg.data() + 12, &count, 4);
        }
        // The pick byte with the map bit that gives this id (0x80 alone picks the third).
        msg.insert(msg.begin(), static_cast<uint8_t>(0x80 + (k + 4) % 6));
        // For k = 0 the first byte is 0x84, and 132 % 6 = 0 leads back to 501.
        out->push_back(msg);
    }
    std::vector<uint8_t> record(1 + 1584, 0);
    record[0] = 0xF0;
    // The offsets 58 and 59 count from the record's start, after the selecting byte.
    record[1 + 58] = 3, record[1 + 59] = 1;
    out->push_back(record);
}
