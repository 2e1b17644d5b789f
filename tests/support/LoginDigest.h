#pragma once
// The login server's side of the login digest: the text the client mixed into the digest of
// "<key><constant>", recovered from the digest field and the mask.
#include <cstdint>
#include <string>

namespace support {

std::string RecoverLoginText(int key, const char* digestField, uint32_t mask);

}  // namespace support
