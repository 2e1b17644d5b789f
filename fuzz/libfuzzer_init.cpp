// Linked into every libFuzzer binary: `-write_seeds=DIR` writes the target's built-in seeds
// into DIR and stops, so a fuzzing run can start from them even before a corpus is committed.
// libFuzzer reads its flags after this returns, so the project's defaults are put in here.
#include <cstdlib>

#include "FuzzSeeds.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const int status = vdfuzz::WriteSeedsIfAsked(*argc, *argv);
    if (status >= 0) std::exit(status);
    vdfuzz::PutDefaultFlags(argc, argv);
    // Called before libFuzzer sets its signal handlers.
    vdfuzz::ReturnCrashSignals();
    return 0;
}
