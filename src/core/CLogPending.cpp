// TODO(core): replaced by the log.
#include "core/CLogPending.h"

#include <cstdarg>
#include <cstdio>

CLog g_Log;

void CLog::Write(const char* fmt, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    if (m_Lines.size() >= 1000) m_Lines.erase(m_Lines.begin());
    m_Lines.emplace_back(buf);
}
