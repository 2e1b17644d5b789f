#pragma once
// Small wrappers over the system that the shell, the device code and a few handlers use:
// the full-screen display mode, the clipboard, memory figures, a per-name counter log, the
// flag word and the skill trace hook.
#include <cstdint>

// Switches the display to the mode for full-screen use; RestoreDisplayMode hands back the
// desktop mode saved at start-up.
void ChangeDisplayMode(int width, int height, int bitsPerPixel);
void RestoreDisplayMode();

// Puts a narrow client-code-page text on the clipboard: 1, or 0 for a null or empty text,
// without the application window, off the main thread or when the clipboard refuses it.
int CopyTextToClipboard(const char* text);

// Physical memory figures in the order the debug overlay shows them.
struct MemoryStatus {
    uint64_t totalPhys = 0;
    uint64_t availPhys = 0;
    uint32_t memoryLoad = 0;
};
bool GetMemoryStatus(MemoryStatus* out);
// The local video memory; no such query exists here, so always false.
bool GetVideoMemory(uint32_t* totalOut, uint32_t* freeOut);

// Appends to "<name>.txt" (text mode): unless noHeader, "name-account[month.day/h:m:s]", then
// "name = a[b]" with the record's unsigned 16-bit values at its bytes 2 and 4. A name other
// than letters, digits, "_" and "-" is refused. The result of closing the file, or 0 when it
// was not written.
int AppendCounterLog(const char* name, const uint8_t* record, int noHeader);

extern int g_nFlagWord;
void SetFlagBits(bool on, int bits);
bool TestFlagBits(int bits);

// The skill code's trace lines go nowhere.
void TraceSkill(void* object, const char16_t* text, int a, int b, int c);
