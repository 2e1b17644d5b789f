/*
 * Swaps in a chat window of its own and counts matching lines in that window's history, then puts
 * the previous window back.
 */
#include "support/ChatTextProbe.h"

#include <string>

#include "gui/CGUIDialog.h"
#include "tables/StringTbl.h"

namespace fixture {

ChatTextProbe::ChatTextProbe(int textId) : m_pPrevious(g_pChatWindow), m_nTextId(textId) {
    if (!CChatWindow::Log()) m_bAddedLog = g_ChatDialog.AddListBox(20002, 0, 0, 100, 60, nullptr, 0);
    g_pChatWindow = &m_window;
}

ChatTextProbe::~ChatTextProbe() {
    g_pChatWindow = m_pPrevious;
    // Only a log this probe added is removed; one that was there before stays.
    if (m_bAddedLog) g_ChatDialog.RemoveControl(20002);
}

int ChatTextProbe::Count() const {
    const std::u16string text = GetStringText(m_nTextId);
    int n = 0;
    for (const CChatWindow::ChatLine& l : m_window.m_History) n += text == l.text;
    return n;
}

}  // namespace fixture
