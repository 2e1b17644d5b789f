// TODO(stage): replaced by the stage's attaching of effects and the field-server message appliers.
#include "stage/MonsterStagePending.h"

#include "media/PackLookup.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Monster.h"
#include "world/jMap.h"
#include "world/jProject.h"

int g_nActivityMode = 0;
uint8_t g_bActivityDialogFlag = 0;
int g_nMonsterHitsApplied = 0;

namespace {

// Scans the project's monster slots in order and returns the first active one with this server id;
// null without a project or a match.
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

// The least of the hit message: the action a record's kind asks for, the slide of a hit and
// the damage, so that monsters can be driven by records.
void MyStage::ApplyMonsterHit(const MonsterHitRecord& r) {
    // Counted before the lookup, so a record that names no live monster raises the counter too.
    ++g_nMonsterHitsApplied;
    jObject_Monster* m = FindLiveMonster(r.Get<int32_t>(16));
    if (!m) return;
    const int kind = r.Get<int8_t>(12);
    const int hp = r.Get<int32_t>(64);
    // A negative value leaves the hit points as they are, while 0 is stored.
    if (hp >= 0) m->m_nHP = hp;
    switch (kind) {
        case 0:
            // The break leaves the whole case, so a monster in action 9 also keeps its hit flag
            // and acceleration; its hit points were already updated above.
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
            // Only a byte of 2 selects attack 2, played as action 7. Any other value, 0 for
            // example, becomes attack 1 with action 2.
            m->m_nAttackNo = r.Get<uint8_t>(41) == 2 ? 2 : 1;
            m->m_nAttackPattern = r.Get<int32_t>(44);
            m->m_nTargetIndex = r.Get<int32_t>(48);
            m->ChangeAction(m->m_nAttackNo == 2 ? 7 : 2);
            break;
        case 6: case 7: {
            const int damage = r.Get<int32_t>(52);
            // Must run before the new damage is stored: a different amount clears the applied
            // mark, while a repeat of the same amount keeps it.
            if (damage != m->m_nDamage) m->m_bDamageApplied = false;
            m->m_nDamage = damage;
            if (m->IsFlier()) m->m_bHasTarget = false;
            // Monsters in these statuses go to action 0 instead of 3. The others enter action 3
            // only if not already in it.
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
            // A damage of -1 is stored as 1 and also clears the hit flag; other values, 0
            // included, are stored unchanged.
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
