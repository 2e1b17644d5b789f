#pragma once
// TODO(core): stand-in for the log file of the core services; replaced when it lands.
// Keeps the last lines in memory so that tests can read what was logged.
#include <string>
#include <vector>

class CLog {
public:
    bool Write(const char* format, ...) __attribute__((format(printf, 2, 3)));
    const std::vector<std::string>& Lines() const { return m_lines; }
    void ClearLines() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
};

extern CLog g_Log;
