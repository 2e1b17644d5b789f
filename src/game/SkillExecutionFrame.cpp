// The frame every skill use of the local player runs through: the entry refusals, the weapon
// fit, the damage rolls, the dispatch to the case of the id and the common steps the cases
// share. It takes no costs and sends nothing of its own; its caller books a carried-out use.
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "data/M000011Tbl.h"
#include "features/CItemProperty.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Seance.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

namespace {

// The item-id ranges of a weapon kind; a kind with one range leaves the second empty.
struct WeaponRanges {
    // Bounds are inclusive on both ends. The pair 0, -1 matches nothing, since no id is at least 0
    // and at most -1.
    int32_t a0, a1, b0, b1;
};
// The weapon kind is the row index, so the order of the rows carries meaning and their number must
// agree with the 0-33 bound in SkillWeaponFits. Kind 16, for example, takes 18025000 through its
// first range and 18045000 through its second, but not 18035000.
constexpr WeaponRanges kWeaponRanges[34] = {
    {7930000, 8089999, 0, -1},           {8010001, 8029999, 0, -1},   {8010001, 8019999, 0, -1},
    {8020001, 8029999, 0, -1},           {8030001, 8049999, 0, -1},   {8030001, 8039999, 0, -1},
    {8040000, 8049999, 0, -1},           {8050000, 8069999, 0, -1},   {8050000, 8059999, 0, -1},
    {8060000, 8069999, 0, -1},           {8070001, 8089999, 0, -1},   {8070001, 8079999, 0, -1},
    {8080001, 8089999, 0, -1},           {7930000, 7949999, 0, -1},   {7930000, 7939999, 0, -1},
    {7940000, 7949999, 0, -1},           {18020000, 18029999, 18040000, 18049999},
    {18020000, 18029999, 0, -1},         {18040000, 18049999, 0, -1},
    {18030011, 18039605, 18080101, 18089605},
    {18030011, 18039605, 0, -1},         {18080101, 18089605, 0, -1}, {18050000, 18069999, 0, -1},
    {18050000, 18059999, 0, -1},         {18060000, 18069999, 0, -1},
    {18070000, 18079999, 17950000, 17959999},
    {18070000, 18079999, 0, -1},         {17950000, 17959999, 0, -1},
    {17940000, 17949999, 18010000, 18019999},
    {18010000, 18019999, 0, -1},         {17940000, 17949999, 0, -1}, {7910000, 7929999, 0, -1},
    {7910000, 7919999, 0, -1},           {7920000, 7929999, 0, -1},
};

// The developer line of a format text with one integer.
void SkillExecutionFrameDeveloperLine(int text, int value) {
    char16_t line[64];
    FormatWithInts(line, 64, GetStringText(text), &value, 1);
    g_SystemMsg.AddGMMsg(line, 255, 255, 255, 1000);
}

// These ids pass the alternate skill set without being its current skill.
bool IsCommonSkillId(int32_t id) { return id >= 100 && id <= 8999; }

// A positive anState11[4] overrides the item's own id; zero or a negative value falls back to
// nItemID.
int32_t LookOr(const _ITEM_INFO& item) {
    const int32_t look = item.anState11[4];
    return look > 0 ? look : item.nItemID;
}

}  // namespace

// The kind is bounded before it indexes the table, so an unknown kind cannot read past the rows.
bool SkillWeaponFits(int kind, int32_t itemId) {
    const WeaponRanges& r = kWeaponRanges[kind >= 0 && kind <= 33 ? kind : 0];
    return (itemId >= r.a0 && itemId <= r.a1) || (itemId >= r.b0 && itemId <= r.b1);
}

int32_t SkillCall::Id() const { return skill.nSkillID; }
int SkillCall::Level() const { return skill.cLevel; }

void SkillCall::SetCurrent() const {
    me.m_chSkillTargetCount = data.byHitCount;
    me.m_nSkillID = Id();
    me.m_chSkillLevel = static_cast<int8_t>(Level());
}

// The values start at level 1, so level 1 reads values[0]; the level test must precede the index.
float SkillCall::Row(int k) const {
    const SkillEffect* row = M000011Tbl::GetValueRow(&data, k);
    const int level = skill.cLevel;
    return row && level >= 1 && level <= kSkillLevels ? row->values[level - 1] : 0.0f;
}

bool SkillCall::CooldownFree() const { return skill.nCoolTime < 1; }

// Only the low byte of b1 takes part: 0x0103 compares as 3.
bool SkillCall::JobFits() const {
    return static_cast<int8_t>(g_MyInfoState.m_cJob1) == static_cast<int8_t>(data.b1 & 0xFF);
}

// Combining is tested before extracting, so its text wins when both run. A refusal also resets the
// player's spell state, so this check is not free of side effects.
bool SkillCall::PropertyInventoryFree() const {
    if (!g_pItemProperty) return true;
    const int text = g_pItemProperty->m_bCombining ? 1082015 : g_pItemProperty->m_bExtracting ? 1080042 : 0;
    if (!text) return true;
    me.m_nSpellState = 0;
    g_SystemMsg.AddMsg(GetStringText(text), 0, 255, 0, 1000);
    return false;
}

// Strict wants ride state 0, while lenient also lets through every state but 2. The other four
// conditions hold in both modes.
bool SkillCall::Free(bool lenient) const {
    const bool jumpFree = lenient ? me.m_nRideState != 2 : me.m_nRideState == 0;
    return me.m_nMotionState == 0 && me.m_nSpellState == 0 && jumpFree && me.m_nHitState == 0 &&
           me.GetKnockBack() == 0;
}

