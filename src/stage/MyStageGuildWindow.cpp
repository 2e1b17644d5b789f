// The guild window, as the stage opens it for the interface's buttons.
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "protocol/MessengerGuild.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

namespace {
constexpr int kGuildWindow = 14714;
}  // namespace

void MyStage::ToggleGuildWindow(int side, bool toggle) {
    if (g_GuildValues.nGuildId < 0) {
        const char16_t* text = GetStringText(1051068);
        ShowMessageBox(text ? text : u"", 31102, true, 0, 0, 0, -1);
        return;
    }
    // The window opens on its side's first page, built as the messenger window builds it, so
    // that it never shows without a page.
    OpenMessengerWindow(FindGameDialog(kGuildWindow), side, toggle);
}
