// The settings files read at start-up, through the readers the start-up calls: the font sizes
// of Font.cfg, the UDP gateway settings, and Launch.cfg for the portal's launch-line rewrite
// and the start-up key pair. The first byte picks the file, the rest is its content. Whatever
// a file holds, the values read stay what their readers promise.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/WinMain.h"
#include "core/Edition.h"
#include "core/ResourceConfig.h"
#include "net/CPacketCipher.h"
#include "net/CUdpClient.h"
#include "platform/FileSystem.h"
#include "support/FixtureDir.h"
#include "support/MemoryFile.h"

namespace {

enum Pick : uint8_t { kPickFont, kPickUdp, kPickLaunch, kPicks };

// ./Config/Launch.cfg is read from the working folder: a folder whose Config/Launch.cfg is a
// link to the one file in memory, the working folder only while an input runs (the fuzzer's
// own paths are relative to its own).
struct Folder {
    fixture::FixtureDir dir{"fuzzcfg"};
    fixture::MemoryFile scratch;
    std::filesystem::path home = std::filesystem::current_path();
    Folder() {
        std::filesystem::create_directories(dir.Path() / "Config");
        std::filesystem::create_symlink(scratch.Path(), dir.Path() / "Config" / "Launch.cfg");
    }
};

struct InFolder {
    explicit InFolder(const Folder& f) : folder(f) { std::filesystem::current_path(f.dir.Path()); }
    ~InFolder() { std::filesystem::current_path(folder.home); }
    const Folder& folder;
};

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Folder folder;
    static const std::u16string path = plat::fs::PathFromUtf8(folder.scratch.Path());
    if (size < 1) return 0;
    folder.scratch.Write(data + 1, size - 1);
    switch (data[0] % kPicks) {
    case kPickFont: {
        CFontCfg cfg(path);
        cfg.Read();
        break;
    }
    case kPickUdp: {
        CUdpClient& udp = g_UdpClient;
        udp.LoadSettings(folder.scratch.Path().c_str());
        // The fallback kept is always a dotted address that fits its field.
        if (std::strlen(udp.m_szGatewayFallback) >= sizeof udp.m_szGatewayFallback) std::abort();
        break;
    }
    case kPickLaunch: {
        const uint32_t keys[2] = {g_StartupKeyB[0], g_StartupKeyB[1]};
        InFolder in(folder);
        ReadStartupKeyPair();
        const std::string line(reinterpret_cast<const char*>(data + 1), size - 1);
        const std::string rewritten = RewritePortalLine("QTR_GG " + line.substr(0, line.find('\0')));
        if (rewritten.rfind("QTR ", 0) != 0) std::abort();
        g_StartupKeyB[0] = keys[0];
        g_StartupKeyB[1] = keys[1];
        break;
    }
    default:
        break;
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    auto add = [&](Pick p, const std::string& text) {
        std::vector<uint8_t> b{static_cast<uint8_t>(p)};
        const std::vector<uint8_t> t = Bytes(text);
        b.insert(b.end(), t.begin(), t.end());
        out->push_back(b);
    };
    add(kPickFont, "[TAILAND]\r\nFONTSIZE=12 12 13 14 15 16 17 18 19 20\r\n");
    add(kPickFont, "[TAILAND]\nFONTSIZE=99999999999 -5 x\n");
    add(kPickUdp, "[UDP]\nGATEWAY_COPY=1\nGATEWAY_FALLBACK=10.0.0.1\n");
    add(kPickUdp, "[UDP]\nGATEWAY_FALLBACK=300.1.2.3.4.5.6.7.8.9\n");
    add(kPickLaunch, "[PORTAL]\nGG_SERVER1=10.1.1.1\nGG_SERVER2=10.1.1.2\n[CIPHER]\nKEYB1=1A2B3C4D\nKEYB2=FFFFFFFF\n");
    add(kPickLaunch, "[CIPHER]\nKEYB1=123456789ABCDEF0\nKEYB2=zz\n");
}
