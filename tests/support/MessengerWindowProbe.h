#pragma once
// A window of the test's own that stands in for the client's main window where the messenger
// connection's socket events arrive: its procedure does with them what the client's does (an
// error closes the connection, a read receives, a write sends what waits, the server's close is
// handled) and counts the server's closes, so a test can wait on one.
#include <cstdint>

#include "platform/Window.h"

namespace fixture {

class MessengerWindowProbe {
public:
    MessengerWindowProbe() = default;
    ~MessengerWindowProbe();
    MessengerWindowProbe(const MessengerWindowProbe&) = delete;
    MessengerWindowProbe& operator=(const MessengerWindowProbe&) = delete;

    // Registers the window class where it is missing and creates the window; 0 where either
    // fails. The closes are counted for this probe from here on.
    plat::win::Wnd Create();
    plat::win::Wnd Window() const { return m_wnd; }
    // The server's closes seen since Create.
    int Closes() const { return m_nCloses; }

    // The procedure: other windows that take the messenger's socket events hand them here.
    static intptr_t Proc(plat::win::Wnd w, uint32_t msg, uintptr_t wp, intptr_t lp);

private:
    static MessengerWindowProbe* s_current;

    plat::win::Wnd m_wnd = 0;
    int m_nCloses = 0;
};

}  // namespace fixture
