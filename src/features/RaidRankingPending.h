#pragma once
// TODO(features): the raid ranking dialog replaces this. Until it is built the two ranking
// messages fill its rows and statics here as the dialog would show them (list 71976 or 71977,
// statics 71983, 71982 and 71974), and nothing is drawn.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CRaidRankDialog {
public:
    // One list row: place, name, the two ints and the two 64-bit values as shown.
    using Row = std::array<std::u16string, 6>;
    static constexpr int kRankingBytes = 4864, kResultBytes = 544;

    // Message 1844: element 0 is the own entry, elements 1-100 the ranking; a row without a
    // name is left out. Reads at most size bytes of the record (what did not arrive reads 0).
    void ShowRanking(const uint8_t* record, int size);
    // Message 1845: eleven rows from elements 0-10, the place always and the rest only with a
    // name (-1 otherwise); the percentage is kept.
    void ShowResult(const uint8_t* record, int size);

    static bool Exists() { return s_pDialog != nullptr; }
    static inline CRaidRankDialog* s_pDialog = nullptr;

    std::vector<Row> m_RankingRows;  // list 71976
    std::vector<Row> m_ResultRows;   // list 71977
    std::u16string m_szOwnName;
    int32_t m_nOwnPlace = 0;
    std::u16string m_szPlace, m_szOwnValue, m_szPercentage;  // statics 71983, 71982, 71974
    int32_t m_nPercentage = 0;
};
