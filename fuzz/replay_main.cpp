// Stand-alone driver for the fuzz targets when libFuzzer is not linked in: it runs the
// target on every corpus file or folder named on the command line and on its built-in
// seeds, then on a bounded number of pseudo-random mutations of those inputs and of random
// buffers. Sanitizers catch faults. `-write_seeds=DIR` writes the built-in seeds instead.
// Built with VD_FUZZ_WITH_LIBFUZZER, the binary is a libFuzzer one too: this driver runs only
// when the first argument is --replay, and otherwise libFuzzer's own driver takes the arguments.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "FuzzSeeds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
#ifdef VD_FUZZ_WITH_LIBFUZZER
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*callback)(const uint8_t*, size_t));
#endif

int main(int argc, char** argv) {
    if (const int status = vdfuzz::WriteSeedsIfAsked(argc, argv); status >= 0) return status;
#ifdef VD_FUZZ_WITH_LIBFUZZER
    if (argc < 2 || std::strcmp(argv[1], "--replay") != 0) {
        vdfuzz::PutDefaultFlags(&argc, &argv);
        vdfuzz::ReturnCrashSignals();
        return LLVMFuzzerRunDriver(&argc, &argv, LLVMFuzzerTestOneInput);
    }
    // The replay arguments follow the flag.
    argv[1] = argv[0];
    --argc;
    ++argv;
#endif
    long runs = 2000;
    std::vector<std::vector<uint8_t>> corpus;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "-runs=", 6) == 0) {
            runs = std::strtol(argv[i] + 6, nullptr, 10);
            continue;
        }
        vdfuzz::ReadCorpus(argv[i], &corpus);
    }
    for (auto& seed : vdfuzz::BuiltInSeeds()) corpus.push_back(std::move(seed));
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
