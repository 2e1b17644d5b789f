#pragma once
// MD5 digests (RFC 1321) as lowercase hexadecimal text, and the digest field of the login
// request. The login digest only obscures the password on the wire; it is no protection.
#include <cstddef>
#include <cstdint>

// The fixed number of the login protocol mixed into the login digest; the login server
// (and our loopback login peer) use the same value.
constexpr int kLoginDigestConstant = 573;

class CMD5 {
public:
    static constexpr size_t kHexChars = 32;
    static constexpr size_t kTextChars = 1000;

    CMD5() = default;
    virtual ~CMD5() = default;

    // 32 hexadecimal characters and a NUL into out (33 bytes).
    void HexDigest(const void* data, size_t length, char* out);
    // The MD5 of the first length-in-characters bytes of the UTF-16LE text (half its bytes),
    // as wide hexadecimal text in the object's buffer.
    const char16_t* HexDigestW(const char16_t* text);
    // The digest of "<key><constant>" with the text's characters written at positions drawn
    // by the runtime's rand; bit p of mask is set where the digest already held the
    // character. out takes 33 bytes; texts longer than 32 characters are cut to 32.
    bool BuildLoginDigest(int16_t key, const char* text, char* out, uint32_t* mask);

private:
    char16_t m_szText[kTextChars] = {};
};
