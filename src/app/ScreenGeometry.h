#pragma once
// Creation of the display device for the main window and the screen notices drawn over
// every frame. The screen sizes, the frame counter and the pacing record live in core/.
#include "core/FramePacing.h"
#include "core/FrameRate.h"
#include "core/ItemMarkIndex.h"
#include "core/ScreenSize.h"
#include "media/device/DisplayFrame.h"
#include "media/text/FontSlots.h"
#include "platform/Window.h"

bool CreateDisplayDevice(plat::win::Wnd wnd, bool windowed);
void DrawScreenNotices();
