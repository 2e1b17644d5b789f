// The files the platform layer reads from outside the client, through their own entry points:
// an animated cursor file (loaded, shown, stepped and destroyed), the registry store file
// (keys, texts and numbers read back), the kernel's memory figures and its
// route table. The first byte picks the file, the rest is its content.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CursorService.h"
#include "platform/Net.h"
#include "platform/Registry.h"
#include "platform/SystemMemory.h"
#include "support/MemoryFile.h"

namespace {

// The first input byte modulo kPicks gives the value, so kPicks must stay last. Reordering the
// names changes which reader a stored input reaches.
enum Pick : uint8_t { kPickCursor, kPickRegistry, kPickMemInfo, kPickRoutes, kPicks };

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// Lowest byte first, as RIFF files need it: 36 becomes 24 00 00 00 in hex.
void U32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Appends one RIFF chunk; the id must have at least four characters. The size field counts the
// body without the padding, so a body of 5 bytes states 5 but takes up 6, which keeps the next
// chunk on an even offset.
void Chunk(std::vector<uint8_t>& b, const char* id, const std::vector<uint8_t>& body) {
    b.insert(b.end(), id, id + 4);
    U32(b, static_cast<uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2) b.push_back(0);
}

// A small .ani of two frames: header, rate and the frame list of two icon images.
std::vector<uint8_t> AniFile() {
    std::vector<uint8_t> header;
    // The first word is the header's own length, nine words of four bytes. The next two are the
    // frame count and the step count, and the rate chunk has one entry for each step.
    for (uint32_t v : {36u, 2u, 2u, 0u, 0u, 0u, 0u, 3u, 1u}) U32(header, v);
    std::vector<uint8_t> rate;
    // Rates are in sixtieths of a second, so the two steps last 100 and 200 ms.
    U32(rate, 6);
    U32(rate, 12);
    // A cursor directory with one 1 by 1 entry whose data size and offset are zero: 6 + 16 = 22
    // bytes and no pixels behind them.
    std::vector<uint8_t> icon = {0, 0, 2, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // A LIST or RIFF body starts with its four-letter type, before any inner chunk. The file is
    // built from the inside out because each size is written ahead of its body.
    std::vector<uint8_t> frames = Bytes("fram");
    Chunk(frames, "icon", icon);
    Chunk(frames, "icon", icon);
    std::vector<uint8_t> body = Bytes("ACON");
    Chunk(body, "anih", header);
    Chunk(body, "rate", rate);
    Chunk(body, "LIST", frames);
    std::vector<uint8_t> file;
    Chunk(file, "RIFF", body);
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One file in memory for the whole run; every reader opens it anew.
    static const fixture::MemoryFile file;
    static const std::u16string path = [] {
        const std::string& p = file.Path();
        return std::u16string(p.begin(), p.end());
    }();
    if (size < 1) return 0;
    const uint8_t* body = data + 1;
    const size_t n = size - 1;
    // A view into the input with no terminating zero, so the text parsers have to keep to its
    // length.
    const std::string_view text(reinterpret_cast<const char*>(body), n);
    switch (data[0] % kPicks) {
    case kPickCursor: {
        file.Write(body, n);
        plat::cursor::AniInfo info;
        const bool parsed = plat::cursor::ParseAni(body, n, info);
        const plat::cursor::Handle h = plat::cursor::LoadCursorFromFile(path);
        // The parser on the bytes and the loader on the same bytes in the file must agree;
        // accepting in one and refusing in the other is an error.
        if (parsed != (h != 0)) std::abort();
        if (h) {
            plat::cursor::SetCursor(h);
            plat::cursor::Animate();
            // The cursor is taken out of use before it is destroyed, so the current cursor is
            // never a destroyed one.
            plat::cursor::SetCursor(0);
            plat::cursor::DestroyCursor(h);
        }
        break;
    }
    case kPickRegistry: {
        file.Write(body, n);
        plat::reg::SetStoreFile(path);
        // The second key has a backslash at both ends, while the seed's section name has none, so
        // the lookup also meets paths written differently.
        for (std::u16string_view key : {u"Software\\Vardelune", u"\\Software\\Microsoft\\Windows\\CurrentVersion\\"
                                                                u"Explorer\\Shell Folders\\", u""}) {
            if (auto k = plat::reg::Key::Open(plat::reg::Root::CurrentUser, key, false)) {
                std::u16string s;
                uint32_t d = 0;
                for (std::u16string_view name : {u"Personal", u"AppData", u"Option", u""}) {
                    (void)k->GetString(name, s, 520);
                    (void)k->GetString(name, s, 4);
                    (void)k->GetDword(name, d);
                }
            }
        }
        plat::reg::SetStoreFile(u"");
        break;
    }
    case kPickMemInfo: {
        plat::sys::MemoryFigures m;
        // The figures are checked only if the parser accepted the text: the load is a percentage,
        // and available memory cannot exceed the total.
        if (plat::sys::ParseMemInfo(text, m) && (m.load > 100 || m.availPhys > m.totalPhys)) std::abort();
        break;
    }
    case kPickRoutes:
        (void)plat::net::ParseRouteTable(text);
        break;
    default:
        break;
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    auto add = [&](Pick p, const std::vector<uint8_t>& b) {
        std::vector<uint8_t> s{static_cast<uint8_t>(p)};
        s.insert(s.end(), b.begin(), b.end());
        out->push_back(s);
    };
    add(kPickCursor, AniFile());
    // Besides good entries this has mixed line ends, a line without an equals sign and one with an
    // empty name. The 17-character path is longer than the limit of 4 used in the second read.
    add(kPickRegistry, Bytes("[HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n"
                             "Personal=sz:/home/u/Documents\r\nAppData=sz:/home/u/.local\n"
                             "[HKCU\\Software\\Vardelune]\nOption=dword:7\nbad line\n=x\n"));
    add(kPickMemInfo, Bytes("MemTotal:       16000000 kB\nMemFree:  1000 kB\nMemAvailable:   8000000 kB\n"
                            "Buffers: 100 kB\nCached: 200 kB\n"));
    // A total of twenty nines does not fit in 64 bits, and the line for available memory is
    // absent.
    add(kPickMemInfo, Bytes("MemTotal: 99999999999999999999 kB\nMemFree: 5 kB\n"));
    // A default route, a route for the local network without a gateway, and a row that stops after
    // the flags and whose gateway is not hexadecimal.
    add(kPickRoutes, Bytes("Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
                           "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
                           "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
                           "wlan0\t00000000\tZZZZZZZZ\t0003\n"));
}
