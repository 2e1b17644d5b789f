#include "media/device/MediaFile.h"

#include "app/ShellPending.h"
#include "core/FilePending.h"

MediaFile::MediaFile(std::vector<uint8_t> bytes, std::u16string path)
    : m_bytes(std::move(bytes)), m_path(std::move(path)), m_reader(m_bytes) {}

bool MediaFile::Open(const std::u16string& path) {
    m_path = path;
    m_bytes.clear();
    m_reader = vd::ByteReader();
    std::u16string full = path;
    const bool absolute = !path.empty() && (path[0] == u'/' || (path.size() > 1 && path[1] == u':'));
    if (!absolute && !g_szClientDir.empty()) full = g_szClientDir + u"/" + path;
    if (!ReadWholeFilePending(full, m_bytes)) return false;
    m_reader = vd::ByteReader(m_bytes);
    return true;
}
