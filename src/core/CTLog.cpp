/*
 * Writes timing lines to a log held by the caller. The three-argument constructor also writes two
 * opening lines; a null log silences everything.
 */
#include "core/CTLog.h"

#include "core/CLog.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "platform/ProcessMemory.h"

CTLog::CTLog(CLog* log, const char16_t* name, int enabled) : m_nEnabled(enabled), m_pLog(log) {
    // The start time stays unset here; the later methods test the same flag before they use it.
    if (!m_nEnabled) return;
    m_dwStart = plat::clock::Ms();
    plat::WcsCopy(m_szName, name ? name : u"");
    if (m_pLog) {
        m_pLog->WriteW(u"%s begin", m_szName);
        m_pLog->WriteW(u"%s wnd", m_szName);
    }
}

CTLog::CTLog(CLog* log, const char16_t* name) : m_nEnabled(1), m_pLog(log) {
    m_dwStart = plat::clock::Ms();
    plat::WcsCopy(m_szName, name ? name : u"");
}

CTLog::~CTLog() {
    if (!m_nEnabled || !m_pLog) return;
    // Unsigned subtraction keeps the elapsed time right when the 32-bit millisecond count wraps.
    int elapsed = static_cast<int>(plat::clock::Ms() - m_dwStart);
    int32_t megabytes = static_cast<int32_t>(plat::sys::ProcessPrivateBytes() >> 20);
    m_pLog->WriteW(u"%5dmsec  -%2ld / %ldMB %s", elapsed, static_cast<int32_t>(0), megabytes, m_szName);
}

int CTLog::Checkpoint(const char16_t* text) {
    if (m_nEnabled && m_pLog)
        m_pLog->WriteW(u"%s %s %d", m_szName, text ? text : u"", static_cast<int>(plat::clock::Ms() - m_dwStart));
    return 1;
}
