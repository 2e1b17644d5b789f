#pragma once
// The built-in chat emoticon keywords: four lists (one per tab of the emoticon settings
// window), each entry an emoticon id with its keyword.
#include <cstddef>
#include <cstdint>

#include "data/CGrowArray.h"

struct EmoticonWord {
    int32_t id = 0;
    char16_t keyword[31] = {};  // at most 30 units
    int32_t value1 = 0;
    int32_t value2 = 0;
};

class CEmoticonWordTable {
public:
    static constexpr int kLists = 4;

    bool Load(const char16_t* path);
    // False, lists unchanged, when a count cannot be held by the bytes that follow it.
    bool LoadBytes(const uint8_t* data, size_t size);

    // The first entry (lists 1-4, file order) whose keyword occurs in text, ignoring case.
    const EmoticonWord* FindInText(const char16_t* text) const;
    const EmoticonWord* FindById(int32_t id) const;
    // True when text is empty or equals no non-empty keyword, ignoring case.
    bool IsTextFree(const char16_t* text) const;

    const CGrowArray<EmoticonWord>& List(int k) const { return m_Lists[k]; }

private:
    CGrowArray<EmoticonWord> m_Lists[kLists];
};

extern CEmoticonWordTable g_EmoticonWordTable;
