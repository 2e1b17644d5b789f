// Attack values: the four damage rolls, the delay between normal attacks, the movement and jump
// strengths and the percent bonus of the kind-25 passive skills.
#include "game/MyInfoState.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/MapNumbers.h"
#include "data/M000011Tbl.h"
#include "features/CVLMSoulPanel.h"
#include "game/SkillExecution.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"

namespace {

// Turns fields of the loaded player state into combat and movement numbers. The four damage rolls
// pack a minimum, a maximum, two bonuses and a job test into a RollForm and share one routine,
// which can scale the range by a mastery percentage. The soul bonus also leaves its result and
// kind in the player object, and starting an attack delay sets the frame countdown that blocks the
// next start. The passive multiplier at the end combines the active skills of list 1 that suit the
// job and the weapon in equipment cell 0.
constexpr int32_t kMasterySkill = 5;

// Row i of a skill's data when it has the kind; null otherwise.
const SkillEffect* RowOfKind(const SkillDataRec* data, int i, int kind) {
    const SkillEffect* row = M000011Tbl::GetValueRow(data, i);
    return row && row->kind == kind ? row : nullptr;
}

// The row's value for a level; levels outside 1-40 have none.
bool LevelValue(const SkillEffect* row, int level, float& out) {
    // Levels are one-based, so level 1 reads values[0]. On false, out is left as it was, which is
    // why callers preset it to 0.
    if (!row || level < 1 || level > kSkillLevels) return false;
    out = row->values[level - 1];
    return true;
}

// The integer part of an unsigned value times a percent factor, kept within an int.
int32_t Scaled(int32_t value, float factor) {
    // The fraction is dropped: 75 times 0.5 is 37.5 and gives 37. The upper bound is tested before
    // the cast, because converting an out-of-range double to int is undefined.
    const double v = static_cast<double>(static_cast<uint32_t>(value)) * static_cast<double>(factor);
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

// A random number below range; a range of 0 (a maximum below its minimum) draws nothing.
uint32_t Draw(uint32_t range) { return range == 0 ? 0 : static_cast<uint32_t>(plat::Rand()) % range; }

// The range is inclusive at both ends. The bonuses are added after any mastery scaling, so the
// percentage doesn't change them.
struct RollForm {
    int32_t min, max;
    int32_t bonus1, bonus2;
    bool jobTest;
    int row, kind;  // the mastery row and the kind it must have
};

int MyInfoStateRollsRoll(const MyInfoState& s, const RollForm& f, bool playerCombat) {
    if (!s.m_bLoaded) return 0;
    float percent = 0.0f;
    bool mastery = false;
    // If one of these conditions fails, percent stays 0 and the plain roll below is used.
    if (playerCombat && f.jobTest && (g_MyStage.m_bDuelArena != 0 || g_MyStage.IsPvPAllowed(nullptr)) &&
        s.HasLearnedSkill(kMasterySkill)) {
        const SkillDataRec* data = g_M000011Tbl.Find(kMasterySkill);
        float value = 0.0f;
        if (LevelValue(RowOfKind(data, f.row, f.kind), s.GetSkillLevel(kMasterySkill), value)) {
            // A table value of 120 becomes the factor 1.2. A value of 0 or less leaves mastery
            // off, so the unscaled range is rolled instead of one shrunk to nothing.
            percent = value / 100.0f;
            mastery = percent > 0.0f;
        }
    }
    if (mastery) {
        // With 100 to 200 and a factor of 0.5, lo is 50, hi is 100 and the range is 51; the draw
        // adds 0 to 50. The range needs 64 bits because lo 0 with hi at the int maximum gives
        // 2147483648.
        const int32_t lo = Scaled(f.min, percent), hi = Scaled(f.max, percent);
        const int64_t range = hi >= lo ? static_cast<int64_t>(hi) - lo + 1 : 0;
        return static_cast<int>(static_cast<int64_t>(f.bonus1) + f.bonus2 + lo +
                                Draw(range > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(range)));
    }
    // The + 1 makes the maximum reachable: 10 to 14 gives a range of 5 and draws 0 to 4. Unsigned
    // arithmetic keeps extreme limits from overflowing a signed int.
    const uint32_t range = f.max >= f.min ? static_cast<uint32_t>(f.max) - static_cast<uint32_t>(f.min) + 1u : 0u;
    return static_cast<int>(static_cast<uint32_t>(f.min) + static_cast<uint32_t>(f.bonus1) +
                            static_cast<uint32_t>(f.bonus2) + Draw(range));
}

}  // namespace

// Jobs 3 and 8 get no mastery here; RollJob3AttackDamage tests for exactly those two and reads row
// 1, kind 13.
int MyInfoState::RollAttackDamage(bool playerCombat) const {
    return MyInfoStateRollsRoll(*this, {m_lAttackMin, m_lAttackMax, m_wTimer507Value, m_wTimer87Value, m_cJob1 != 3 && m_cJob1 != 8, 0, 12},
                playerCombat);
}

// Unlike the normal attack roll, this one excludes just job 3, so job 8 takes its skill mastery
// from row 0, kind 12.
int MyInfoState::RollSkillDamage(bool playerCombat) const {
    return MyInfoStateRollsRoll(*this, {m_lField23, m_lField22, m_nTimer507Extra, m_nTimer87Extra, m_cJob1 != 3, 0, 12}, playerCombat);
}

int MyInfoState::RollJob3SkillDamage(bool playerCombat) const {
    return MyInfoStateRollsRoll(*this, {m_lField25, m_lField24, m_nTimer508Extra, m_nTimer88Extra, m_cJob1 == 3, 1, 13}, playerCombat);
}

int MyInfoState::RollJob3AttackDamage(bool playerCombat) const {
    return MyInfoStateRollsRoll(*this, {m_lField21, m_lField20, m_wTimer508Value, m_wTimer88Value, m_cJob1 == 3 || m_cJob1 == 8, 1, 13},
                playerCombat);
}

int MyInfoState::RollSoulBonus(int base) {
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!me) return 0;
    // Both fields are reset before the checks below, so an early return leaves no value or kind
    // from the previous strike.
    me->m_nSoulStrikeValue = 0;
    me->m_nSoulStrikeKind = -1;
    if (!m_bAltSkillSet) return 0;
    const CVLMSoulPanel& panel = g_VLMSoulPanel;
    const int slot = panel.m_nSelected;
    const SoulKind* soul =
        slot >= 0 && slot < CVLMSoulPanel::kSlots ? panel.FindSoulKind(panel.m_aSlot[slot].nItemId) : nullptr;
    if (!soul) return 0;
    const int r = plat::Rand() % 100 + 1;
    const int element = GetThemeElement(g_nTheme);
    // A map of another element lets one strike in five through.
    int amount = 0;
    // Element 0 accepts any soul and a negative element accepts none. On a mismatch, r from 1 to
    // 20 passes. A base of 10000 ends near 170 with resonance and near 85 without.
    if (element >= 0 && !(element != 0 && element != soul->nElement && r > 20))
        amount = WholeOf(static_cast<double>(base) * (panel.m_bResonance ? 0.1 : 0.05));
    const int result = std::max(0, WholeOf(static_cast<double>(amount) * 0.17));
    me->m_nSoulStrikeValue = result;
    me->m_nSoulStrikeKind = soul->nElement + 4;
    return result;
}

