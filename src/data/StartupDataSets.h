#pragma once
// Data sets built once at start-up and then only read: weapon accessories, sockets,
// selection boxes and item cooldowns, and the three-text lookups.
#include <cstdint>
#include <string>

#include "data/CGrowArray.h"

struct WeaponAccRow {
    int32_t id = 0;
    bool flags[12] = {};
};

struct SocketRow {
    int32_t a = 0;  // socket item id
    int32_t b = 0;  // socket kind
    int32_t c = 0;  // stat kind
    int32_t d = 0;  // value
    bool flags[11] = {};  // columns E to O
};

struct SelectBoxRow {
    int32_t a = 0, b = 0, c = 0;
    bool e = false;
    int32_t f = 0, h = 0, j = 0, k = 0;
};

struct SpendCoolRow {
    char16_t name[128] = {};
    int32_t itemId = 0;  // B
    int32_t length = 0;  // C
    int32_t group = 0;   // D
};

extern CGrowArray<WeaponAccRow> g_WeaponAccList;
extern CGrowArray<SocketRow> g_SocketTable;
extern CGrowArray<SelectBoxRow> g_SelectBoxTable;
extern CGrowArray<SpendCoolRow> g_SpendCoolTable;

bool LoadWeaponAccList();
bool LoadSocketTable(const char16_t* path);
bool LoadSelectBoxTable(const char16_t* path);
bool LoadSpendCoolTable(const char16_t* path);

// A jewel's socket row read as its 44-byte record: the flag of place n is byte 16 + n, of which
// the loader fills the eleven columns E-O, so the bytes behind them read 0. IsJewelFit takes the
// jewel fit codes 0-11, IsItemFamilySlot the places 0-22 of the jewels' own numbering; both
// are false for an id without a row and for a number outside their range.
bool IsJewelFit(int32_t jewelId, int fitCode);
bool IsItemFamilySlot(int32_t jewelId, int slot);

// First cooldown row of an item id, or null.
const SpendCoolRow* FindSpendCool(int32_t itemId);

// The three-text lookups (the named ids and the region names): the client has no file and no
// loader for their records, so there are none. The count the index loops run to is 0 and every
// text is empty.
int GetTripleTextCount();
std::u16string GetTripleTextA(int index);
std::u16string GetTripleTextBIfA(int index, const char16_t* text);
std::u16string GetTripleTextCIfB(int index, const char16_t* text);
std::u16string FindTripleTextA(int32_t id);
std::u16string FindTripleTextB(int32_t id);
