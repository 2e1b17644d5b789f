/*
 * Reads a whole file into m_bytes and sets m_reader on it, and turns fixed-size code page fields
 * into wide text.
 */
#include "media/device/MediaFile.h"

#include <vector>

#include "core/ClientFolder.h"
#include "core/TextUtil.h"
#include "platform/FileSystem.h"

std::u16string CodePageField(const uint8_t* raw, size_t bytes, size_t cap) {
    if (!raw || cap == 0) return {};
    size_t len = 0;
    while (len < bytes && raw[len]) ++len;
    // The copy supplies the ending 0 that a completely filled field lacks.
    const std::string narrow(reinterpret_cast<const char*>(raw), len);
    std::vector<char16_t> wide(cap, 0);
    AnsiToWide(wide.data(), narrow.c_str(), g_nCodePage, static_cast<int>(cap));
    return std::u16string(wide.data());
}

// m_bytes is declared before m_reader, so it is already filled when the reader is built on it.
MediaFile::MediaFile(std::vector<uint8_t> bytes, std::u16string path)
    : m_bytes(std::move(bytes)), m_path(std::move(path)), m_reader(m_bytes) {}

bool MediaFile::Open(const std::u16string& path) {
    m_path = path;
    m_bytes.clear();
    // Reset first, so a failed open leaves an empty reader, not one over the previous file.
    m_reader = vd::ByteReader();
    std::u16string full = path;
    const bool absolute = !path.empty() && (path[0] == u'/' || (path.size() > 1 && path[1] == u':'));
    if (!absolute && !g_szWorkDir.empty()) full = g_szWorkDir + u"/" + path;
    if (!plat::fs::ReadAll(full, m_bytes)) return false;
    m_reader = vd::ByteReader(m_bytes);
    return true;
}
