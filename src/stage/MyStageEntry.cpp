// The stage's part of entering the world: the local player's sync to the map, the start state of
// the first map, the map-change banner and the removal of players who left.
#include <cmath>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "ui/QuickSlotEntry.h"
#include "world/jProject.h"

namespace {

bool WorldHasMap() { return g_pProject && g_pProject->m_pMap; }

// The relayed combat maps: theme 10 or 15, stages 21-26.
bool OnRelayedCombatMap() { return (g_nTheme == 10 || g_nTheme == 15) && g_nStage >= 21 && g_nStage <= 26; }

// Rounds to the nearest tenth: 12.37 gives 12.4 and -3.27 gives -3.3. Rounding down instead of
// cutting toward zero makes this hold for negative places too.
float Tenth(double v) { return static_cast<float>(std::floor((v + 0.05) * 10.0) / 10.0); }

// One pet block of the sync (40 bytes from offset at): present flag one byte before the pool's
// block (36 or 76), then owner, target, place, speed, direction and kind.
void PutPet(PKT_UDP_PLAYER_SYNC& r, int presentAt, int at, jObject_PET* pet, int owner) {
    // Returns without writing, so the present flag stays as Init left it; an active pet in another
    // mode gets an explicit 0 below.
    if (!pet || !pet->m_bActive || pet->m_nState == 2) return;
    const int mode = pet->GetMode();
    if (mode != 1 && mode != 2) {
        r.Set<uint8_t>(presentAt, 0);
        return;
    }
    r.Set<uint8_t>(presentAt, 1);
    r.Set<int32_t>(at, owner);
    r.Set<float>(at + 12, Tenth(pet->GetX()));
    r.Set<float>(at + 16, Tenth(pet->GetY()));
    r.Set<float>(at + 20, pet->m_fSpeed);
    r.Set<uint8_t>(at + 24, static_cast<uint8_t>(pet->GetDirection()));
    r.Set<uint8_t>(at + 25, static_cast<uint8_t>(pet->m_cBehaviour));
    // Only mode 2 sends a target. Its place is not rounded to tenths like the pet's own, and it
    // goes out as 0, 0 when the pet follows nothing.
    if (mode == 2) {
        r.Set<uint8_t>(at + 4, pet->m_cTargetKind);
        r.Set<int32_t>(at + 8, pet->m_nTargetId);
        double tx = 0.0, ty = 0.0;
        if (pet->m_pFollow) pet->m_pFollow->GetPosition(&tx, &ty);
        r.Set<float>(at + 28, static_cast<float>(tx));
        r.Set<float>(at + 32, static_cast<float>(ty));
    }
}

}  // namespace

// The first item found decides, so someone holding both the first and the third gets 1. Slot 0 is
// a valid find, hence the test for 0 or more.
int MyStage::GetAffiliationGrade() {
    if (g_MyInfoState.FindItemSlot(8990078, 4) >= 0) return 1;
    if (g_MyInfoState.FindItemSlot(8990079, 4) >= 0) return 2;
    if (g_MyInfoState.FindItemSlot(8990081, 4) >= 0) return 3;
    if (g_MyInfoState.FindItemSlot(8210011, 0) >= 0) return 4;
    return 0;
}

// Builds a record for the local player only; any other index returns false before r is touched.
bool MyStage::BuildPlayerSyncHead(int index, PKT_UDP_PLAYER_SYNC& r) {
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!WorldHasMap() || !me || me->m_nServerId != index) return false;
    r.Init();
    r.Set<uint32_t>(8, g_PacketSeq);
    r.Set<int32_t>(12, index);
    r.Set<float>(16, Tenth(me->GetX()));
    r.Set<float>(20, Tenth(me->GetY()));
    r.Set<float>(24, me->m_fSpeed);
    r.Set<uint8_t>(28, static_cast<uint8_t>(me->GetDirection()));
    r.Set<int32_t>(32, me->m_nGuildId + 1);
    // Two values share one number: grade 2 with guild state 3 is sent as 2004. The state has to
    // stay between -1 and 998, or it would spill into the grade.
    r.Set<int16_t>(118, static_cast<int16_t>(GetAffiliationGrade() * 1000 + me->m_nGuildState + 1));
    return true;
}

