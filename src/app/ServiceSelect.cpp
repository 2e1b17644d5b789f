/*
 * Turns the service keyword into process-wide edition settings. SelectService finds the keyword in
 * a fixed table and Apply writes the nation, client version, character set, code page, input
 * layout and the font tables of every slot. An unknown keyword still gets a complete set of
 * settings before the error box is shown, so the globals are filled in either case; the return
 * value alone tells the two apart.
 */
#include "app/ServiceSelect.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/LocalePath.h"
#include "core/TextUtil.h"
#include "platform/CodePage.h"
#include "platform/Ime.h"
#include "platform/MessageBox.h"


namespace {

// The nation is also the row index into kBitmapFonts, so it must stay within 0 to 5. The code page
// and the input layout are derived from charSet and need no fields of their own.
struct Edition {
    int nation;
    int clientVersion;
    uint8_t charSet;
    const char16_t* faceName;
    int fontSize;
};

constexpr Edition kKorea{0, 202508137, 129, u"굴림", 10};
constexpr Edition kQtr{1, 202507164, 129, u"Arial", 10};
constexpr Edition kChina{2, 202508219, 134, u"simsun", 10};
constexpr Edition kThailand{3, 202107073, 222, u"Tahoma", 20};
constexpr Edition kTaiwan{4, 202508077, 136, u"SimSun-ExtB", 10};
constexpr Edition kVietnam{5, 202505146, 163, u"Tahoma", 10};
// Nation 0 keeps the font row lookup in range for an unknown keyword; only the version differs
// from the Korean edition.
constexpr Edition kUnknown{0, -1, 129, u"굴림", 10};

struct KeywordEdition {
    std::string_view keyword;
    const Edition* edition;
};

constexpr KeywordEdition kKeywords[] = {
    {"KOREA", &kKorea},   {"ZORNI", &kKorea},         {"INET", &kKorea},         {"INETOFF", &kKorea},
    {"BIXEL", &kKorea},   {"DOS", &kKorea},           {"QTR", &kQtr},            {"Steam_Login", &kQtr},
    {"CHINA", &kChina},   {"THAILAND", &kThailand},   {"TAIWAN", &kTaiwan},      {"VIETNAM", &kVietnam},
};

// Bitmap font file per nation and slot, without folder and ".fnt".
constexpr const char* kBitmapFonts[6][kFontSlots] = {
    {"vlfont1", "vlfont2", "vlfont3", "vlfont4", "vlfont_name", "vlfont2", "vlfont1", "vlfont2", "vlfont1", "vlfont1"},
    {"vlfont1", "vlfont2", "vlfont3", "vlfont4", "vlfont_name", "vlfont2", "vlfont1", "vlfont2", "vlfont_fine",
     "vlfont_fine"},
    {"SimSun1", "SimSun2", "SimSun3", "SimSun4", "SimSun_name", "SimSun2", "SimSun1", "SimSun2", "SimSun1", "SimSun1"},
    {"vlfont1", "vlfont2", "vlfont3", "vlfont4", "vlfont_name", "vlfont5", "vlfont6", "vlfont7", "vlfont8", "vlfont9"},
    {"gf13", "gf14", "gf14", "gf14", "gf13", "gf18", "gf13", "gf13", "gf13", "gf13"},
    {"vlfont11", "vlfont11", "vlfont12", "vlfont12", "vlfont11", "vlfont10", "vlfont11", "vlfont11", "vlfont11",
     "vlfont11"},
};
constexpr int kThaiNation = 3;

// Longer text is cut to kFontNameBytes - 1 bytes, so the terminator always fits.
void CopyText(char (&out)[kFontNameBytes], std::string_view text) {
    size_t n = std::min(text.size(), kFontNameBytes - 1);
    std::memcpy(out, text.data(), n);
    out[n] = 0;
}

void Apply(const Edition& e) {
    g_nNation = e.nation;
    g_nClientVersion = e.clientVersion;
    g_nFontCharSet = e.charSet;
    // Must be set before the slot loop, which converts the face name with g_nCodePage.
    g_nCodePage = plat::text::CodePageOfCharset(e.charSet);
    plat::ime::SetEditionLayout(plat::ime::LayoutOfCharset(e.charSet));
    g_bThaiText = e.nation == kThaiNation;
    const char* folder = e.nation == kThaiNation ? "./zThailand/" : "Image/Font/";
    for (int slot = 0; slot < kFontSlots; ++slot) {
        WideToAnsi(g_aFontFace[slot], e.faceName, g_nCodePage, kFontNameBytes);
        g_aFontSize[slot] = e.fontSize;
        // Slot 5 becomes "./zThailand/vlfont5.fnt" for nation 3 and "Image/Font/vlfont2.fnt" for
        // nation 0.
        CopyText(g_aBitmapFontPath[slot], std::string(folder) + kBitmapFonts[e.nation][slot] + ".fnt");
    }
}

}  // namespace

bool SelectService(std::string_view keyword) {
    for (const auto& entry : kKeywords) {
        // The match is exact and case-sensitive: "korea" or an empty keyword falls through to the
        // unknown edition.
        if (entry.keyword == keyword) {
            Apply(*entry.edition);
            return true;
        }
    }
    Apply(kUnknown);
    plat::dialog::MessageBox(u"Game Service Version Error", u"Error", plat::dialog::kMbOk);
    return false;
}
