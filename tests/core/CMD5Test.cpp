/*
 * Checks CMD5 first as a plain digest and then as the builder of the login digest. SeedDigest
 * works out the untouched digest for a key through HexDigest, and the login tests compare
 * BuildLoginDigest's output with it position by position. The text characters replace digest
 * characters at random positions, and the mask marks those that cannot be told from the digest.
 * RecoverLoginText plays the receiving side, which needs the key, the output and the mask.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/CMD5.h"
#include "platform/Crt.h"
#include "support/LoginDigest.h"

namespace {

TEST(CMD5, HexDigestGivesTheRfcValues) {
    struct Case {
        const char* data;
        const char* hex;
    };
    for (Case c : {Case{"", "d41d8cd98f00b204e9800998ecf8427e"}, Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                   Case{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"}}) {
        CMD5 md5;
        char out[33];
        // The buffer starts full of 'x', so a missing terminator after the 32 digits would make
        // the comparison fail.
        std::memset(out, 'x', sizeof out);
        md5.HexDigest(c.data, std::strlen(c.data), out);
        EXPECT_STREQ(out, c.hex) << c.data;
    }
}

TEST(CMD5, HexDigestWDigestsOnlyHalfTheTextBytes) {
    CMD5 md5, narrow;
    char expect[33];
    // "abc" is 61 00 62 00 63 00 in UTF-16. The digest takes as many bytes as there are
    // characters, three, and so ends after the 'b'.
    const uint8_t bytes[] = {0x61, 0x00, 0x62};
    narrow.HexDigest(bytes, 3, expect);
    const char16_t* hex = md5.HexDigestW(u"abc");
    EXPECT_EQ(std::u16string(hex), std::u16string(expect, expect + 32));
    // Not the digest of "abc" itself, nor of all six bytes.
    EXPECT_NE(std::u16string(hex), u"900150983cd24fb0d6963f7d28e17f72");
}

// The key and the constant are written as decimal digits with nothing between them, and the hex
// digest of that text is what BuildLoginDigest starts from.
std::string SeedDigest(int key) {
    CMD5 md5;
    char seed[32], hex[33];
    std::snprintf(seed, sizeof seed, "%d%d", key, kLoginDigestConstant);
    md5.HexDigest(seed, std::strlen(seed), hex);
    return hex;
}

TEST(CMD5, AnEmptyTextLeavesTheDigestAndAClearMask) {
    CMD5 md5;
    char out[33];
    uint32_t mask = 0;
    EXPECT_TRUE(md5.BuildLoginDigest(4321, "", out, &mask));
    EXPECT_EQ(std::string(out), SeedDigest(4321));
    EXPECT_EQ(mask, 0u);
}

TEST(CMD5, TheTextLandsAtIncreasingPositionsAndThePeerRecoversIt) {
    for (const char* text : {"a", "pass", "0123456789abcdef", "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ"}) {
        for (int seed : {1, 77, 9999}) {
            // The positions come from this generator. Fixed seeds give different placements that
            // repeat on every run.
            plat::Srand(static_cast<uint32_t>(seed));
            CMD5 md5;
            char out[33];
            uint32_t mask = 0;
            md5.BuildLoginDigest(1234, text, out, &mask);
            ASSERT_EQ(std::strlen(out), 32u);
            std::string digest = SeedDigest(1234);
            // Every position either keeps the digest or holds a text character; mask bits only
            // where the digest already held it.
            size_t changed = 0;
            for (int p = 0; p < 32; ++p) {
                if (out[p] != digest[p]) ++changed;
                // A text character equal to the digest at its position leaves no visible change,
                // so the receiver could not find it without this bit. For the same reason fewer
                // positions may change than the text has characters.
                if (mask & (1u << p)) {
                    EXPECT_EQ(out[p], digest[p]);
                }
            }
            EXPECT_LE(changed, std::strlen(text));
            EXPECT_EQ(support::RecoverLoginText(1234, out, mask), text) << text << " seed " << seed;
        }
    }
}

TEST(CMD5, ACharacterEqualToTheDigestSetsItsMaskBit) {
    // A text of 32 characters fills every position: each one equal to the digest sets its bit.
    std::string digest = SeedDigest(1000);
    CMD5 md5;
    char out[33];
    uint32_t mask = 0;
    plat::Srand(5);
    md5.BuildLoginDigest(1000, digest.c_str(), out, &mask);
    EXPECT_EQ(std::string(out), digest);
    EXPECT_EQ(mask, 0xFFFFFFFFu);
}

TEST(CMD5, ALongerTextIsCutToThirtyTwo) {
    CMD5 md5;
    char out[33];
    uint32_t mask = 0;
    // 'Q' is not a hex digit, so 32 of them in the output prove that every position was replaced
    // and the last 8 characters dropped.
    std::string text(40, 'Q');
    md5.BuildLoginDigest(2000, text.c_str(), out, &mask);
    EXPECT_EQ(std::string(out), std::string(32, 'Q'));
}

}  // namespace
