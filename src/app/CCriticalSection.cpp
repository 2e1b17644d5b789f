/*
 * Tries the mutex up to 4000 times, then blocks.
 */
#include "app/CCriticalSection.h"


void CCriticalSection::Lock() {
    for (int i = 0; i < kSpinCount; ++i)
        if (m_mutex.try_lock()) return;
    m_mutex.lock();
}
