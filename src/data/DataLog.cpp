/*
 * Formats at most 1023 characters, then logs through "%s" so percent signs in the finished text
 * stay literal.
 */
#include "data/DataLog.h"

#include <cstdarg>
#include <cstdio>

#include "core/CLog.h"

void DataLog(const char* format, ...) {
    char line[1024];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(line, sizeof line, format, ap);
    va_end(ap);
    g_Log.Write("%s", line);
}
