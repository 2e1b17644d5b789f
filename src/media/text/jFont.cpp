/*
 * Loads glyphs from a font file or rasterises them from a system face, and gives out widths and
 * unpacked pixels by character code. Lookups go through FindGlyph, which tries a small cache, then
 * a binary search, and with a system face draws a missing glyph and searches again. The search
 * needs ascending codes and the cache holds list indices, so a change to the list must keep the
 * order and clear the cache.
 */
#include "media/text/jFont.h"

#include <algorithm>
#include <cstring>

#include "core/Edition.h"
#include "platform/ByteReader.h"
#include "core/CLog.h"
#include "core/TextUtil.h"
#include "platform/Crt.h"
#include "platform/FileSystem.h"
#include "platform/SystemFont.h"
#include "platform/CodePage.h"

// Where 0x81 is a lead byte, the bytes 0x81 0x41 give 0x8141 and length 2. A lead byte before a
// zero byte counts alone, so stepping by the length does not jump over the terminator.
uint16_t MbCharCode(const char* text, size_t len, size_t i, int* bytes) {
    uint8_t b = static_cast<uint8_t>(text[i]);
    if (i + 1 < len && text[i + 1] != 0 && plat::text::IsLeadByte(g_nCodePage, b)) {
        if (bytes) *bytes = 2;
        return static_cast<uint16_t>(b * 256 + static_cast<uint8_t>(text[i + 1]));
    }
    if (bytes) *bytes = 1;
    return b;
}

jFont::jFont() = default;
jFont::~jFont() = default;

bool jFont::Load(const char* name) {
    if (!name) return false;
    // With Thai text, names in the font table get a system face; other names still go to the file
    // reader.
    if (g_bThaiText) {
        for (int s = 0; s < 10; ++s) {
            if (plat::StrIcmp(name, g_aBitmapFontPath[s]) == 0)
                return CreateGdiFont(g_aFontFace[s], g_aFontSize[s], 400);
        }
    }
    std::vector<uint8_t> bytes;
    if (!plat::fs::ReadAll(plat::text::ToWideString(g_nCodePage, name), bytes)) return false;
    if (!LoadFromMemory(bytes.data(), bytes.size())) {
        g_Log.Write("font file %s is not a valid font", name);
        return false;
    }
    return true;
}

bool jFont::LoadFromMemory(const uint8_t* data, size_t size) {
    vd::ByteReader r(data, size);
    uint16_t count = r.U16();
    r.U32();  // reserved
    uint8_t depth = r.U8();
    if (!r.Ok() || (depth != 4 && depth != 16)) return false;
    // Every record is at least 4 bytes: refuse a count the file cannot hold before sizing.
    if (!r.NeedItems(count, 4)) return false;
    // Glyphs are gathered aside and moved in at the end, so a file that breaks off midway leaves
    // the font unchanged.
    std::vector<std::unique_ptr<jGlyph>> glyphs;
    glyphs.reserve(count);
    int32_t height = 0;
    for (uint16_t i = 0; i < count; ++i) {
        auto g = std::make_unique<jGlyph>();
        g->m_wCode = r.U16();
        g->m_byWidth = r.U8();
        g->m_byHeight = r.U8();
        size_t n = jGlyph::PackedSize(g->m_byWidth, g->m_byHeight, depth);
        const uint8_t* px = r.Take(n);
        if (!r.Ok()) return false;
        g->m_Pixels.assign(px, px + n);
        height = std::max<int32_t>(height, g->m_byHeight);
        glyphs.push_back(std::move(g));
    }
    m_Glyphs = std::move(glyphs);
    ForgetRecent();
    m_wGlyphCount = count;
    m_byDepth = depth;
    m_nHeight = height;
    return true;
}

bool jFont::CreateGdiFont(const char* face, int height, int weight) {
    m_strFace = face ? face : "";
    m_nBytesPerPixel = 2;
    m_nHeight = height;
    m_byDepth = 16;
    m_pSystemFont = plat::font::SystemFont::Create(m_strFace, g_nFontCharSet, height, weight);
    ForgetRecent();  // a code missing before may now come from the face
    if (m_pSystemFont)
        g_Log.Write("font face %s at %d resolved to %s", m_strFace.c_str(), height,
                    m_pSystemFont->FilePath().c_str());
    return m_pSystemFont != nullptr;
}

// Gives the first glyph whose code is not below the one asked for, else the last glyph. With codes
// 32, 65 and 97, both 70 and 200 give index 2, so only comparing codes tells a hit from a
// neighbour. An empty list gives 0, which is no valid index.
int jFont::SearchGlyph(uint16_t code) const {
    int lo = 0, hi = static_cast<int>(m_Glyphs.size()) - 1;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (code > m_Glyphs[mid]->m_wCode) lo = mid + 1;
        else hi = mid;
    }
    return lo;
}

void jFont::ForgetRecent() {
    for (RecentGlyph& r : m_Recent) r.valid = false;
}

int jFont::FindGlyph(uint16_t code) {
    // Codes with equal low bytes, such as 0x0141 and 0x0241, share an entry, hence the comparison
    // of the full code.
    RecentGlyph& recent = m_Recent[code % kRecentGlyphs];
    if (recent.valid && recent.code == code) return recent.index;
    int i = SearchGlyph(code);
    if (m_pSystemFont && (m_Glyphs.empty() || m_Glyphs[i]->m_wCode != code)) {
        RasterizeGlyph(code);
        i = SearchGlyph(code);
    }
    // A code a system face could not give is looked for again next time, as before.
    if (!m_pSystemFont || (!m_Glyphs.empty() && m_Glyphs[i]->m_wCode == code)) recent = {code, true, i};
    return i;
}

