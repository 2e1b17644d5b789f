#include "protocol/NetNotice.h"

#include <deque>
#include <mutex>
#include <utility>

#include "gui/MessageBox.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"

namespace {

constexpr const char* kClass = "VdNetNotice";
constexpr uint32_t kNoticeMessage = 0x0400 + 700;
// Asked of a remembered handle: only our window answers, so a handle that a reset of the
// window table gave to another window is not taken for ours.
constexpr uint32_t kProbeMessage = 0x0400 + 701;
constexpr intptr_t kProbeAnswer = 0x4E4F54;

struct NoticeNetNotice {
    std::u16string text;
    int kind;
};

std::mutex g_NoticeLock;
std::deque<NoticeNetNotice> g_Notices;
plat::win::Wnd g_NoticeWnd = 0;

intptr_t NoticeProc(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    if (msg == kNoticeMessage) {
        RunNetNotices();
        return 0;
    }
    if (msg == kProbeMessage) return kProbeAnswer;
    return plat::win::DefProc(wnd, msg, wp, lp);
}

plat::win::Wnd NoticeWindow() {
    std::lock_guard<std::mutex> g(g_NoticeLock);
    if (g_NoticeWnd && plat::win::IsWindow(g_NoticeWnd) &&
        plat::win::Send(g_NoticeWnd, kProbeMessage, 0, 0) == kProbeAnswer)
        return g_NoticeWnd;
    if (!plat::win::ClassExists(kClass)) plat::win::RegisterClass(kClass, NoticeProc, 0);
    // A pop-up of no size that is never shown: it only carries messages.
    g_NoticeWnd = plat::win::CreateWindow(kClass, "", plat::WS_POPUP, 0, 0, 0, 0, 0, 0);
    return g_NoticeWnd;
}

}  // namespace

void PrepareNetNotices() { NoticeWindow(); }

void PostGameMessageBox(std::u16string text, int kind) {
    if (plat::win::IsMainThread()) {
        ShowMessageBox(text, kind, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        return;
    }
    {
        std::lock_guard<std::mutex> g(g_NoticeLock);
        g_Notices.push_back({std::move(text), kind});
    }
    if (const plat::win::Wnd wnd = NoticeWindow()) plat::win::Post(wnd, kNoticeMessage, 0, 0);
}

int RunNetNotices() {
    int shown = 0;
    for (;;) {
        NoticeNetNotice n;
        {
            std::lock_guard<std::mutex> g(g_NoticeLock);
            if (g_Notices.empty()) break;
            n = std::move(g_Notices.front());
            g_Notices.pop_front();
        }
        ShowMessageBox(n.text, n.kind, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        ++shown;
    }
    return shown;
}

int PendingNetNotices() {
    std::lock_guard<std::mutex> g(g_NoticeLock);
    return static_cast<int>(g_Notices.size());
}
