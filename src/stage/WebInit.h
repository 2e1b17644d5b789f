#pragma once
// The base of the stage's web page objects: their page popup (a "WebCtrl32" window over the game
// window, shown by the browser host) is made here; moving and closing it are the derived
// object's. Where the host makes no popup the page is not shown and the game goes on.
#include <cstdint>

#include "platform/Window.h"

class WebInit {
public:
    WebInit() = default;
    WebInit(const WebInit&) = delete;
    WebInit& operator=(const WebInit&) = delete;
    virtual ~WebInit() = default;
    // The hooks of the derived object: build its content, move its popup, close its popup.
    virtual void BuildPages() {}
    virtual void MoveTo(int /*x*/, int /*y*/) {}
    virtual void Close() {}

    // Closes a popup that exists, switches the device into dialog-box mode and, while the guide
    // panel is open, makes the hidden popup of the page at the game's client origin + (x, y).
    void Create(const char* address, int x, int y);

protected:
    // Where the derived object keeps its popup's handle (null: it keeps none).
    virtual plat::win::Wnd* PopupSlot() { return nullptr; }
};

// The screen position of the game window's client area.
plat::win::Point GameClientOrigin();
// The game window (the application's, else the window layer's main window).
plat::win::Wnd GameWindow();
// The device's dialog-box mode, switched only while a device exists.
void SetStageDialogBoxMode(bool on);

// The browser host's event callback: the trace line of each event; a closed page switches
// dialog-box mode off and sends the header-only request 229.
void OnWebEvent(int kind, plat::win::Wnd origin);
// The trace line of an event (the game window's handle, the event's name and kind, the origin
// window's handle); empty for an unknown kind.
void FormatWebEventTrace(char* out, int bytes, int kind, plat::win::Wnd origin);
