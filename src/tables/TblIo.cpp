#include "tables/TblIo.h"

#include <filesystem>
#include <system_error>

#include "app/ResourceCfgPending.h"
#include "core/TextUtil.h"
#include "core/LocalePathPending.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"

TblFileStatus TblReadFile(const std::u16string& path, std::vector<uint8_t>& out) {
    std::string p = plat::fs::Resolve(path);
    std::error_code ec;
    if (p.empty() || !std::filesystem::is_regular_file(p, ec)) return TblFileStatus::Missing;
    plat::fs::File f;
    if (!f.OpenResolved(p, plat::fs::Mode::ReadBin)) return TblFileStatus::OpenFailed;
    int64_t size = f.Size();
    if (size < 0) return TblFileStatus::OpenFailed;
    out.resize(static_cast<size_t>(size));
    size_t got = 0;
    while (got < out.size()) {
        int n = f.Read(out.data() + got, out.size() - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    out.resize(got);
    return TblFileStatus::Ok;
}

void TblMessageBox(std::u16string_view text, std::u16string_view caption) {
    plat::dialog::MessageBox(text, caption, plat::dialog::kMbOk);
}

void TblLog(std::u16string_view) {}

std::u16string TblChartFolder() {
    if (!g_pResourceCfg) return u".";
    const char16_t* f = g_pResourceCfg->chartFolder;
    size_t n = 0;
    while (n < 128 && f[n]) ++n;
    return std::u16string(f, n);
}

std::u16string TblCurrentDir() {
    std::u16string d = plat::fs::CurrentDir();
    if (d.size() > 511) d.resize(511);
    return d;
}

std::u16string TblLocalePath(std::u16string_view relative) { return BuildLocalePathPending(relative); }

std::u16string TblUtf8ToWide(std::string_view s) { return plat::text::ToWideString(plat::text::kCpUtf8, s); }

void TblWideToClientCodePage(const char16_t* src, char* dst, size_t cap) {
    if (!dst || cap == 0) return;
    dst[0] = 0;
    if (!src) return;
    int n = plat::text::ToMb(g_nCodePage, src, -1, dst, static_cast<int>(cap));
    // Too long for the buffer: keep what fits, terminated.
    if (n == 0) dst[cap - 1] = 0;
}
