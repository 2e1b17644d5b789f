#pragma once
// The edition named by the service keyword: nation, client version, interface fonts and
// the code page of every wide/narrow conversion.
#include <cstddef>
#include <cstdint>
#include <string_view>

constexpr int kFontSlots = 10;
constexpr size_t kFontNameBytes = 64;

extern int g_nClientVersion;
extern uint8_t g_nFontCharSet;
extern char g_aFontFace[kFontSlots][kFontNameBytes];        // face name per slot, client code page
extern int g_aFontSize[kFontSlots];
extern char g_aBitmapFontPath[kFontSlots][kFontNameBytes];  // .fnt file per slot
extern uint8_t g_bThaiText;

// Selects the edition of the keyword (token 1 of the command line). An unknown keyword
// selects the Korean settings with version -1, shows "Game Service Version Error" and
// returns false; start-up then ends.
bool SelectService(std::string_view keyword);
