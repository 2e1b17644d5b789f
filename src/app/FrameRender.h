#pragma once
// Drawing and presenting one frame, the per-step cursor work, the screenshot check after
// each drawn frame and the per-pass focus check that mutes and restores the sound.
#include <string>
#include <vector>

extern int g_nScreenAlpha;
extern bool g_bScreenshotRequest;
extern bool g_bWindowsCursor;
extern bool g_bCursorShown;
extern bool g_bHasFocus;
extern bool g_bMusicWasPlaying;
extern bool g_bSoundActive;

void RenderFrame();
void FinishFrame();
void CheckScreenshotKey();
void SaveScreenshotChat(const std::u16string& fileName);
// Every non-empty item text followed by a line feed; a missing list gives an empty text.
std::u16string JoinListText(const std::vector<std::u16string>* items);
void UpdateCursorObject();
void UpdateCursorVisibility();
void UpdateFocus();
// The dots after the loading text for a tick: ".", "..", "..." or nothing, ten ticks each.
const char16_t* LoadingDots(int tick);
