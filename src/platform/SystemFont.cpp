/*
 * Picks up to four scalable fonts through fontconfig, opens them with FreeType, and measures or
 * rasterises short strings with them. Create hands out a font only when at least one face could be
 * opened and sized. Measure and Render decode the text to UTF-16 units, take each from the first
 * face that has it, and advance by whole pixels. The faces share one FreeType library object, so
 * the public entry points that touch it hold s_ftLock, while the helpers below them expect the
 * caller to hold it already.
 */
#include "platform/SystemFont.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/CodePage.h"

namespace plat::font {
namespace {

// GDI character set -> fontconfig language, so a face that lacks the script falls back
// to one that has it.
const char* LangOfCharset(int charset) {
    switch (charset) {
    case 222: return "th";
    case 129: return "ko";
    case 134: return "zh-cn";
    case 136: return "zh-tw";
    case 128: return "ja";
    case 163: return "vi";
    // No language entry goes into the pattern, and Resolve then returns one font at most.
    default: return nullptr;
    }
}

std::mutex s_ftLock;  // FreeType library objects are not thread-safe
FT_Library s_ft = nullptr;

// Call with s_ftLock held. The library is created on first use and kept for the process; after a
// failed start the next call tries again.
FT_Library Library() {
    if (!s_ft && FT_Init_FreeType(&s_ft) != 0) s_ft = nullptr;
    return s_ft;
}

struct FaceFile {
    std::string path;
    int index = 0;
};

// The face named and, after it, fonts of the same language in fontconfig's order.
std::vector<FaceFile> Resolve(std::string_view face, int charset, int weight, size_t most) {
    std::vector<FaceFile> out;
    if (!FcInit()) return out;
    FcPattern* pat = FcPatternCreate();
    std::string fam(face);
    if (!fam.empty()) FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(fam.c_str()));
    if (const char* lang = LangOfCharset(charset))
        FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
    // Just two weights are requested: 700 asks for bold, while 500 or 0 asks for regular.
    FcPatternAddInteger(pat, FC_WEIGHT, weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    // Both substitutions must precede the sort, which expects a pattern completed by the
    // configuration rules and defaults.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    // FcFalse leaves the list untrimmed, so it can be long; the loop below stops at the requested
    // number.
    FcFontSet* set = FcFontSort(nullptr, pat, FcFalse, nullptr, &res);
    if (set) {
        const char* lang = LangOfCharset(charset);
        for (int i = 0; i < set->nfont && out.size() < most; ++i) {
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
            // After the best match, only fonts that cover the character set's language.
            if (!out.empty()) {
                FcLangSet* ls = nullptr;
                if (!lang || FcPatternGetLangSet(set->fonts[i], FC_LANG, 0, &ls) != FcResultMatch ||
                    FcLangSetHasLang(ls, reinterpret_cast<const FcChar8*>(lang)) == FcLangDifferentLang)
                    continue;
            }
            FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
            // The path belongs to the font set, so it is copied before the set is destroyed.
            std::string p(reinterpret_cast<const char*>(file));
            // Duplicates are judged by path alone, so one collection file gives one entry whatever
            // its index.
            if (std::none_of(out.begin(), out.end(), [&](const FaceFile& f) { return f.path == p; }))
                out.push_back({p, index});
        }
        FcFontSetDestroy(set);
    }
    FcPatternDestroy(pat);
    return out;
}

class FreeTypeFont final : public SystemFont {
public:
    // Closing a face changes the shared library object, hence the lock here too.
    ~FreeTypeFont() override {
        std::lock_guard<std::mutex> g(s_ftLock);
        for (FT_Face f : m_faces) FT_Done_Face(f);
    }

    bool Open(std::string_view face, int charset, int height, int weight) {
        std::lock_guard<std::mutex> g(s_ftLock);
        FT_Library lib = Library();
        if (!lib) return false;
        m_codePage = plat::text::CodePageOfCharset(charset);
        for (const FaceFile& f : Resolve(face, charset, weight, 4)) {
            FT_Face ft = nullptr;
            // A file that fails to open or to take the size is skipped, and the next candidate
            // moves up.
            if (FT_New_Face(lib, f.path.c_str(), f.index, &ft) != 0) continue;
            FT_Size_RequestRec req{};
            // A positive GDI height is the cell (ascent + descent), a negative one the em.
            req.type = height >= 0 ? FT_SIZE_REQUEST_TYPE_REAL_DIM : FT_SIZE_REQUEST_TYPE_NOMINAL;
            // FreeType takes sizes in 1/64 pixel: height -16 asks for an em of 1024 units, and
            // height 0 is treated as a 12 pixel cell.
            req.height = static_cast<FT_Long>(std::abs(height == 0 ? 12 : height)) * 64;
            if (FT_Request_Size(ft, &req) != 0) {
                FT_Done_Face(ft);
                continue;
            }
            // Names the first face that was really usable, which need not be fontconfig's first
            // choice.
            if (m_faces.empty()) m_path = f.path;
            m_faces.push_back(ft);
        }
        if (m_faces.empty()) return false;
        // The line metrics come from the first face alone, so fallback glyphs sit on its baseline.
        FT_Size_Metrics& m = m_faces[0]->size->metrics;
        // Both parts round up to whole pixels, and the descender is negative below the baseline.
        // Ascender 800 and descender -200 give 13 and 4, a cell of 17.
        m_ascent = static_cast<int>((m.ascender + 63) >> 6);
        m_cell = m_ascent + static_cast<int>((-m.descender + 63) >> 6);
        return true;
    }

