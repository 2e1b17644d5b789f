#pragma once
// The option values the option dialog saves in ./data/OptinData.tbl, read back and applied.
#include <cstdint>

constexpr int kOptionLines = 29;
constexpr int kOptionTextChars = 8;  // at most 7 characters and the terminator

// Option texts 1-29 as read (index 0 unused).
extern char16_t g_awszOptionText[kOptionLines + 1][kOptionTextChars];
extern int g_nOptionMusicVolume, g_nOptionEffectVolume, g_nOptionThirdVolume;
// The music switch (lines 12 and 15 clear it) and the global of line 24.
extern uint8_t g_bOptionMusicOn;
extern int g_nOption24;

// Reads the file and applies it to the option dialog's controls that exist.
void LoadOptionData();
// True when the running system is this Windows version; this system reports none.
bool IsOsVersion(int major, int minor);

// The music-off text (line 12) and the music volume, for the scenes' music.
const char16_t* GetOptionMusicOffText();
int GetOptionMusicVolume();
// True when the text is exactly "1".
bool IsOptionOne(const char16_t* text);
