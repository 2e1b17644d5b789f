// Per-skill use counters, and the small setters of the record.
#include "core/CLog.h"
#include "game/MyInfoState.h"

bool MyInfoState::SetSkillUseCount(int32_t skillId, int32_t count) {
    m_mapSkillUseCount[skillId] = count;
    return true;
}

int32_t MyInfoState::GetSkillUseCount(int32_t skillId) const {
    const auto it = m_mapSkillUseCount.find(skillId);
    return it == m_mapSkillUseCount.end() ? -1 : it->second;
}

namespace {

// The event buffs come from a server message: an index outside the twenty entries is refused.
bool EventBuffIndexOk(int32_t index) {
    if (index >= 0 && index < 20) return true;
    g_Log.Write("event buff index %d refused: expected 0..19", index);
    return false;
}

}  // namespace

void MyInfoState::SetEventBuff(int32_t id, int32_t index) {
    if (EventBuffIndexOk(index)) m_anEventBuff[index] = id;
}

int32_t MyInfoState::SetEventBuffValue(int32_t first, int32_t second, int32_t index) {
    if (EventBuffIndexOk(index)) {
        m_aEventBuffValue[index][0] = first;
        m_aEventBuffValue[index][1] = second;
    }
    return index;
}
