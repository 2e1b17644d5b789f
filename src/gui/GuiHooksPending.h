#pragma once
// TODO(gui): the later controls of the toolkit replace these: the quest tree's count, the list
// box's drag fields and the release of the interface's holders at shutdown.
class CGUIControl;
class CGUIDialog;
class jSprite;

// The count the quest tree list keeps for button 29109.
int GetQuestTreeCount();
// A list box losing the focus to a press elsewhere drops its drag.
bool IsListBoxControl(const CGUIControl* c);
void ResetListBoxDrag(CGUIControl* c);
// The chat list's (20002 of 20000) page size and row height.
int GetChatListPageSize();
int GetChatListRowHeight();
// The two chat-window values the chat input keeps, reset when the chat window loses the press.
void ResetChatInputValues();

// The interface's, cursors' and features' sprite, motion and object holders.
void ReleaseInterfaceHolders();
