// The booking of a skill use the execution carried out (costs, state and cooldown times, the
// request to the field server), the skill-state level mark, and the skill lookups the use and
// the keys need.
#include "core/MapNumbers.h"
#include "data/M000011Tbl.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/CSeanceAlbum.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"

// Books a skill use: it charges or restores MP and HP, writes the state and cooldown times into
// the skill entry, and then tells the field server. The order matters because the request carries
// flags that were just written to the entry. The lookups at the end go through FindSkill and hand
// back null when none of their ids is found.
uint8_t g_bySkillEffectFlag = 0;

namespace {

// The value of a cost row at a level; levels outside 1-40 read 0.
float RowAt(const SkillEffect& row, int level) {
    return level >= 1 && level <= kSkillLevels ? row.values[level - 1] : 0.0f;
}

// The first row in record order wins if a record holds both kinds. Passing the same kind twice
// looks for that kind alone.
const SkillEffect* FirstRowOf(const SkillDataRec& d, int kindA, int kindB) {
    for (const SkillEffect& row : d.effects)
        if (row.kind == kindA || row.kind == kindB) return &row;
    return nullptr;
}

bool FixedTimeApplies(int32_t id) {
    return g_pMyPlayer && !g_MyInfoState.m_bAltSkillSet && IsSkillOfFixedTime(id);
}

}  // namespace

bool IsSkillOfFixedTime(int32_t id) {
    // Each base covers eight ids in a row, so 2010 stands for 2010 to 2017.
    for (int base : {2010, 2020, 2030, 2040, 3010, 3020, 3030, 3040})
        if (id >= base && id <= base + 7) return true;
    return false;
}

bool MyInfoState::OnSkillUsed(_SKILL_INFO* s, const SkillDataRec* d, int list, int index, bool card) {
    if (!m_bLoaded || !s || !d) return false;
    const int level = s->cLevel;
    // A row of kind 1 takes MP and one of kind 3 gives it. The free maps waive the cost but don't
    // affect the gain.
    if (const SkillEffect* mp = FirstRowOf(*d, 1, 3)) {
        const int v = WholeOf(RowAt(*mp, level));
        if (mp->kind == 1) {
            const bool free = (g_nTheme == 1 && g_nStage == 96) || IsWhisperOfMonsterField(g_nTheme, g_nStage);
            if (!free) {
                // The 64-bit difference can't overflow. MP 30 with a cost of 50 gives -20 and is
                // stored as 0.
                const int64_t left = static_cast<int64_t>(m_nMP) - v;
                m_nMP = left < 1 ? 0 : static_cast<int32_t>(left);
            }
        } else {
            const int64_t sum = static_cast<int64_t>(m_nMP) + v;
            m_nMP = sum > m_nMaxMP ? m_nMaxMP : static_cast<int32_t>(sum);
        }
    }
    if (const SkillEffect* hp = FirstRowOf(*d, 0, 2)) {
        const int v = WholeOf(RowAt(*hp, level));
        if (hp->kind == 0) {
            // HP stops at 1 where MP may reach 0, so a cost can't bring the player to 0 HP: 40 HP
            // less 60 leaves 1.
            const int64_t left = static_cast<int64_t>(m_nHP) - v;
            m_nHP = left <= 1 ? 1 : static_cast<int32_t>(left);
        } else {
            const int64_t sum = static_cast<int64_t>(m_nHP) + v;
            m_nHP = sum > m_nMaxHP ? m_nMaxHP : static_cast<int32_t>(sum);
        }
    }
    // An f9 of 2.5 gives 100, and the fixed 200 equals an f9 of 5. A kind-19 row replaces the
    // state time alone; the cooldown keeps this duration.
    const int duration = FixedTimeApplies(s->nSkillID) ? 200 : WholeOf(d->f9 * 40.0);
    const SkillEffect* stateRow = FirstRowOf(*d, 19, 19);
    const int stateTime = stateRow ? WholeOf(RowAt(*stateRow, level) * 40.0) : duration;
    s->nValue7 = s->nBuffTime = stateTime;
    // Both flags have to be set before request 118 below, which sends them.
    s->bValue3 = true;
    s->bValue9 = g_bySkillEffectFlag != 0;
    s->nCoolTime = s->nValue4 = duration;
    // A card skill sends its own 24-byte record and returns here, so neither request 118 nor the
    // stage's skill delay applies to it.
    if (card) {
        GameRecord<581, 24> r;
        r.Init();
        r.Set<int32_t>(12, g_SeanceAlbum.GetSlotCardId(1));
        r.Set<int32_t>(16, s->nSkillID);
        r.Set<uint8_t>(20, d->byHitCount);
        g_FieldServer.SendPacket(r.m_abData, 24);
        return true;
    }
    g_FieldServer.SendReq118(static_cast<uint8_t>(list), static_cast<uint8_t>(index),
                             static_cast<uint8_t>(GetSkillLevelAt(static_cast<unsigned>(list), index)), d->byHitCount,
                             s->bValue3 ? 1 : 0, s->bValue9 ? 1 : 0);
    const int32_t id = s->nSkillID;
    if (g_pMyPlayer && !m_bAltSkillSet && id != 8 && id != 9 && id != 10) g_MyStage.m_nSkillDelay = 120;
    return true;
}

void MyInfoState::SetSkillStateLevel(int skillId, bool clear) {
    if (!m_bLoaded || skillId <= 0) return;
    // Stores the entry's current level as the mark, or 0 to clear it. A skill that isn't found is
    // ignored.
    if (_SKILL_INFO* s = FindSkill(skillId)) s->nValue10 = clear ? 0 : s->cLevel;
}

_SKILL_INFO* MyInfoState::FindFirstP03Skill() {
    for (int32_t id : {21103, 22103, 21203, 22203, 21303, 22303, 21403, 22403, 21503, 22503, 23203, 23303, 23503,
                       21603, 22603, 23103, 23403})
        if (_SKILL_INFO* s = FindSkill(id)) return s;
    return nullptr;
}

_SKILL_INFO* MyInfoState::FindSkill40001() { return FindSkill(40001); }

// The ids are tried in order and the first one found is returned. FindFirstP03Skill has the same
// ids in the same order, so a change to one list usually belongs in both.
_SKILL_INFO* MyInfoState::FindDoubleJumpSkill() {
    static constexpr int32_t kIds[] = {21103, 22103, 21203, 22203, 21303, 22303, 21403, 22403, 21503,
                                       22503, 23203, 23303, 23503, 21603, 22603, 23103, 23403};
    for (int32_t id : kIds)
        if (_SKILL_INFO* s = FindSkill(id)) return s;
    return nullptr;
}

_SKILL_INFO* FindMySkill(int skillId) { return g_MyInfoState.FindSkill(skillId); }
