// TODO(stage): replaced by the stage's effect creation and the field-server message appliers.
#include "stage/MonsterStagePending.h"

#include "media/PackLookup.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Monster.h"
#include "world/jMap.h"
#include "world/jProject.h"

int g_nActivityMode = 0;
uint8_t g_bActivityDialogFlag = 0;
std::vector<DamageNumberPending> g_DamageNumbersPending;
int g_nMonsterHitsApplied = 0;

namespace {

jObject_Monster* FindLiveMonster(int serverId) {
    if (!g_pProject) return nullptr;
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        if (m && m->m_bActive && m->m_nServerId == serverId) return m;
    }
    return nullptr;
}

bool IsOneOf(int v, std::initializer_list<int> list) {
    for (int x : list)
        if (x == v) return true;
    return false;
}

}  // namespace

// A free slot of the real effect pool, set up as the monster's attack effect.
jObject_Effect* MyStage::CreateMonsterEffect(int serverId, int kind, int attack) {
    if (!g_pProject) return nullptr;
    if (!((kind >= 3001 && kind <= 4000) || (kind >= 6001 && kind <= 7000))) return nullptr;
    jObject_Monster* m = FindLiveMonster(serverId);
    if (!m) return nullptr;
    // Never the slot of the effect whose step runs: its body and hit processing still read it.
    jObject_Effect* e = nullptr;
    for (int i = 0; i < jProject::kEffects && !e; ++i) {
        jObject_Effect* s = g_pProject->GetEffect(i);
        if (s && !s->m_bActive && s != m_pEffectInStep) e = s;
    }
    if (!e) return nullptr;
    e->Reset();
    if (kind == 3418) m->SetDirection(1);
    if (kind == 3424 && g_pProject->m_pMap) {
        const RECT& b = g_pProject->m_pMap->GetBounds();
        m->SetDirection(m->GetX() >= b.right / 2 ? 1 : -1);
    }
    e->SetSprite(GetEffectSprite(kind));
    e->m_pMotion = GetEffectMotion(kind);
    e->m_nKind = kind;
    e->m_bActive = e->m_bShow = true;
    e->SetPos(m->GetX(), m->GetY());
    if (kind == 3418) e->SetPos(0.0, 1000.0);
    e->SetDirection(m->GetDirection());
    e->m_byLayer = m->m_byLayer;
    e->m_nAction = 0;
    e->m_nFrame = 0;
    e->SetLoop(false);
    e->m_nServerId = serverId;
    e->m_nAttack = attack;
    e->m_byOwnerType = 1;
    return e;
}

// The least of the hit message: the action a record's kind asks for, the slide of a hit and
// the damage, so that monsters can be driven by records.
void MyStage::ApplyMonsterHit(const MonsterHitRecord& r) {
    ++g_nMonsterHitsApplied;
    jObject_Monster* m = FindLiveMonster(r.Get<int32_t>(16));
    if (!m) return;
    const int kind = r.Get<int8_t>(12);
    const int hp = r.Get<int32_t>(64);
    if (hp >= 0) m->m_nHP = hp;
    switch (kind) {
        case 0:
            if (m->GetAction() == 9) break;
            if (m->IsFlier()) m->m_bHasTarget = false;
            m->ChangeAction(m->IdleAction());
            m->m_bHit = false;
            m->m_fAccel = 0.0f;
            break;
        case 1:
            m->ChangeAction(m->m_nKind == 1000037 ? m->m_nIdleAction : 1);
            m->m_bHit = false;
            m->m_fAccel = 0.0f;
            break;
        case 3: case 11:
            m->m_nAttackNo = r.Get<uint8_t>(41) == 2 ? 2 : 1;
            m->m_nAttackPattern = r.Get<int32_t>(44);
            m->m_nTargetIndex = r.Get<int32_t>(48);
            m->ChangeAction(m->m_nAttackNo == 2 ? 7 : 2);
            break;
        case 6: case 7: {
            const int damage = r.Get<int32_t>(52);
            if (damage != m->m_nDamage) m->m_bDamageApplied = false;
            m->m_nDamage = damage;
            if (m->IsFlier()) m->m_bHasTarget = false;
            if (IsOneOf(m->m_nStatus, {1, 5, 35, 39}))
                m->ChangeAction(0);
            else if (m->GetAction() != 3)
                m->ChangeAction(3);
            m->m_bHit = true;
            m->m_fAccel = r.Get<float>(28);
            break;
        }
        case 9: case 13: {
            const int damage = r.Get<int32_t>(52);
            m->m_nDeath = damage == -1 ? 1 : damage;
            if (damage == -1) m->m_bHit = false;
            m->ChangeAction(kind == 9 ? 4 : 10);
            break;
        }
        case 10:
            m->ChangeAction(9);
            m->m_bHit = false;
            m->m_fAccel = 0.0f;
            break;
        default: break;
    }
}

void MyStage::ShowDamageNumber(int style, int value, int x, int y, int layer, float driftX, float driftY, int flag) {
    g_DamageNumbersPending.push_back({style, value, x, y, layer, driftX, driftY, flag});
}
