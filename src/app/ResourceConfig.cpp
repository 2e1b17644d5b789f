/*
 * Fills the data folder paths of the resource configuration and reads the font sizes from an ini
 * file into g_aFontSize. Both configuration pointers start out null.
 */
#include "app/ResourceConfig.h"
#include "app/LocaleShim.h"

#include <cstdlib>
#include <string>

#include "app/CommandLine.h"
#include "app/ServiceSelect.h"
#include "platform/CodePage.h"
#include "platform/Crt.h"
#include "platform/IniProfile.h"

CResourceCfg* g_pResourceCfg = nullptr;
CFontCfg* g_pFontCfg = nullptr;

namespace {

constexpr size_t kFontSizeBytes = 128;
constexpr size_t kFontSizeWordBytes = 31;
constexpr size_t kNarrowPathBytes = 256;

}  // namespace

CResourceCfg::CResourceCfg(std::u16string_view path) : CIniFile(path) {}

void CResourceCfg::CheckResourcePaths() {
    BuildDataPath(m_szTableFolder, 2, u"");
    BuildDataPath(m_szChartFolder, 3, u"");
    BuildDataPath(m_szScriptFolder, 4, u"");
    BuildDataPath(m_szUiFolder, 5, u"");
    BuildDataPath(m_szImageUiFolder, 0, u"");
}

CFontCfg::CFontCfg(std::u16string_view path) : CIniFile(path) {}

// Each word of the FONTSIZE value becomes the size in the slot of the same position. Slots beyond
// the last word keep their old value, and a missing key reads as "0", which sets slot 0 to 0. The
// loop has no bound of its own and relies on the kFontSlots limit given to the splitter.
void CFontCfg::Read() {
    std::string path = plat::text::ToMbString(g_nCodePage, m_szPath).substr(0, kNarrowPathBytes - 1);
    std::string value = plat::ini::GetStringA(path, "TAILAND", "FONTSIZE", "0", kFontSizeBytes, g_nCodePage);
    std::vector<std::string> words = SplitCommandTokens(value, kFontSlots);
    for (size_t slot = 0; slot < words.size(); ++slot) {
        std::string word = words[slot].substr(0, kFontSizeWordBytes);
        g_aFontSize[slot] = plat::Atoi(word.c_str());
    }
}
