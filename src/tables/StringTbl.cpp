/*
 * Looks up display texts by number or by text key in the string table, which its constructor
 * loads. A miss falls back to the shared NonData constants, so no text lookup returns null. Only
 * the narrow lookup and the show flag report a missing id with a box. GetStringText and IsShow go
 * through g_pStringTbl and also work while it is null.
 */
#include "tables/StringTbl.h"

#include <algorithm>
#include <string>

#include "tables/TblIo.h"

StringTbl* g_pStringTbl = nullptr;

const char16_t* GetStringText(int id) { return g_pStringTbl ? g_pStringTbl->String(id) : g_szTblNonData; }

namespace {
std::u16string IdNumber(int v) {
    std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}
}  // namespace

StringTbl::StringTbl() : CTblTable(u"tb_string.tbl", kTblKeyColumn) { Load(); }

const char16_t* StringTbl::String(int id) {
    const TB_STRING* rec = Find(id);
    const char16_t* text = rec ? Text(rec->szText) : nullptr;
    return text ? text : g_szTblNonData;
}

const char* StringTbl::StringA(int id, char* buffer, size_t cap) {
    const TB_STRING* rec = Find(id);
    if (!rec) {
        TblMessageBox(u"[" + std::u16string(m_pszFile) + u"] Id Not Found[" + IdNumber(id) + u"]", u"Table Error");
        return g_szTblNonDataA;
    }
    if (!buffer || cap == 0) return g_szTblNonDataA;
    const char16_t* text = Text(rec->szText);
    // The conversion gets at most 256 bytes even when the buffer is larger. A record without text
    // gives an empty string here, while String gives NonData for it.
    TblWideToClientCodePage(text ? text : u"", buffer, std::min<size_t>(cap, 256));
    return buffer;
}

int TB_STRING::IsShow(int id) {
    const TB_STRING* rec = g_pStringTbl ? g_pStringTbl->Find(id) : nullptr;
    if (!rec) {
        TblMessageBox(u"TB_STRING::IsShow BLANK [nID : " + IdNumber(id) + u"]", u"Table Error");
        return 0;
    }
    return rec->byIsShow;
}

// A null key is searched for as the empty text.
const char16_t* StringTbl::FindByKey(const char16_t* key) {
    std::u16string_view wanted = key ? key : u"";
    const TB_STRING* rec = Walk([&](const TB_STRING& r) {
        const char16_t* k = Text(r.szKey);
        return k && wanted == k;
    });
    const char16_t* text = rec ? Text(rec->szText) : nullptr;
    return text ? text : g_szTblNonData;
}
