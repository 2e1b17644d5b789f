#pragma once
// TODO(ui): what the chat commands read and change of the dialog handlers: the two dialog
// flags that hold the group command back, the search text and the chat window's show-all flag.
#include <string>

struct ChatCommandUiPending {
    bool bDialogFlagA = false, bDialogFlagB = false;
    std::u16string szSearchText;
    bool bChatShowAll = false;
};
extern ChatCommandUiPending g_ChatCommandUi;

