/*
 * Routes checked peer datagrams to the stage or the board game by message id, and holds the small
 * conversions and lookups the appliers share. Messages that sync, kill or move a player's kite
 * first pass AcceptForLocal, which compares the record's index with the local player's. Player
 * lookups go through a static index-to-slot table that is filled on first use and corrected
 * whenever a scan finds the player elsewhere. The conversions bring raw peer numbers into ranges
 * the objects can take.
 */
#include "protocol/PeerAppliers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/CLog.h"
#include "core/PlayerIndex.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "net/UdpPeerMessages.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PlayerShadow.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

int WholePart(float v) {
    if (std::isnan(v)) return 0;
    // 2147483520 is the largest float below 2^31; the next one up is 2^31 itself, whose cast to
    // int is undefined. Infinity ends here too.
    if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

namespace {

constexpr int kPeerIndexes = 2000;
// Slot in the project's player pool by player index, -1 for not yet found. An entry is only a
// hint: the player may have left or the slot may hold another.
int16_t g_anPeerSlot[kPeerIndexes];
bool g_bPeerSlotsKnown = false;

bool Matches(jObject_Player* p, int32_t index, bool kiteOnly) {
    return p && p->m_bActive && p->m_nServerId == index && (!kiteOnly || p->m_Kite.m_bActive);
}

int32_t IndexOfRecord(const uint8_t* r) { return PeerField<int32_t>(r, 12); }

}  // namespace

// Messages that can move, kill or turn the local player: only the client itself or the server
// may speak for it.
bool AcceptForLocal(const UdpMessageRow& row, const uint8_t* r) {
    if (IndexOfRecord(r) != g_nMyPlayerIndex) return true;
    // The record does not say where it came from, so the origin is asked of the client while this
    // datagram is being applied.
    if (g_UdpClient.ApplyOrigin() != UdpOrigin::Peer) return true;
    g_Log.Write("UDP message %d for the local player from a peer address, dropped", row.wId);
    return false;
}

bool PeerMapLoaded() { return g_pProject && g_pProject->GetMap(); }

Affiliation AffiliationOf(int32_t v1, int16_t v2) {
    // For example v1 = 5 and v2 = 3004 give index 4, rank 3 and grade 3; v2 = 0 gives rank -1 and
    // grade 0.
    return {v1 > 0 ? v1 - 1 : -1, v2 % 1000 - 1, std::clamp(v2 / 1000, 0, 4)};
}

void SetAffiliation(jObject_Player& p, const Affiliation& a) {
    p.m_nGuildId = a.index;
    p.m_nGuildRank = a.rank;
    p.m_nGuildValue = a.grade;
}

void SetAffiliation(jObject_MyPlayer& me, const Affiliation& a) {
    me.m_nGuildId = a.index;
    me.m_nGuildState = a.rank;
    // The local player's grade is kept by the stage, not on the object as for other players.
    g_MyStage.m_nMyAffiliationGrade = a.grade;
}

void PlaceSeance(jObject_Seance& s, float x, float y, int8_t dir) {
    const int kind = s.m_nKind;
    float dx = 50.0f, dy = 80.0f;
    if (kind == 6810004) {
        dx = 80.0f;
        dy = 100.0f;
    } else if (kind >= 6820002 && kind <= 6820004) {
        dx = 65.0f;
        dy = 100.0f;
    }
    // With dir 1 at (400, 300) an ordinary kind stands at (350, 220); kind 6820003 with dir -1
    // stands at (465, 200).
    s.SetPos(x - dir * dx, y - dy);
}

int MoveAction(bool posed, float speed, bool altMotion, int current, int still) {
    const float run = altMotion ? 11.0f : 9.5f;
    // The pose wins over any speed. At speed 10 the second motion set still gives 2, while the
    // first returns the current action.
    if (posed) return 14;
    if (speed <= 0.0f) return still;
    if (speed <= 5.0f) return 1;
    if (speed <= run) return 2;
    return current;
}

bool PeerPlace(float x, float y, float* outX, float* outY) {
    // Infinities are refused as well, and NaN would pass through the clamp unchanged. On false
    // neither output is written.
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    *outX = std::clamp(x, -kPeerReach, kPeerReach);
    *outY = std::clamp(y, -kPeerReach, kPeerReach);
    return true;
}

jObject_PlayerShadow* FindPeerShadow(int32_t index) {
    if (!PeerMapLoaded()) return nullptr;
    for (int i = 0; i < jProject::kShadows; ++i) {
        jObject_PlayerShadow* s = g_pProject->m_Shadows.Get(i);
        if (s && s->m_bActive && s->m_nServerId == index) return s;
    }
    return nullptr;
}

void ForgetPeerSlots() {
    for (int16_t& s : g_anPeerSlot) s = -1;
    g_bPeerSlotsKnown = true;
}

jObject_Player* FindPeerPlayer(int32_t index, bool kiteOnly) {
    if (!g_pProject || !g_pProject->GetMap()) return nullptr;
    // Static storage starts at 0, which is a real slot, so the table must be set to -1 before its
    // first read.
    if (!g_bPeerSlotsKnown) ForgetPeerSlots();
    const bool mapped = index >= 0 && index < kPeerIndexes;
    if (mapped && g_anPeerSlot[index] >= 0) {
        jObject_Player* p = g_pProject->GetPlayer(g_anPeerSlot[index]);
        // A mismatch falls through to the full scan, which overwrites the entry if it finds the
        // player. With kiteOnly, a remembered player whose kite is down counts as a mismatch.
        if (Matches(p, index, kiteOnly)) return p;
    }
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (!Matches(p, index, kiteOnly)) continue;
        // Indexes outside 0-1999 are never remembered and cost a scan on each call.
        if (mapped) g_anPeerSlot[index] = static_cast<int16_t>(i);
        return p;
    }
    return nullptr;
}

