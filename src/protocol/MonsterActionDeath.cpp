// A monster's death (record kinds 9 and 13): the explosion of the two large bosses, the kill
// counted toward the local player's quests and the monster-event counter, the boss HP bar's last
// show, the killing blow's number and effects, the death action and the death sound.
#include <string>

#include "core/PlayerIndex.h"
#include "features/boss/CBossHpBar.h"
#include "game/MyInfoState.h"
#include "game/QUESTDATA.h"
#include "media/sound/EffectSound.h"
#include "objects/jObject_Monster.h"
#include "protocol/MonsterAction.h"
#include "stage/MyStage.h"
#include "ui/QuestList.h"

using namespace monster_action;

namespace {

bool IsNeverPushedByDeath(int32_t kind) {
    return InSpans(kind, {{1000021, 1000024}, {1000031, 1000037}, 1000501, 1000801, 1001901, 1003501, 1007002,
                          1007801, 1007802, 1013501, 1015007, 1015008, 1060007, 1060071, 1060072, {1090017, 1090022}});
}

// The killing blow: the tutorial quest's line for the client-side monsters, the push and,
// below a million, the number with its spark.
void ShowKillingBlow(jObject_Monster& m, const PKT_MONSTER_ACTION& r) {
    if (m.IsClientSide()) {
        QUESTDATA& tutorial = GetQuestEntry(748);
        if (tutorial.state == 1) {
            // A count missing for the kind reads as 0 and is kept so.
            g_MyStage.ShowQuestKillLine(748, tutorial.killMonster[m.m_nKind]);
            UpdateQuestList();
        }
    }
    TakeKnockBack(m, IsNeverPushedByDeath(m.m_nKind), r.Get<float>(28));
    if (m.m_nKind == 1006005 || m.m_nDeath >= 1000000) return;
    const int x = r.Get<uint16_t>(88), y = r.Get<uint16_t>(90) + (RepeatedHitX() ? 50 : 0);
    ShowCharEffect(m, 2001, x, y - 30);
    ShowBlowNumbers(m, m.m_nDeath, x, y, 10.0f);
    ShowPendingHitEffect(m, x, y - 60);
}

}  // namespace

void monster_action::ApplyDeath(jObject_Monster& m, const PKT_MONSTER_ACTION& r) {
    const int kind = r.Get<int8_t>(12);
    const int x = static_cast<int>(m.GetX()), y = static_cast<int>(m.GetY());
    if (m.m_nKind == 1007002 || m.m_nKind == 1015008)
        g_MonsterExplosion.Start(static_cast<int16_t>(x), static_cast<int16_t>(y - 200), true, 40,
                                 u"Data/OBJ/Other/Explosion.spr", u"Data/OBJ/Other/Explosion.mot");
    if (m.m_nTargetIndex == g_nMyPlayerIndex) g_MyStage.CountQuestKills(m.m_nKind, true);
    if (IsHpBarMonster(m.m_nKind)) {
        g_MyStage.m_bBossHpBar = 1;
        g_BossHpBar.Show(static_cast<float>(m.m_nMaxHP), static_cast<float>(r.Get<int32_t>(64)),
                         static_cast<float>(r.Get<int32_t>(52)), m.m_byGaugeByte, r.Get<uint8_t>(92) == 3, 120, false);
    } else {
        g_MyStage.m_bBossHpBar = 0;
    }
    if (m.m_nKind == 1060061) {
        g_MyStage.CreateCharEffect(m.m_nServerId, 101, x, y, 1, m.m_byLayer, 0, 1);
        g_MyStage.m_bTimedScreenEffect = 1;
        g_MyStage.m_nTimedScreenEffectTime = 240;
    }
    m.m_nDeath = r.Get<int32_t>(52);
    m.m_nStatusTime = 0;
    m.m_nMarkTime = 0;
    if (m.IsFlier()) m.m_bHasTarget = false;
    if (m.m_nDeath > 0) {
        ShowKillingBlow(m, r);
    } else if (m.m_nDeath == -1) {
        m.m_nDeath = 1;
        ClearPush(m);
        m.m_fSpeed = 0.0f;
    }
    m.ChangeAction(kind == 9 ? 4 : 10);
    if (!InView(m)) return;
    if (const MonsterSound* s = FindDeathSound(m.m_nKind, kind)) PlaySoundAt(s->slot, s->path, m);
}
