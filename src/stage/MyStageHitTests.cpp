// What the buff bar tells about hits on the local player, and the stall style of a shop kind.
#include "game/MyInfoState.h"
#include "stage/MyStage.h"

int MyStage::GetStallStyle(int kind) {
    if (kind < 0) return -1;
    if (kind <= 3) return 1;
    return kind - 2;
}

bool MyStage::IsAttackBlockedByBuff(uint8_t attackType) const {
    const bool typeTwoOrNine = attackType == 2 || attackType == 9;
    if (HasBuffIcon(10205) && typeTwoOrNine) return true;
    if (HasBuffIcon(11207) && typeTwoOrNine) return true;
    return HasBuffIcon(31202);
}

bool MyStage::IsGuardBuffAboveLevel10() const {
    return HasBuffIcon(31202) && g_MyInfoState.GetSkillLevel(31202) > 10;
}
