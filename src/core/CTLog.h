#pragma once
// A scoped timing log: a begin line at construction and, at destruction, the elapsed
// milliseconds and the private memory of the process.
#include <cstdint>

class CLog;

class CTLog {
public:
    CTLog(CLog* log, const char16_t* name, int enabled);
    CTLog(CLog* log, const char16_t* name);
    virtual ~CTLog();
    CTLog(const CTLog&) = delete;
    CTLog& operator=(const CTLog&) = delete;

    int Checkpoint(const char16_t* text);

private:
    int m_nEnabled = 0;
    char16_t m_szName[512] = {};
    CLog* m_pLog = nullptr;
    uint32_t m_dwStart = 0;
};
