// The text list's line splitting on arbitrary (network) lines: UTF-16 units of any value,
// line feeds anywhere, no terminator within the scan limit; the item cap and the cut hold.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gui/CGUIListBox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CGUIListBox list;
    std::vector<char16_t> text(size / 2 + 1, 0);
    std::memcpy(text.data(), data, size / 2 * 2);
    list.AddText(text.data(), 0xFFFFFFFFu, 0);
    if (size & 1) list.InsertText(list.GetSize() / 2, text.data(), 0xFF00FF00u, 1);
    if (list.GetSize() > 300) list.RemoveAllItems();
    for (int i = 0; i < list.GetSize(); ++i) {
        const ListBoxItem* item = list.GetItem(i);
        size_t n = 0;
        while (item->strText[n]) ++n;
        if (n > static_cast<size_t>(CGUIListBox::kMaxItemText)) std::abort();
        for (size_t j = 0; j < n; ++j)
            if (item->strText[j] == u'\n') std::abort();
    }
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
