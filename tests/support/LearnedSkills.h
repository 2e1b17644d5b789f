#pragma once
// The local player's learned skills as a test wants them: each (id, level) in an entry of
// list 1, in order, with the state loaded so that the lookups answer; none clears the lists
// and leaves the state unloaded, as it is built.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "game/MyInfoState.h"
#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/PlayerRecordWriter.h"
#include "support/PumpMessages.h"

namespace fixture {

inline void SetLearnedSkills(std::initializer_list<std::pair<int32_t, int>> skills) {
    g_MyInfoState.ClearSkillLists();
    int cap = 0;
    _SKILL_INFO* list = g_MyInfoState.SkillList(1, &cap);
    int i = 0;
    for (const auto& [id, level] : skills) {
        if (i >= cap) break;
        list[i].nSkillID = id;
        list[i].cLevel = static_cast<int8_t>(level);
        ++i;
    }
    g_MyInfoState.m_bLoaded = skills.size() != 0;
}

// One learned skill at (list, index) of the local player state, switched on or not, with the
// state loaded so that the lookups answer.
inline void LearnSkillAt(int listNumber, int index, int32_t id, int level, bool on = false) {
    int cap = 0;
    _SKILL_INFO* list = g_MyInfoState.SkillList(listNumber, &cap);
    if (!list || index < 0 || index >= cap) return;
    list[index].nSkillID = id;
    list[index].cLevel = static_cast<int8_t>(level);
    list[index].bValue3 = on;
    g_MyInfoState.m_bLoaded = true;
}

// The server's learned skills (message 115) with the basic strike 1002 at list 1, entry 0,
// level 1, pumped until the client has it in; false when it was not sent or did not arrive.
inline bool SendBasicStrikeList(LoopbackFieldPeer& peer) {
    RecordBodyWriter m(708);
    m.Put<int16_t>(52, 1002).Put<uint8_t>(92, 1);
    return peer.SendMessage(GamePacket(115, m.Bytes()), true) &&
           PumpMessagesUntil([] { return g_MyInfoState.SkillList(1, nullptr)[0].nSkillID == 1002; }, 3000);
}

}  // namespace fixture
