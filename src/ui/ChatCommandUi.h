#pragma once
// What the chat commands read and change of the dialog handlers and the chat window: the two
// dialog flags that hold the group command back, the search text and the chat window's
// show-all flag.
#include <string>

struct ChatCommandUi {
    // No dialog is known to raise these two flags, so the group command is never held back.
    bool bDialogFlagA = false, bDialogFlagB = false;
    // The name command 1015914 keeps for the NPC search it starts.
    std::u16string szSearchText;
    // Set by command 1015911, which shows every chat kind.
    bool bChatShowAll = false;
};
extern ChatCommandUi g_ChatCommandUi;
