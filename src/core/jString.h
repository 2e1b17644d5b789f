#pragma once
// The engine's fixed-capacity wide string: 160 UTF-16 units inside the object (159 and the
// terminator), never allocating. A text that would not fit is cut at 159 units (a surrogate
// pair is not split). The two links serve only while the string is an element of a jList.
#include <cstddef>

class jString {
public:
    static constexpr size_t kCapacity = 160;

    jString();
    jString(const char16_t* text);  // NOLINT: converting, as the engine's own string
    jString(const jString& other);
    ~jString();

    void Clear();
    void Set(const char16_t* text);
    jString& operator=(const char16_t* text);
    jString& operator=(const jString& other);
    jString& operator+=(const char16_t* text);
    jString& operator+=(const jString& other);

    void StripPath();
    void ToForwardSlashes();
    void SetExtension(const char16_t* ext);

    const char16_t* c_str() const { return m_szText; }
    operator const char16_t*() const { return m_szText; }
    size_t Length() const;
    bool IsEmpty() const { return m_szText[0] == 0; }

    char16_t m_szText[kCapacity];
    jString* m_pNext = nullptr;
    jString* m_pPrev = nullptr;

private:
    // Writes text at position pos, cut to fit, with its terminator; returns units written.
    size_t CopyAt(size_t pos, const char16_t* text);
};
