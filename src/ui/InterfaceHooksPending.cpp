// TODO(ui): replaced by the quest window, the chat window and the interface's holders.
#include "ui/InterfaceHooksPending.h"

int GetQuestTreeCount() { return 0; }
int GetChatListPageSize() { return 0; }
int GetChatListRowHeight() { return 15; }
void ResetChatInputValues() {}

void ReleaseInterfaceHolders() {}
