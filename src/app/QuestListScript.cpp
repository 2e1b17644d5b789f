#include "app/QuestListScript.h"

#include <cmath>
#include <cstdint>
#include <cstring>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "app/RecordTemplates.h"
#include "core/TextUtil.h"
#include "core/Truncate.h"

// The script engine raises its errors with longjmp: nothing in this file keeps an object with
// a destructor alive across a luaL_check* or luaL_error call.
namespace {
constexpr int kValues = 16;
constexpr int kText1Chars = 63, kText2Chars = 511;

int32_t IntArg(lua_State* L, int arg) { return TruncToInt32(luaL_checknumber(L, arg)); }

// The script text in the client code page into a wide field of `chars` characters and its
// terminator; a longer text is cut to the field.
void TextArg(lua_State* L, int arg, char16_t* field, int chars) {
    const char* narrow = luaL_checkstring(L, arg);
    static char16_t wide[1024];
    AnsiToWide(wide, narrow, g_nCodePage, static_cast<int>(sizeof wide / sizeof wide[0]));
    int n = 0;
    while (n < chars && wide[n]) {
        field[n] = wide[n];
        ++n;
    }
    if (n == chars && n > 0 && wide[n] && wide[n - 1] >= 0xD800 && wide[n - 1] <= 0xDBFF) --n;  // no half pair
    field[n] = 0;
}
}  // namespace

int ADD_QUEST_LIST_DIALOG(lua_State* L) {
    const int top = lua_gettop(L);
    if (top < kValues) return luaL_error(L, "ADD_QUEST_LIST_DIALOG: %d values given, %d expected", top, kValues);
    const int first = top - kValues + 1;  // the first of the sixteen values
    const int32_t index = IntArg(L, first);
    if (index < 0 || index >= kListTableEntries)
        return luaL_error(L, "ADD_QUEST_LIST_DIALOG: entry index %d outside 0-%d", index, kListTableEntries - 1);
    QuestListEntry& e = g_QuestListDialog.entries[index];
    e.byFlag = IntArg(L, first + 1) != 0 ? 1 : 0;
    for (int i = 0; i < 7; ++i) e.abySetting[i] = static_cast<uint8_t>(IntArg(L, first + 2 + i));
    e.bySetting9 = static_cast<uint8_t>(IntArg(L, first + 9));
    for (int i = 0; i < 4; ++i) e.awValue[i] = static_cast<uint16_t>(IntArg(L, first + 10 + i));
    TextArg(L, first + 14, e.szText1, kText1Chars);
    TextArg(L, first + 15, e.szText2, kText2Chars);
    // The count counts calls; past the table's end it stops.
    if (g_QuestListDialog.nCount < kListTableEntries) ++g_QuestListDialog.nCount;
    lua_settop(L, -2);
    return 0;
}
