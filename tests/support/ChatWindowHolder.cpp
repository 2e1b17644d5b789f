/*
 * Builds the chat dialogs and makes its own window the current one, then on destruction
 * unregisters and blanks the three dialogs.
 */
#include "support/ChatWindowHolder.h"

#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"

namespace fixture {
namespace {
void Unregister(CGUIDialog& d) {
    for (auto* list : {&g_GUIManager.m_Dialogs, &g_GUIManager.m_BackgroundDialogs})
        for (int i = list->GetSize() - 1; i >= 0; --i)
            if ((*list)[i] == &d) list->Remove(i);
}
}  // namespace

ChatWindowHolder::ChatWindowHolder() {
    CChatWindow::BuildDialogs();
    g_pChatWindow = &window;
    window.Init();
}

ChatWindowHolder::~ChatWindowHolder() {
    // A window that a test has put in its place since is left alone.
    if (g_pChatWindow == &window) g_pChatWindow = nullptr;
    for (CGUIDialog* d : {&g_ChatDialog, &g_ChatFilterDialog, &g_ChatTargetDialog}) {
        Unregister(*d);
        d->RemoveAllControls();
        // Unbuilt again: the system messages ask for the chat window by its id and place.
        d->m_nID = 0;
        d->m_x = d->m_y = d->m_width = d->m_height = 0;
    }
}

std::vector<ChatWindowHolder::Line> ChatWindowHolder::Lines() const {
    std::vector<Line> out;
    // Colours are packed as 0xRRGGBB: red 1, green 2, blue 3 gives 0x010203.
    for (const CChatWindow::ChatLine& l : window.m_History)
        out.push_back({l.filter, l.text,
                       (static_cast<uint32_t>(l.red) << 16) | (static_cast<uint32_t>(l.green) << 8) |
                           static_cast<uint32_t>(l.blue)});
    return out;
}

std::vector<std::u16string> ChatWindowHolder::LogTexts() const {
    std::vector<std::u16string> out;
    // Without a log the result is empty.
    if (CGUIListBox* log = CChatWindow::Log())
        for (int i = 0; i < log->GetSize(); ++i) out.push_back(log->GetItem(i)->strText);
    return out;
}

}  // namespace fixture
