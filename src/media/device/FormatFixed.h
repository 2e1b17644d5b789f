#pragma once
// printf-style formatting of a data text (a string-table pattern) into a fixed buffer, for the
// texts that are rebuilt every drawn frame: nothing is allocated. The pattern's directives must
// match the given arguments one for one: a whole number for %d %i %u %x %X %o %c, a real for
// %f %F %e %E %g %G, a text for %s %S. When they do not (a directive too many or too few, or of
// the other kind), the pattern is shown as it stands and the mismatch is logged once per
// pattern, so a bad text can neither read arguments that were not given nor fill the log.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

struct FixedArg {
    enum class Kind : uint8_t { Whole, Real, Text };
    Kind kind;
    int64_t whole = 0;
    double real = 0;
    std::u16string_view text;

    FixedArg(int v) : kind(Kind::Whole), whole(v) {}
    FixedArg(unsigned v) : kind(Kind::Whole), whole(v) {}
    FixedArg(long v) : kind(Kind::Whole), whole(v) {}
    FixedArg(unsigned long v) : kind(Kind::Whole), whole(static_cast<int64_t>(v)) {}
    FixedArg(long long v) : kind(Kind::Whole), whole(v) {}
    FixedArg(unsigned long long v) : kind(Kind::Whole), whole(static_cast<int64_t>(v)) {}
    FixedArg(double v) : kind(Kind::Real), real(v) {}
    FixedArg(const char16_t* v) : kind(Kind::Text), text(v ? std::u16string_view(v) : std::u16string_view()) {}
    FixedArg(std::u16string_view v) : kind(Kind::Text), text(v) {}
    FixedArg(const std::u16string& v) : kind(Kind::Text), text(v) {}
};

class FixedText {
public:
    static constexpr int kCapacity = 512;  // characters, the terminating NUL not counted

    FixedText() { m_sz[0] = 0; }
    const char16_t* c_str() const { return m_sz; }
    int size() const { return m_nLength; }
    bool empty() const { return m_nLength == 0; }
    std::u16string_view view() const { return {m_sz, static_cast<size_t>(m_nLength)}; }

    // The pattern with its directives replaced; false (and the pattern itself, logged once)
    // when the directives do not match the arguments. Output past the capacity is cut.
    bool Format(std::u16string_view pattern, std::initializer_list<FixedArg> args);
    // The text as it is, cut at the capacity.
    void Assign(std::u16string_view text);
    // Appends, cut at the capacity.
    void Append(std::u16string_view text);
    void Clear() {
        m_nLength = 0;
        m_sz[0] = 0;
    }

private:
    bool Put(char16_t c);
    char16_t m_sz[kCapacity + 1];
    int m_nLength = 0;
};

// Forgets which patterns were logged (tests that watch the log).
void ResetFormatFixedLogForTest();
