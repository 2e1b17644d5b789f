// Stand-alone driver for the fuzz targets when libFuzzer is not linked in: it runs the
// target on every file named on the command line (a corpus), then on a bounded number of
// pseudo-random mutations of those inputs and of random buffers. Sanitizers catch faults.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Optional seeds a target can offer (well-formed inputs written by our own writers).
extern "C" __attribute__((weak)) void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out);

int main(int argc, char** argv) {
    long runs = 2000;
    std::vector<std::vector<uint8_t>> corpus;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "-runs=", 6) == 0) {
            runs = std::strtol(argv[i] + 6, nullptr, 10);
            continue;
        }
        std::ifstream in(argv[i], std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (VdFuzzSeeds) VdFuzzSeeds(&corpus);
    for (auto& c : corpus) LLVMFuzzerTestOneInput(c.data(), c.size());

    std::mt19937 rng(12345);
    std::vector<uint8_t> buf;
    for (long r = 0; r < runs; ++r) {
        if (!corpus.empty() && (r % 4) != 3) {
            buf = corpus[rng() % corpus.size()];
            int edits = 1 + rng() % 8;
            for (int e = 0; e < edits && !buf.empty(); ++e) {
                size_t at = rng() % buf.size();
                switch (rng() % 4) {
                case 0: buf[at] = static_cast<uint8_t>(rng()); break;
                case 1: buf[at] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;
                case 2: buf.resize(at); break;
                default: buf[at] = (rng() & 1) ? 0xFF : 0x00; break;
                }
            }
        } else {
            buf.resize(rng() % 512);
            for (auto& b : buf) b = static_cast<uint8_t>(rng());
        }
        LLVMFuzzerTestOneInput(buf.data(), buf.size());
    }
    std::printf("%zu corpus inputs and %ld generated inputs ran cleanly\n", corpus.size(), runs);
    return 0;
}
