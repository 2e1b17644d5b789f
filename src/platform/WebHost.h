#pragma once
// The browser host behind the game's "WebCtrl32" page popups, and the device's dialog-box mode
// that lets such windows show over it. Linux has no embeddable browser: the host reports itself
// unavailable and makes no popup, so callers take their page-not-shown path. A test may stand a
// headless host in, whose popups are virtual windows of the window layer.
#include <cstdint>
#include <string_view>

#include "platform/Window.h"

namespace plat::web {

// Whether a browser host can make page popups.
bool Available();
// A hidden popup of the class "WebCtrl32" showing the page, at (x, y) of w x h on the screen;
// 0 when the host is unavailable.
win::Wnd CreatePopup(std::string_view address, uint32_t style, int x, int y, int w, int h, win::Wnd parent);
// Tests: a host that stands popups in (true) or none (false, as on Linux).
void SetHeadlessHostForTest(bool available);

// The device's dialog-box mode (GDI windows over the device), kept as a state the software
// device has no use for.
void SetDialogBoxMode(bool on);
bool DialogBoxMode();

}  // namespace plat::web
