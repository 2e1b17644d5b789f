#pragma once
// TODO(data): the word lists of the client data (CWordFilter) replace this.
#include <string>
#include <vector>

class CWordFilter {
public:
    // 1 when the text is empty or equals (ignoring case) no entry of the word lists, else 0.
    static int IsAllowed(const char16_t* text);
    // The entries; none until the word-list data is read.
    static std::vector<std::u16string> s_Words;
};
