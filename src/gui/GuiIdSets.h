#pragma once
// Sets of dialog and control ids the per-id rules read: single ids and inclusive ranges.
#include <initializer_list>

struct GuiIdRange {
    int first, last;
};

// True when id lies in one of the ranges (a single id is a range of one).
inline bool InIdSet(int id, std::initializer_list<GuiIdRange> set) {
    for (const GuiIdRange& r : set)
        if (id >= r.first && id <= r.last) return true;
    return false;
}
template <size_t N>
bool InIdSet(int id, const GuiIdRange (&set)[N]) {
    for (const GuiIdRange& r : set)
        if (id >= r.first && id <= r.last) return true;
    return false;
}
