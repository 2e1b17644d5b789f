/*
 * Maps a pair of names to a code. The four fixed pairs of the string table are tried first and
 * give 1 to 4; the records of the global list are walked only when none of them matches.
 */
#include "data/RegionNameList.h"

#include <string_view>

#include "tables/StringTbl.h"

RegionNameList g_RegionNameList;

namespace {
std::u16string_view RegionTextView(const char16_t* s) { return s ? std::u16string_view(s) : std::u16string_view(); }
}  // namespace

int FindNamePairCode(const char16_t* first, const char16_t* second) {
    const std::u16string_view a = RegionTextView(first), b = RegionTextView(second);
    if (a.empty() || b.empty()) return 0;
    constexpr int kFirstNames[] = {1050948, 1050949, 1050950, 1050951};
    if (b == RegionTextView(GetStringText(1050901)))
        for (int i = 0; i < 4; ++i)
            if (a == RegionTextView(GetStringText(kFirstNames[i]))) return i + 1;
    const int count = g_RegionNameList.m_nCount;
    // Bounded by both numbers: a count of -1 runs no pass.
    for (int i = 0; i < count && i < static_cast<int>(g_RegionNameList.m_Records.size()); ++i) {
        const RegionNameRecord& r = g_RegionNameList.m_Records[static_cast<size_t>(i)];
        if (a == r.szName1 && b == r.szName2) return r.nCode;
    }
    return 0;
}
