#pragma once
// TODO(core): stand-in for the log; keeps the lines in memory so tests can read them.
#include <string>
#include <vector>

class CLog {
public:
    void Write(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    std::vector<std::string> m_Lines;
};

extern CLog g_Log;
