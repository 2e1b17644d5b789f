#pragma once
// What the edition of the running service selects: the client version, the interface fonts
// and whether text is Thai; and the version the server reported. The shell's service
// selection writes them at start-up.
#include <cstddef>
#include <cstdint>

constexpr int kFontSlots = 10;
constexpr size_t kFontNameBytes = 64;

extern int g_nClientVersion;
extern uint8_t g_nFontCharSet;
extern char g_aFontFace[kFontSlots][kFontNameBytes];        // face name per slot, client code page
extern int g_aFontSize[kFontSlots];
extern char g_aBitmapFontPath[kFontSlots][kFontNameBytes];  // .fnt file per slot
extern uint8_t g_bThaiText;

extern int g_nServerVersion;  // shown beside the client version; nothing reports it yet
