/*
 * Builds "./locale/folder" paths and adds "/file" when a name is given: nation 0, subfolder 2 and
 * "a.etb" give "./zKorea/table/a.etb". A subfolder outside 0 to 5 returns null and leaves the
 * buffer untouched.
 */
#include "app/LocaleShim.h"

#include <string>

int g_nNation = 0;
int g_nCodePage = 949;

char16_t* BuildDataPath(char16_t* buffer, int subFolder, const char16_t* file) {
    static const char16_t* kLocale[] = {u"zKorea", u"zQtr", u"zChina", u"zThailand", u"zTaiwan", u"zVietnam"};
    static const char16_t* kSub[] = {u"Image/Ui/Main", u"UserData", u"table", u"Chart", u"Script", u"Ui/Main"};
    if (subFolder < 0 || subFolder > 5) return nullptr;
    std::u16string s = std::u16string(u"./") + kLocale[g_nNation] + u"/" + kSub[subFolder];
    if (file && *file) s += std::u16string(u"/") + file;
    std::copy(s.begin(), s.end(), buffer);
    buffer[s.size()] = 0;
    return buffer;
}
