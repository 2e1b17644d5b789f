#include "core/jString.h"

#include <cstring>

jString::jString() { Clear(); }

jString::jString(const char16_t* text) { Set(text); }

jString::jString(const jString& other) { Set(other.m_szText); }

// Nothing to clear: the text lives in the object. Arrays of records with names (the project
// lists at their capacities) are dropped without writing every unit again.
jString::~jString() = default;

// A run of wide stores under GCC: it turns a memset of this size into a string-store
// instruction whose start-up costs more than the stores, and would turn the plain loop into that
// memset again. Under clang the memset serves: its fuzzing build would trace every turn of the
// loop, 160 a string.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("no-tree-loop-distribute-patterns")))
void jString::Clear() {
    for (char16_t& u : m_szText) u = 0;
}
#else
void jString::Clear() { std::memset(m_szText, 0, sizeof m_szText); }
#endif

size_t jString::Length() const {
    size_t n = 0;
    while (n < kCapacity && m_szText[n]) ++n;
    return n;
}

size_t jString::CopyAt(size_t pos, const char16_t* text) {
    if (pos >= kCapacity) pos = kCapacity - 1;
    // Through a temporary: the text may be part of this string.
    char16_t tmp[kCapacity];
    size_t n = 0;
    if (text)
        while (pos + n + 1 < kCapacity && text[n]) {
            tmp[n] = text[n];
            ++n;
        }
    if (text && text[n] && n > 0 && tmp[n - 1] >= 0xD800 && tmp[n - 1] <= 0xDBFF) --n;
    std::memcpy(m_szText + pos, tmp, n * sizeof(char16_t));
    m_szText[pos + n] = 0;
    return n;
}

void jString::Set(const char16_t* text) {
    if (text >= m_szText && text < m_szText + kCapacity) {
        jString copy;
        copy.CopyAt(0, text);
        Clear();
        CopyAt(0, copy.m_szText);
        return;
    }
    Clear();
    CopyAt(0, text);
}

jString& jString::operator=(const char16_t* text) {
    if (text) CopyAt(0, text);
    else m_szText[0] = 0;
    return *this;
}

jString& jString::operator=(const jString& other) {
    if (this != &other) CopyAt(0, other.m_szText);
    return *this;
}

jString& jString::operator+=(const char16_t* text) {
    if (text) CopyAt(Length(), text);
    return *this;
}

jString& jString::operator+=(const jString& other) { return *this += other.m_szText; }

void jString::StripPath() {
    size_t n = Length();
    for (size_t i = n; i-- > 0;) {
        if (m_szText[i] == u'/' || m_szText[i] == u'\\') {
            CopyAt(0, m_szText + i + 1);
            return;
        }
    }
}

void jString::ToForwardSlashes() {
    for (size_t i = 0; i < kCapacity && m_szText[i]; ++i)
        if (m_szText[i] == u'\\') m_szText[i] = u'/';
}

void jString::SetExtension(const char16_t* ext) {
    size_t n = Length();
    for (size_t i = n; i-- > 0;) {
        if (m_szText[i] == u'.') {
            CopyAt(i + 1, ext ? ext : u"");
            return;
        }
    }
}
