#pragma once
// TODO(stage): the stage's values that the pick-up results and the code dialog write and the
// event HUD reads: two presentation flags with their timers, the two event flags, the event
// counter, value and timer flag, the switch flag, the event
// banner's opening (counted), and the pending code-dialog state with its stored code.
#include <cstdint>

struct ItemEventStagePending {
    uint8_t bPresentA = 0, bPresentB = 0;
    int32_t nPresentTimerA = 0, nPresentTimerB = 0;
    uint8_t bEventFlagA = 0, bEventFlagB = 0;
    int32_t nEventCounter = 0;
    int32_t nEventValue = 0;
    uint8_t bEventTimerFlag = 0;
    uint8_t bSwitchFlag = 0;
    int nEventBannerOpens = 0;
    int32_t nCodeDialogState = -1;
    char16_t szCode[20] = {};
};
extern ItemEventStagePending g_ItemEventStagePending;
