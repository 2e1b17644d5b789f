#include "protocol/PeerAppliers.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "core/CLog.h"
#include "core/PlayerIndex.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "net/UdpPeerMessages.h"
#include "objects/WorldObjects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

int WholePart(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

namespace {

constexpr int kPeerIndexes = 2000;
int16_t g_anPeerSlot[kPeerIndexes];
bool g_bPeerSlotsKnown = false;

bool Matches(jObject_Player* p, int32_t index, bool kiteOnly) {
    return p && p->m_bActive && p->m_nServerId == index && (!kiteOnly || p->m_Kite.m_bActive);
}

int32_t IndexOfRecord(const uint8_t* r) { return PeerField<int32_t>(r, 12); }

// Messages that can move, kill or turn the local player: only the client itself or the server
// may speak for it.
bool AcceptForLocal(const UdpMessageRow& row, const uint8_t* r) {
    if (IndexOfRecord(r) != g_nMyPlayerIndex) return true;
    if (g_UdpClient.ApplyOrigin() != UdpOrigin::Peer) return true;
    g_Log.Write("UDP message %d for the local player from a peer address, dropped", row.wId);
    return false;
}

}  // namespace

void ForgetPeerSlots() {
    for (int16_t& s : g_anPeerSlot) s = -1;
    g_bPeerSlotsKnown = true;
}

jObject_Player* FindPeerPlayer(int32_t index, bool kiteOnly) {
    if (!g_pProject || !g_pProject->GetMap()) return nullptr;
    if (!g_bPeerSlotsKnown) ForgetPeerSlots();
    const bool mapped = index >= 0 && index < kPeerIndexes;
    if (mapped && g_anPeerSlot[index] >= 0) {
        jObject_Player* p = g_pProject->GetPlayer(g_anPeerSlot[index]);
        if (Matches(p, index, kiteOnly)) return p;
    }
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (!Matches(p, index, kiteOnly)) continue;
        if (mapped) g_anPeerSlot[index] = static_cast<int16_t>(i);
        return p;
    }
    return nullptr;
}

bool ApplyPeerDatagram(const UdpMessageRow& row, const uint8_t* record) {
    switch (row.wId) {
        case PKT_UDP_PLAYER_SYNC::kId: {
            if (!AcceptForLocal(row, record)) return true;
            const auto& sync = *reinterpret_cast<const PKT_UDP_PLAYER_SYNC*>(record);
            g_MyStage.ApplyPlayerSync(sync);
            g_MyStage.SendSyncReply(IndexOfRecord(record));
            return true;
        }
        case PKT_UDP_PLAYER_DEAD::kId:
            if (AcceptForLocal(row, record)) g_MyStage.ApplyPlayerDead(*reinterpret_cast<const PKT_UDP_PLAYER_DEAD*>(record));
            return true;
        case PKT_UDP_PLAYER_MOVE::kId:
        case PKT_UDP_SHADOW_MOVE::kId:
            // Byte 29 of 255 marks the kite form; any other is an ordinary move.
            if (record[29] != 255) return false;
            if (!AcceptForLocal(row, record)) return true;
            if (row.wId == PKT_UDP_PLAYER_MOVE::kId)
                g_MyStage.ApplyKiteMove(record);
            else
                g_MyStage.ApplyKiteMove2(record);
            return true;
        case PKT_UDP_EMOTICON_CHAT::kId: g_MyStage.ApplyEmoticon(record); return true;
        case PKT_UDP_TARGET_EFFECT::kId: g_MyStage.ApplyTargetEffect(record); return true;
        case PKT_UDP_PET_SPEED::kId: g_MyStage.ApplyPetSpeed(record); return true;
        case PKT_UDP_PET_SKILL::kId:
        case PKT_UDP_PET_DEFENCE::kId:
        case PKT_UDP_PET_SPELL::kId: g_MyStage.ApplyPetLookup(record); return true;
        case PKT_UDP_PET_SAY::kId: g_MyStage.ApplyPetSay(record); return true;
        case PKT_UDP_1830::kId: g_MyStage.ApplyPetStateByte(record); return true;
        // A player value pair: accepted, it changes nothing the client shows.
        case PKT_UDP_811::kId: return true;
        case PKT_CS_23::kId:
            g_MyStage.ApplyChatLine(*reinterpret_cast<const PKT_CS_23*>(record));
            return true;
        default: return false;
    }
}
