// TODO(features): replaced by the raid ranking dialog.
#include "features/RaidRankingPending.h"

#include <cstring>

#include "stage/PlayerAppearanceRules.h"

namespace {

// The record read within the bytes received; what did not arrive reads 0.
struct RankRecordPending {
    const uint8_t* data;
    int size;
    template <typename T>
    T At(int offset) const {
        // Copied with memcpy because a field may be unaligned: the 64-bit column at 3244 is no
        // multiple of 8.
        T v{};
        if (data && offset >= 0 && offset + static_cast<int>(sizeof(T)) <= size) std::memcpy(&v, data + offset, sizeof(T));
        return v;
    }
    std::u16string Name(int offset) const {
        // The field is 20 bytes, so 21 characters leave room for the terminator. A field that did
        // not arrive whole gives an empty name.
        char16_t wide[21] = {};
        if (data && offset >= 0 && offset + 20 <= size) FieldTextToWide(wide, 21, reinterpret_cast<const char*>(data + offset), 20);
        return wide;
    }
};

std::u16string NumberPending(int64_t v) {
    // Digits and the minus sign are ASCII, so each char widens to the same char16_t.
    const std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}

// The columns of one ranking message: where each of its six arrays starts.
struct RankColumnsPending {
    int places, names, intsA, intsB, wideA, wideB, percentage;
};
// The gaps give the entry counts: (416 - 12) / 4 = 101 places here and (56 - 12) / 4 = 11 in
// kResult. Entry 0 is the player's own.
constexpr RankColumnsPending kRanking{12, 416, 2436, 2840, 3244, 4052, 4860};
constexpr RankColumnsPending kResult{12, 56, 276, 320, 364, 452, 540};

// Entry i is read at the same index in every column; in a ranking, name 2 starts at 416 + 40 =
// 456. An unnamed entry keeps its place but shows -1 for the four values.
CRaidRankDialog::Row RankRowOfPending(const RankRecordPending& r, const RankColumnsPending& c, int i, bool named) {
    CRaidRankDialog::Row row;
    row[0] = NumberPending(r.At<int32_t>(c.places + 4 * i));
    row[1] = named ? r.Name(c.names + 20 * i) : u"";
    const int64_t values[4] = {r.At<int32_t>(c.intsA + 4 * i), r.At<int32_t>(c.intsB + 4 * i),
                               r.At<int64_t>(c.wideA + 8 * i), r.At<int64_t>(c.wideB + 8 * i)};
    for (int k = 0; k < 4; ++k) row[2 + k] = NumberPending(named ? values[k] : -1);
    return row;
}

}  // namespace

void CRaidRankDialog::ShowRanking(const uint8_t* record, int size) {
    const RankRecordPending r{record, size};
    const RankColumnsPending& c = kRanking;
    m_nOwnPlace = r.At<int32_t>(c.places);
    m_szOwnName = r.Name(c.names);
    m_RankingRows.clear();
    // Starts at 1 to leave out the own entry, and skips entries whose name is empty, so there may
    // be fewer than 100 rows.
    for (int i = 1; i <= 100; ++i)
        if (r.At<uint8_t>(c.names + 20 * i) != 0) m_RankingRows.push_back(RankRowOfPending(r, c, i, true));
    m_szPlace = NumberPending(m_nOwnPlace);
    m_szOwnValue = NumberPending(r.At<int64_t>(c.wideB));
    m_szPercentage = NumberPending(r.At<int32_t>(c.percentage)) + u"%";
}

void CRaidRankDialog::ShowResult(const uint8_t* record, int size) {
    const RankRecordPending r{record, size};
    const RankColumnsPending& c = kResult;
    m_ResultRows.clear();
    // Unlike the ranking, all 11 entries become rows, own and unnamed ones included, so a row's
    // index equals its entry's. The texts set below are the ones ShowRanking fills too; the later
    // call wins.
    for (int i = 0; i <= 10; ++i) m_ResultRows.push_back(RankRowOfPending(r, c, i, r.At<uint8_t>(c.names + 20 * i) != 0));
    m_szPlace = NumberPending(r.At<int32_t>(c.places));
    m_szOwnValue = NumberPending(r.At<int64_t>(c.wideB));
    m_nPercentage = r.At<int32_t>(c.percentage);
    m_szPercentage = NumberPending(m_nPercentage) + u"%";
}
