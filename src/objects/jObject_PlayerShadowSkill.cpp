// The shadow fights with its owner's skills: the local player object is lent to the shadow for
// one skill (moved to the shadow's place, given the shadow's combat values), the stage carries
// the skill out, the resulting action state is copied into the shadow, and everything of the
// local player is put back, whichever way the call ends.
#include <cstring>

#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "game/MyPlayerSkillUse.h"
#include "game/SkillExecution.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PlayerShadow.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"

namespace {

constexpr int kListEntries = 20;

// The weapon class of a worn weapon item: 5 or 6, 0 for any other item.
int WeaponClass(int32_t item) {
    if (item >= 8030001 && item <= 8039999) return 5;
    if ((item >= 8040000 && item <= 8049999) || (item >= 18040000 && item <= 18049999)) return 6;
    return 0;
}

// What a skill sets on the local player and the shadow takes over.
struct ActionState {
    int8_t targetKind = 0;
    int16_t targets[6] = {-1, -1, -1, -1, -1, -1};
    int32_t attack = 0, spell = 0, jump = 0, motion = 0, knockBack = 0;
    uint8_t strikes = 0, motionKind = 0;
    int32_t skillId = 0;
    int8_t level = 1;
    int16_t castKind = 0, releasedKind = 0;
    int32_t damage = 0;
    float value = 0.0f;
    uint8_t useKind = 0, ranged = 0;

    static ActionState Of(const jObject_MyPlayer& p) {
        ActionState s;
        s.targetKind = p.m_chSkillTargetKind;
        std::memcpy(s.targets, p.m_asSkillTargetId, sizeof s.targets);
        s.attack = p.m_nMotionState, s.spell = p.m_nSpellState, s.jump = p.m_nRideState;
        s.motion = p.m_nSkillStep, s.knockBack = p.GetKnockBack();
        s.strikes = p.m_chSkillTargetCount, s.motionKind = p.m_byRangeStep;
        s.skillId = p.m_nSkillID, s.level = p.m_chSkillLevel;
        s.castKind = p.m_sSkillEffectKind, s.releasedKind = p.m_sSkillTargetEffectKind;
        s.damage = p.GetAttackDamage(), s.value = p.m_fSkillValue;
        s.useKind = p.m_chSkillSpawnMode, s.ranged = p.m_bLaunchTargetEffect;
        return s;
    }
    // Everything but the damage, which goes through the damage setter.
    void PutInto(jObject_MyPlayer& p) const {
        p.m_chSkillTargetKind = targetKind;
        std::memcpy(p.m_asSkillTargetId, targets, sizeof targets);
        p.m_nMotionState = attack, p.m_nSpellState = spell, p.m_nRideState = jump;
        p.m_nSkillStep = motion;
        p.SetKnockBack(knockBack);
        p.m_chSkillTargetCount = strikes, p.m_byRangeStep = motionKind;
        p.m_nSkillID = skillId, p.m_chSkillLevel = level;
        p.m_sSkillEffectKind = castKind, p.m_sSkillTargetEffectKind = releasedKind;
        p.m_fSkillValue = value;
        p.m_chSkillSpawnMode = useKind, p.m_bLaunchTargetEffect = ranged;
    }
    void PutInto(jObject_PlayerShadow& s) const {
        s.m_chSkillTargetKind = targetKind;
        std::memcpy(s.m_asSkillTargetId, targets, sizeof targets);
        s.m_nMotionState = attack, s.m_nSpellState = spell, s.m_nJumpState = jump;
        s.m_anActValues[0] = motion;
        s.m_nKnockBack = knockBack;
        s.m_chSkillTargetCount = strikes, s.m_byRangeStep = motionKind;
        s.m_nSkillID = skillId, s.m_chSkillLevel = level;
        s.m_sSkillEffectKind = castKind, s.m_sSkillTargetEffectKind = releasedKind;
        s.m_nSkillAttackValue = damage;
        s.m_bySkillUse = useKind, s.m_fCastHitValue = value, s.m_bySkillA = ranged;
    }
};

// The local player as it was before the lend; the destructor puts it all back, so no path out
// of the skill use leaves the player standing where the shadow is or holding its values.
class LentPlayer {
public:
    LentPlayer(jObject_MyPlayer& p, _SKILL_INFO* entry) : m_p(p), m_pEntry(entry) {
        p.GetPosition(&m_dX, &m_dY);
        m_chDirection = p.GetDirection();
        m_nCooldown = entry ? entry->nCoolTime : 0;
        m_State = ActionState::Of(p);
        std::memcpy(m_anAttack, g_MyInfoState.m_Combat.anW, sizeof m_anAttack);
        std::memcpy(m_asCombat, g_MyInfoState.m_Combat.asCombat, sizeof m_asCombat);
        m_nKept = g_MyInfoState.m_Combat.nShadowKept;
        m_bStartPending = g_MySkillUse.bStartPending;
    }
    ~LentPlayer() {
        // The shadow plays the use itself: the local player's action does not.
        g_MySkillUse.bStartPending = m_bStartPending;
        g_bSkipNextUseCount = 1;
        m_p.SetPos(m_dX, m_dY);
        m_p.SetDirection(m_chDirection);
        if (m_pEntry) m_pEntry->nCoolTime = m_nCooldown;
        m_State.PutInto(m_p);
        m_p.SetAttackDamage(m_State.damage);
        // The setter may add a bonus; the saved damage is what the player had.
        m_p.m_nAttackDamage = m_State.damage;
        std::memcpy(g_MyInfoState.m_Combat.anW, m_anAttack, sizeof m_anAttack);
        std::memcpy(g_MyInfoState.m_Combat.asCombat, m_asCombat, sizeof m_asCombat);
        g_MyInfoState.m_Combat.nShadowKept = m_nKept;
    }
    LentPlayer(const LentPlayer&) = delete;
    LentPlayer& operator=(const LentPlayer&) = delete;

private:
    jObject_MyPlayer& m_p;
    _SKILL_INFO* m_pEntry;
    double m_dX = 0.0, m_dY = 0.0;
    int8_t m_chDirection = 1;
    int32_t m_nCooldown = 0;
    ActionState m_State;
    int32_t m_anAttack[4] = {};
    int16_t m_asCombat[4] = {};
    int32_t m_nKept = 0;
    uint8_t m_bStartPending = 0;
};

// The entry of a list that the draw n picks among the entries of weapon class m (the n-th
// match counted round the list), or -1 when the list holds none.
int PickEntry(const _SKILL_INFO* list, int capacity, int m, int n) {
    int matches[kListEntries];
    int k = 0;
    for (int i = 0; i < kListEntries && i < capacity; ++i) {
        const int32_t id = list[i].nSkillID;
        if (id == 0) continue;
        const SkillDataRec* rec = g_M000011Tbl.Find(id);
        if (rec && rec->b1 == m) matches[k++] = i;
    }
    return k == 0 ? -1 : matches[n % k];
}

}  // namespace

