// Script values for fuzz targets that hand scripts' tables to the client, read from the input.
#pragma once

extern "C" {
#include <lua.h>
}

#include <cstdint>

#include "FuzzBytes.h"

namespace vdfuzz {

// Lua refuses nil and NaN as table keys (outside a protected call that ends the program).
inline bool UsableKey(lua_State* L) {
    return !lua_isnil(L, -2) && !(lua_isnumber(L, -2) && lua_tonumber(L, -2) != lua_tonumber(L, -2));
}

// One script value: a whole number, a fraction, the number string given, a word, a table
// (nested twice at most), or any double (infinities and NaN included).
inline void PushValue(lua_State* L, Bytes& in, int depth, const char* numberText) {
    switch (in.Byte() % 6) {
        case 0: lua_pushnumber(L, static_cast<int32_t>(in.U16() | in.U16() << 16)); break;
        case 1: lua_pushnumber(L, static_cast<int16_t>(in.U16()) + 0.5); break;
        case 2: lua_pushstring(L, numberText); break;
        case 3: lua_pushstring(L, "token"); break;
        case 4:
            lua_newtable(L);
            if (depth < 2) {
                PushValue(L, in, depth + 1, numberText);
                PushValue(L, in, depth + 1, numberText);
                if (!UsableKey(L)) lua_pop(L, 2);
                else lua_settable(L, -3);
            }
            break;
        default: {
            double d = 0;
            if (!in.Take(d)) d = 1e300;
            lua_pushnumber(L, d);
        }
    }
}

}  // namespace vdfuzz
