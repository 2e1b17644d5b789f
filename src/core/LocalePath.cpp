/*
 * Builds relative paths under the folder that g_nNation selects and probes files by opening them.
 * Each builder reads g_nNation anew, so a path built before start-up sets it lies under zKorea.
 */
#include "core/LocalePath.h"

#include "platform/FileSystem.h"
#include "platform/Format.h"

int g_nNation = 0;

namespace {
const char16_t* const kLocaleFolders[6] = {u"zKorea", u"zQtr", u"zChina", u"zThailand", u"zTaiwan", u"zVietnam"};
const char16_t* const kSubFolders[6] = {u"Image/Ui/Main", u"UserData", u"table", u"Chart", u"Script", u"Ui/Main"};
}  // namespace

const char16_t* GetLocaleFolder() {
    return kLocaleFolders[(g_nNation >= 0 && g_nNation <= 5) ? g_nNation : 0];
}

const char16_t* GetDataSubFolder(int subFolder) {
    return (subFolder >= 0 && subFolder <= 5) ? kSubFolders[subFolder] : nullptr;
}

// The checks run in this order: a bad sub-folder gives null even for a null file, and a null file
// gives the constant even without a buffer.
const char16_t* BuildDataPath(char16_t* buffer, size_t cap, int subFolder, const char16_t* file) {
    const char16_t* sub = GetDataSubFolder(subFolder);
    if (!sub) return nullptr;
    if (!file) return u"NonFileName";
    if (!buffer || cap == 0) return nullptr;
    if (file[0] == 0)
        plat::FormatW(buffer, cap, u"./%s/%s", GetLocaleFolder(), sub);
    else
        plat::FormatW(buffer, cap, u"./%s/%s/%s", GetLocaleFolder(), sub, file);
    return buffer;
}

const char16_t* BuildLocalePath(char16_t* buffer, size_t cap, const char16_t* file) {
    if (!buffer || cap == 0) return buffer;
    plat::FormatW(buffer, cap, u"./%s/%s", GetLocaleFolder(), file ? file : u"");
    return buffer;
}

bool FileExists(const char16_t* path) {
    if (!path) return false;
    plat::fs::File f;
    return f.Open(std::u16string_view(path), plat::fs::Mode::ReadBin);
}

bool FindCdromFile(const char16_t* name) {
    char letter = 'A';
    // Drives A to W are tested; when none is a CD-ROM the letter ends as X, and the path on X is
    // tried.
    for (; letter < 'X'; ++letter)
        if (plat::fs::GetDriveType(letter) == plat::fs::kDriveCdrom) break;
    char16_t path[300];
    plat::FormatW(path, u"%c:\\%s", static_cast<char16_t>(letter), name ? name : u"");
    return FileExists(path);
}
