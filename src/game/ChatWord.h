#pragma once
// The words of a typed chat line as a formatted scan with "%s" takes them: runs of characters
// between blanks.
#include <string>

inline bool IsChatBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// The next word from at on; at is left after it.
inline std::u16string NextChatWord(const char16_t*& at) {
    while (*at && IsChatBlank(*at)) ++at;
    const char16_t* start = at;
    while (*at && !IsChatBlank(*at)) ++at;
    return std::u16string(start, at);
}
