#pragma once
// Counts the lines of one text that reach the chat window, for a test's life: the chat dialog
// gets its log (list 20002) when it has none, and g_pChatWindow points at the probe's window.
#include "ui/CChatWindow.h"

namespace fixture {

class ChatTextProbe {
public:
    explicit ChatTextProbe(int textId);
    ~ChatTextProbe();
    ChatTextProbe(const ChatTextProbe&) = delete;
    ChatTextProbe& operator=(const ChatTextProbe&) = delete;
    // The chat lines so far whose text is the text table's current text of the id.
    int Count() const;

private:
    CChatWindow m_window;
    CChatWindow* m_pPrevious;
    int m_nTextId;
    bool m_bAddedLog = false;
};

}  // namespace fixture
