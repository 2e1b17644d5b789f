// The emoticon key file on arbitrary bytes: every lookup on what was read, then a save that
// must read back to the same table.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/EmoticonKeyTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EmoticonKeyTable t;
    t.LoadBytes(data, size);
    size_t entries = 0;
    for (const auto& list : t.m_vecCheat) {
        entries += list.size();
        for (const EmoticonCheat& e : list) {
            if (e.TextLength() > 11) std::abort();
            (void)t.FindById(e.m_nEmoticonId);
            (void)t.IsTextFree(e.m_szText);
        }
    }
    // Each entry takes 66 bytes of the file: no count can claim more than it holds.
    if (entries * EmoticonKeyTable::kEntryBytes > size) std::abort();
    std::u16string typed;
    for (size_t i = 0; i < size && i < 400; i += 2) typed += static_cast<char16_t>(data[i] | (i + 1 < size ? data[i + 1] << 8 : 0));
    (void)t.FindByText(typed.c_str());
    (void)t.ClearList(static_cast<int32_t>(size % 7) - 1);
    const std::vector<uint8_t> saved = t.SaveBytes();
    EmoticonKeyTable back;
    back.LoadBytes(saved.data(), saved.size());
    for (int k = 0; k < EmoticonKeyTable::kQuickKeys; ++k)
        if (back.m_anQuickKey[k] != t.m_anQuickKey[k]) std::abort();
    for (int k = 0; k < EmoticonKeyTable::kLists; ++k) {
        if (back.m_vecCheat[k].size() != t.m_vecCheat[k].size()) std::abort();
        for (size_t i = 0; i < back.m_vecCheat[k].size(); ++i)
            if (!(back.m_vecCheat[k][i] == t.m_vecCheat[k][i])) std::abort();
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    EmoticonKeyTable t;
    t.m_anQuickKey[0] = 6110001;
    t.m_anQuickKey[6] = 6140006;
    t.AddEntry(0, EmoticonCheat(6110021, u"lol"));
    t.AddEntry(2, EmoticonCheat(6120015, u"HI"));
    t.AddEntry(3, EmoticonCheat(6130001, u"abcdefghijk"));
    out->push_back(t.SaveBytes());
    std::vector<uint8_t> cut = t.SaveBytes();
    cut.resize(cut.size() - 40);
    out->push_back(cut);
    out->push_back({});
}