int jFont::GetGlyphWidth(uint16_t code) {
    int i = FindGlyph(code);
    // Tested after the lookup, which may just have rasterised the first glyph.
    if (m_Glyphs.empty()) return -1;
    return m_Glyphs[i]->m_byWidth;
}

// Writes one byte per pixel, 0-3 at depth 4 or 0-15 at depth 16. Pixels are packed low bits first
// without padding between rows: at 2 bits each, pixel 5 starts at bit 10, so it is byte 1 shifted
// right by 2.
int jFont::UnpackGlyph(uint8_t* dst, int pitch, uint16_t code) {
    int i = FindGlyph(code);
    if (m_Glyphs.empty()) return -1;
    const jGlyph& g = *m_Glyphs[i];
    if (m_byDepth != 4 && m_byDepth != 16) return g.m_byWidth;
    const int bits = m_byDepth == 4 ? 2 : 4;
    const uint8_t mask = static_cast<uint8_t>((1 << bits) - 1);
    size_t bit = 0;
    for (int y = 0; y < g.m_byHeight; ++y) {
        for (int x = 0; x < g.m_byWidth; ++x, bit += bits) {
            size_t byte = bit / 8;
            uint8_t level = byte < g.m_Pixels.size() ? (g.m_Pixels[byte] >> (bit % 8)) & mask : 0;
            dst[static_cast<size_t>(y) * pitch + x] = level;
        }
    }
    return g.m_byWidth;
}

void jFont::RasterizeGlyph(uint16_t code) {
    if (!m_pSystemFont || m_nBytesPerPixel < 1 || m_nBytesPerPixel > 4) return;
    const int levels = m_byDepth == 4 ? 4 : 16;
    const int bits = m_byDepth == 4 ? 2 : 4;
    char mb[2];
    int n = 0;
    if (code > 255) {
        mb[n++] = static_cast<char>(code / 256);
        mb[n++] = static_cast<char>(code % 256);
    } else {
        mb[n++] = static_cast<char>(code);
    }
    std::vector<uint8_t> cov(plat::font::kSurface * plat::font::kSurface, 0);
    plat::font::Size ext = m_pSystemFont->Measure(mb, n, g_nCodePage);
    plat::font::Size drawn;
    if (!m_pSystemFont->Render(mb, n, g_nCodePage, cov.data(), &drawn)) return;
    auto g = std::make_unique<jGlyph>();
    g->m_wCode = code;
    // Only the surface's pixels exist: an extent beyond it is clipped to it.
    g->m_byWidth = static_cast<uint8_t>(std::min(ext.cx & 0xFF, plat::font::kSurface));
    g->m_byHeight = static_cast<uint8_t>(std::min(ext.cy & 0xFF, plat::font::kSurface));
    m_nHeight = std::max<int32_t>(m_nHeight, g->m_byHeight);
    g->m_Pixels.assign(jGlyph::PackedSize(g->m_byWidth, g->m_byHeight, m_byDepth), 0);
    size_t bit = 0;
    for (int y = 0; y < g->m_byHeight; ++y) {
        for (int x = 0; x < g->m_byWidth; ++x, bit += bits) {
            int c = cov[static_cast<size_t>(y) * plat::font::kSurface + x];
            // Coverage 255 at 16 levels gives 4080 / 256 = 15, so the level fits its 4 bits. As 2
            // and 4 divide 8, no pixel straddles two bytes.
            int level = c * levels / 256;
            g->m_Pixels[bit / 8] |= static_cast<uint8_t>(level << (bit % 8));
        }
    }
    m_Glyphs.push_back(std::move(g));
    std::stable_sort(m_Glyphs.begin(), m_Glyphs.end(),
                     [](const auto& a, const auto& b) { return a->m_wCode < b->m_wCode; });
    ForgetRecent();
}

// Tags opening with {0x take no width, and an unclosed one hides the rest of the text. A first
// character that is too wide gives 0 and an empty out, so a caller looping on the result must
// handle no progress.
int jFont::TruncateToWidth(const std::u16string& text, std::u16string& out, int width, float scale) {
    out = text;
    int total = 0;
    bool inTag = false;
    for (size_t p = 0; p < text.size(); ++p) {
        char16_t c = text[p];
        if (inTag) {
            if (c == u'}') inTag = false;
            continue;
        }
        if (c == u'{' && p + 2 < text.size() && text[p + 1] == u'0' && text[p + 2] == u'x') {
            inTag = true;
            continue;
        }
        char mb[4];
        int n = plat::text::ToMb(g_nCodePage, &c, 1, mb, sizeof mb);
        uint16_t code = n <= 0 ? 0 : MbCharCode(mb, static_cast<size_t>(n), 0, nullptr);
        // The fraction is dropped at each character: two glyphs of width 7 at scale 1.5 give 10,
        // then 20, not 21.
        total = static_cast<int>(total + GetGlyphWidth(code) * scale);
        if (total > width) {
            out = text.substr(0, p);
            return static_cast<int>(p);
        }
        // The break stays with the cut line: for ab, a newline and cd, out is ab plus the newline
        // and the result is 3.
        if (p + 1 < text.size() && text[p + 1] == u'\n') {
            out = text.substr(0, p + 2);
            return static_cast<int>(p + 2);
        }
    }
    return -1;
}