bool jObject_PlayerShadow::CastOwnerSkill() {
    const int m = WeaponClass(m_AvatarWeapon.m_nItemId);
    if (m == 0) return false;
    const int r = plat::Rand() % 4;
    _SKILL_INFO* entry = nullptr;
    int listCode = 0, index = -1;
    if (r == 0 || r == 1) {
        listCode = r == 0 ? 1 : 3;
        int capacity = 0;
        _SKILL_INFO* list = g_MyInfoState.SkillList(listCode, &capacity);
        const int n = plat::Rand() % kListEntries;
        index = list ? PickEntry(list, capacity, m, n) : -1;
        if (index < 0) return false;
        entry = &list[index];
    }
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!me) return false;
    const LentPlayer lent(*me, entry);

    double x = 0.0, y = 0.0;
    GetPosition(&x, &y);
    me->SetPos(x, y);
    me->SetDirection(GetDirection());
    if (entry) entry->nCoolTime = 0;
    ActionState{}.PutInto(*me);
    me->m_nAttackDamage = 0;
    std::memcpy(g_MyInfoState.m_Combat.anW, g_MyInfoState.m_Combat.anShadowW, sizeof g_MyInfoState.m_Combat.anW);
    std::memcpy(g_MyInfoState.m_Combat.asCombat, g_MyInfoState.m_Combat.asShadowCombat, sizeof g_MyInfoState.m_Combat.asCombat);

    if (!entry) return false;
    g_bSkipNextUseCount = 1;
    if (!g_MyStage.ExecuteSkill(entry, g_M000011Tbl.Find(entry->nSkillID), listCode, index, 0)) return false;
    ActionState::Of(*me).PutInto(*this);
    return true;
}
