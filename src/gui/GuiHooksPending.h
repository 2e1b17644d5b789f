#pragma once
// TODO(gui): the later controls of the toolkit replace these: the window-mode panel, the quest
// tree's count, the list box's drag fields, the list controls 28014/28016/28018 and the release
// of the interface's holders at shutdown.
class CGUIControl;
class CGUIDialog;
class jSprite;

// The active window mode of panel 800000 (0: none).
int GetActiveWindowMode();
// The count the quest tree list keeps for button 29109.
int GetQuestTreeCount();
// A list box losing the focus to a press elsewhere drops its drag.
bool IsListBoxControl(const CGUIControl* c);
void ResetListBoxDrag(CGUIControl* c);
// The chat list's (20002 of 20000) page size and row height.
int GetChatListPageSize();
int GetChatListRowHeight();
// A release over a scroll bar's arrows or track deselects lists 28014, 28016 and 28018.
void DeselectMinimapLists();
// The two chat-window values the chat input keeps, reset when the chat window loses the press.
void ResetChatInputValues();

// The interface's, cursors' and features' sprite, motion and object holders.
void ReleaseInterfaceHolders();
