// TODO(protocol): replaced by the world sync and the field-server handlers.
#include "protocol/MyPlayerProtocolPending.h"

#include <cstring>

#include "core/MapNumbers.h"
#include "media/CParticleManager.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "objects/WorldObjects.h"

int g_DelayedWarpTheme = 0, g_DelayedWarpStage = 0, g_DelayedWarpX = 0, g_DelayedWarpY = 0;
int g_WarpTheme = 0, g_WarpStage = 0, g_WarpX = 0, g_WarpY = 0;
int16_t g_sFacingLock = 0;
uint8_t g_bSendReq677First = 0;

CVardelune_Musa::~CVardelune_Musa() { ReleaseMusa(); }

bool CVardelune_Musa::IsMusaSkill(int id) {
    for (int base : {2010, 2020, 2030, 2040, 3010, 3020, 3030, 3040})
        if (id >= base && id <= base + 7) return true;
    return false;
}

void CVardelune_Musa::Reset() {
    m_bMusaForm = 0;
    m_bMusaBodyHidden = 0;
    for (jMotionInstance& p : m_MusaPart) p.Reset();
    m_nMusaState = -1;
    m_nMusaLevel = 0;
    m_bMusaAvatar = 0;
    m_nMusaAvatarItem = 0;
    m_nSpellValueA = 0;
    m_nSpellValueB = -1;
    m_nBonusDamageId = -1;
    m_nBonusDamage = 0;
}

void CVardelune_Musa::ReleaseAuraEffect() {
    delete m_MusaAuraEffect;
    m_MusaAuraEffect = nullptr;
}

void CVardelune_Musa::ReleaseMusa() {
    delete m_pMusaParticles;
    m_pMusaParticles = nullptr;
    ReleaseAuraEffect();
    delete m_MusaEffect;
    m_MusaEffect = nullptr;
}

// The field requests of the local player, sent through the field connection.

void CFieldServer::SendReq76(const PKT_ITEM_PICKUP_REQ& record) { Send(record.Data(), PKT_ITEM_PICKUP_REQ::kSize); }

bool CFieldServer::SendReq71() {
    if (g_bSendReq677First) {
        g_bSendReq677First = 0;
        uint8_t head[12];
        WriteGameHeader(head, kGameMagic, 677, 12, g_PacketSeq);
        Send(head, sizeof head);
    }
    uint8_t r[12];
    WriteGameHeader(r, kGameMagic, 71, 12, g_PacketSeq);
    return Send(r, sizeof r) > 0;
}

bool CFieldServer::SendWarpReq(const void* record) { return Send(record, 28) > 0; }
