#include "tables/TblIo.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "app/ResourceCfgPending.h"

namespace {

std::string Narrow(std::u16string_view w) {
    std::string s;
    for (size_t i = 0; i < w.size(); ++i) {
        uint32_t c = w[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < w.size() && w[i + 1] >= 0xDC00 && w[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (w[i + 1] - 0xDC00);
            ++i;
        }
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (c >> 18));
            s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return s;
}

}  // namespace

TblFileStatus TblReadFile(const std::u16string& path, std::vector<uint8_t>& out) {
    std::string p = Narrow(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) return TblFileStatus::Missing;
    std::ifstream in(p, std::ios::binary);
    if (!in) return TblFileStatus::OpenFailed;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return TblFileStatus::Ok;
}

std::vector<TblShownBox>& TblShownBoxes() {
    static std::vector<TblShownBox> s_vecBoxes;
    return s_vecBoxes;
}

void TblMessageBox(std::u16string_view text, std::u16string_view caption) {
    TblShownBoxes().push_back({std::u16string(text), std::u16string(caption)});
}

void TblLog(std::u16string_view) {}

std::u16string TblChartFolder() {
    if (!g_pResourceCfg) return u".";
    const char16_t* f = g_pResourceCfg->chartFolder;
    size_t n = 0;
    while (n < 128 && f[n]) ++n;
    return std::u16string(f, n);
}

std::u16string TblLocalePath(std::u16string_view relative) {
    return u"./zKorea/" + std::u16string(relative);
}

std::u16string TblCurrentDir() {
    std::error_code ec;
    std::string s = std::filesystem::current_path(ec).string();
    if (s.size() > 511) s.resize(511);
    return TblUtf8ToWide(s);
}

std::u16string TblUtf8ToWide(std::string_view s) {
    std::u16string w;
    w.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        uint8_t b = static_cast<uint8_t>(s[i]);
        uint32_t c;
        size_t n;
        if (b < 0x80) { c = b; n = 1; }
        else if (b >= 0xC2 && b < 0xE0) { c = b & 0x1F; n = 2; }
        else if (b >= 0xE0 && b < 0xF0) { c = b & 0x0F; n = 3; }
        else if (b >= 0xF0 && b < 0xF5) { c = b & 0x07; n = 4; }
        else { w += u'\xFFFD'; ++i; continue; }
        size_t k = 1;
        for (; k < n && i + k < s.size(); ++k) {
            uint8_t t = static_cast<uint8_t>(s[i + k]);
            if ((t & 0xC0) != 0x80) break;
            c = (c << 6) | (t & 0x3F);
        }
        bool bad = k < n || (n == 3 && (c < 0x800 || (c >= 0xD800 && c < 0xE000))) ||
                   (n == 4 && (c < 0x10000 || c > 0x10FFFF));
        if (bad) {
            w += u'\xFFFD';
            i += k;
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            w += static_cast<char16_t>(0xD800 + (c >> 10));
            w += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            w += static_cast<char16_t>(c);
        }
        i += n;
    }
    return w;
}

void TblWideToClientCodePage(const char16_t* src, char* dst, size_t cap) {
    if (!dst || cap == 0) return;
    size_t o = 0;
    for (; src && *src && o + 1 < cap; ++src) dst[o++] = (*src < 0x80) ? static_cast<char>(*src) : '?';
    dst[o] = 0;
}
