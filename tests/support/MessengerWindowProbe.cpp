/*
 * Passes the messenger connection's socket messages on to g_MessengerServer and counts its closes.
 * Create makes its probe the current one, and the static procedure reaches the count through that
 * pointer alone, so a later probe takes over the counting.
 */
#include "support/MessengerWindowProbe.h"

#include "platform/Net.h"
#include "platform/WinCodes.h"
#include "protocol/CMessengerServer.h"

namespace fixture {

namespace {
constexpr const char* kClassName = "MessengerProbe";
}  // namespace

MessengerWindowProbe* MessengerWindowProbe::s_current = nullptr;

MessengerWindowProbe::~MessengerWindowProbe() {
    // Only its own entry is cleared; a newer probe stays current.
    if (s_current == this) s_current = nullptr;
}

plat::win::Wnd MessengerWindowProbe::Create() {
    s_current = this;
    m_nCloses = 0;
    // The classes go with every reset of the windows, so each test may have to register again.
    if (!plat::win::ClassExists(kClassName) && !plat::win::RegisterClass(kClassName, Proc, 0)) return m_wnd = 0;
    m_wnd = plat::win::CreateWindow(kClassName, "msgr", plat::WS_CAPTION, 0, 0, 320, 240, 0, 1252);
    return m_wnd;
}

intptr_t MessengerWindowProbe::Proc(plat::win::Wnd w, uint32_t msg, uintptr_t wp, intptr_t lp) {
    if (msg != CMessengerServer::kSocketMessage) return plat::win::DefProc(w, msg, wp, lp);
    // The low word of lp holds the event and the high word the error.
    const int event = plat::win::LoWord(static_cast<uintptr_t>(lp));
    const int error = plat::win::HiWord(static_cast<uintptr_t>(lp));
    // An error wins over the event, so a close that arrives with one is not counted.
    if (error) {
        g_MessengerServer.Close();
    } else if (event == plat::net::FdRead) {
        g_MessengerServer.Receive();
    } else if (event == plat::net::FdWrite) {
        g_MessengerServer.OnWritable();
    } else if (event == plat::net::FdClose) {
        g_MessengerServer.OnServerClose();
        // Counted after the close is handled, and skipped when no probe is current.
        if (s_current) ++s_current->m_nCloses;
    }
    return 0;
}

}  // namespace fixture
