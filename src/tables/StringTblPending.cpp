// TODO(tables): bridges callers written before the string table landed.
#include "tables/StringTblPending.h"

#include "tables/StringTbl.h"

const char16_t* GetStringText(int id) { return g_pStringTbl ? g_pStringTbl->String(id) : u"NonData"; }

// Returns a copy, so the text does not depend on how long the table lives. Once the table exists
// it alone decides: an id it lacks gives NonData even if a working text is listed below.
std::u16string StringTblPending(int id) {
    if (g_pStringTbl) return g_pStringTbl->String(id);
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
    default: return u"NonData";
    }
}
