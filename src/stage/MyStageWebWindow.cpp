// The stage's child web window, its Flash movies and the web component's cookie callback.
#include <string>

#include "core/CLog.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "media/misc/PFlashRun.h"
#include "platform/FileSystem.h"
#include "platform/WebHost.h"
#include "platform/WinCodes.h"
#include "stage/MyStage.h"
#include "stage/WebInit.h"
#include "stage/WebWindow.h"

uint8_t g_bWebEventWindow = 0;
uint8_t g_bWebWindowOpen = 0;

namespace {

// The three web-page icons' press states (and the Escape rule's copy of them) back to 0.
void ClearWebIconPresses(MyStage& stage) {
    stage.m_btnThirtyMinEvent.nPress = stage.m_btnAttendance.nPress = stage.m_btnWebEvent.nPress = 0;
    for (int& p : stage.m_anWebIconPress) p = 0;
}

}  // namespace

void MyStage::OpenWebWindow(const char* page, int x, int y) {
    if (m_hWebWindow) CloseChildWeb();
    SetStageDialogBoxMode(true);
    int w = 300, h = 300;
    if (g_bWebEventWindow)
        w = 975, h = 700;
    else if (g_bWebWindowOpen)
        w = h = 500;
    const plat::win::Point o = GameClientOrigin();
    m_nWebWindowX = x, m_nWebWindowY = y;
    m_hWebWindow = plat::web::CreatePopup(page ? page : "", plat::WS_POPUP | plat::WS_DISABLED, o.x + x, o.y + y, w, h, GameWindow());
    if (!m_hWebWindow) {
        // No browser host: nothing shows over the device and no icon's page is open.
        SetStageDialogBoxMode(false);
        ClearWebIconPresses(*this);
        g_Log.Write("web page not shown (no browser host): %s", page ? page : "");
        return;
    }
    plat::win::ShowWindow(m_hWebWindow, plat::SW_HIDE);
}

void MyStage::MoveWebWindow(int x, int y) {
    if (!m_hWebWindow || !g_bWebEventWindow) return;
    const plat::win::Point o = GameClientOrigin();
    plat::win::SetWindowPos(m_hWebWindow, o.x + x, o.y + y + 34, 980, 700);
}

void MyStage::CloseChildWeb() {
    if (!m_hWebWindow) return;
    ClearWebIconPresses(*this);
    g_bWebEventWindow = 0;
    plat::win::DestroyWindow(m_hWebWindow);
    m_hWebWindow = 0;
    SetStageDialogBoxMode(false);
    g_bWebWindowOpen = 0;
}

bool IsPlainMovieName(const char16_t* name) {
    if (!name || !*name) return false;
    const std::u16string n(name);
    return n.find(u'/') == std::u16string::npos && n.find(u'\\') == std::u16string::npos &&
           n.find(u"..") == std::u16string::npos && n.find(u':') == std::u16string::npos;
}

void MyStage::PlayFlashMovie(const char16_t* name) {
    // The name comes from the movie list: only a file of the Flash folder may be opened.
    if (!IsPlainMovieName(name)) {
        g_Log.Write("Flash movie refused: not a plain file name");
        return;
    }
    if (!m_pFlashRun) m_pFlashRun = new PFlashRun();
    m_pFlashRun->Init();
    m_pFlashRun->m_nWidth = GetScreenWidth();
    m_pFlashRun->m_nHeight = GetScreenHeight();
    const std::u16string path = plat::fs::CurrentDir() + u"/zChina/Flash/" + name;
    if (!m_pFlashRun->IsAvailable()) {
        g_Log.Write("Flash movie skipped (no Flash player): %s", plat::fs::PathToUtf8(path).c_str());
        return;
    }
    const plat::win::Rect c = plat::win::ClientRect(GameWindow());
    m_pFlashRun->Open(path, c.left, c.top, c.right, c.bottom);
}

const char* CookieRefreshTrace(int32_t code) {
    static const char* const kLines[] = {"\t CookieRefresh: eWBCRE_BEGIN\n", "\t CookieRefresh: eWBCRE_SUCCESS\n",
                                         "\t CookieRefresh: eWBCRE_FAIL\n", "\t CookieRefresh: eWBCRE_END\n"};
    return code >= 0 && code <= 3 ? kLines[code] : "";
}

void MyStage::OnCookieRefresh(int32_t code) {
    // The line is formed for a debugger only; the client's state never changes.
    const char* line = CookieRefreshTrace(code);
    static_cast<void>(line);
}
