#pragma once
// Drawing and presenting one frame, the per-step cursor work, the screenshot check after
// each drawn frame and the per-pass focus check that mutes and restores the sound.
#include <string>
#include <vector>

#include "core/SceneState.h"
#include "media/CCursorSet.h"
#include "scenes/FrameFinish.h"

extern bool g_bScreenshotRequest;
extern bool g_bWindowsCursor;
extern bool g_bHasFocus;
extern bool g_bMusicWasPlaying;

void RenderFrame();
void CheckScreenshotKey();
void SaveScreenshotChat(const std::u16string& fileName);
// Every non-empty item text followed by a line feed; a missing list gives an empty text.
std::u16string JoinListText(const std::vector<std::u16string>* items);
void UpdateCursorObject();
void UpdateCursorVisibility();
void UpdateFocus();
