#pragma once
#include <cstdint>
// What the script queries read of subsystems that are not built yet; each group is marked with
// the folder that builds it. Every value starts as the client starts.

// TODO(protocol): set by field-server messages and by the channel server's login answer.
extern int g_nBloodRoomState;
extern int g_nFactionOnOff;
extern unsigned char g_bPcRoomUser;

// TODO(features): the OX quiz event; its GetState answer, the value after the state, its active
// flag and a value cell (the leave confirmation resets them).
struct QuizStatePending {
    int nState = 0;
    int32_t nAfterState = 0;
    int32_t nActive = 0;
    int32_t nValue = 0;
    int GetState() const { return nState; }
};
extern QuizStatePending* g_pOXQuiz;
