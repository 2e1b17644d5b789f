#pragma once
// The resource configuration (the five data folders of the running edition) and the font
// configuration (the point sizes of the ten interface font slots).
#include <cstddef>
#include <string>
#include <string_view>

#include "core/CIniFile.h"

class CResourceCfg : public CIniFile {
public:
    static constexpr size_t kFolderChars = 128;

    explicit CResourceCfg(std::u16string_view path);
    // Fills the folders from the locale folder of g_nNation; the file itself is not read.
    void CheckResourcePaths();

    const char16_t* GetImageUiFolder() const { return m_szImageUiFolder; }
    const char16_t* GetTableFolder() const { return m_szTableFolder; }
    const char16_t* GetChartFolder() const { return m_szChartFolder; }
    const char16_t* GetScriptFolder() const { return m_szScriptFolder; }
    const char16_t* GetUiFolder() const { return m_szUiFolder; }

private:
    char16_t m_szImageUiFolder[kFolderChars] = {};  // ./(locale)/Image/Ui/Main
    char16_t m_szTableFolder[kFolderChars] = {};    // ./(locale)/table (.etb files)
    char16_t m_szChartFolder[kFolderChars] = {};    // ./(locale)/Chart (tb_*.tbl files)
    char16_t m_szScriptFolder[kFolderChars] = {};   // ./(locale)/Script
    char16_t m_szUiFolder[kFolderChars] = {};       // ./(locale)/Ui/Main
};

class CFontCfg : public CIniFile {
public:
    explicit CFontCfg(std::u16string_view path);
    // Sets g_aFontSize from [TAILAND] FONTSIZE, ten sizes separated by blanks. A slot the
    // line gives no word for keeps the size of the edition.
    void Read();
};

inline constexpr char16_t kResourceCfgPath[] = u"./Config/Resource.cfg";
inline constexpr char16_t kFontCfgPath[] = u"./Config/Font.cfg";

extern CResourceCfg* g_pResourceCfg;
extern CFontCfg* g_pFontCfg;

// Folder of a resource sub-folder (0 "Image/Ui/Main", 5 "Ui/Main") of the running edition;
// the folders of the sample layout before the configuration exists.
std::u16string GetResourceFolder(int subFolder);
