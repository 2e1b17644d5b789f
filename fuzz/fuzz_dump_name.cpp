// The crash report name over any launcher token and account bytes: the name keeps to the
// safe characters, stays in its folder and always fits.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/MiniDumper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    // The signed cast makes a nation byte above 0x7F negative: 0xFF becomes -1.
    const int nation = static_cast<int8_t>(data[0]);
    const intptr_t address = static_cast<intptr_t>(static_cast<int32_t>(data[1] << 24 | data[2] << 16 | data[3]));
    data += 4;
    size -= 4;
    // Neither half ends in a NUL, so both lengths go to the builder. An odd byte falls to the
    // account: five bytes split into 2 and 3.
    const size_t split = size / 2;
    const char* token = reinterpret_cast<const char*>(data);
    const char* account = token + split;
    for (size_t cap : {size_t{MiniDumper::kNameBytes}, size_t{24}, size_t{1}}) {
        char out[MiniDumper::kNameBytes];
        // The fill holds no zero, so strlen matches n only if the builder wrote its own
        // terminator. 0x7F is also outside the accepted set, which exposes a counted byte that was
        // never written.
        std::memset(out, 0x7F, sizeof out);
        size_t n = MiniDumper::BuildDumpName(out, cap, nation, address, token, split, 1, 2, 3, 4, account, size - split);
        // With a cap of 1 this leaves only the empty name, n = 0.
        if (n >= cap || std::strlen(out) != n) std::abort();
        if (cap == MiniDumper::kNameBytes && n == 0) std::abort();  // 32-byte parts always fit
        for (size_t i = 0; i < n; ++i) {
            char c = out[i];
            bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '-' || c == '.';
            if (!ok) std::abort();
        }
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    auto add = [&](const std::string& s) { out->emplace_back(s.begin(), s.end()); };
    // The explicit length keeps the header's zero byte, where a plain literal would end.
    add(std::string("\x02\x00\x40\x10", 4) + "TA");
    add(std::string("\x00\xff\xff\xff", 4) + "T\r\n/../acc");
    add(std::string("\x05\x01\x02\x03", 4) + std::string(200, 'z'));
}
