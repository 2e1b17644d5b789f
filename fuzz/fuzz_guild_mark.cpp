// Guild marks in a scratch folder: a delivered pixel block for a guild whose table name and mark
// number come from the input, then a cached file of any bytes loaded by a mark name of the
// input. Whatever the names hold, every file the stage writes stays directly in
// ./UserData/GuildMark, the mark name stays terminated in its buffer, and the texture stays
// 16 x 16.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzBytes.h"
#include "core/LaunchArgs.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/FileSystem.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "support/AvatarSet.h"

namespace {

namespace fs = std::filesystem;

// The scratch folder the target works in (made once, removed at exit), with its device for the
// textures.
struct ScratchFolder {
    fs::path root;
    jD3DDevice device;
    ScratchFolder() {
        char pattern[] = "/tmp/vd_fuzz_guild_mark_XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        root = pattern;
        if (!device.Create(nullptr, 64, 64, true)) std::abort();
        g_pD3DDevice = &device;
    }
    ~ScratchFolder() {
        g_pD3DDevice = nullptr;
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

const fs::path& Scratch() {
    static ScratchFolder folder;
    return folder.root;
}

// The stage writes its marks below the working folder, so each input runs in the scratch
// folder; the fuzzer's own folder comes back after it, since the fuzzer reads and writes its
// corpus by relative paths.
struct InFolder {
    fs::path home = fs::current_path();
    explicit InFolder(const fs::path& dir) { fs::current_path(dir); }
    ~InFolder() { fs::current_path(home); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;
};

void CheckFolder(const fs::path& root) {
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const fs::path rel = fs::relative(e.path(), root);
        if (rel == "UserData" || rel == "UserData/GuildMark") continue;
        if (rel.parent_path() != "UserData/GuildMark" || e.is_directory()) std::abort();
    }
}

}  // namespace

// Input: flags (bit 0 the portal kind 1, bit 1 the mark switch, bits 2-4 the server index), the
// table's 20 name bytes and mark number, whether the delivered id is the table's, the 512 pixel
// bytes, a mark name of 1-60 units (length byte, then units), then the cached file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& root = Scratch();
    const InFolder inScratch(root);
    std::error_code ec;
    fs::remove_all(root / "UserData", ec);
    fs::create_directories(root / "UserData", ec);
    plat::fs::InvalidateCache();
    vdfuzz::Bytes in{data, size};
    const uint8_t flags = in.Byte();
    g_nServiceMode = flags & 1 ? 1 : 0;
    g_bGuildMarkOption = flags & 2 ? 1 : 0;
    g_MyCharSelect.SetServerIndex((flags >> 2) & 7);
    GuildDirEntry& e = g_MessengerServer.Community().m_GuildDirectory[0];
    std::memset(&e, 0, sizeof e);
    e.nId = 77;
    for (char& c : e.szName) c = static_cast<char>(in.Byte());
    e.byMark = in.Byte();
    const int id = in.Byte() & 1 ? 77 : 78;
    uint16_t pixels[256];
    for (uint16_t& p : pixels) p = in.U16();

    if (g_MyStage.SaveGuildMark(pixels, id)) {
        jDib16* mark = g_MyStage.m_pGuildMark;
        if (!mark || mark->m_nWidth != 16 || mark->m_nHeight != 16) std::abort();
    }
    bool terminated = false;
    for (char16_t c : g_MyStage.m_szGuildMarkName) terminated = terminated || c == 0;
    if (!terminated) std::abort();

    std::u16string name;
    const int units = in.Byte() % 60 + 1;
    for (int i = 0; i < units; ++i) name.push_back(static_cast<char16_t>(in.U16()));
    const std::u16string path = GuildMarkPath(name.c_str());
    if (!path.empty() && path.find(u'\0') == std::u16string::npos) {
        const std::vector<uint8_t> file(in.p, in.p + in.n);
        plat::fs::WriteAll(path, file);
        plat::fs::InvalidateCache();
    }
    g_MyStage.LoadGuildMark(name.c_str());
    if (jDib16* loaded = g_MyStage.m_pGuildMark2; loaded && (loaded->m_nWidth != 16 || loaded->m_nHeight != 16))
        std::abort();
    CheckFolder(root);
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    auto seed = [&](uint8_t flags, const std::string& guild, uint8_t markNo, bool listed, const std::u16string& name,
                    const std::vector<uint8_t>& file) {
        std::vector<uint8_t> s{flags};
        for (size_t i = 0; i < 20; ++i) s.push_back(i < guild.size() ? static_cast<uint8_t>(guild[i]) : 0);
        s.push_back(markNo);
        s.push_back(listed ? 1 : 0);
        for (int i = 0; i < 256; ++i) {
            s.push_back(static_cast<uint8_t>(i * 7));
            s.push_back(static_cast<uint8_t>(i));
        }
        s.push_back(static_cast<uint8_t>(name.size() - 1));
        for (char16_t c : name) {
            s.push_back(static_cast<uint8_t>(c));
            s.push_back(static_cast<uint8_t>(c >> 8));
        }
        s.insert(s.end(), file.begin(), file.end());
        out->push_back(s);
    };
    const std::vector<uint8_t> bmp = fixture::GuildMarkBmp(16, 16, 0x00FF00, 0xFF0000);
    seed(0x07, "Lions", 4, true, u"04_Lions", bmp);
    seed(0x03, "../../etc/x", 3, true, u"03_../../etc/x", bmp);
    seed(0x02, "Lions", 99, false, u"99_Lions", std::vector<uint8_t>(bmp.begin(), bmp.begin() + 40));
    seed(0x01, std::string(20, 'z'), 0, true, u"00_" + std::u16string(57, u'z'), {});
}