int WholeOf(double v) {
    // A value row from the data file may be anything: the result stays inside the int range.
    if (v != v) return 0;
    // Truncation goes toward zero, so -2.7 becomes -2. The two bounds are compared as doubles
    // before the cast, because converting an out-of-range double to int is undefined.
    v = std::trunc(v);
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

int SkillCall::Scaled(int damage, float percent) {
    const float q = percent / 100.0f;
    return WholeOf(static_cast<double>(damage) * static_cast<double>(q));
}

// otherPick serves both searches outside player combat, and the player search runs only when the
// monster search returns zero.
void SkillCall::SearchTargets(int reach, int below, int above, int pvpPick, int otherPick) const {
    const int count = data.byHitCount;
    if (stage.IsPvPAllowed(nullptr)) {
        stage.CollectSkillTargets(&me, reach, count, below, above, pvpPick);
        return;
    }
    if (!stage.CollectMonsterTargets(&me, reach, count, below, above, otherPick))
        stage.CollectPlayerTargets(&me, reach, count, below, above, otherPick);
}

// Clears m_bSkillDone first, so the early refusals leave it false. A use flagged bySeance goes to
// SeanceSkillCase when the player's Seance exists; otherwise it continues on the player's own
// path. That path checks the skill set and weapon, rolls damage, then runs the case from
// FindSkillCase.
bool MyStage::ExecuteSkill(_SKILL_INFO* entry, const SkillDataRec* record, int listCode, int index, int bySeance) {
    m_bSkillDone = false;
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!g_pProject || !g_pProject->GetMap() || !me || me->m_chCondition == 35 || me->m_nLockState > 0)
        return false;
    if (!entry || !record) return false;
    if (jObject_Seance* seance = g_pProject->FindPlayer(g_nMyPlayerIndex); seance && bySeance) {
        // The Seance carries out its own skills: no weapon check and no damage roll here.
        seance->m_cTargetKind = 0;
        seance->m_cOrderKind = 0;
        for (int16_t& t : seance->m_asTarget) t = -1;
        const int32_t id = entry->nSkillID;
        // An id outside the range runs no case but still reaches the developer line below.
        if (id >= 91001 && id <= 91018) {
            // The rolls stay 0 and the weapon fits false here, so a Seance case cannot take its
            // damage from them.
            SkillCall c{*this, *me, *entry, *record, listCode, index};
            if (SeanceSkillCase(c, *seance) == SkillCaseResult::Done) m_bSkillDone = true;
        }
        SkillExecutionFrameDeveloperLine(1015441, m_nSkillDamage);
        return m_bSkillDone;
    }
    // The previous use's targets are cleared before the case runs, so a case that finds none does
    // not leave old ids behind.
    me->m_chSkillTargetKind = 0;
    for (int16_t& t : me->m_asSkillTargetId) t = -1;
    const int32_t id = entry->nSkillID;
    if (g_MyInfoState.m_bAltSkillSet) {
        if (!IsCommonSkillId(id) && id != g_MyInfoState.m_nCurrentSkillID) return false;
        // List 0 is refused under the alternate set even for an id that passed the test above.
        if (listCode == 0) return false;
    }
    SkillCall c{*this, *me, *entry, *record, listCode, index};
    // b4 is read as a signed byte: 255 becomes -1, which SkillWeaponFits tests against the ranges
    // of kind 0.
    const int kind = static_cast<int8_t>(record->b4);
    c.mainFits = SkillWeaponFits(kind, g_MyInfoState.m_aEquip[0].nItemID);
    c.secondFits = SkillWeaponFits(kind, g_MyInfoState.m_aEquip[21].nItemID);
    // Kind 0 needs no fitting weapon, and the alternate set waives the fit for all kinds.
    if (!c.mainFits && !c.secondFits && kind != 0 && !g_MyInfoState.m_bAltSkillSet) return false;
    // During a motion or spell nothing is rolled: phys and magic stay 0 and the weapon look id
    // keeps its value. The case still runs and decides through its own checks.
    if (me->m_nMotionState == 0 && me->m_nSpellState == 0) {
        // The main weapon takes precedence when both fit.
        if (!c.mainFits && c.secondFits) {
            // The second weapon's values stand in for the main weapon's in this use.
            me->m_nWeaponLookId = LookOr(g_MyInfoState.m_aEquip[21]);
        } else {
            me->m_nWeaponLookId = 0;
        }
        c.phys = g_MyInfoState.RollAttackDamage(false);
        c.magic = g_MyInfoState.RollSkillDamage(false);
    }
    SkillExecutionFrameDeveloperLine(1015435, c.phys);
    const SkillCase run = FindSkillCase(id);
    // An id without a case counts as a plain refusal, so the closing developer line still appears.
    const SkillCaseResult result = run ? run(c) : SkillCaseResult::Refused;
    if (result == SkillCaseResult::RefusedAtOnce) return false;
    if (result == SkillCaseResult::Done) {
        m_bSkillDone = true;
        // Set only for the player's own carried-out use; the Seance path above returns without it.
        g_MySkillUse.bStartPending = 1;
    }
    SkillExecutionFrameDeveloperLine(1015441, m_nSkillDamage);
    return m_bSkillDone;
}
