// The monsters of a map entered (66), one (re)spawn (63), a damage number (67) and the cases of
// the four monster messages; the attack result (56) goes whole to the hit applier.
#include "protocol/MonsterMessages.h"

#include "core/MapNumbers.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Monster.h"
#include "protocol/MonsterSpawn.h"
#include "protocol/WarpAnswer.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

using namespace monster_spawn;

// There is no changing-stage test here, unlike the other three; the handler itself drops the list
// unless the project's theme and stage match the field's.
void OnMonsterAllCreateMessage(const PKT_MONSTER_ALL_CREATE& record) { g_MyStage.OnMonsterAllCreate(record); }

void OnMonsterRegenMessage(const PKT_MONSTER_REGEN& record) {
    if (g_MyStage.m_bChangingStage || !g_pProject || record.Get<int32_t>(12) == 0) return;
    g_MyStage.OnMonsterRegen(record);
}

void OnMonsterHpDownMessage(const PKT_MONSTER_HP_DOWN& record) {
    if (!g_MyStage.m_bChangingStage) g_MyStage.OnMonsterHpDown(record);
}

void OnMonsterHitMessage(const PKT_MONSTER_ACTION& record) {
    if (!g_MyStage.m_bChangingStage) g_MyStage.ApplyMonsterHit(record);
}

// The record holds parallel arrays, one slot per monster, stepped by the width of the field: for
// entry 2 the move type is at 218, x at 420 and the kind at 1524.
void MyStage::OnMonsterAllCreate(const PKT_MONSTER_ALL_CREATE& r) {
    if (!g_pProject || !g_pProject->GetMap()) return;
    if (g_pProject->m_nTheme != g_nFieldTheme || g_pProject->m_nStage != g_nFieldStage) return;
    // The table's row holds the count to 0-50.
    const int32_t count = r.Get<int32_t>(12);
    const bool fateWarFacing = FateWarFacesRight();
    for (int32_t i = 0; i < count && i < kListEntries; ++i) {
        const int32_t kind = r.Get<int32_t>(1516 + 4 * i);
        const uint8_t moveType = r.Get<uint8_t>(216 + i);
        const int16_t x = r.Get<int16_t>(416 + 2 * i), y = r.Get<int16_t>(516 + 2 * i);
        const GroundPlace at = SnapToGround(x, y, moveType);
        jObject_Monster* m = SpawnMonster(kind, 0, at.x, at.y, at.layer, r.Get<int8_t>(166 + i));
        // A failed spawn costs one entry, while a monster of another kind ends the whole list.
        if (!m) continue;
        if (m->m_nKind != kind) return;
        ApplyFacing(*m, fateWarFacing);
        m->m_nVelX.Set(r.Get<int16_t>(816 + 2 * i));
        m->m_nVelY.Set(r.Get<int16_t>(916 + 2 * i));
        m->m_nMaxHP = r.Get<int32_t>(2216 + 4 * i);
        m->m_nHP = r.Get<int32_t>(2016 + 4 * i);
        m->m_nType = r.Get<uint8_t>(266 + i);
        m->m_bReportTouch = r.Get<uint8_t>(2416 + i) != 0;
        m->m_nIdleAction = r.Get<int8_t>(2466 + i);
        m->SetTeam(StateIndex(r.Get<uint8_t>(2516 + i)));
        if (moveType == 3) m->m_bFlag4 = false;
        const uint8_t action = r.Get<uint8_t>(16 + i);
        StartListedAction(*m, action, moveType, r.Get<int16_t>(616 + 2 * i), r.Get<int16_t>(716 + 2 * i));
        m->m_wSpawnNo = r.Get<uint16_t>(1916 + 2 * i);
        m->m_nServerId = r.Get<int16_t>(316 + 2 * i);
        m->m_fSpeed = r.Get<float>(1716 + 4 * i);
        m->m_nLevel = r.Get<uint8_t>(66 + i);
        m->m_wAttack = r.Get<uint16_t>(1016 + 2 * i);
        m->m_wValue3 = r.Get<uint16_t>(1116 + 2 * i);
        m->m_wTouchAttack = r.Get<uint16_t>(1216 + 2 * i);
        m->m_nValue4 = r.Get<int32_t>(1316 + 4 * i);
        m->m_nAttackAttr = r.Get<uint8_t>(116 + i);
        m->m_nMoveType = moveType;
        // This choice comes after StartListedAction and relies on the idle action and speed stored
        // above. A monster listed in action 10 with no speed goes to 9; one with speed 2.0 goes to
        // 1 whatever its listed action.
        if (m->m_nKind == 1000037)
            m->ChangeAction(m->m_nIdleAction);
        else if (m->m_fSpeed > 0.0f)
            m->ChangeAction(1);
        else if (action == 10)
            m->ChangeAction(9);
        else
            m->ChangeAction(0);
        // Starts fully transparent and fading, with a step twice that of a respawn.
        m->m_fAlpha = 0.0f;
        m->m_bFading = true;
        m->m_fFadeStep = 10.0f;
    }
}

