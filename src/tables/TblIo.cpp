/*
 * Reads table files whole into memory and gives the table loader short wrappers around the
 * client's log, message box, paths and text conversion. The functions keep no state of their own:
 * the chart folder, the log and the code page come from globals.
 */
#include "tables/TblIo.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <system_error>

#include "core/ResourceConfig.h"
#include "core/CLog.h"
#include "core/LocalePath.h"
#include "core/TextUtil.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"

TblFileStatus TblReadFile(const std::u16string& path, std::unique_ptr<uint8_t[]>& out, size_t& size) {
    out.reset();
    size = 0;
    std::string p = plat::fs::Resolve(path);
    std::error_code ec;
    // The error-code overload keeps a failed check from throwing; a folder or a path that resolves
    // to nothing also counts as missing.
    if (p.empty() || !std::filesystem::is_regular_file(p, ec)) return TblFileStatus::Missing;
    plat::fs::File f;
    if (!f.OpenResolved(p, plat::fs::Mode::ReadBin)) return TblFileStatus::OpenFailed;
    int64_t length = f.Size();
    if (length < 0) return TblFileStatus::OpenFailed;
    // Left uninitialised: the read fills it, and only what it filled is handed on.
    out.reset(new uint8_t[static_cast<size_t>(length) + 1]);
    // One read may return less than asked, so reading goes on from size. An early end still gives
    // Ok, so callers must go by size.
    while (size < static_cast<size_t>(length)) {
        int n = f.Read(out.get() + size, static_cast<size_t>(length) - size);
        if (n <= 0) break;
        size += static_cast<size_t>(n);
    }
    return TblFileStatus::Ok;
}

void TblMessageBox(std::u16string_view text, std::u16string_view caption) {
    plat::dialog::MessageBox(text, caption, plat::dialog::kMbOk);
}

void TblLog(std::u16string_view text) {
    // A view need not end in a zero, which %s relies on, so the text is copied first.
    std::u16string line(text);
    g_Log.WriteW(u"%s", line.c_str());
}

std::u16string TblChartFolder() {
    if (!g_pResourceCfg) return u".";
    const char16_t* f = g_pResourceCfg->GetChartFolder();
    // The name may fill its array without a terminator, so the count also stops at kFolderChars.
    size_t n = 0;
    while (n < CResourceCfg::kFolderChars && f[n]) ++n;
    return std::u16string(f, n);
}

std::u16string TblCurrentDir() {
    std::u16string d = plat::fs::CurrentDir();
    if (d.size() > 511) d.resize(511);
    return d;
}

std::u16string TblLocalePath(std::u16string_view relative) {
    // Room for the locale folder in front of a relative path of any length.
    std::u16string rel(relative);
    std::vector<char16_t> buf(rel.size() + 64);
    BuildLocalePath(buf.data(), buf.size(), rel.c_str());
    return std::u16string(buf.data());
}

size_t TblUtf8ToWideInto(std::string_view s, char16_t* dst, size_t cap) {
    if (s.empty() || s.size() > INT32_MAX) return 0;
    // With a null dst the capacity goes in as 0, which asks for the needed length.
    int n = plat::text::ToWide(plat::text::kCpUtf8, s.data(), static_cast<int>(s.size()), dst,
                               dst ? static_cast<int>(std::min<size_t>(cap, INT32_MAX)) : 0);
    return n > 0 ? static_cast<size_t>(n) : 0;
}

void TblWideToClientCodePage(const char16_t* src, char* dst, size_t cap) {
    if (!dst || cap == 0) return;
    WideToAnsi(dst, src, g_nCodePage, static_cast<int>(std::min<size_t>(cap, INT32_MAX)));
}
