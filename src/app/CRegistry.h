#pragma once
// A small wrapper of one open registry key (the virtual registry of the platform layer).
#include <cstddef>
#include <memory>

#include "platform/Registry.h"

class CRegistry {
public:
    CRegistry();
    virtual ~CRegistry();
    CRegistry(const CRegistry&) = delete;
    CRegistry& operator=(const CRegistry&) = delete;

    // Refuses a null path and an object that already holds an open key; opens with full
    // access (a key that is not there yet is made).
    bool Open(plat::reg::Root root, const char16_t* subKey);
    bool Close();
    // REG_SZ without its terminating NUL.
    bool SetString(const char16_t* name, const char16_t* text);
    // Reads a text value into buffer; size is the buffer's size in bytes and comes back as
    // the bytes stored, terminator included. A value that does not fit fails.
    bool QueryValue(const char16_t* name, char16_t* buffer, size_t* size);
    bool IsOpen() const { return m_bOpen; }

private:
    std::unique_ptr<plat::reg::Key> m_hKey;
    bool m_bOpen = false;
};