void MyStage::OnMonsterRegen(const PKT_MONSTER_REGEN& r) {
    if (!g_pProject || !g_pProject->GetMap()) return;
    const int32_t kind = r.Get<int32_t>(12);
    const int32_t id = r.Get<int16_t>(32);
    // Resets whichever monsters still hold this server id, since OnMonsterHpDown stops at the
    // first active match and could otherwise pick the old one.
    for (jObject_Monster& old : g_pProject->m_Monsters)
        if (old.m_nServerId == id) old.Reset();
    const uint8_t moveType = r.Get<uint8_t>(19);
    const GroundPlace at = SnapToGround(r.Get<int16_t>(20), r.Get<int16_t>(22), moveType);
    uint8_t state = r.Get<uint8_t>(49);
    // State 2 on theme 1, stage 1 resets the definitions and then counts as 1 for SetTeam below;
    // themes 2001 to 2010 reset theirs at every respawn and keep the state. Both happen before
    // SpawnMonster.
    if (g_pProject->m_nTheme == 1 && g_pProject->m_nStage == 1 && state == 2) {
        g_pProject->ResetMonsterDefinitions();
        state = 1;
    } else if (g_pProject->m_nTheme >= 2001 && g_pProject->m_nTheme <= 2010) {
        g_pProject->ResetMonsterDefinitionsKeepOne();
    }
    // Where no ground was found on a layer-two map, action 9 replaces the kind's own spawn action.
    const int spawnAction = !at.hit && IsLayerTwoMap() ? 9 : SpawnAction(kind);
    jObject_Monster* m = SpawnMonster(kind, spawnAction, at.x, at.y, at.layer, r.Get<int8_t>(18));
    if (!m || m->m_nKind != kind) return;
    // Read unsigned and cast back to signed: 0xFFF6 gives -10.
    m->m_nVelX.Set(static_cast<int16_t>(r.Get<uint16_t>(24)));
    m->m_nVelY.Set(static_cast<int16_t>(r.Get<uint16_t>(26)));
    m->m_wSpawnNo = r.Get<uint16_t>(46);
    m->m_fSpeed = 0.0f;
    m->m_nServerId = id;
    // One field fills both, so a respawn begins at full hit points, where the list carries current
    // and maximum apart.
    m->m_nHP = m->m_nMaxHP = r.Get<int32_t>(28);
    m->m_nLevel = r.Get<uint8_t>(16);
    m->m_wAttack = r.Get<uint16_t>(34);
    m->m_wValue3 = r.Get<uint16_t>(36);
    m->m_wTouchAttack = r.Get<uint16_t>(38);
    m->m_nValue4 = r.Get<int32_t>(40);
    m->m_nAttackAttr = r.Get<uint8_t>(17);
    m->m_nMoveType = moveType;
    m->m_nType = r.Get<uint8_t>(44);
    m->m_bHasTarget = false;
    m->SetTeam(StateIndex(state));
    if (kind == 1007002 || kind == 1015008) g_nBossFadeDelay = 100;
    m->m_bReportTouch = r.Get<uint8_t>(48) != 0;
    if (moveType == 3) m->m_bFlag4 = false;
    const int action = m->GetAction();
    // These kinds, in these actions, appear opaque at once; the rest fade in from 0. The action is
    // read back from the monster after SpawnMonster has run.
    if ((kind == 1014503 && action == 9) || ((kind == 1009002 || kind == 1014003) && action == 0)) {
        m->m_fAlpha = 255.0f;
        m->m_bFading = false;
    } else {
        m->m_fAlpha = 0.0f;
        m->m_bFading = true;
        m->m_fFadeStep = 5.0f;
    }
}

// Shows the number only: the monster's stored hit points are not changed here.
void MyStage::OnMonsterHpDown(const PKT_MONSTER_HP_DOWN& r) {
    if (!g_pProject || !g_pProject->GetMap()) return;
    const int32_t id = r.Get<int32_t>(12), damage = r.Get<int32_t>(16);
    for (jObject_Monster& m : g_pProject->m_Monsters) {
        // An id that no active monster holds shows nothing.
        if (!m.m_bActive || m.m_nServerId != id) continue;
        const int x = static_cast<int>(m.GetX()), y = static_cast<int>(m.GetY()) - 90;
        // For a monster at (500, 400) the number starts at (480, 310) for direction 1 and at (520,
        // 310) otherwise, with the sign of the first 8.0f following the side.
        if (m.GetDirection() == 1)
            ShowDamageNumber(0, damage, x - 20, y, m.m_byLayer, -8.0f, -8.0f, 0);
        else
            ShowDamageNumber(0, damage, x + 20, y, m.m_byLayer, 8.0f, -8.0f, 0);
        return;
    }
}
