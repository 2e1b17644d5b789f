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

void MyStage::ToggleGuildWindow() {
    if (g_GuildValues.nGuildId < 0) {
        const char16_t* text = GetStringText(1051068);
        ShowMessageBox(text ? text : u"", 31102, true, 0, 0, 0, -1);
        return;
    }
    CGUIDialog* guild = FindGameDialog(kGuildWindow);
    if (!guild) return;
    guild->SetVisible(!guild->IsVisible());
    if (guild->IsVisible()) guild->m_bFocus = true;
    guild->UpdateRects();
}
