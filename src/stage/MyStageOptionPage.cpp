// The options dialog's pages and the guild window, as the stage opens them for the interface.
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "protocol/MessengerGuild.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

namespace {

struct PageRange {
    int first, last, page;  // page 0: every page
};
// The controls of dialog 17026 by page; the capture radios 17042-17045 are never shown.
constexpr PageRange kPages[] = {
    {1, 1, 0},         {17001, 17005, 1}, {17016, 17021, 1}, {17030, 17034, 1}, {17037, 17039, 1},
    {17053, 17053, 1}, {17010, 17011, 2}, {17055, 17059, 2}, {11028, 11034, 2}, {11071, 11071, 2},
    {17048, 17050, 2}, {17040, 17041, 3}, {17046, 17046, 3}, {17027, 17029, 0}, {17035, 17036, 0},
};

int PageOf(int id) {
    for (const PageRange& r : kPages)
        if (id >= r.first && id <= r.last) return r.page;
    return -1;
}

constexpr int kGuildWindow = 14714;

}  // namespace

void MyStage::ShowOptionPage(CGUIDialog* dialog, int page) {
    if (!dialog || page < 1 || page > 3) return;
    for (int i = 0; i < dialog->GetControlCount(); ++i) {
        CGUIControl* c = dialog->GetControlAt(i);
        if (!c) continue;
        const int owner = PageOf(c->m_nID);
        // Controls of no page (a capture radio that stays hidden) are left as they are, except
        // that they never show on a page.
        if (owner == 0) continue;
        c->SetVisible(owner == page);
    }
    dialog->UpdateRects();
}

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
