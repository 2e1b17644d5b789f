#pragma once
// TODO(game): values of the local player state that the stage's rules read and no landed
// message fills yet: the body value, and the index in list 0 of the Seance summon skill.
#include <cstdint>

struct StageRulesGamePending {
    int32_t nBodyValue = 0;
    int nSeanceSummonIndex = 0;
    void Clear() { *this = StageRulesGamePending(); }
};
extern StageRulesGamePending g_StageRulesGamePending;
