// The local player on what outside input sets: a guild entry of any bytes, the hit, condition
// and skill fields the handlers write, the warp destination and the frame holds, then a few
// updates of the whole step (action process and tail included).
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/ByteReader.h"
#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "protocol/CMessengerServer.h"
#include "protocol/FieldSenders.h"
#include "protocol/MessengerCommunity.h"
#include "net/CFieldServer.h"
#include "objects/jObject_MyPlayer.h"
#include "support/LocalPlayerWorld.h"

namespace {

// One instance lives for the whole run as a static in the entry point, so each input works on the
// same project and motion, and the globals it changes are put back before it returns.
struct World : fixture::LocalPlayerWorld {
    World() : LocalPlayerWorld(16, 12, fixture::FloorRow(16, 8, 10), {3, 2}) {}
};

template <typename T>
T Take(vd::ByteReader& r) {
    // Zeroed first, so bytes the reader does not fill count as zero; T has to be a plain type that
    // can be written byte by byte.
    T v{};
    r.ReadBytes(&v, sizeof v);
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World w;
    g_pProject = w.project.get();
    vd::ByteReader r(data, size);
    MessengerCommunityData& c = g_MessengerServer.Community();
    GuildDirEntry& e = c.m_GuildDirectory[0];
    // Raw overwrite of directory slot 0: its text may come without a terminator and its id may be
    // any value. This read comes first, so offsets in the seeds start as offsets into the entry.
    r.ReadBytes(&e, sizeof e);
    g_MessengerServer.SetConnected(1);
    g_bGuildMarkOption = 1;
    g_bGuildNameRefresh = Take<uint8_t>(r) & 1;
    r.ReadBytes(g_szGuildMarkRefresh, sizeof g_szGuildMarkRefresh);

    jObject_MyPlayer p;
    p.m_pMotion = &w.motion;
    p.m_bActive = p.m_bShow = true;
    p.m_byLayer = Take<uint8_t>(r) % 3;
    p.ChangeAction(Take<uint8_t>(r) % 40);
    p.SetPos(Take<int16_t>(r), Take<int16_t>(r));
    // Takes the id the entry just received, so a lookup by the player's guild can land on slot 0
    // whatever the bytes were.
    p.m_nGuildId = e.nId;
    p.m_nHitState = Take<int32_t>(r);
    p.m_nHitDamage = Take<int32_t>(r);
    p.m_nPendingDamage = Take<int32_t>(r);
    p.m_chHitKind = Take<uint8_t>(r);
    p.m_nHitMonsterId = Take<int32_t>(r);
    p.m_sHitAttrCode = Take<int16_t>(r);
    p.m_chCondition = Take<uint8_t>(r);
    p.m_sConditionTicks = Take<int16_t>(r);
    // The remainder keeps the sign, so the range is -99999 to 99999: -250007 gives -50007.
    p.m_nConditionBase = Take<int32_t>(r) % 100000;
    p.m_nSkillID = Take<int32_t>(r);
    p.m_chSkillLevel = Take<int8_t>(r);
    p.m_nMotionState = Take<int32_t>(r);
    p.m_nSpellState = Take<int32_t>(r);
    p.m_nWeaponLookId = Take<int32_t>(r);
    p.m_chCounterLevelA = Take<int8_t>(r);
    p.m_chReflectLevel = Take<int8_t>(r);
    p.m_chPoseA = Take<int8_t>(r);
    p.m_nRideState = Take<uint8_t>(r) % 8;
    p.m_bMountRequest = Take<uint8_t>(r) & 1;
    for (int& h : p.m_anFrameHold) h = Take<uint8_t>(r) % 4;
    // 0 to 2, fewer than the six updates below.
    p.m_nWarpDelay = Take<uint8_t>(r) % 3;
    g_DelayedWarpTheme = Take<int32_t>(r);
    g_DelayedWarpStage = Take<int32_t>(r);
    g_DelayedWarpX = Take<int32_t>(r);
    g_DelayedWarpY = Take<int32_t>(r);
    g_MyInfoState.m_nHP = Take<int32_t>(r) % 100000;
    g_MyInfoState.m_nMaxHP = Take<int32_t>(r) % 100000;
    g_MyInfoState.m_Combat.nConditionPower = Take<int32_t>(r) % 100000;
    g_nTheme = Take<uint8_t>(r);
    g_nStage = Take<uint8_t>(r);
    for (int i = 0; i < 6; ++i) p.Update();

    g_FieldServer.m_Sent.clear();
    g_MessengerServer.SetConnected(0);
    std::memset(&e, 0, sizeof e);
    // Has to follow the memset, which sets the id to 0; the slot ends with -1.
    e.nId = -1;
    g_pProject = nullptr;
    g_nTheme = g_nStage = 0;
    g_MyInfoState.m_Combat.Clear();
    g_MyInfoState.m_nHP = g_MyInfoState.m_nMaxHP = 100;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    std::vector<uint8_t> seed(200, 0);
    const int32_t id = 7;
    std::memcpy(seed.data(), &id, sizeof id);
    // Twelve characters without the terminator; the zero already at offset 16 ends the name.
    std::memcpy(seed.data() + 4, "Blades/../..", 12);
    seed[48] = 3;  // mark number
    out->push_back(seed);
    std::vector<uint8_t> full(200, 0xFF);
    out->push_back(full);
    // No zero byte in the whole seed, so text read from it has no end of its own.
    std::vector<uint8_t> names(200, 'A');
    out->push_back(names);
}
