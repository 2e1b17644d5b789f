/*
 * Recomputes the plain digest and collects the field's characters that differ from it.
 */
#include "support/LoginDigest.h"

#include <cstdio>
#include <cstring>

#include "core/CMD5.h"

namespace support {

std::string RecoverLoginText(int key, const char* digestField, uint32_t mask) {
    char seed[32], digest[33];
    std::snprintf(seed, sizeof seed, "%d%d", key, kLoginDigestConstant);
    CMD5 md5;
    md5.HexDigest(seed, std::strlen(seed), digest);
    std::string text;
    for (int p = 0; p < 32 && digestField[p]; ++p)
        if (digestField[p] != digest[p] || (mask & (1u << p))) text.push_back(digestField[p]);
    return text;
}

}  // namespace support