// Returns true exactly when it has set a new countdown, and false while the old one is above 0 or
// the state isn't loaded.
bool MyInfoState::StartAttackDelay() {
    if (!m_bLoaded || m_nFrameCountdown2 > 0) return false;
    // The soul form attacks at one fixed pace.
    if (g_pMyPlayer && g_pMyPlayer->m_bSoul) {
        m_nFrameCountdown2 = 20;
        return true;
    }
    // From 2 to 5 the delay grows by 8 frames a step. A field of 5 with a timer value of 2 gives
    // 3, so 28 frames; any difference outside 2-5 gets the longest delay, 80.
    switch (m_cField26 - m_wTimer84Value) {
        case 2: m_nFrameCountdown2 = 20; break;
        case 3: m_nFrameCountdown2 = 28; break;
        case 4: m_nFrameCountdown2 = 36; break;
        case 5: m_nFrameCountdown2 = 44; break;
        default: m_nFrameCountdown2 = 80; break;
    }
    return true;
}

// The loaded check keeps an unloaded state, where both gauge values could be equal, from counting
// as full.
bool MyInfoState::IsGaugeFull() const { return m_bLoaded && m_sGauge >= m_sGaugeMax; }

int32_t MyInfoState::GetField28() const { return m_bLoaded ? m_nField28 : 0; }

