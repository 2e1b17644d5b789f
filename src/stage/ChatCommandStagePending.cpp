// TODO(stage): replaced by the stage's chat information text and windows.
#include "stage/ChatCommandStagePending.h"

ChatCommandStagePending g_ChatCommandStage;

void ShowChatInfoTextPending() { ++g_ChatCommandStage.nInfoTexts; }
void OpenDialog24337Pending() { ++g_ChatCommandStage.nDialog24337Opens; }
void OpenDialog71300Pending() { ++g_ChatCommandStage.nDialog71300Opens; }
