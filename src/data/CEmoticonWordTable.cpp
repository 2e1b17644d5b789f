/*
 * Reads the keyword lists from a file and searches them by text or id. Load fetches the bytes and
 * LoadBytes parses them into local lists that replace the members at the end; the searches then
 * scan those members in list order.
 */
#include "data/CEmoticonWordTable.h"

#include <vector>

#include "platform/ByteReader.h"
#include "data/CountCheck.h"
#include "data/DataLog.h"
#include "data/ScrambledCell.h"
#include "platform/Crt.h"
#include "platform/FileSystem.h"

CEmoticonWordTable g_EmoticonWordTable;

bool CEmoticonWordTable::Load(const char16_t* path) {
    if (!path) return false;
    std::vector<uint8_t> bytes;
    if (!plat::fs::ReadAll(path, bytes)) return false;
    return LoadBytes(bytes.data(), bytes.size());
}

bool CEmoticonWordTable::LoadBytes(const uint8_t* data, size_t size) {
    vd::ByteReader r(data, size);
    CGrowArray<EmoticonWord> lists[kLists];
    for (auto& list : lists) {
        const int32_t count = ReadEmoticonInt(r);
        // An entry takes at least four cells (id, keyword, two values), so a count too large for
        // the remaining bytes is refused before the loop appends anything.
        if (!CountFitsBytes(count, r.Remaining(), 4 * kCellBytes)) {
            DataLog("emoticon keywords: count %d cannot be held by the file, refused", count);
            return false;
        }
        for (int32_t i = 0; i < count; ++i) {
            EmoticonWord w;
            w.id = ReadEmoticonInt(r);
            plat::WcsCopy(w.keyword, 31, ReadEmoticonText(r).c_str());
            w.value1 = ReadEmoticonInt(r);
            w.value2 = ReadEmoticonInt(r);
            list.Append(w);
        }
    }
    // Moved in only after all four lists are parsed, so a count refused in the third leaves the
    // previous table whole.
    for (int k = 0; k < kLists; ++k) m_Lists[k] = std::move(lists[k]);
    return true;
}

const EmoticonWord* CEmoticonWordTable::FindInText(const char16_t* text) const {
    if (!text || !text[0]) return nullptr;
    const size_t len = plat::WcsLen(text);
    for (const auto& list : m_Lists) {
        for (const EmoticonWord& w : list) {
            const size_t n = plat::WcsLen(w.keyword);
            // An empty keyword would match every line.
            if (n == 0 || n > len) continue;
            // The last start still leaves room for the keyword: length 5 and keyword length 3 try
            // positions 0 to 2.
            for (size_t pos = 0; pos + n <= len; ++pos)
                if (plat::WcsNIcmp(text + pos, w.keyword, n) == 0) return &w;
        }
    }
    return nullptr;
}

const EmoticonWord* CEmoticonWordTable::FindById(int32_t id) const {
    // Entries whose id is zero or negative cannot be found this way.
    if (id <= 0) return nullptr;
    for (const auto& list : m_Lists)
        for (const EmoticonWord& w : list)
            if (w.id == id) return &w;
    return nullptr;
}

bool CEmoticonWordTable::IsTextFree(const char16_t* text) const {
    if (!text || !text[0]) return true;
    for (const auto& list : m_Lists)
        for (const EmoticonWord& w : list)
            if (w.keyword[0] && plat::WcsIcmp(text, w.keyword) == 0) return false;
    return true;
}
