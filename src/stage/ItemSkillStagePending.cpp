// TODO(stage): the recorded item-skill calls.
#include "stage/ItemSkillStagePending.h"

#include "stage/MyStage.h"

ItemSkillCallPending g_ItemSkillCallPending;

// Nothing is played: nCalls counts every call, while the other fields keep the arguments of the
// latest one only.
void MyStage::PlayItemSkill(jObject* player, int32_t skill, int32_t level, int16_t a, int16_t b) {
    ItemSkillCallPending& c = g_ItemSkillCallPending;
    ++c.nCalls;
    c.pPlayer = player;
    c.nSkill = skill, c.nLevel = level;
    c.nValueA = a, c.nValueB = b;
}
