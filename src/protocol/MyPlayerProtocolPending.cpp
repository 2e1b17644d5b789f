// TODO(protocol): replaced by the world sync and the field-server handlers.
#include "protocol/MyPlayerProtocolPending.h"

#include "media/CParticleManager.h"
#include "objects/WorldObjects.h"

int16_t g_sFacingLock = 0;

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