// The head must come first, as it runs Init on the record and checks that the project and map
// exist before the pets are read.
bool MyStage::BuildPlayerSync(int index, PKT_UDP_PLAYER_SYNC& r) {
    if (!BuildPlayerSyncHead(index, r)) return false;
    jObject_MyPlayer* me = g_pMyPlayer;
    r.Set<uint8_t>(122, static_cast<uint8_t>(me->m_nRideState));
    jObject_PET* pet = g_pProject->GetPet(0);
    PutPet(r, 36, 40, pet, index);
    PutPet(r, 76, 80, g_pProject->m_Kind3Pets.Get(0), index);
    if (pet && pet->m_bActive && !pet->m_bRide.Get() && pet->m_bCarry.Get()) r.Set<uint8_t>(116, 1);
    return true;
}

// Sends one copy over TCP on a relayed combat map and three otherwise, with four more under the
// PvP relay, so up to seven. The record is built once, so the copies share one sequence number.
void MyStage::BroadcastPlayerSync(int index) {
    PKT_UDP_PLAYER_SYNC r;
    if (!BuildPlayerSync(index, r)) return;
    int times = 1;
    if (!(g_bUdpOverTcp && OnRelayedCombatMap())) times += 2;
    if (g_bPvpRelay && IsPvPAllowed(nullptr)) times += 4;
    for (int i = 0; i < times; ++i) g_UdpClient.SendPlayerSync(&r);
}

void MyStage::ResetStartState() {
    m_bStartState = 1;
    for (int32_t& c : m_anStartCounters) c = 0;
    // The bars' entries in their order, row by row: leaving the start map takes them back.
    for (int i = 0; i < kQuickSlotRows * kQuickSlotsPerRow; ++i) {
        QuickSlotEntry& active = g_QuickSlots[i / kQuickSlotsPerRow][i % kQuickSlotsPerRow];
        g_QuickSlotsBackup[i / kQuickSlotsPerRow][i % kQuickSlotsPerRow] = active;
        // The copy above must come first, since active refers to the live entry. Entries from 20
        // on are saved but keep their content. A second call before the backup is put back would
        // overwrite the first 20 saved entries with the reset ones.
        if (i < 20) active.Reset();
    }
}

// Call this while g_nTheme still holds the theme being left, as it is compared with the new one.
// Forcing overrides the same-theme check and the player's option, but not the excluded themes.
void MyStage::StartMapBanner(int theme, int stage, bool forced) {
    if (g_nTheme > 1000 || theme > 1000 || g_nTheme == 77 || theme == 77) return;
    if (g_nTheme == theme && !forced) return;
    if (!m_bMapBannerOption && !forced) return;
    m_nMapBannerCountdown = 120;
    m_bMapBanner = 1;
    // Gives 59 to 69.
    m_nMapBannerValue = 59 + plat::Rand() % 11;
    if (g_nTheme == 0 && theme == 99 && stage == 1) m_bFirstEntry = 1;
}

// Only clears the active flag, for the local player or for the first remote player with that id.
void MyStage::RemovePlayer(int index) {
    if (!WorldHasMap()) return;
    if (index == g_nMyPlayerIndex) {
        if (g_pMyPlayer && g_pMyPlayer->m_bActive) g_pMyPlayer->m_bActive = false;
        return;
    }
    for (jObject_Player& p : g_pProject->m_Players)
        if (p.m_bActive && p.m_nServerId == index) {
            p.m_bActive = false;
            return;
        }
}

// Unlike RemovePlayer it also removes the player's effects, goes through every entry with that id,
// and leaves g_pMyPlayer alone.
void MyStage::RemoveRemotePlayer(int index) {
    if (!WorldHasMap() || index < 0) return;
    RemovePlayerEffects(index);
    for (jObject_Player& p : g_pProject->m_Players)
        if (p.m_bActive && p.m_nServerId == index) p.m_bActive = false;
}
