/*
 * Fills in the data folder paths and the interface font sizes. The paths are composed by
 * BuildDataPath, while the sizes are parsed out of one ini value into g_aFontSize.
 * GetResourceFolder answers from the global resource object once there is one.
 */
#include "core/ResourceConfig.h"

#include <cstdlib>
#include <string>

#include "core/CLog.h"
#include "core/LaunchArgs.h"
#include "core/Edition.h"
#include "core/LocalePath.h"
#include "core/TextUtil.h"
#include "platform/CodePage.h"
#include "platform/Crt.h"
#include "platform/FileSystem.h"
#include "platform/IniProfile.h"

CResourceCfg* g_pResourceCfg = nullptr;
CFontCfg* g_pFontCfg = nullptr;

namespace {

constexpr size_t kFontSizeBytes = 128;
constexpr size_t kFontSizeWordBytes = 31;
constexpr size_t kNarrowPathBytes = 256;

}  // namespace

CResourceCfg::CResourceCfg(std::u16string_view path) : CIniFile(path) {}

// Has to run before the folder getters are of use: the constructor only hands the path to the base
// class and the folder arrays start out empty.
void CResourceCfg::CheckResourcePaths() {
    BuildDataPath(m_szTableFolder, 2, u"");
    BuildDataPath(m_szChartFolder, 3, u"");
    BuildDataPath(m_szScriptFolder, 4, u"");
    BuildDataPath(m_szUiFolder, 5, u"");
    BuildDataPath(m_szImageUiFolder, 0, u"");
}

CFontCfg::CFontCfg(std::u16string_view path) : CIniFile(path) {}

void CFontCfg::Read() {
    if (!plat::fs::Exists(std::u16string_view(m_szPath)))
        LogMissingFile(m_szPath, "the interface font sizes stay at their defaults");
    char path[kNarrowPathBytes];
    WideToAnsi(path, m_szPath, g_nCodePage, int(kNarrowPathBytes));
    std::string value = plat::ini::GetStringA(path, "TAILAND", "FONTSIZE", "0", kFontSizeBytes, g_nCodePage);
    std::vector<std::string> words = SplitCommandTokens(value, kFontSlots);
    for (size_t slot = 0; slot < words.size(); ++slot) {
        std::string word = words[slot].substr(0, kFontSizeWordBytes);
        g_aFontSize[slot] = plat::Atoi(word.c_str());
    }
}

std::u16string GetResourceFolder(int subFolder) {
    // Every number other than 5 gets the image folder, so 2, 3 or 4 does not select the table,
    // chart or script folder here.
    if (g_pResourceCfg) return subFolder == 5 ? g_pResourceCfg->GetUiFolder() : g_pResourceCfg->GetImageUiFolder();
    return subFolder == 5 ? u"./Data/Ui/Main" : u"./Data/Image/Ui/Main";
}
