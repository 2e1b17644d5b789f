// The interface layout file on arbitrary bytes: the loader keeps the game-info panel on the
// screen whatever the file says, and inserts no more saved chat lines than it allows.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/ScreenSize.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/GuiEvents.h"
#include "ui/CChatWindow.h"
#include "ui/CommonUI.h"
#include "ui/events/windows/UISetting.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_GameInfoDialog.SetSize(200, 111);
    const CGUIListBox* log = CChatWindow::Log();
    const int before = log ? log->GetSize() : 0;
    const bool taken = LoadGameUISettingBytes(data, size);
    const int W = GetScreenWidth(), H = GetScreenHeight();
    if (taken) {
        if (g_nGameInfoPosX < 0 || g_nGameInfoPosX + 200 > W) std::abort();
        if (g_nGameInfoPosY < 0 || g_nGameInfoPosY + 111 > H) std::abort();
    } else if (g_nGameInfoPosY != H - 250) {
        std::abort();
    }
    // The default layout fills the log to its visible lines; the saved one adds 44 at most.
    if (log && log->GetSize() - before > 44 + log->m_height / kChatRowHeight + 1) std::abort();
    return 0;
}

namespace {
std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }
}  // namespace

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    const std::string sizes =
        "[ChatSize]\r\nDialogHeight=120\r\nChatListboxHeight=61\r\nSystemListboxHeight=5\r\nPartyListboxHeight=5\r\n"
        "WhisperListboxHeight=5\r\nAlliListboxHeight=5\r\nGuildListboxHeight=5\r\nStaticChatYPosition=90\r\n"
        "ChatTargetBtnYPosition=91\r\nChatTargetStaticYPosition=92\r\nChatYPosition=500\r\nChatShowYPosition=480\r\n"
        "ChatListBoxSize=44\r\nWindowMode=1024\r\n";
    out->push_back(Bytes("[GameInfo]\r\nPosX=10\r\nPosY=20\r\n[ChatShow]\r\nIsChecked=0\r\n" + sizes +
                         "[UIVersion]\r\nVersion=1.1\r\n"));
    out->push_back(Bytes("[GameInfo]\r\nPosX=-5\r\nPosY=99999\r\n[UIVersion]\r\nVersion=1.1\r\n"));
    out->push_back(Bytes("[GameInfo]\r\nPosX=x\r\n[UIVersion]\r\nVersion=1.1 \r\n"));
    out->push_back({0xFF, 0xFE, '[', 0, 'U', 0, ']', 0});
    out->push_back({});
}
