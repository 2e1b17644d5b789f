#pragma once
// Profiling timer: measures the life of a scope and shows it in the monitor window's value
// field of its name (ids 1, 2, ... by the first use of each name).
#include <cstdint>
#include <string>

class CTimer {
public:
    explicit CTimer(const char* name);
    virtual ~CTimer();
    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;

    int Id() const { return m_nId; }

    // Live timers now.
    static int Depth();
    // Forgets the names and their ids (shutdown).
    static void ClearNames();

private:
    std::string m_szName;
    uint32_t m_nStart = 0;
    int64_t m_nStartCount = 0;
    int m_nId = 0;
};
