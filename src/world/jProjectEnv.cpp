/*
 * Fills a fixed table of map environment entries from a file and looks them up by project file
 * name. Load opens the file and passes its reader to Read, which limits the stored count to the
 * table and to the bytes present, so a short file still gives its whole entries. Find answers only
 * after Load has set the loaded flag; LoadFile alone fills the table but leaves Find silent.
 */
#include "world/jProjectEnv.h"

#include <cstring>
#include <string>

#include "platform/ByteReader.h"
#include "core/CLog.h"
#include "media/device/MediaFile.h"

jProjectEnv g_ProjectEnv;

bool jProjectEnv::Load(const char16_t* path) {
    if (!LoadFile(path)) return false;
    m_bLoaded = 1;
    m_bLoaded2 = 1;
    return true;
}

bool jProjectEnv::LoadFile(const char16_t* path) {
    MediaFile file;
    if (!path || !file.Open(path)) return false;
    Read(file.Reader());
    g_Log.Write("map environment: %d entries read", m_nCount);
    return true;
}

bool jProjectEnv::Read(vd::ByteReader& r) {
    m_nCount = 0;
    const int32_t count = r.I32();
    if (!r.Ok()) {
        g_Log.Write("map environment file holds no count");
        return true;
    }
    int32_t wanted = count < 0 ? 0 : count > kEntries ? kEntries : count;
    if (wanted != count) g_Log.Write("map environment count %d is outside 0-%d: %d read", count, kEntries, wanted);
    // Only whole entries are read: with 200 bytes left, 200 / 64 gives 3, so a count of 5 becomes
    // 3.
    const size_t whole = r.Remaining() / kEntryBytes;
    if (static_cast<size_t>(wanted) > whole) {
        g_Log.Write("map environment file ends after %zu of %d entries", whole, wanted);
        wanted = static_cast<int32_t>(whole);
    }
    for (int32_t k = 0; k < wanted; ++k) {
        ProjectEnvEntry& e = m_Entries[k];
        uint8_t raw[kNameBytes];
        r.ReadBytes(raw, sizeof raw);
        const std::u16string name = CodePageField(raw, sizeof raw, ProjectEnvEntry::kNameChars);
        // Zeroed first, so a shorter name keeps no tail of an earlier load.
        std::memset(e.szName, 0, sizeof e.szName);
        std::memcpy(e.szName, name.data(), name.size() * sizeof(char16_t));
        for (int32_t& v : e.anValue) v = r.I32();
    }
    m_nCount = wanted;
    return true;
}

void jProjectEnv::Find(const char16_t* name, ProjectEnvEntry& out) const {
    if (!m_bLoaded || !name) return;
    const std::u16string_view wanted(name);
    for (int32_t i = 0; i < m_nCount; ++i) {
        const ProjectEnvEntry& e = m_Entries[i];
        if (std::u16string_view(e.szName, std::char_traits<char16_t>::length(e.szName)) == wanted) {
            out = e;
            return;
        }
    }
}
