// The launcher's command line and a renewed login key through both parsers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "scenes/CommandLine.h"

// Splits the input at its first newline into a command line and a key, then runs the launcher's
// parsers over them in one fixed sequence. The portal arguments are parsed before the key is set
// and twice after it, so the parser also meets state left by its own earlier calls.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    // The first line is the command line, the rest a renewed key.
    size_t cut = input.find('\n');
    std::string line = input.substr(0, cut);
    // Without a newline the key must be set empty here: npos + 1 wraps to 0, and substr would
    // return the whole input as key.
    std::string key = cut == std::string::npos ? std::string() : input.substr(cut + 1);

    // These globals outlive a run, so they are emptied first to keep a result from depending on
    // the previous input.
    g_szChannelServerIp.clear();
    g_szChannelServerPort.clear();
    g_szRenewedLaunchKey.clear();
    g_szCommandLine = line;
    ParseCommandLine(g_szCommandLine);
    ParsePortalArgs(g_szCommandLine);
    SetRenewedLaunchKey(key);
    ParsePortalArgs(g_szCommandLine);
    ParsePortalArgs(g_szCommandLine);
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    const char* seeds[] = {
        "KOREA 127.0.0.1 9000 ABC TEST",
        "VIETNAM 127.0.0.1 9000 ABC user x key 8 9 10 11",
        "INET t2 acct t4 key1 t6 t7 t8 t9 t10 1009\nfresh",
        "INETOFF t2 acct t4 key1 t6 t7 t8 t9 t10 1.0.0.127 9000 t13 t14 t15\nfresh",
        "BIXEL t2 acct t4 key1 t6 t7 t8 t9 t10 1021 t12 t13 1.0.0.127 7000\nfresh",
        "INETOFF a b\nk",
    };
    for (const char* s : seeds) out->emplace_back(s, s + std::char_traits<char>::length(s));
}
