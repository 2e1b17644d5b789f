// TODO(core): stand-in for the log file; replaced when the core services land.
#include "core/CLogPending.h"

#include <cstdarg>
#include <cstdio>

CLog g_Log;

bool CLog::Write(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (m_lines.size() >= 256) m_lines.erase(m_lines.begin());
    m_lines.emplace_back(buffer);
    return true;
}
