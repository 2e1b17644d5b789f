// What both drivers of a fuzz target share: the target's built-in seeds (well-formed inputs
// written by our own writers) and the corpus folders on disk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vdfuzz {

using Input = std::vector<uint8_t>;

// The seeds the target offers through VdFuzzSeeds (none when it offers none).
std::vector<Input> BuiltInSeeds();

// Writes the built-in seeds into `dir` as seed-NN files, first removing the seed-NN files an
// earlier run left there; other files (regression inputs) stay. Returns false on a write failure.
bool WriteSeeds(const std::string& dir);

// Every regular file of a corpus folder, or the file itself when `path` names one. A missing
// or empty folder gives nothing: a new target may not have a corpus yet.
void ReadCorpus(const std::string& path, std::vector<Input>* out);

// Handles `-write_seeds=DIR` on a driver's command line: writes the seeds and says the driver
// should stop with the returned status; -1 when the flag is absent.
int WriteSeedsIfAsked(int argc, char** argv);

// Puts the libFuzzer flag the target asks for through VdFuzzFlags (none when it asks for none)
// in front of the driver's own arguments, so that a flag given on the command line still wins
// (libFuzzer keeps the last value of a flag). argv[0] stays where it is, as libFuzzer requires.
void PutDefaultFlags(int* argc, char*** argv);

// Gives the crash signals back to the default action, so that libFuzzer installs its own
// handler for them: the client's crash reporter takes them at start-up, and a crash it reports
// leaves libFuzzer no input to keep.
void ReturnCrashSignals();

}  // namespace vdfuzz

// For a target whose runs reach thousands of features (the world steppers, the typed-text
// boxes): libFuzzer's entropic schedule looks every feature of every run up in a plain list of
// its rare features, which holds every feature seen fewer than 256 times, and on these targets
// that search took a third to two thirds of each run. The plain schedule gives them 1.2 to 3
// times the runs and as much coverage; on the others it gains little or loses, so they keep the
// default.
#define VD_FUZZ_PLAIN_SCHEDULE() \
    extern "C" const char* VdFuzzFlags() { return "-entropic=0"; }
