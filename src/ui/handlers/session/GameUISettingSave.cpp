#include "ui/handlers/session/GameUISettingSave.h"

#include <cstdint>
#include <cstdio>

#include "core/ScreenSize.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "platform/IniProfileWriter.h"
#include "ui/CChatWindow.h"
#include "ui/CommonUI.h"
#include "ui/events/windows/UISetting.h"

namespace {

constexpr int kChatList = 20002, kChatStrip = 20009, kTargetButton = 22001, kTargetStatic = 22009;
constexpr int kChatShowToggle = 22108;
constexpr const char* kTabNames[6] = {"All", "Guild", "Party", "Whisper", "Alli", "Mentor"};
// The loader applies the saved chat layout only when it finds these too; each is the chat
// list's height, the one list the chat window has.
constexpr const char* kListHeightKeys[5] = {"SystemListboxHeight", "PartyListboxHeight", "WhisperListboxHeight",
                                            "AlliListboxHeight", "GuildListboxHeight"};

// Room for every 32-bit value, INT_MIN's sign and terminator included.
struct SettingValue {
    char text[12] = {};
    explicit SettingValue(int32_t v) { std::snprintf(text, sizeof text, "%d", static_cast<int>(v)); }
};

void GameUISettingSavePut(const char* section, const char* key, int32_t value) {
    const SettingValue v(value);
    // A failed write leaves that key as it was; the next ones are still tried.
    plat::ini::WriteString(kGameUISettingPath, section, key, v.text);
}

int32_t ControlY(CGUIDialog& d, int id) {
    const CGUIControl* c = d.FindControl(id);
    return c ? c->m_y : 0;
}

}  // namespace

void SaveGameUISetting() {
    GameUISettingSavePut("GameInfo", "PosX", g_GameInfoDialog.m_x);
    GameUISettingSavePut("GameInfo", "PosY", g_GameInfoDialog.m_y);
    const CGUIControl* toggle = g_ChatFilterDialog.FindControl(kChatShowToggle);
    GameUISettingSavePut("ChatShow", "IsChecked", toggle && toggle->GetVisible() ? 1 : 0);
    GameUISettingSavePut("ChatSize", "DialogHeight", g_ChatDialog.m_height);
    const CGUIControl* list = g_ChatDialog.FindControl(kChatList);
    const int32_t listHeight = list ? list->m_height : 0;
    GameUISettingSavePut("ChatSize", "ChatListboxHeight", listHeight);
    GameUISettingSavePut("ChatSize", "StaticChatYPosition", ControlY(g_ChatDialog, kChatStrip));
    GameUISettingSavePut("ChatSize", "ChatTargetBtnYPosition", ControlY(g_ChatDialog, kTargetButton));
    GameUISettingSavePut("ChatSize", "ChatTargetStaticYPosition", ControlY(g_ChatDialog, kTargetStatic));
    GameUISettingSavePut("ChatSize", "ChatYPosition", g_ChatDialog.m_y);
    GameUISettingSavePut("ChatSize", "ChatShowYPosition", g_ChatFilterDialog.m_y);
    const CGUIListBox* log = CChatWindow::Log();
    GameUISettingSavePut("ChatSize", "ChatListBoxSize", log ? log->GetSize() : 0);
    GameUISettingSavePut("ChatSize", "WindowMode", GetScreenWidth());
    for (const char* key : kListHeightKeys) GameUISettingSavePut("ChatSize", key, listHeight);
    for (int tab = 0; tab < 6; ++tab) {
        const SettingValue row[6] = {SettingValue(g_ChatTabTable[tab][0]), SettingValue(g_ChatTabTable[tab][1]),
                                     SettingValue(g_ChatTabTable[tab][2]), SettingValue(g_ChatTabTable[tab][3]),
                                     SettingValue(g_ChatTabTable[tab][4]), SettingValue(g_ChatTabTable[tab][5])};
        for (int kind = 0; kind < 6; ++kind)
            plat::ini::WriteString(kGameUISettingPath, kTabNames[tab], kTabNames[kind], row[kind].text);
    }
    // Last, so that a file cut short by a failure is not taken for a whole one.
    plat::ini::WriteString(kGameUISettingPath, "UIVersion", "Version", "1.1");
}
