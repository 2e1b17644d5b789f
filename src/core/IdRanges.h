#pragma once
// Tables of id ranges: rows with `first` and `last`, sorted by id and never overlapping, so
// that a binary search finds the row of an id.
#include <algorithm>
#include <cstddef>
#include <cstdint>

template <class Row, std::size_t N>
constexpr bool IdRangesSortedApart(const Row (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].first > rows[i].last) return false;
        if (i > 0 && rows[i].first <= rows[i - 1].last) return false;
    }
    return true;
}

// The row that holds the id, or null.
template <class Row, std::size_t N>
const Row* FindIdRange(const Row (&rows)[N], int32_t id) {
    const Row* it = std::upper_bound(rows, rows + N, id, [](int32_t v, const Row& r) { return v < r.first; });
    if (it == rows) return nullptr;
    --it;
    return id <= it->last ? it : nullptr;
}
