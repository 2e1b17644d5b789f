#pragma once
// TODO(stage): the stage's parts of the chat commands: the chat window's information text and
// the two windows the commands open. The least behaviour counts the calls.
struct ChatCommandStagePending {
    int nInfoTexts = 0;
    int nDialog24337Opens = 0;
    int nDialog71300Opens = 0;
};
extern ChatCommandStagePending g_ChatCommandStage;

// MyStage::ShowChatInfoText, OpenDialog24337 and OpenDialog71300.
void ShowChatInfoTextPending();
void OpenDialog24337Pending();
void OpenDialog71300Pending();
