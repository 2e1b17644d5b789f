#pragma once
// TODO(features): the three-slot auto-use feature replaces this: the state the server's
// message leaves for it (the 40-byte record, the state with its timer and start time, the
// all-empty flag) and its reset.
#include <cstdint>

class CAutoUseState {
public:
    static constexpr int kRecordBytes = 40;
    void Reset();
    uint8_t m_abRecord[kRecordBytes] = {};
    int m_nState = 0;
    uint32_t m_dwTimer = 0;
    uint32_t m_dwStartTime = 0;
    uint8_t m_bAllEmpty = 0;
    int m_nResets = 0;
};
extern CAutoUseState g_AutoUseState;
// TODO(game): the player-state value that gates the auto-use slots (they work above 10).
extern uint8_t g_byAutoUseGatePending;
