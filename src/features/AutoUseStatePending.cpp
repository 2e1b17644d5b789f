// TODO(features): replaced by the auto-use feature.
#include "features/AutoUseStatePending.h"

#include <cstring>

CAutoUseState g_AutoUseState;
uint8_t g_byAutoUseGatePending = 0;

void CAutoUseState::Reset() {
    std::memset(m_abRecord, 0, sizeof m_abRecord);
    m_nState = 0;
    m_dwTimer = 0;
    m_dwStartTime = 0;
    m_bAllEmpty = 0;
    // The one field not put back: it counts the resets, so it grows with each call.
    ++m_nResets;
}
