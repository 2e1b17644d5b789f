#pragma once
// TODO(game): what the skill execution records of the skills it carries out for the local
// player, until skill execution lands: the calls, and a switch that makes it refuse.
#include <cstdint>

struct ExecutedSkillPending {
    int32_t nSkillId = 0;
    int nListCode = 0, nIndex = 0;
    int32_t nDamage = 0;  // the damage it stored: the first attack value in force
    double dX = 0.0, dY = 0.0;
    int8_t chDirection = 0;
};

struct SkillExecutionPending {
    int nCalls = 0;
    bool bRefuse = false;
    int32_t nCooldown = 120;  // what a carried-out skill leaves in its entry
    ExecutedSkillPending last;
    void Clear() { *this = SkillExecutionPending(); }
};
extern SkillExecutionPending g_SkillExecutionPending;
