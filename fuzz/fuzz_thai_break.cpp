// The dict.lex reader on arbitrary bytes, then the breaker and the matcher over any text.
// Input: a 16-bit dictionary length, the dictionary image, then the text.
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/ThaiWordBreak.h"
#include "support/ThaiDictWriter.h"

// Splits each input into a dictionary and a text, and runs the breaker and matcher whatever the
// load made of the image. A broken count or length total traps, so the fuzzer records it as a
// crash. The seeds follow the same layout.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // Low byte first: 2C 01 gives 300.
    size_t dictLen = data[0] | (data[1] << 8);
    data += 2;
    size -= 2;
    // A length past the end takes all the remaining bytes, leaving the text empty.
    if (dictLen > size) dictLen = size;
    LoadThaiDictionaryImage(data, dictLen);
    const std::vector<char> text(data + dictLen, data + size);
    for (int capacity : {1, 3, 1024}) {
        std::vector<uint8_t> out(static_cast<size_t>(capacity) + 1);
        const int n = ThaiWordBreak(text.data(), static_cast<int>(text.size()), out.data(), capacity);
        if (n < 0 || n > capacity) __builtin_trap();
        size_t sum = 0;
        for (int i = 0; i < n && i < capacity; ++i) sum += out[static_cast<size_t>(i)];
        // The entries are piece lengths, so together they cannot exceed the text, even when
        // capacity cuts the list short.
        if (sum > text.size()) __builtin_trap();
    }
    const auto* p = reinterpret_cast<const uint8_t*>(text.data());
    // Includes the end position, where the range is empty.
    for (size_t i = 0; i <= text.size() && i < 64; ++i) (void)ThaiMatchLength(p + i, p + text.size());
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    for (bool chains : {true, false}) {
        const std::vector<uint8_t> dict = fixture::ThaiDictFile(fixture::SampleThaiWords(), chains);
        std::vector<uint8_t> seed = {static_cast<uint8_t>(dict.size()), static_cast<uint8_t>(dict.size() >> 8)};
        seed.insert(seed.end(), dict.begin(), dict.end());
        const char* text = "\xA1\xD2\xC3\xE0\xC5\xE8\xB9 abc \xCA\xC7\xD1\xCA\xB4\xD5(\xA4\xB9)?";
        seed.insert(seed.end(), text, text + std::strlen(text));
        out->push_back(seed);
    }
}