// A smaller difference is faster, but only down to 1: a field of 3 less a timer value of 1 gives
// 3.6, while a difference of 0 or below drops to 1.0.
float MyInfoState::GetMoveSpeed() const {
    if (!m_bLoaded) return 1.0f;
    switch (m_byField48 - m_byTimer85Value) {
        case 1: return 4.2f;
        case 2: return 3.6f;
        case 3: return 3.0f;
        default: return 1.0f;
    }
}

float MyInfoState::GetJumpPower() const {
    if (!m_bLoaded) return 7.0f;
    switch (m_byField49 - m_byTimer86Value) {
        case 1: return 24.0f;
        case 2: return 22.0f;
        case 3: return 20.0f;
        default: return 7.0f;
    }
}

namespace {

bool InIds(int32_t id, bool full) {
    static constexpr int32_t kFull[] = {13211, 13309, 14201, 14309};
    static constexpr int32_t kNotFull[] = {10110, 11110, 13211, 13309, 14201, 14309};
    if (full) {
        for (int32_t v : kFull)
            if (v == id) return true;
    } else {
        for (int32_t v : kNotFull)
            if (v == id) return true;
    }
    return false;
}

bool InRolls(int32_t w, int32_t lo, int32_t hi) { return w >= lo && w <= hi; }

// Whether the weapon w suits a passive of weapon kind k for the job.
bool WeaponFits(int job, int k, int32_t w) {
    if (k == 0) return true;
    switch (job) {
        case 1: return (k == 1 && InRolls(w, 8010001, 8019999)) || (k == 2 && InRolls(w, 8020001, 8029999));
        case 2: return (k == 1 && InRolls(w, 8030001, 8039999)) || (k == 2 && InRolls(w, 8040000, 8049999));
        case 6: return k == 2 && InRolls(w, 18040000, 18049999);
        case 3: return (k == 1 && InRolls(w, 8050000, 8059999)) || (k == 2 && InRolls(w, 8060000, 8069999));
        default: return false;
    }
}

const SkillEffect* FirstRowOfKind(const SkillDataRec* data, int kind) {
    for (const SkillEffect& e : data->effects)
        if (e.kind == kind) return &e;
    return nullptr;
}

}  // namespace

float MyInfoState::GetPassiveBonus25(bool full) const {
    float result = full ? 1.0f : 0.5f;
    if (!m_bLoaded) return result;
    int capacity = 0;
    const _SKILL_INFO* list = SkillList(1, &capacity);
    for (int i = 0; list && i < capacity; ++i) {
        const _SKILL_INFO& e = list[i];
        // Counts only skills whose state is running: OnSkillUsed sets this flag and
        // OnSkillEffectEnd clears it.
        if (!e.bValue3) continue;
        const SkillDataRec* data = g_M000011Tbl.Find(e.nSkillID);
        // The record's second and third cells: the skill's job and its weapon kind.
        if (!data || !InIds(data->id, full) || static_cast<int8_t>(data->v2) != m_cJob1) continue;
        if (!WeaponFits(m_cJob1, static_cast<uint8_t>(data->v3), m_aEquip[0].nItemID)) continue;
        float value = 0.0f;
        // Bonuses multiply instead of adding: with full set, values 120 and 110 give 1.0 * 1.2 *
        // 1.1 = 1.32. A skill without a kind-25 row or with a level out of range changes nothing.
        if (LevelValue(FirstRowOfKind(data, 25), e.cLevel, value)) result *= value / 100.0f;
    }
    return result;
}
