/*
 * Holds at most one registry key and moves text values through it; the open flag gates the calls,
 * so they fail before Open and after Close.
 */
#include "app/CRegistry.h"

#include <cstring>
#include <string>

CRegistry::CRegistry() = default;

CRegistry::~CRegistry() { Close(); }

bool CRegistry::Open(plat::reg::Root root, const char16_t* subKey) {
    if (!subKey || m_bOpen) return false;
    m_hKey = plat::reg::Key::Open(root, subKey, true);
    m_bOpen = m_hKey != nullptr;
    return m_bOpen;
}

bool CRegistry::Close() {
    if (!m_bOpen) return false;
    m_hKey.reset();
    m_bOpen = false;
    return true;
}

bool CRegistry::SetString(const char16_t* name, const char16_t* text) {
    if (!name || !text || !m_bOpen) return false;
    return m_hKey->SetString(name, text);
}

bool CRegistry::QueryValue(const char16_t* name, char16_t* buffer, size_t* size) {
    if (!name || !buffer || !size || !m_bOpen) return false;
    std::u16string value;
    if (!m_hKey->GetString(name, value, *size)) return false;
    // Sizes are in bytes with the terminator: "ab" needs (2 + 1) * 2 = 6, so a 4-byte buffer
    // fails.
    size_t bytes = (value.size() + 1) * sizeof(char16_t);
    if (bytes > *size) return false;
    std::memcpy(buffer, value.c_str(), bytes);
    *size = bytes;
    return true;
}
