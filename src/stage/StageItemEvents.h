#pragma once
// What the stage keeps of the pick-up results and the code dialog's reply: the two event
// presentation flags with their timers, the two event flags, the event counter, value and
// timer flag, the switch flag of the NPC dialog's control 49418, and the pending code-dialog
// state (-1 none) with its stored code. The results write them; no window of the client draws
// them yet.
#include <cstdint>

struct StageItemEvents {
    uint8_t bPresentA = 0, bPresentB = 0;
    int32_t nPresentTimerA = 0, nPresentTimerB = 0;
    uint8_t bEventFlagA = 0, bEventFlagB = 0;
    int32_t nEventCounter = 0;
    int32_t nEventValue = 0;
    uint8_t bEventTimerFlag = 0;
    uint8_t bSwitchFlag = 0;
    int32_t nCodeDialogState = -1;
    char16_t szCode[20] = {};
};
