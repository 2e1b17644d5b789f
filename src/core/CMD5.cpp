/*
 * Makes lowercase hexadecimal MD5 text with nettle, then builds a wide-character form and a login
 * field on top of it. Both go through HexDigest, which passes the 16 raw bytes to ToHex. The wide
 * text lives in the object's own buffer, so the next HexDigestW call on that object overwrites it.
 */
#include "core/CMD5.h"

#include <nettle/md5.h>

#include <algorithm>
#include <cstring>

#include "platform/Crt.h"
#include "platform/Format.h"

namespace {

void ToHex(const uint8_t (&digest)[MD5_DIGEST_SIZE], char* out) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (size_t i = 0; i < MD5_DIGEST_SIZE; ++i) {
        // High nibble first: byte 0x3f becomes "3f".
        out[i * 2] = kHex[digest[i] >> 4];
        out[i * 2 + 1] = kHex[digest[i] & 15];
    }
    out[CMD5::kHexChars] = '\0';
}

}  // namespace

void CMD5::HexDigest(const void* data, size_t length, char* out) {
    md5_ctx ctx;
    md5_init(&ctx);
    // data may be null when length is 0; the result is then the digest of no bytes.
    if (length) md5_update(&ctx, length, static_cast<const uint8_t*>(data));
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&ctx, MD5_DIGEST_SIZE, digest);
    ToHex(digest, out);
}

const char16_t* CMD5::HexDigestW(const char16_t* text) {
    std::memset(m_szText, 0, sizeof m_szText);
    size_t chars = 0;
    while (text && text[chars]) ++chars;
    // The UTF-16LE bytes of the text, of which only the first half are digested.
    uint8_t bytes[kTextChars * 2];
    size_t n = std::min(chars, kTextChars);
    for (size_t i = 0; i < n; ++i) {
        bytes[i * 2] = static_cast<uint8_t>(text[i] & 0xFF);
        bytes[i * 2 + 1] = static_cast<uint8_t>(text[i] >> 8);
    }
    char hex[kHexChars + 1];
    // n counts characters but is passed as bytes: "abcd" digests 61 00 62 00.
    HexDigest(bytes, n, hex);
    for (size_t i = 0; i < kHexChars; ++i) m_szText[i] = static_cast<char16_t>(hex[i]);
    return m_szText;
}

bool CMD5::BuildLoginDigest(int16_t key, const char* text, char* out, uint32_t* mask) {
    char seed[32] = {};
    plat::FormatA(seed, sizeof seed, "%d%d", static_cast<int>(key), kLoginDigestConstant);
    HexDigest(seed, std::strlen(seed), out);

    int positions[kHexChars];
    for (int i = 0; i < static_cast<int>(kHexChars); ++i) positions[i] = i;
    // The runtime's random_shuffle: position i swaps with one of 0..i.
    for (int i = 1; i < static_cast<int>(kHexChars); ++i) std::swap(positions[i], positions[plat::Rand() % (i + 1)]);

    size_t n = text ? std::min(std::strlen(text), kHexChars) : 0;
    // Sorting keeps the characters in text order: drawn positions 20, 3, 11 are filled as 3, 11,
    // 20.
    std::sort(positions, positions + n);
    for (size_t i = 0; i < n; ++i) {
        int p = positions[i];
        // Bits are only ORed in, so those already set in mask stay set.
        if (out[p] == text[i] && mask) *mask |= 1u << p;
        out[p] = text[i];
    }
    return true;
}