    Size Measure(const char* mb, int n, int codePage) override {
        std::lock_guard<std::mutex> g(s_ftLock);
        Size s{0, m_cell};
        for (char16_t c : Decode(mb, n, codePage)) {
            // Advances are rounded to the nearest pixel one by one, 500 becoming 8. A character
            // that no face has adds no width.
            if (FT_Face f = Load(c, false)) s.cx += static_cast<int>((f->glyph->advance.x + 32) >> 6);
        }
        return s;
    }

    bool Render(const char* mb, int n, int codePage, uint8_t* cov, Size* out) override {
        std::lock_guard<std::mutex> g(s_ftLock);
        // The caller's buffer must hold 4096 bytes; it is cleared even when nothing gets drawn.
        std::memset(cov, 0, kSurface * kSurface);
        int pen = 0;
        bool any = false;
        for (char16_t c : Decode(mb, n, codePage)) {
            FT_Face f = Load(c, true);
            if (!f) continue;
            // A blank glyph such as a space counts as drawn, because it was found and moves the
            // pen.
            any = true;
            const FT_Bitmap& bm = f->glyph->bitmap;
            // bitmap_top counts upwards from the baseline while rows count downwards: ascent 13
            // and top 10 start the glyph at row 3.
            int ox = pen + f->glyph->bitmap_left, oy = m_ascent - f->glyph->bitmap_top;
            for (unsigned r = 0; r < bm.rows; ++r) {
                int y = oy + static_cast<int>(r);
                if (y < 0 || y >= kSurface) continue;
                // Rows are stepped by pitch, since a row may be padded beyond its width.
                const uint8_t* row = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
                for (unsigned col = 0; col < bm.width; ++col) {
                    int x = ox + static_cast<int>(col);
                    if (x < 0 || x >= kSurface) continue;
                    uint8_t& d = cov[y * kSurface + x];
                    // Keeping the larger coverage stops a glyph from erasing a neighbour it
                    // overlaps.
                    d = std::max(d, row[col]);
                }
            }
            pen += static_cast<int>((f->glyph->advance.x + 32) >> 6);
        }
        // The full width is reported, even where the text ran past the surface edge.
        if (out) *out = Size{pen, m_cell};
        return any;
    }

    std::string FilePath() const override { return m_path; }

private:
    // Code page 0 selects the one Open derived from the character set. The buffer limits the
    // result to eight units, and longer text is cut.
    std::u16string Decode(const char* mb, int n, int codePage) const {
        char16_t buf[8];
        int k = plat::text::ToWide(codePage ? codePage : m_codePage, mb, n, buf, 8);
        return std::u16string(buf, static_cast<size_t>(std::max(k, 0)));
    }

    // Loads the character from the first face that has it; null when none has it.
    FT_Face Load(char16_t c, bool render) {
        // The result's glyph slot is overwritten by the next load from the same face, so use it
        // before calling again. Index 0 means the face lacks the character.
        for (FT_Face f : m_faces) {
            FT_UInt gi = FT_Get_Char_Index(f, c);
            if (gi == 0) continue;
            if (FT_Load_Glyph(f, gi, render ? FT_LOAD_RENDER : FT_LOAD_DEFAULT) != 0) continue;
            return f;
        }
        return nullptr;
    }

    std::vector<FT_Face> m_faces;
    std::string m_path;
    int m_codePage = 1252;
    int m_ascent = 0;
    int m_cell = 0;
};

}  // namespace

std::unique_ptr<SystemFont> SystemFont::Create(std::string_view face, int charset, int height, int weight) {
    auto f = std::make_unique<FreeTypeFont>();
    // Open has released s_ftLock by the time it returns, so the destructor can take it on the
    // failure path.
    if (!f->Open(face, charset, height, weight)) return nullptr;
    return f;
}

}  // namespace plat::font

// fontconfig keeps its parsed configuration for the life of the process; the leak checker
// of the sanitizer build must not count it.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