// No length is passed, so the record must already have the full size of its id. True means the
// message is dealt with, even when it was dropped.
bool ApplyPeerDatagram(const UdpMessageRow& row, const uint8_t* record) {
    switch (row.wId) {
        case PKT_UDP_PLAYER_SYNC::kId: {
            if (!AcceptForLocal(row, record)) return true;
            const auto& sync = *reinterpret_cast<const PKT_UDP_PLAYER_SYNC*>(record);
            g_MyStage.ApplyPlayerSync(sync);
            // The reply goes out only after the sync is applied, and not at all for a dropped one.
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
            // Checked after the kite test, so an ordinary move goes back to the caller without a
            // drop or a log line here.
            if (!AcceptForLocal(row, record)) return true;
            if (row.wId == PKT_UDP_PLAYER_MOVE::kId)
                g_MyStage.ApplyKiteMove(record);
            else
                g_MyStage.ApplyKiteMove2(record);
            return true;
        case PKT_UDP_EMOTICON_CHAT::kId: g_MyStage.ApplyEmoticon(record); return true;
        // The board game's duel messages; the game checks their sender.
        case PKT_UDP_SSW_RELAY::kId: if (g_pVLKeeper) g_pVLKeeper->RecvRelay(record); return true;
        // Without a board game object the message still counts as handled and has no effect.
        case PKT_UDP_SSW_STATE::kId: if (g_pVLKeeper) g_pVLKeeper->Recv_2State(record); return true;
        case PKT_UDP_SSW_CHOICE::kId: if (g_pVLKeeper) g_pVLKeeper->Recv_2Choice(record); return true;
        case PKT_UDP_SSW_CHANGE::kId: if (g_pVLKeeper) g_pVLKeeper->Recv_2Change(record); return true;
        case PKT_UDP_SSW_CANCEL::kId: if (g_pVLKeeper) g_pVLKeeper->Recv_2CCancel(record); return true;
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
