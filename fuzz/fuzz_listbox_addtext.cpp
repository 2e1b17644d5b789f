// The text list's line splitting on arbitrary (network) lines: UTF-16 units of any value,
// line feeds anywhere, no terminator within the scan limit; the item cap and the cut hold.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gui/CGUIListBox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each input starts from an empty list and leaves it empty, so that it frees what it took
    // (an input that keeps memory makes the fuzzer search the heap for a leak after it) and
    // replays alone; the item cap is reached by an input of more than 101 lines. Units past
    // the scan limit are never read, so longer inputs are cut there.
    static CGUIListBox list;
    const bool insert = size & 1;
    const size_t units = std::min(size / 2, static_cast<size_t>(CGUIListBox::kMaxScan) + 1);
    std::vector<char16_t> text(units + 1, 0);
    std::memcpy(text.data(), data, units * 2);
    list.AddText(text.data(), 0xFFFFFFFFu, 0);
    if (insert) list.InsertText(list.GetSize() / 2, text.data(), 0xFF00FF00u, 1);
    for (int i = 0; i < list.GetSize(); ++i) {
        const ListBoxItem* item = list.GetItem(i);
        size_t n = 0;
        while (item->strText[n]) ++n;
        if (n > static_cast<size_t>(CGUIListBox::kMaxItemText)) std::abort();
        for (size_t j = 0; j < n; ++j)
            if (item->strText[j] == u'\n') std::abort();
    }
    list.RemoveAllItems();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    const char16_t* seeds[] = {u"a\nb", u"\n\nx", u"Abc : hello\n[Tag]Def : hi\n", u"a\r\nb\n"};
    for (const char16_t* s : seeds) {
        size_t n = 0;
        while (s[n]) ++n;
        const auto* p = reinterpret_cast<const uint8_t*>(s);
        out->emplace_back(p, p + n * 2);
    }
    out->emplace_back(std::vector<uint8_t>(4000, 'a'));
}
