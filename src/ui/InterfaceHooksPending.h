#pragma once
// TODO(ui): the quest window, the chat window and the interface's holders replace these: the
// quest tree's count, the chat list's measures and kept input values, and the release of the
// interface's holders at shutdown.

// The count the quest tree list keeps for button 29109.
int GetQuestTreeCount();
// The chat list's (20002 of 20000) page size and row height.
int GetChatListPageSize();
int GetChatListRowHeight();
// The two chat-window values the chat input keeps, reset when the chat window loses the press.
void ResetChatInputValues();

// The interface's, cursors' and features' sprite, motion and object holders.
void ReleaseInterfaceHolders();
