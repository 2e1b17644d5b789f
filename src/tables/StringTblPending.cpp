// TODO(tables): see the header.
#include "tables/StringTblPending.h"

std::u16string StringTblPending(int id) {
    const std::u16string text = GetStringText(id);
    if (text != u"NonData") return text;
    switch (id) {
    case 100010: return u"Vardelune";
    case 1014002: return u"%s/Vardelune";
    case 1014005: return u"The screenshot was saved in your documents folder.";
    case 1014009: return u"./ScreenShot";
    case 1014016: return u"%s Saved: %s";
    case 1014018: return u"%s/%s_%04d%02d%02d_%02d%02d%02d.%s";
    case 1140343: return u"The display device could not be created.";
    case 1150013: return u"DirectX 9.0 or later is needed.";
    case 1150082: return u"Loading";
    default: return text;
    }
}
