/*
 * Joins a fuzz driver to its target through two optional hooks, one giving seeds and one a flag,
 * and moves inputs between memory and disk. WriteSeedsIfAsked looks for the flag and hands its
 * folder to WriteSeeds, which takes the inputs from BuiltInSeeds; ReadCorpus loads inputs back
 * from such a folder. PutDefaultFlags and ReturnCrashSignals prepare the arguments and signal
 * handlers for libFuzzer.
 */
#include "FuzzSeeds.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

// Weak, so a target that defines neither hook still links. The missing function's address is then
// null, which is why each is tested before its call.
extern "C" __attribute__((weak)) void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out);
extern "C" __attribute__((weak)) const char* VdFuzzFlags();

namespace vdfuzz {

namespace fs = std::filesystem;

namespace {
constexpr const char kSeedPrefix[] = "seed-";
constexpr const char kWriteFlag[] = "-write_seeds=";
}  // namespace

std::vector<Input> BuiltInSeeds() {
    std::vector<Input> seeds;
    if (VdFuzzSeeds) VdFuzzSeeds(&seeds);
    return seeds;
}

bool WriteSeeds(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return false;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        // rfind from position 0 is a starts-with test: "seed-03" is removed, "old-seed-03" stays.
        if (entry.is_regular_file() && entry.path().filename().string().rfind(kSeedPrefix, 0) == 0)
            fs::remove(entry.path(), ec);
    }
    const std::vector<Input> seeds = BuiltInSeeds();
    for (size_t i = 0; i < seeds.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%02zu", kSeedPrefix, i);
        std::ofstream out(fs::path(dir) / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(seeds[i].data()), static_cast<std::streamsize>(seeds[i].size()));
        // A failed open leaves the stream failed through the write, so this one test covers both.
        if (!out) return false;
    }
    return true;
}

void ReadCorpus(const std::string& path, std::vector<Input>* out) {
    std::error_code ec;
    std::vector<fs::path> files;
    // With an error_code a missing path answers false instead of throwing, and out stays
    // unchanged.
    if (fs::is_directory(path, ec)) {
        for (const auto& entry : fs::directory_iterator(path, ec))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());  // the same order on every run
    } else if (fs::is_regular_file(path, ec)) {
        files.emplace_back(path);
    }
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        out->emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
}

int WriteSeedsIfAsked(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kWriteFlag, sizeof kWriteFlag - 1) != 0) continue;
        // sizeof counts the closing zero, hence the - 1: "-write_seeds=out" is cut after 13
        // characters and leaves "out".
        const std::string dir = argv[i] + sizeof kWriteFlag - 1;
        if (!WriteSeeds(dir)) {
            std::fprintf(stderr, "cannot write the seeds into %s\n", dir.c_str());
            return 1;
        }
        std::printf("%zu seeds written into %s\n", BuiltInSeeds().size(), dir.c_str());
        return 0;
    }
    return -1;
}

void PutDefaultFlags(int* argc, char*** argv) {
    // Static because the caller's argv points into this vector after the return.
    static std::vector<char*> args;
    args.clear();
    args.push_back((*argv)[0]);
    if (VdFuzzFlags) args.push_back(const_cast<char*>(VdFuzzFlags()));
    for (int i = 1; i < *argc; ++i) args.push_back((*argv)[i]);
    *argc = static_cast<int>(args.size());
    // Added after argc is taken, since argv[argc] must be null and is not counted, and before
    // data(), since growth can move the buffer.
    args.push_back(nullptr);
    *argv = args.data();
}

void ReturnCrashSignals() {
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        struct sigaction sa {};
        sa.sa_handler = SIG_DFL;
        sigemptyset(&sa.sa_mask);
        sigaction(sig, &sa, nullptr);
    }
}

}  // namespace vdfuzz
