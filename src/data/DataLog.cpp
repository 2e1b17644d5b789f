#include "data/DataLog.h"

#include <cstdarg>
#include <cstdio>

// TODO(core): goes to g_Log once the log lands.
void DataLog(const char* format, ...) {
    char line[1024];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(line, sizeof line, format, ap);
    va_end(ap);
    std::fprintf(stderr, "%s\n", line);
}
