// ADD_QUEST_LIST_DIALOG through a bare script state with 0 to 20 values of any kind: numbers
// of any size, texts of any bytes and length, nil, booleans and tables.
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "app/QuestListScript.h"
#include "app/RecordTemplates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lua_State* L = luaL_newstate();
    if (!L) return 0;
    size_t at = 0;
    // Reads past the end give zero, so a short input still decodes: an empty one makes a call with
    // no values, and a number cut short is filled up with zero bytes.
    auto byte = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
    lua_pushcfunction(L, ADD_QUEST_LIST_DIALOG);
    const int count = byte() % 21;
    for (int i = 0; i < count; ++i) {
        switch (byte() % 6) {
            case 0: {
                double d = 0;
                uint8_t raw[8];
                for (auto& r : raw) r = byte();
                std::memcpy(&d, raw, sizeof d);
                lua_pushnumber(L, d);
                break;
            }
            // Steps of 37.25 from -4768 to 4730.75, so both signs and fractional values occur.
            case 1: lua_pushnumber(L, static_cast<int8_t>(byte()) * 37.25); break;
            case 2: {
                size_t len = byte() * 4u;
                // The read position never passes size, so the subtraction can't wrap. A length
                // byte of 255 asks for 1020 bytes and gets at most what is left.
                if (len > size - at) len = size - at;
                lua_pushlstring(L, reinterpret_cast<const char*>(data + at), len);
                at += len;
                break;
            }
            case 3: lua_pushnil(L); break;
            case 4: lua_pushboolean(L, byte() & 1); break;
            default: lua_newtable(L); break;
        }
    }
    // A script error is caught here and its status dropped, since refusing the values is accepted;
    // the check below judges just the entry count.
    lua_pcall(L, count, 0, 0);
    lua_close(L);
    if (g_QuestListDialog.nCount > kListTableEntries) __builtin_trap();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Sixteen small numbers, the last two as texts.
    std::vector<uint8_t> b = {16};
    for (int i = 0; i < 14; ++i) {
        b.push_back(1);
        b.push_back(uint8_t(i));
    }
    for (int i = 0; i < 2; ++i) {
        b.push_back(2);
        // A length byte of 2 means eight bytes, which the characters below fill exactly.
        b.push_back(2);
        for (char ch : {'t', 'e', 'x', 't', '!', '?', 'a', 'b'}) b.push_back(uint8_t(ch));
    }
    out->push_back(b);
}
