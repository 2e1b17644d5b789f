// TODO(core): replaced by the loaded list of named records.
#include "core/NamedRecordsPending.h"

#include <map>
#include <string>

namespace {
// The map is a local static, built on first use, so a call made during another file's static
// initialisation still finds it ready.
std::map<int32_t, std::u16string>& EntryNames() {
    static std::map<int32_t, std::u16string> names;
    return names;
}
}  // namespace

void GetEntryNameById(int32_t value, char16_t* out, size_t cap) {
    if (!out || cap == 0) return;
    out[0] = 0;
    const auto it = EntryNames().find(value);
    if (it == EntryNames().end()) return;
    // One unit is kept for the terminator: with cap 4, a six-unit name is cut to three.
    const size_t n = it->second.size() < cap - 1 ? it->second.size() : cap - 1;
    it->second.copy(out, n);
    out[n] = 0;
}

void SetEntryNamePending(int32_t id, const char16_t* name) { EntryNames()[id] = name ? name : u""; }
void ResetEntryNamesPending() { EntryNames().clear(); }
